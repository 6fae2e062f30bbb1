// Luddra's story rock wave 720: on frame 7 it shakes the stage and sends a rolling launcher
// 910 along the floor ahead (and, from difficulty 2, a second one behind) that throws falling
// masses as it rolls.
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_rock_wave_local {

using namespace fighter_kit;
using namespace luddra;

constexpr int kWaveSound = 59;
constexpr float kWaveShake = 10.0f;
constexpr float kLauncherPart = 9.0f;
constexpr float kLauncherSpeed = 8.0f;
constexpr int kBothWaysFrom = 2;
// Passed to the launcher as its first parameter, which it does not read.
constexpr std::array<float, kStoryDifficultyCount> kWaveReach = {41.0f, 81.0f, 121.0f, 200.0f};

void EnterRockWave(Luddra& t) {
    t.StopMotion();
}

void SendLaunchers(Luddra& t) {
    ShakeCamera(kWaveShake);
    const float reach = ByDifficulty(kWaveReach);
    const float params[] = {reach, kLauncherSpeed, kLauncherPart};
    const float x = t.x + 100.0f * t.facing;
    t.CreateObject(kObjectStoryMass, x, t.y, t.facing, kLayerFront, params, 3);
    if (StoryCpuDifficulty() >= kBothWaysFrom) {
        t.CreateObject(kObjectStoryMass, x, t.y, static_cast<std::int8_t>(-t.facing), kLayerFront,
                       params, 3);
    }
    Effect(t, kEffectGroundDust, t.x, t.y, t.facing, kLayerBack);
    t.PlayCharacterSound(kWaveSound);
}

void UpdateRockWave(Luddra& t) {
    t.FollowFloor();
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 7)) SendLaunchers(t);
}

constexpr Luddra::Entry kStoryRockWaveEntries[] = {
    {kStoryRockWave, kStoryRockWave, EnterRockWave, UpdateRockWave},
};

}  // namespace luddra_story_rock_wave_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> StoryRockWaveActions() {
    return luddra_story_rock_wave_local::kStoryRockWaveEntries;
}

}  // namespace luddra
