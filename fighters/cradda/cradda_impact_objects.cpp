// Cradda's impact splash 820 (the diving stomp 540-543 where it lands, the hex spring's
// leap 567/568 and her dives): the impact by the stomp card's level (parts 0, 5 and 6),
// which hits for its first ticks and throws the ring drops (4), bouncing pebbles (2 and 3)
// and six spouts (1), three either side.
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_impact_objects_local {

using namespace cradda;
using object_kit::DrawF;

// Runs one object action whose part decides what the piece is: an impact, a spout, a pebble or a
// ring drop. An impact spawns the other kinds on entry, 10 drops, 12 pebbles and 6 spouts, all
// under the same action id with their part as the last spawn parameter. The smaller kinds spawn no
// further splashes, which is what ends the chain. Angle and speed travel in params 0 and 1, while
// values[0] is the growth of an impact but the spin of a drop or pebble. Each update moves its
// piece until a fade or a clash ends it.
constexpr std::int8_t kStompSkill = 2;
constexpr std::int16_t kSpout = 1;
constexpr std::int16_t kPebble = 2;
constexpr std::int16_t kPebbleOther = 3;
constexpr std::int16_t kRingDrop = 4;
constexpr std::int16_t kBigImpact = 5;
constexpr std::int16_t kSpoutRise = 30;
constexpr std::int16_t kPebbleBounce = 30;
constexpr std::int16_t kImpactHits = 2;

bool IsImpact(std::int16_t part) {
    return part == 0 || part == kBigImpact || part == 6;
}
bool IsPebble(std::int16_t part) {
    return part == kPebble || part == kPebbleOther;
}

void ThrowRingDrops(CraddaObject& o) {
    for (int i = 0; i < 10; ++i) {
        // The drops sit 36 degrees apart with a random shift on top, so the ring is full but
        // uneven. With i = 1 and a draw of 10 the angle is 46, its sine is positive and the drop
        // goes behind; 216 degrees has a negative sine and goes in front.
        const float angle = 36.0f * static_cast<float>(i) + DrawF(20);
        const float speed = 15.0f + DrawF(5);
        const std::int8_t layer = SinDeg(angle) >= 0.0f ? kLayerBack : kLayerFront;
        SpawnFrom(o, kObjectImpactSplash, o.x, o.y, o.facing, angle, speed, 4.0f, layer);
    }
}

void Pebbles(CraddaObject& o) {
    for (int i = 0; i < 12; ++i) {
        const float angle = -60.0f - DrawF(60);
        const float speed = 10.0f + DrawF(10);
        // A draw of 4 gives part 3 and a draw of 3 gives part 2; both run the same pebble code.
        const float part = DrawF(10) > 3.0f ? 3.0f : 2.0f;
        SpawnFrom(o, kObjectImpactSplash, o.x, o.y, o.facing, angle, speed, part);
    }
}

// A spout on side `side` (+1 ahead of the stage's x, -1 behind), 100 out along its angle
// and 150 below the impact, rising as it shoots up.
void Spout(CraddaObject& o, std::int8_t side, float angle) {
    const float speed = 35.0f + DrawF(6);
    const float x = o.x + static_cast<float>(side) * 100.0f * CosDeg(-angle);
    // Scaling the sine by 20 against 100 for the cosine flattens the circle into a floor ellipse.
    // At -40 degrees the spout starts about 77 to its side and 137 below the impact, on the back
    // layer; at +40 it starts about 163 below, on the front one.
    const float y = o.y + 20.0f * SinDeg(-angle) - 150.0f;
    const std::int8_t layer = SinDeg(-angle) >= 0.0f ? kLayerBack : kLayerFront;
    SpawnFrom(o, kObjectImpactSplash, x, y, side, angle, speed, 1.0f, layer);
}

void Spouts(CraddaObject& o) {
    for (const std::int8_t side : {std::int8_t{1}, std::int8_t{-1}}) {
        Spout(o, side, -40.0f - DrawF(30));
        Spout(o, side, -40.0f - DrawF(30));
        Spout(o, side, 40.0f + DrawF(30));
    }
}

void EnterSpout(CraddaObject& o) {
    // The sign of the angle has done its work in Spout, choosing back or front. Made negative
    // here, +40 and -40 both shoot upward alike.
    o.params[0] = -std::fabs(o.Param(0));
    o.rotationZ = o.Param(0);
    PolarVelocity(o);
    // Adding 150 undoes the depth Spout started at, so the mask lies about level with the impact
    // while the spout rises from beneath.
    object_kit::PutMask(o, kObjectMask, o.x, o.y + 150.0f, 10.0f, 10.0f, o.facing);
    // The result is dropped, but the draw still moves the random sequence on; taking it out would
    // change the numbers drawn after it.
    DrawF(30);
    o.scaleX = 0.35f + 0.01f * DrawF(30);
    // With the skill at level 1 or more the scale is drawn again from a base of 0.75, replacing
    // the one above.
    if (o.Owner().effectiveSkillLevels[kStompSkill] >= 1) {
        DrawF(30);
        o.scaleX = 0.75f + 0.01f * DrawF(30);
    }
}

void EnterImpactSplash(CraddaObject& o) {
    o.skillSlot = kStompSkill;
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part == kRingDrop) {
        RandomRotation(o);
        RandomSpin(o);
    } else if (IsImpact(o.part)) {
        // The first growth step, twice as large for part 5. RunImpact shrinks it by 5 percent a
        // tick, so 0.5 is followed by 0.475 and then about 0.451.
        o.values[0] = o.part == kBigImpact ? 1.0f : 0.5f;
        o.hitsLeft = 1;
        ThrowRingDrops(o);
        Pebbles(o);
        Spouts(o);
    } else if (o.part == kSpout) {
        EnterSpout(o);
    } else if (IsPebble(o.part)) {
        RandomRotation(o);
        RandomSmallScale(o);
        RandomSpin(o);
        PolarVelocity(o);
    }
}

