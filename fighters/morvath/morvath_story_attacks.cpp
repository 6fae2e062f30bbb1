// Morvath's story attacks, each drawing motes 970 in to its hand while it gathers: the orb
// ring 710 (a core 900 of emitters that gathers at the hand and is thrown at the opponent,
// while two arms spray orbs), the turrets 720 (hovering over the stage, a turret 910 every
// few dozen frames, each firing a stream of shots) and the flight 721 to a new hovering
// point, which fires on as 720. Their counts grow with the CPU difficulty.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/character/charge_particles.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_attacks_local {

using namespace morvath;
using fighter_kit::ByDifficulty;
using fighter_kit::Roll;
using fighter_kit::Spawn;
using fighter_kit::StepEndsIn;

constexpr int kSoundOrbRing = 11;
constexpr int kSoundTurret = 5;
constexpr float kStageMiddle = 640.0f;

// The work words of the story attacks.
std::int16_t& PartFrames(Morvath& t) {  // 710 part 1, 720 part 1: the gathering's length
    return t.actionCounters[0];
}
std::int16_t& HoldFrames(Morvath& t) {  // 710 part 3, 720 part 3: the hold's length
    return t.actionCounters[1];
}
std::int16_t& SprayClock(Morvath& t) {  // 710: the frames of the spray; 720: turret interval
    return t.actionCounters[2];
}
float& CountLeft(Morvath& t) {  // 710: emitters, then the first arm's angle; 720: turrets
    return t.actionValues[0];
}
float& SpinOrSwing(Morvath& t) {  // 710: the arms' spin; 720: a turret's swing
    return t.actionValues[1];
}
float& SecondArm(Morvath& t) {  // 710: the second arm's angle
    return t.actionValues[2];
}
float& TargetY(Morvath& t) {  // 721
    return t.actionValues[3];
}
float& TargetX(Morvath& t) {  // 721
    return t.actionValues[4];
}

void Stop(Morvath& t) {
    t.StopMotion();
}

// 721 may start in the air, where it keeps its motion.
void StopWhenStanding(Morvath& t) {
    if (t.GetFloorHeight() >= t.y) t.StopMotion();
}

// Parts 0 and 1 of both attacks: motes 970 drawn in to the hand on even frames (look 0 for
// 710, 1 for 720; in part 1 until 30 frames before its end); at its end part 2 comes, facing
// the opponent. True when the frame stops.
bool Gathers(Morvath& t, std::uint32_t look) {
    const ChargeParticleStyle motes{ChargeLook::kFixed, look};
    if (t.part == 0) SprayChargeParticles(t, std::numeric_limits<std::int32_t>::max(), motes);
    if (t.part != 1) return false;
    SprayChargeParticles(t, PartFrames(t) - 30, motes);
    if (t.partTicks < PartFrames(t)) return false;
    t.NextPart();
    t.FaceOpponent();
    return true;
}

// 710: the orb ring ----------------------------------------------------------------------------
struct OrbRingNumbers {
    std::int16_t gathering;
    std::int16_t hold;
    float emitters;
    float spinStep;
    float spinCap;
};
constexpr std::array<OrbRingNumbers, fighter_kit::kStoryDifficultyCount> kOrbRing = {{
    {120, 180, 8.0f, 0.02f, 2.0f},
    {120, 150, 12.0f, 0.03f, 4.0f},
    {180, 120, 16.0f, 0.04f, 4.0f},
    {180, 120, 20.0f, 0.05f, 5.0f},
}};

// The spin words are the ring's own: left from another action they would start the arms
// anywhere at any speed.
void EnterOrbRing(Morvath& t) {
    t.StopMotion();
    SprayClock(t) = 0;
    SpinOrSwing(t) = 0.0f;
    SecondArm(t) = 0.0f;
}

void UpdateOrbRing(Morvath& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        const OrbRingNumbers& n = ByDifficulty(kOrbRing);
        PartFrames(t) = n.gathering;
        HoldFrames(t) = n.hold;
        CountLeft(t) = n.emitters;
        t.PlayCharacterSound(kSoundOrbRing);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        Spawn(t, kObjectStoryOrbs, hand.x, hand.y, kLayerFront, {0.0f, 0.0f, 3.0f, n.emitters});
    }
    if (Gathers(t, 0)) return;
    if (t.part == 3 && t.partTicks >= HoldFrames(t)) t.NextPart();
}

// One arm's spray at angle `a`, 150 out from the body: a `first` piece along the arm and
// two `second` pieces flung any way.
void SprayFromArm(Morvath& t, float a, float first, float second) {
    const float x = t.x + t.facing * 150.0f * CosDeg(-a);
    const float y = t.y + 100.0f + 150.0f * SinDeg(-a);
    const float along = Roll(10) + a - 5.0f;
    Spawn(t, kObjectStoryOrbs, x, y, kLayerFront, {along, 25.0f, first});
    for (int i = 0; i < 2; ++i) {
        const float heading = Roll(360);
        const float speed = Roll(4) + 8.0f;
        Spawn(t, kObjectStoryOrbs, x, y, kLayerFront, {heading, speed, second});
    }
}

// 720: the turrets -----------------------------------------------------------------------------
struct TurretNumbers {
    std::int16_t hover;
    std::int16_t every;
    float turrets;
    float swing;
};
constexpr std::array<TurretNumbers, fighter_kit::kStoryDifficultyCount> kTurrets = {{
    {300, 60, 3.0f, 180.0f},
    {360, 60, 5.0f, 180.0f},
    {420, 60, 5.0f, 540.0f},
    {480, 40, 7.0f, 540.0f},
}};
constexpr std::int16_t kTurretGathering = 120;
constexpr float kTurretRadius = 150.0f;
constexpr float kHoverHeight = 175.0f;
constexpr int kFallStarts = 4;
constexpr int kLandingPart = 6;

