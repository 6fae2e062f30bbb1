// The shots of Cradda's streaming spells. The stream shot 851 (601, 651): it swells and sinks
// along its heading, throwing a spark now and then, and splashes where it strikes or meets the
// floor. The fan drop 853 (603, 653): it grows to its full size before it may hit, falls to its
// speed limit, and bursts on a contact or rings out on the floor.
#include <algorithm>

#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_spell_objects_streams_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int16_t kObjectStreamShot = 851;
constexpr std::int16_t kObjectFanDrop = 853;
constexpr std::uint32_t kGreenAndRed = 0x00FFFF00;

// The limits themselves count as inside, and the caller picks the upper one: with top 1200, a shot
// at y 1200 stays.
bool OutsideShotArea(const CraddaObject& o, float top) {
    return o.x < -100.0f || o.x > 1380.0f || o.y < -200.0f || o.y > top;
}

// 851: the shot (0) and its sparks (1).
void EnterStreamShot(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    if (o.part == 0) {
        o.hitsLeft = 1;
        o.rotationZ = o.Param(0);
        object_kit::SetScale(o, 0.5f);
        PolarVelocity(o);
    } else {
        PolarVelocity(o);
        object_kit::SetScale(o, DrawF(5) * 0.1f + 0.75f);
        RandomRotation(o);
    }
}

// The trailing 1.0 is the part the new object starts in, so EnterStreamShot takes its spark
// branch; a 0 there would make another full shot.
void StreamSpark(CraddaObject& o, float heading, float speed) {
    SpawnFrom(o, kObjectStreamShot, o.x, o.y, o.facing, heading, speed, 1.0f);
}

// True when the shot ended.
bool RunStreamShot(CraddaObject& o) {
    if (EndedByClash(o)) return true;
    // counters[0] is a latch set on impact: from then on the code below this branch is skipped, so
    // the shot cannot splash twice or throw stray sparks.
    if (o.counters[0] != 0) {  // the splash
        o.vx = 0.0f;
        o.vy = 0.0f;
        object_kit::ScaleUp(o, 0.1f);
        return object_kit::FadeOutDarkening(o, 20, kGreenAndRed);
    }
    object_kit::ScaleUp(o, 0.025f);
    o.vy -= 0.2f;
    if (object_kit::Draw(100) < 2) {
        // Keep the heading draw in its own statement: C++ leaves the order of argument evaluation
        // open, so two draws inside the call could swap.
        const float heading = DrawF(360);
        StreamSpark(o, heading, DrawF(3));
    }
    if (o.y < object_kit::FloorUnder(o) || o.hitResult != 0) {
        for (int i = 0; i < 2; ++i) {
            const float heading = -10.0f - DrawF(160);
            StreamSpark(o, heading, DrawF(6) + 12.0f);
        }
        // The velocity is cleared by the splash branch on the next update, so an impact inside the
        // area still gets one more MoveAndStep.
        o.counters[0] = 1;
        object_kit::ScaleBy(o, 1.2f);
    }
    if (!OutsideShotArea(o, 1200.0f)) return false;
    object_kit::Die(o);
    return true;
}

void UpdateStreamShot(CraddaObject& o) {
    if (o.part == 0) {
        if (RunStreamShot(o)) return;
    } else {
        o.vy -= 0.2f;
        o.vx *= 0.98f;
        object_kit::ScaleUp(o, 0.01f);
        if (object_kit::FadeOutDarkening(o, 8, kGreenAndRed)) return;
    }
    MoveAndStep(o);
}

// 853: the drop (0; 4 the heavy one), sparks (1, 5), flash (2) and ground rings (3, 6).
constexpr std::int16_t kHeavyDrop = 4;

void EnterFanDrop(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 0:
        case kHeavyDrop:
            // The drop has no hit while it grows; RunFanDrop gives it one when it reaches full
            // size.
            o.hitsLeft = 0;
            o.values[0] = DrawF(75) * 0.01f + 1.0f;  // full size
            o.values[1] = 0.0f;                      // growth
            o.values[2] = DrawF(20) * 0.1f - 1.0f;   // spin
            o.values[3] = DrawF(4) + 2.0f;           // fall speed limit
            object_kit::SetScale(o, 0.0f);
            PolarVelocity(o);
            break;
        case 1:
        case 5:
            PolarVelocity(o);
            RandomRotation(o);
            object_kit::SetScale(o, DrawF(4) * 0.1f + 0.8f);
            break;
        case 3:
        case 6:
            // The ring opens at the size handed over in Param(1), which RunFanDrop fills with the
            // scaleX of the drop that landed.
            object_kit::SetScale(o, o.Param(1));
            o.values[0] = 0.025f;
            break;
        default:
            break;
    }
}