// False when the piece faded away.
bool RunImpact(CraddaObject& o) {
    if (EndedByClash(o)) return false;
    // Hits stay possible through part ticks 0 to 2; from tick 3 the impact is harmless and fading,
    // though still growing.
    if (o.partTicks > kImpactHits) {
        o.hitsLeft = 0;
        if (object_kit::FadeOut(o, 10)) return false;
    }
    object_kit::ScaleUp(o, o.values[0]);
    o.values[0] *= 0.95f;
    return true;
}

bool RunSpout(CraddaObject& o) {
    if (o.partTicks < kSpoutRise) {
        PolarVelocity(o);
        o.params[1] *= 0.8f;
        // A speed of 35 loses a fifth each tick and falls below 1 after 16 ticks. It is then set
        // to 0, and the spout stands still until tick 30.
        if (o.params[1] < 1.0f) o.params[1] = 0.0f;
        return true;
    }
    if (object_kit::FadeOut(o, 20)) return false;
    // The last PolarVelocity ran with speed 0, so the spout sinks from rest as it fades.
    o.vy -= 0.3f;
    return true;
}

// Spins and bounces off the floor, harmless after the first bounce or 30 ticks, then fades.
bool RunPebble(CraddaObject& o) {
    o.rotationZ += o.values[0];
    o.vy -= 0.5f;
    // Asking for a falling vy keeps a pebble that is still at floor level from being turned back
    // down just after its bounce. A vy of -10 becomes 8.5.
    if (o.vy < 0.0f && o.y <= object_kit::FloorUnder(o)) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
        o.vy *= -0.85f;
    }
    if (o.partTicks >= kPebbleBounce) o.counters[0] = 1;
    return o.counters[0] == 0 || !object_kit::FadeOut(o, 7);
}

void UpdateImpactSplash(CraddaObject& o) {
    if (o.part == kRingDrop) {
        if (object_kit::FadeOut(o, 5)) return;
        object_kit::ScaleUp(o, 0.015f);
        o.rotationZ += o.values[0];
        o.values[0] *= 0.92f;
        PolarVelocity(o);
        o.params[1] *= 0.94f;
        o.x += o.facing * o.vx;
        // A quarter of the vertical speed makes the ring look flat on the ground. Drops add their
        // own velocity here and return, so MoveAndStep below must not move them as well.
        o.y += o.vy * 0.25f;
        object_kit::StepOrDie(o);
        return;
    }
    bool goesOn = true;
    if (IsImpact(o.part)) {
        goesOn = RunImpact(o);
    } else if (o.part == kSpout) {
        goesOn = RunSpout(o);
    } else if (IsPebble(o.part)) {
        goesOn = RunPebble(o);
    }
    // A false result means the piece has already ended, so it must not be moved or stepped again.
    if (goesOn) MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaImpactObjects[] = {
    {kObjectImpactSplash, kObjectImpactSplash, EnterImpactSplash, UpdateImpactSplash},
};

}  // namespace cradda_impact_objects_local
using namespace cradda_impact_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> ImpactObjects() {
    return kCraddaImpactObjects;
}

}  // namespace cradda
