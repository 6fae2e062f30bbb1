// The C attacks 410-418: pairs of wave shots 801 (410 and in the air 414, 416; held through
// 0:5 they fire the faster waves of part 1), the homing ghost (411, 415), the hop that rings
// six waves (412) and the dash's leap 418.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_attack_steps.h"
#include "fighters/halmet/halmet_ids.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr std::int16_t kWaveSpiritDelay = 60;
constexpr std::int32_t kWaveGauge = 10;
constexpr std::int32_t kGhostGauge = 50;
constexpr std::int32_t kRingGauge = 30;
constexpr float kLimbDashC = 7.0f;
// The parts of the wave object: the flash beside each shot, the rising wave, the ghost.
constexpr float kWaveFlashPart = 0.0f;
constexpr float kRisingWavePart = 1.0f;
constexpr float kGhostPart = 3.0f;

// The action counters of the waves: started (1), the frames since, the shots fired.
std::int16_t& ShotsStarted(Halmet& t) {
    return t.actionCounters[0];
}
std::int16_t& WaveFrames(Halmet& t) {
    return t.actionCounters[1];
}
std::int16_t& Shots(Halmet& t) {
    return t.actionCounters[2];
}

void EnterWaves(Halmet& t) {
    t.hitResult = 0;
    t.StopMotion();
    ShotsStarted(t) = 0;
    WaveFrames(t) = 0;
    Shots(t) = 0;
    t.holdFlag() = 1;
}

void EnterAirWaves(Halmet& t) {
    t.gravity = 0.05f;
    t.hitResult = 0;
    ShotsStarted(t) = 0;
    WaveFrames(t) = 0;
    Shots(t) = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

void EnterAirGhost(Halmet& t) {
    EnterAirWaves(t);
    t.gravity = 0.0f;
}

void FireWavePair(Halmet& t, float angle) {
    t.PlayCharacterSound(kOwnSoundWave);
    t.hitResult = 1;
    t.GainCardGauge(kWaveGauge);
    const float x = t.x + 57.0f * t.facing;
    const float y = t.y + 200.0f;
    Spawn(t, kObjectWave, x, y, kLayerFront, {angle, 8.0f, kRisingWavePart});
    Spawn(t, kObjectWave, x, y, kLayerFront, {0.0f, 0.0f, kWaveFlashPart});
    ++Shots(t);
}

// The wave angles of a part: part 0 every 5th frame up to 6 shots, part 1 every 3rd up
// to 10; `angleOf` gives a shot's angle by its index and part.
using WaveAngle = float (*)(int index, int part);
float RisingAngle(int index, int part) {
    return (part == 0 ? -135.0f : -125.0f) - 10.0f * static_cast<float>(index);
}
float SinkingAngle(int index, int) {
    return 10.0f * static_cast<float>(index + 12);
}

void RunWaves(Halmet& t, WaveAngle angleOf) {
    if (ShotsStarted(t) != 1 || t.part > 1) return;
    const int every = t.part == 0 ? 5 : 3;
    const int most = t.part == 0 ? 6 : 10;
    if (WaveFrames(t) % every == 0 && Shots(t) < most) FireWavePair(t, angleOf(Shots(t), t.part));
    ++WaveFrames(t);
}

// The held switch at 0:5; the shots start at `start0` or 1:3.
void WaveTimeline(Halmet& t, int start0, std::int32_t gauge) {
    if (FrameStarted(t, 0, 5) && HeldSwitch(t, 0.0f, 155.0f)) return;
    if (FrameStarted(t, 0, start0) || FrameStarted(t, 1, 3)) {
        ShotsStarted(t) = 1;
        WaveFrames(t) = 0;
        t.ConsumeSpirit(kShotSpirit, kWaveSpiritDelay);
        if (gauge != 0) t.GainCardGauge(gauge);
    }
}

void UpdateWaves(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    ReleaseClearsHold(t, kHalmetButtonC);
    RunWaves(t, RisingAngle);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    WaveTimeline(t, 7, 0);
}

// The ghost 801 ahead of the hand, with its flash.
void ReleaseGhost(Halmet& t) {
    t.GainCardGauge(kGhostGauge);
    t.PlayCharacterSound(kOwnSoundGhost);
    t.hitResult = 1;
    t.ConsumeSpirit(kShotSpirit, kWaveSpiritDelay);
    const float x = t.x + 120.0f * t.facing;
    const float y = t.y + 150.0f;
    Spawn(t, kObjectWave, x, y, kLayerFront, {0.0f, 15.0f, kGhostPart});
    Spawn(t, kObjectWave, x, y, kLayerFront, {0.0f, 0.0f, kWaveFlashPart});
}

void EnterGhost(Halmet& t) {
    EnterWaves(t);
    t.actionCounters[3] = 0;
}

void UpdateGhost(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 6)) ReleaseGhost(t);
}

