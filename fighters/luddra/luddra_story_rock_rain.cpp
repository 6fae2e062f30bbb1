// Luddra's story rock rain: 750 rises straight up until the rise is spent and hangs there in
// 751, which gathers the boulder 940 over its head with its aura and flash while the bullets
// rain in on it, drawing the opponent in for 300 frames (harder each frame, up to 3 to 6 a
// frame by difficulty); then it throws the boulder with a ring of rocks at its feet and falls
// back to the floor.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_rock_rain_local {

using namespace fighter_kit;
using namespace luddra;

constexpr float kRiseSpeed = 15.0f;
constexpr float kRiseGravity = 0.5f;
constexpr float kFallGravity = 0.2f;
constexpr float kPullGain = 0.1f;
constexpr std::int32_t kPullFrames = 300;
constexpr float kShake = 2.0f;
// The boulder's gathering stage (part 7-9 of 940) and the strongest pull, by difficulty.
constexpr std::array<float, kStoryDifficultyCount> kGatherPart = {7.0f, 7.0f, 8.0f, 9.0f};
constexpr std::array<float, kStoryDifficultyCount> kStrongestPull = {3.0f, 4.0f, 5.0f, 6.0f};
constexpr float kFlashPart = 3.0f;
constexpr float kAuraPart = 18.0f;

// 750: the rise of part 1 ends in 751 at its top.
void UpdateRising(Luddra& t) {
    if (t.part == 1) {
        t.vy -= t.gravity;
        if (t.vy <= 0.0f) {
            t.vy = 0.0f;
            t.gravity = 0.0f;
            t.SetAction(kStoryRockRain);
            return;
        }
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = 0.0f;
        t.vy = kRiseSpeed;
        t.gravity = kRiseGravity;
    }
}

void EnterRockRain(Luddra& t) {
    t.StopMotion();
    t.actionValues[0] = 0.0f;
    t.hitResult = 0;
    t.hitsLeft = 0;
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    t.actionCounters[1] = 0;
}

// The pull on the opponent: toward the fighter, whichever way the opponent faces.
void DrawOpponentIn(Luddra& t) {
    float& pull = t.actionValues[0];
    pull = std::min(pull + kPullGain, ByDifficulty(kStrongestPull));
    if (!t.target) return;
    const Character& opponent = *t.target;
    const bool pushAgainstFacing =
        (t.x < opponent.x && opponent.facing > 0) || (t.x > opponent.x && opponent.facing < 0);
    t.pushVelocity = pushAgainstFacing ? -pull : pull;
}

void Gather(Luddra& t) {
    const float x = t.x - kBehindHead * t.facing;
    const float y = t.y + kAboveHead;
    Spawn(t, kObjectStoryBoulder, x, y, kLayerFront, {0.0f, 0.0f, ByDifficulty(kGatherPart)});
    Spawn(t, kObjectStoryBoulder, x, y, kLayerFront, {0.0f, 0.0f, kFlashPart});
    Spawn(t, kObjectStoryBoulder, x, y, kLayerBack, {0.0f, 0.0f, kAuraPart});
}

void UpdateRockRain(Luddra& t) {
    if (t.part == 1) {
        ShakeCamera(kShake);
        DrawOpponentIn(t);
        if (t.partTicks >= kPullFrames) t.NextPart();
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 2)) Gather(t);
    if (FrameStarted(t, 2, 2)) {
        t.FaceOpponent();
        t.actionCounters[1] = 1;
        RockRing(t, kRockFragmentPart);
    }
    if (FrameStarted(t, 2, 9)) t.gravity = kFallGravity;
    if (t.part == 2 || t.part == 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(4);
        }
    }
}

constexpr Luddra::Entry kStoryRockRainEntries[] = {
    {kStoryRising, kStoryRising, nullptr, UpdateRising},
    {kStoryRockRain, kStoryRockRain, EnterRockRain, UpdateRockRain},
};

}  // namespace luddra_story_rock_rain_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> StoryRockRainActions() {
    return luddra_story_rock_rain_local::kStoryRockRainEntries;
}

}  // namespace luddra
