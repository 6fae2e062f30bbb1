// The objects of slot 0's skills: the wave 810 that runs along the floor and erupts into
// rising pillars under an opponent above it (more pillars at the higher levels), with its
// sparkles and burst sparks; the rising strike 811 that lives for one part; and the wave 812
// that enters from the edge of the view.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;
using fighter_kit::SkillLevel;

// Measured to each side of the wave and inclusive, so the strip that sets off an eruption is 120
// wide.
constexpr float kEruptReach = 60.0f;

float RandomScale() {
    return static_cast<float>(RandomInt(15)) * 0.1f + 1.0f;
}
// The compare is exact: the slightest difference in height counts as having left the floor, on
// which RunWave erupts and RunEdgeWave bursts.
bool AtFloor(const Object& o) {
    return o.y == FloorUnder(o);
}

// 810: parts 0 the wave, 1 a pillar, 2 a sparkle, 3 a burst spark, 4 and 5 slanted pillars.
void EnterWaveObject(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 0;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            break;
        case 1:
        case 4:
        case 5:
            o.hitsLeft = 1;
            // The sideways stretch of a slanted pillar, worn down in RunPillar; part 1 doesn't use
            // it.
            o.values[0] = 2.0f;
            break;
        case 2:
            SetScale(o, RandomScale());
            o.rotationZ = RandomTurn();
            break;
        case 3:
            SetScale(o, RandomScale());
            o.counters[0] = static_cast<std::int16_t>(RandomInt(20) + 10);
            o.rotationZ = RandomTurn();
            break;
        default:
            break;
    }
}

// The pillars of an eruption by the owner's level of the wave's card.
void Erupt(Object& o) {
    // Below level 3 one upright pillar (part 1) rises. From 3 on they are slanted ones (part 4):
    // the first two headings lie 20 degrees either side of -90, and the top level adds the two at
    // 40 degrees. The speed passed is 0 because RunPillar works it out anew each frame.
    const int level = SkillLevel(o.Owner(), 0);
    if (level < 3) {
        SpawnHere(o, kObjectWave, -90.0f, 0.0f, 1.0f);
        return;
    }
    const float headings[] = {-70.0f, -110.0f, -50.0f, -130.0f};
    const int count = level == kTopSkillLevel ? 4 : 2;
    for (int i = 0; i < count; ++i) SpawnHere(o, kObjectWave, headings[i], 0.0f, 4.0f);
}

// A hitResult of 0 means no contact so far. On contact the object is replaced by eight sparks of
// the given part and true tells the caller to stop for this frame.
bool ContactBursts(Object& o, std::int16_t id, std::int16_t part) {
    if (o.hitResult == 0) return false;
    BurstOfEight(o, id, BurstSpeed::kFast, part);
    Die(o);
    return true;
}

// False when the wave ended.
bool RunWave(Object& o) {
    // Comes first, so a wave ended by this check leaves neither sparks nor pillars behind.
    if (o.CheckOwnerHit(0, 2, 5)) {
        Die(o);
        return false;
    }
    if (o.partTicks % 3 == 0) Sparkle(o, kObjectWave, 2, false);
    o.CheckGrazed(0);
    if (ContactBursts(o, kObjectWave, 3)) return false;
    const Character* target = o.target;
    // Without a target this is false and the wave simply runs on; it then erupts only where it
    // leaves the floor.
    const bool above = target && std::abs(target->x - o.x) <= kEruptReach && target->y > o.y;
    if (above || !AtFloor(o)) {
        Erupt(o);
        Die(o);
        return false;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    return true;
}

bool RunPillar(Object& o) {
    // The pair handed to CheckOwnerHit is 2 and 5 for part 1, 1 and 5 for part 4, and 1 and 2 for
    // part 5.
    const std::int32_t a = o.part == 1 ? 2 : 1;
    const std::int32_t b = o.part == 5 ? 2 : 5;
    // The order matters: the short circuit means follow-ups are tried only if the owner check
    // didn't end the pillar, and the graze check only if neither did.
    if (o.CheckOwnerHit(0, a, b) || o.SpawnFollowUps() || o.CheckGrazed(5)) {
        Die(o);
        return false;
    }
    if (o.partTicks % 3 == 0) Sparkle(o, kObjectWave, 2, true);
    if (ContactBursts(o, kObjectWave, 3)) return false;
    // The speed swings between 2 and 8 over 60 ticks: 8 at tick 15, 2 at tick 45.
    o.params[1] = SinDeg(6.0f * static_cast<float>(o.partTicks)) * 3.0f + 5.0f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.part != 1) {
        // The factor starts at 1.96 and falls under 1 on the 35th frame, so a slanted pillar leans
        // outward at first and then straightens. SetVelocityPolar rebuilds vx each frame, so the
        // factor isn't multiplied into an already stretched vx.
        o.values[0] *= 0.98f;
        o.vx *= o.values[0];
    }
    return true;
}