// 412: a hop that rings six waves around the fighter at its top.
void RingSixWaves(Halmet& t) {
    for (int k = 0; k < 6; ++k) {
        const float a = 60.0f * static_cast<float>(k);
        Spawn(t, kObjectWave, t.x + t.facing * CosDeg(-a) * 100.0f,
              t.y + 100.0f + SinDeg(a) * 100.0f, kLayerFront, {a, 6.0f, kRisingWavePart});
        Spawn(t, kObjectWave, t.x + 100.0f * t.facing, t.y + 100.0f, kLayerFront,
              {0.0f, 0.0f, kWaveFlashPart});
    }
    t.vy *= 0.25f;
    t.ConsumeSpirit(kShotSpirit, kWaveSpiritDelay);
    t.GainCardGauge(kRingGauge);
    t.PlayCharacterSound(kOwnSoundGhost);
    t.gravity = 0.0f;
    t.hitResult = 1;
}

void UpdateWaveRing(Halmet& t) {
    if (t.part == 0 || t.part == 5) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, 5)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vy = 10.0f;
        t.gravity = 0.3f;
    }
    if (PartStarted(t, 2)) RingSixWaves(t);
    if (PartStarted(t, 3)) t.gravity = 0.3f;
}

// The air C attacks: gravity, a landing into part 2, the fall when the animation runs on.
// True when the frame's program stops.
bool AirWaveStep(Halmet& t) {
    if (t.part == 2) return t.FollowFloor() || StepEndsIn(t, kStand);
    ReleaseClearsHold(t, kHalmetButtonC);
    if (FallAndLand(t, 2)) return true;
    if (StepEndsIn(t, kStand)) return true;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return true;
    }
    return false;
}

template <WaveAngle kAngle, std::int32_t kStartGauge>
void UpdateAirWaves(Halmet& t) {
    RunWaves(t, kAngle);
    if (AirWaveStep(t)) return;
    WaveTimeline(t, 7, kStartGauge);
    if (FrameStarted(t, 0, 15) || FrameStarted(t, 1, 13)) t.gravity = 0.5f;
}

void UpdateAirGhost(Halmet& t) {
    if (t.part <= 1 && FallAndLand(t, 2)) return;
    if (t.part == 2) {
        if (!t.FollowFloor()) StepEndsIn(t, kStand);
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 6)) ReleaseGhost(t);
    if (FrameStarted(t, 0, 15)) t.gravity = 0.5f;
}

void EnterDashC(Halmet& t) {
    t.hitsLeft = 1;
    t.vx = 15.0f;
    t.hitResult = 0;
}

// 418: a leap out of the dash, landing into part 2.
void UpdateDashC(Halmet& t) {
    const bool grounded = (t.part == 0 && t.frame < 3) || t.part == 2;
    if (grounded) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        BrakeForward(t, 0.5f);
        if (LandIn(t, 2)) return;
    }
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 3)) {
        t.vx = 15.0f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
        t.PlayCharacterSound(kOwnSoundSwing);
    }
    if (FrameStarted(t, 0, 4)) SpawnLimb(t, kLimbDashC);
}

constexpr Halmet::Entry kHalmetNormalsC[] = {
    {410, 410, EnterWaves, UpdateWaves},
    {411, 411, EnterGhost, UpdateGhost},
    {412, 412, EnterWaves, UpdateWaveRing},
    {414, 414, EnterAirWaves, UpdateAirWaves<RisingAngle, 0>},
    {415, 415, EnterAirGhost, UpdateAirGhost},
    {416, 416, EnterAirWaves, UpdateAirWaves<SinkingAngle, kRingGauge>},
    {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> NormalWaveActions() {
    return kHalmetNormalsC;
}

}  // namespace halmet
