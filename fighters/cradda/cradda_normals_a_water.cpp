// Cradda's A attacks that raise the pond: the crouched wave kick 304 (a row of waves that
// hits for it), the sweep 331 (a ring of drops and a spout that bursts into pebbles once the
// sweep ends) and the lunge 332 (a leap that lands in a splash and runs on).
#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_normals_a_water_local {

using namespace cradda;

constexpr float kJetPart = 7.0f;
constexpr float kWavePart = 8.0f;
constexpr float kSpoutPart = 16.0f;
constexpr float kLungeSplashPart = 13.0f;
constexpr float kDropPart = 2.0f;
constexpr int kSweepDrops = 10;
constexpr std::int8_t kLayerFarBack = -2;

void EnterWaveKick(Cradda& t) {
    t.momentumFlag = 0;
    t.StopMotion();
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    Arm(t);
}

// At frame 5 the head of the row of waves ahead (its three followers come with it) and a jet
// at the hand.
void UpdateWaveKick(Cradda& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kCrouch)) return;
    if (FrameStarted(t, 0, 5)) {
        fighter_kit::Spawn(t, kObjectWater, t.x + 75.0f * t.facing, t.y + 10.0f, kLayerFarBack,
                           {75.0f, 0.0f, kWavePart, 1.0f});
        t.PlayCharacterSound(kSoundWave);
        fighter_kit::Spawn(t, kObjectWater, HandX(t), HandY(t), kLayerFront,
                           {0.0f, 0.0f, kJetPart});
    }
}

void EnterStill(Cradda& t) {
    t.momentumFlag = 0;
    t.StopMotion();
    Arm(t);
}

// Ten drops thrown round the fighter, each turned away where it rises.
void SweepDrops(Cradda& t) {
    for (int i = 0; i < kSweepDrops; ++i) {
        const float angle = 36.0f * static_cast<float>(i) + static_cast<float>(RandomInt(10));
        const float speed = 20.0f + static_cast<float>(RandomInt(5));
        const std::int8_t facing = SinDeg(angle) > 0.0f ? -1 : 1;
        SpawnFacing(t, kObjectWater, t.x, t.y, facing, kLayerFront, {angle, speed, kDropPart});
    }
}

// The spout rises at frame 6, the sweep lunges at frame 7 and slows at frame 10.
void UpdateSweep(Cradda& t) {
    if (t.FollowFloor()) return;
    if (t.vx > 0.0f) Slide(t, 0.5f);
    if (StepEndsIn(t, kCrouch)) return;
    if (FrameStarted(t, 0, 6)) {
        t.PlayCharacterSound(kSoundWave);
        fighter_kit::Spawn(t, kObjectWater, HandX(t), HandY(t), kLayerFront,
                           {0.0f, 0.0f, kJetPart});
        fighter_kit::Spawn(t, kObjectWater, t.x, t.y, kLayerFront, {0.0f, 0.0f, kSpoutPart});
        SweepDrops(t);
    }
    if (AtFrame(t, 7)) t.vx = 25.0f;
    if (AtFrame(t, 10)) t.vx = 6.0f;
}

bool LungeGrounded(const Cradda& t) {
    return (t.part == 0 && t.frame < 5) || t.part == 2 || t.part >= 4;
}

// A low leap from frame 5 that lands (part 2) in a splash; the run of part 3 is the dash.
void UpdateLunge(Cradda& t) {
    if (LungeGrounded(t)) {
        if (t.FollowFloor()) return;
    } else if (t.part == 3) {
        fighter_kit::PutOnFloor(t);
    }
    if (t.y > t.GetFloorHeight()) t.vy -= t.gravity;
    if (t.part <= 1 && !LungeGrounded(t) && fighter_kit::LandIn(t, 2)) {
        fighter_kit::Spawn(t, kObjectWater, t.x, t.y, kLayerFront, {0.0f, 0.0f, kLungeSplashPart});
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 3)) {
        t.SetActionAtPart(kDash, 1);
        t.SetWalkVelocity(9.0f);
        return;
    }
    if (FrameStarted(t, 0, 5)) {
        t.vx = 15.0f;
        t.vy = 6.0f;
        t.gravity = 0.75f;
    }
    if (PartStarted(t, 4)) t.vx = 0.0f;
}

constexpr Cradda::Entry kCraddaNormalsAWater[] = {
    {304, 304, EnterWaveKick, UpdateWaveKick},
    {331, 331, EnterStill, UpdateSweep},
    {332, 332, EnterStill, UpdateLunge},
};

}  // namespace cradda_normals_a_water_local
using namespace cradda_normals_a_water_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> NormalWaterActions() {
    return kCraddaNormalsAWater;
}

}  // namespace cradda