// A turret 150 out along the aim, swinging in from one side or the other in turn.
void RaiseTurret(Morvath& t) {
    t.PlayCharacterSound(kSoundTurret);
    t.AimAtOpponent(180.0f, -180.0f);
    const float a = t.aimAngle();
    const bool evenCount = static_cast<int>(std::trunc(CountLeft(t))) % 2 == 0;
    const float swing = evenCount ? -SpinOrSwing(t) : SpinOrSwing(t);
    Spawn(t, kObjectStoryTurret, t.x + t.facing * CosDeg(-a) * kTurretRadius,
          t.y + 100.0f + SinDeg(-a) * kTurretRadius, kLayerFront, {a, kTurretRadius, 3.0f, swing});
    CountLeft(t) -= 1.0f;
}

// Part 3: turrets while any are left, drifting to the stage centre and hovering at 175.
// True when the hover ended this frame.
bool HoverAndFire(Morvath& t) {
    const std::int16_t every = SprayClock(t);
    if (every > 0 && t.partTicks % every == 0 && CountLeft(t) > 0.0f) RaiseTurret(t);
    if (t.facing > 0) {
        t.vx += t.x <= kStageMiddle ? 0.05f : -0.05f;
    } else {
        t.vx += t.x >= kStageMiddle ? 0.025f : -0.025f;
    }
    t.vx = std::clamp(t.vx, -6.0f, 6.0f);
    t.vy += t.y >= kHoverHeight ? -0.02f : 0.02f;
    t.vy = std::clamp(t.vy, -4.5f, 4.5f);
    if (t.partTicks <= HoldFrames(t)) return false;
    t.NextPart();
    t.gravity = 0.15f;
    return true;
}

void UpdateTurrets(Morvath& t) {
    if (t.part <= 2 || t.part == kLandingPart) {
        if (t.FollowFloor()) return;
    } else if (t.part >= kFallStarts) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(kLandingPart);
            fighter_kit::PutOnFloor(t);
            t.StopMotion();
            return;
        }
    }
    if (Gathers(t, 1)) return;
    if (t.part == 3 && HoverAndFire(t)) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        const TurretNumbers& n = ByDifficulty(kTurrets);
        PartFrames(t) = kTurretGathering;
        HoldFrames(t) = n.hover;
        SprayClock(t) = n.every;
        CountLeft(t) = n.turrets;
        SpinOrSwing(t) = n.swing;
    }
}

// 721: to a new hovering point ----------------------------------------------------------------
constexpr float kSpeedLimit = 6.0f;
constexpr float kArrivedSquared = 900.0f;

// A point on the other half of the stage, 60 to 319 up.
void DrawTarget(Morvath& t) {
    TargetX(t) = t.x >= kStageMiddle ? 580.0f - Roll(360) : Roll(360) + 700.0f;
    TargetY(t) = Roll(260) + 60.0f;
    t.facing = static_cast<std::int8_t>(t.x <= TargetX(t) ? 1 : -1);
}

void UpdateTurretFlight(Morvath& t) {
    if (t.part <= 1) {
        if (t.part == 0 && t.partTicks == 0 && t.frame == 0 && t.frameTimer == 0) DrawTarget(t);
        const float dx = TargetX(t) - t.x;
        const float dy = TargetY(t) - t.y;
        t.vx = std::clamp(t.facing * dx * 0.02f, -kSpeedLimit, kSpeedLimit);
        t.vy = std::clamp(dy * 0.02f, -kSpeedLimit, kSpeedLimit);
        if (dx * dx + dy * dy < kArrivedSquared) {
            t.NextPart();
            return;
        }
    } else if (t.part == 2) {
        t.vx *= 0.98f;
        t.vy *= 0.98f;
    }
    // Fires on from where the turrets' counts left off.
    if (StepEndsIn(t, kStoryTurrets)) t.GotoPart(3);
}

constexpr Morvath::Entry kMorvathStoryAttacks[] = {
    {kStoryOrbRing, kStoryOrbRing, EnterOrbRing, UpdateOrbRing},
    {kStoryTurrets, kStoryTurrets, Stop, UpdateTurrets},
    {kStoryTurretFlight, kStoryTurretFlight, StopWhenStanding, UpdateTurretFlight},
};

}  // namespace morvath_story_attacks_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> StoryAttackActions() {
    return morvath_story_attacks_local::kMorvathStoryAttacks;
}

// While 710 holds its part 1 the two arms turn apart, faster up to a cap; on even frames,
// rising or falling high up, the first arm sprays (and the second from difficulty 2).
void StepOrbRingSpray(Morvath& t) {
    using namespace morvath_story_attacks_local;
    if (t.action != kStoryOrbRing || t.part != 1) return;
    ++SprayClock(t);
    const OrbRingNumbers& n = ByDifficulty(kOrbRing);
    SpinOrSwing(t) = std::min(SpinOrSwing(t) + n.spinStep, n.spinCap);
    CountLeft(t) += SpinOrSwing(t);
    SecondArm(t) -= SpinOrSwing(t);
    const bool airborne = t.vy > 0.0f || (t.vy < 0.0f && t.y >= 100.0f);
    if (SprayClock(t) % 2 != 0 || !airborne) return;
    SprayFromArm(t, CountLeft(t), 0.0f, 4.0f);
    if (fighter_kit::StoryCpuDifficulty() >= 2) SprayFromArm(t, SecondArm(t), 2.0f, 5.0f);
}

}  // namespace morvath