// sparkPart is a float because the part number travels among the float spawn parameters; 1 and 5
// lead to the same spark handling.
void FanSparks(CraddaObject& o, float sparkPart) {
    for (int i = 0; i < 2; ++i) {
        const float heading = -10.0f - DrawF(160);
        SpawnFrom(o, kObjectFanDrop, o.x, o.y, o.facing, heading, 6.0f, sparkPart);
    }
}

// True when the drop ended.
bool RunFanDrop(CraddaObject& o) {
    if (EndedByClash(o)) return true;
    const bool heavy = o.part == kHeavyDrop;
    const float sparkPart = heavy ? 5.0f : 1.0f;
    o.rotationZ += o.values[2];
    if (o.counters[0] == 0) {
        // From 0, steps of 0.15 pass 1 on the 7th update (1.05, cut back to 1); the heavy drop's
        // 0.075 takes 14.
        o.values[1] += heavy ? 0.075f : 0.15f;
        if (o.values[1] >= 1.0f) {
            o.values[1] = 1.0f;
            o.hitsLeft = 1;
            o.counters[0] = 1;
        }
    }
    object_kit::SetScale(o, o.values[0] * o.values[1]);
    // hitsLeft is 0 all through the growth, so the latch has to be tested with it; otherwise a
    // drop would burst on its first update.
    if (o.counters[0] != 0 && o.hitsLeft < 1) {
        SpawnFrom(o, kObjectFanDrop, o.x, o.y, o.facing, 0.0f, 6.0f, 2.0f);
        FanSparks(o, sparkPart);
        object_kit::Die(o);
        return true;
    }
    // Falling is negative vy, so the limit is negative and max stops the fall at it: a values[3]
    // of 5 gives -5. The heavy drop ignores its drawn limit.
    const float limit = heavy ? -4.0f : -o.values[3];
    o.vy = std::max(o.vy - (heavy ? 0.2f : 0.125f), limit);
    const float floor = object_kit::FloorUnder(o);
    if (o.y <= floor) {
        // The ring is set on the floor even if the drop has sunk below it, while the sparks leave
        // from the drop's own height.
        SpawnFrom(o, kObjectFanDrop, o.x, floor, o.facing, 0.0f, o.scaleX, heavy ? 6.0f : 3.0f);
        SpawnFrom(o, kObjectFanDrop, o.x, o.y, o.facing, 0.0f, 6.0f, sparkPart);
        FanSparks(o, sparkPart);
        object_kit::Die(o);
        return true;
    }
    // There is no upper bound here: a drop that is too high falls back down, so just the sides and
    // the depth end it.
    if (o.x >= -100.0f && o.x <= 1380.0f && o.y >= -200.0f) return false;
    object_kit::Die(o);
    return true;
}

void UpdateFanDrop(CraddaObject& o) {
    switch (o.part) {
        case 0:
        case kHeavyDrop:
            if (RunFanDrop(o)) return;
            break;
        case 1:
        case 5:
            o.vy -= 0.3f;
            object_kit::ScaleUp(o, 0.02f);
            if (object_kit::FadeOut(o, 7)) return;
            break;
        case 2:
            object_kit::ScaleUp(o, 0.15f);
            if (object_kit::FadeOut(o, 15)) return;
            break;
        default:
            // SpreadBlast reads the other way round from the fades above: here false skips the
            // step.
            if (!SpreadBlast(o, 15, kGreenAndRed)) return;
            break;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kStreamSpellObjects[] = {
    {kObjectStreamShot, kObjectStreamShot, EnterStreamShot, UpdateStreamShot},
    {kObjectFanDrop, kObjectFanDrop, EnterFanDrop, UpdateFanDrop},
};

}  // namespace cradda_spell_objects_streams_local
using namespace cradda_spell_objects_streams_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> StreamSpellObjects() {
    return kStreamSpellObjects;
}

}  // namespace cradda
