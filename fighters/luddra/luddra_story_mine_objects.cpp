// The mist chase's objects 930: glints (1) about the mist, creeping mines (4) that fade in,
// creep toward the opponent at 0.1 a frame and burst on a contact, when their owner is
// knocked out or after 120 to 300 frames by difficulty; a spark burst (3) and its sparks (2).
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_mine_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using fighter_kit::kStoryDifficultyCount;
using fighter_kit::Roll;
using Object = LuddraObject;

// The part arrives as the third spawn parameter. The mist chase passes glints and mines as the
// plain floats 1 and 4, so these numbers must stay in step with it.
enum Part : std::int16_t {
    kSpark = 2,
    kGlint = 1,
    kSparkBurst = 3,
    kMine = 4,
};

// A mine's state (object counter 1).
enum MineState : std::int16_t {
    kAppearing = 0,
    kCreeping = 1,
    kBursting = 2,
};

constexpr float kCreepSpeed = 0.1f;
constexpr float kAimAbove = 100.0f;
// Counted in creeping frames only; the time a mine takes to appear comes on top.
constexpr std::array<std::int16_t, kStoryDifficultyCount> kMineFuse = {120, 180, 240, 300};

// The parameters are ensured before the start part is chosen, and the set-up below depends on that
// part. A spark burst needs none of its own.
void EnterStoryMine(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kGlint: {
            o.values[0] = Roll(60) * 0.1f - 3.0f;
            const float size = 1.0f + Roll(75) * 0.01f;
            SetScale(o, size);
            o.rotationZ = Roll(360);
            break;
        }
        case kSpark: {
            o.rotationZ = Roll(360);
            const float size = 1.0f + Roll(50) * 0.01f;
            SetScale(o, size);
            o.values[0] = Roll(10) - 5.0f;
            break;
        }
        case kMine:
            SetScale(o, 3.0f);
            SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

// Parameter 1 is the speed, which decays to no less than 1. PolarFromParams rebuilds the velocity
// each frame, so the growing lift in value 1 must be added after it; by the tenth frame it adds
// 1.0 to vy.
bool Spark(Object& o) {
    o.rotationZ += o.values[0];
    o.values[1] += 0.1f;
    o.values[0] *= 0.95f;
    ScaleUp(o, 0.005f);
    o.params[1] = std::max(o.params[1] * 0.95f, 1.0f);
    PolarFromParams(o);
    o.vy += o.values[1];
    if (o.partTicks > 4 && Fade(o, 3, 3, kAlphaOnly)) return false;
    Move(o);
    return true;
}

// Counter 0 is the phase. Alpha climbs by 35 a frame until it reaches 221, where another step
// would pass 255; it then snaps to full, and later frames fade it out.
bool Glint(Object& o) {
    if (o.counters[0] == 0) {
        const std::int32_t alpha = Alpha(o) + 35;
        SetAlpha(o, std::min(alpha, 255));
        if (alpha >= 221) {
            SetAlpha(o, 255);
            o.counters[0] = 1;
        }
    } else if (Fade(o, 4, 4, kAlphaOnly)) {
        return false;
    }
    o.rotationZ += o.values[0];
    o.values[0] *= 0.98f;
    Move(o);
    return true;
}

bool SparkBurst(Object& o) {
    if (o.partTicks % 3 == 0) {
        const float a = Roll(360);
        // One roll sets both the spark's speed and its distance, so a spark of speed 4 starts 20
        // away.
        const float s = Roll(7) + 3.0f;
        const float x = o.x + CosDeg(-a) * 5.0f * s;
        const float y = o.y + SinDeg(-a) * 5.0f * s;
        Spawn(o, kObjectStoryMine, x, y, o.facing, kLayerFront, a, s, kSpark);
    }
    PolarFromParams(o);
    o.params[1] *= 0.96f;
    // Checked after the spawn, so frame 45, a multiple of 3, still throws a spark before the burst
    // dies.
    if (o.partTicks > 44) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// Clearing the hits keeps the swelling mine from striking again.
void Burst(Object& o) {
    o.counters[0] = kBursting;
    ScaleBy(o, 2.0f);
    SetAlpha(o, 255);
    o.hitsLeft = 0;
}

bool Mine(Object& o) {
    // The state test lets this run once; repeated, it would double the scale and restore the alpha
    // every frame, and the fade could not finish.
    if (o.counters[0] < kBursting && o.Owner().hp < 1) Burst(o);
    switch (o.counters[0]) {
        case kAppearing: {
            ScaleUp(o, -0.02f);
            const std::int32_t alpha = Alpha(o) + 3;
            SetAlpha(o, std::min(alpha, 255));
            // From alpha 0 at 3 a frame this is reached on the 84th frame, and only then does the
            // mine get its hit.
            if (alpha >= 252) {
                SetAlpha(o, 255);
                o.counters[0] = kCreeping;
                o.hitsLeft = 1;
            }
            break;
        }
        case kCreeping:
            // Mines are spawned with speed 0, so the speed is set here before the velocity is
            // rebuilt along the new heading.
            o.params[1] = kCreepSpeed;
            o.TurnTowardTarget(0.0f, 360.0f, kAimAbove);
            PolarFromParams(o);
            // On the easiest setting the 120th creeping frame bursts the mine; a contact does so
            // at once.
            if (o.hitResult != 0 || ++o.counters[1] >= ByDifficulty(kMineFuse)) Burst(o);
            break;
        default:
            ScaleBy(o, 0.9f);
            if (Fade(o, 10, 10, kAlphaOnly)) return false;
            break;
    }
    Move(o);
    return true;
}

bool StoryMinePart(Object& o) {
    switch (o.part) {
        case kSpark:
            return Spark(o);
        case kGlint:
            return Glint(o);
        case kSparkBurst:
            return SparkBurst(o);
        case kMine:
            return Mine(o);
        default:
            return true;
    }
}

void UpdateStoryMine(Object& o) {
    // A part that returns false has died or faded out, so its animation must not be stepped.
    if (EndedByResult(o) || !StoryMinePart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kStoryMineEntries[] = {
    {kObjectStoryMine, kObjectStoryMine, EnterStoryMine, UpdateStoryMine},
};

}  // namespace luddra_story_mine_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> StoryMineObjects() {
    return luddra_story_mine_objects_local::kStoryMineEntries;
}

}  // namespace luddra
