// The story opponent's shots: the sweeping shot 901 of the volleys (curving through 270
// degrees, leaving fading copies) and the walker 902 that turns at the stage sides and
// sweeps shards 821 while it hits for a time set by the difficulty.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {
namespace gorra_story_objects_local {

using namespace gorra;
using namespace object_kit;
using Object = GorraObject;

constexpr float kSweepStart = 270.0f;
constexpr float kSlowest = 5.0f;
constexpr std::int32_t kLingersAfterSweep = 300;

float& SweepBase(Object& o) {
    return o.values[0];
}
float& Sweep(Object& o) {
    return o.values[1];
}

void EnterSweepingShot(Object& o) {
    GotoStartPart(o);
    o.rotationZ = Param(o, 0);
    if (o.part == 0) {
        SweepBase(o) = Param(o, 0);
        Sweep(o) = kSweepStart;
        o.hitsLeft = 1;
    }
    if (o.part == 3) o.hitsLeft = 1;
}

// A fading copy left every tenth tick.
void LeaveCopy(Object& o) {
    if (o.partTicks % 10 == 0) {
        Spawn(o, kObjectSweepingShot, o.x, o.y, o.facing, kLayerFront, Param(o, 0), 0.0f, 1.0f);
    }
}

// Parts 0 and 3 fly: a contact or the owner's knock-out ends them into their next part.
bool ContactEnds(Object& o, std::int32_t graze) {
    o.CheckGrazed(graze);
    o.CheckBulletClash(5);
    if (o.hitResult == 0 && o.Owner().hp >= 1) return false;
    o.NextPart();
    return true;
}

void Fly(Object& o) {
    Param(o, 1) = std::max(kSlowest, Param(o, 1) - 0.5f);
    PolarStep(o);
    o.rotationZ = Param(o, 0);
}

// Part 0 curves back through 270 degrees, then flies on; 300 ticks after the curve it may
// leave the stage.
bool CurvingShotFlies(Object& o) {
    LeaveCopy(o);
    Param(o, 0) = SweepBase(o) + Sweep(o) - 90.0f;
    Sweep(o) = std::max(0.0f, Sweep(o) - 2.0f);
    if (ContactEnds(o, 5)) return true;
    Fly(o);
    if (Sweep(o) > 0.0f) return false;
    return ++o.counters[0] >= kLingersAfterSweep && OffStage(o);
}

bool StraightShotFlies(Object& o) {
    LeaveCopy(o);
    if (ContactEnds(o, 20)) return true;
    Fly(o);
    return OffStage(o);
}

void UpdateSweepingShot(Object& o) {
    if (Cancelled(o)) return;
    bool stopped = false;
    switch (o.part) {
        case 0:
            stopped = CurvingShotFlies(o);
            break;
        case 1:
            stopped = FadeOut(o, 20);
            break;
        case 2:
            o.scaleX += 0.1f;
            o.scaleY += 0.1f;
            stopped = FadeOut(o, 5);
            break;
        case 3:
            stopped = StraightShotFlies(o);
            break;
        default:
            break;
    }
    if (!stopped) StepAndRelease(o, 3);
}

constexpr std::array<std::int32_t, fighter_kit::kStoryDifficultyCount> kWalkerHitTicks = {180, 320,
                                                                                          500, 600};
constexpr float kWalkerSlowest = 3.0f;
constexpr std::int16_t kWalkerHitHold = 6;

float& WalkerSweep(Object& o) {
    return o.values[0];
}

void EnterWalker(Object& o) {
    o.hitsLeft = 1;
    o.scaleX = 1.0f;
    o.scaleY = 2.0f;
    o.vx = Param(o, 1);
}

// Turns back at the stage sides, sweeping a shard every third tick.
void Walk(Object& o) {
    o.vx = std::max(kWalkerSlowest, o.vx - 0.4f);
    if (o.x >= 1240.0f && o.facing == 1) o.facing = -1;
    if (o.x <= 40.0f && o.facing == -1) o.facing = 1;
    if (o.partTicks % 3 != 0) return;
    float& sweep = WalkerSweep(o);
    sweep -= 16.0f;
    if (sweep <= -180.0f) sweep += 360.0f;
    const std::int8_t layer = sweep >= 0.0f && sweep <= 180.0f ? kLayerFront : kLayerBack;
    Spawn(o, kObjectShard, o.x, o.y, o.facing, layer, sweep, 15.0f, 1.0f);
}

void UpdateWalker(Object& o) {
    if (o.part <= 1) {
        Walk(o);
    } else {
        o.vx = std::max(0.0f, o.vx - 0.2f);
    }
    if (o.part == 1) {
        o.CheckGrazed(0);
        HitHold(o, kWalkerHitHold, true);
        const std::int32_t hitTicks = fighter_kit::ByDifficulty(kWalkerHitTicks);
        if (o.partTicks > hitTicks || o.Owner().hp < 1) {
            o.hitsLeft = 0;
            o.NextPart();
        }
    }
    o.x += o.facing * o.vx;
    StepOrDie(o);
}

constexpr Object::Entry kStoryObjects[] = {
    {kObjectSweepingShot, kObjectSweepingShot, EnterSweepingShot, UpdateSweepingShot},
    {kObjectWalker, kObjectWalker, EnterWalker, UpdateWalker},
};

}  // namespace gorra_story_objects_local
using namespace gorra_story_objects_local;
}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> StoryObjects() {
    return kStoryObjects;
}

}  // namespace gorra