// A spark slowing by `slowdown` that shrinks and fades from part tick `counters`[0].
bool RunBurstSpark(Object& o, float slowdown) {
    // Needs counters[0] set on entering. It only sets the velocity; the update functions of 810
    // and 812 both do the moving afterwards.
    o.params[1] *= slowdown;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.partTicks < o.counters[0]) return true;
    ScaleBy(o, 0.98f);
    return !FadeOut(o, 5);
}

bool RunWavePart(Object& o) {
    switch (o.part) {
        case 0:
            return RunWave(o);
        case 1:
        case 4:
        case 5:
            return RunPillar(o);
        case 2:
            o.params[1] *= 0.995f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            return !FadeOut(o, 10);
        case 3:
            return RunBurstSpark(o, 0.9f);
        default:
            return true;
    }
}

void UpdateWaveObject(Object& o) {
    if (EndedByResult(o) || OutsideWideField(o)) {
        Die(o);
        return;
    }
    // False means the object has ended, so it must be neither moved nor stepped. The parts set
    // only velocities, and the one Move below applies them.
    if (!RunWavePart(o)) return;
    Move(o);
    StepOrDie(o);
}

// 811: each form strikes for its one part.
void EnterStrikeObject(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.skillSlot = 4;
    GotoStartPart(o);
}
void UpdateStrikeObject(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (o.part <= 4) o.CheckGrazed(0);
    // The part is remembered before the step, since stepping may run on into the next one. That
    // part belongs to another form, so the strike dies as soon as the number changes.
    const std::int16_t form = o.part;
    if (StepOrDie(o)) return;
    if (o.part != form) Die(o);
}

// 812: parts 0 and 2 (stronger, with its own sparkles) run along the floor; 1 and 3 sparks.
void EnterEdgeWaveObject(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 8;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 2:
            o.hitsLeft = 1;
            // Set to the very value AtFloor compares with; otherwise the wave could burst on its
            // first frame.
            o.y = FloorUnder(o);
            break;
        case 1:
            SetScale(o, RandomScale());
            o.counters[0] = static_cast<std::int16_t>(RandomInt(20) + 10);
            o.rotationZ = RandomTurn();
            break;
        case 3:
            SetScale(o, RandomScale());
            o.rotationZ = RandomTurn();
            // A downward or upward pull of its own for each sparkle, added to vy every frame: a
            // roll of 10 gives 0.35.
            o.values[0] = static_cast<float>(RandomInt(25)) * 0.01f + 0.25f;
            break;
        default:
            break;
    }
}
bool RunEdgeWave(Object& o) {
    const bool strong = o.part == 2;
    if (o.CheckOwnerHit(0, 2, 5)) {
        Die(o);
        return false;
    }
    // The strong wave drops its own sparkles (part 3) every second tick, the plain one borrows
    // those of 810 (part 2) every third.
    if (o.partTicks % (strong ? 2 : 3) == 0) {
        Sparkle(o, strong ? kObjectEdgeWave : kObjectWave, strong ? 3 : 2, false);
    }
    o.CheckGrazed(0);
    // Only the strong wave is tested against bullets, and a clash ends it without the burst of
    // sparks.
    if (strong && o.CheckBulletClash(3)) {
        Die(o);
        return false;
    }
    // Contact and the loss of the floor end alike in a burst of eight; unlike 810 this wave raises
    // no pillars.
    if (o.hitResult == 0 && AtFloor(o)) {
        o.SetVelocityPolar(o.params[0], o.params[1]);
        return true;
    }
    BurstOfEight(o, kObjectEdgeWave, BurstSpeed::kFast, 1);
    Die(o);
    return false;
}
bool RunEdgeWavePart(Object& o) {
    switch (o.part) {
        case 0:
        case 2:
            return RunEdgeWave(o);
        case 1:
            return RunBurstSpark(o, 0.9f);
        case 3:
            o.vy += o.values[0];
            return !FadeOut(o, 6);
        default:
            return true;
    }
}
void UpdateEdgeWaveObject(Object& o) {
    if (EndedByResult(o) || OutsideWideField(o)) {
        Die(o);
        return;
    }
    if (!RunEdgeWavePart(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr ZandowObject::Entry kZandowWaveObjects[] = {
    {kObjectWave, kObjectWave, EnterWaveObject, UpdateWaveObject},
    {kObjectStrike, kObjectStrike, EnterStrikeObject, UpdateStrikeObject},
    {kObjectEdgeWave, kObjectEdgeWave, EnterEdgeWaveObject, UpdateEdgeWaveObject},
};

}  // namespace

namespace zandow {

// Gives out a view of the constant table above, which outlives any caller.
std::span<const ZandowObject::Entry> WaveObjects() {
    return kZandowWaveObjects;
}

}  // namespace zandow
