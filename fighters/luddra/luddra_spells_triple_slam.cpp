// The spell card 208: the triple leaping slam 608. A grab of an opponent on the floor (0;
// missed, 1 ends it) lifts it (2) and carries it through three jumps, each higher: two
// slams (3-5, 6-8), then a spin over the head (9, 10) into the final slam (11) and a hop
// back (12, 13). The weather of the fighter's own card raises the damage by a quarter.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_hold_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"

namespace {
namespace spells_triple_slam_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int16_t kTripleSlam = 608;
constexpr std::int16_t kSlammedPose = 109;
constexpr std::int16_t kBouncePose = 97;
constexpr std::int16_t kRisingPose = 103;
constexpr std::int16_t kFinalPose = 89;
constexpr std::int32_t kEffectSlam = 3;
constexpr int kSlamSound = 5;
constexpr std::int32_t kProration = 980;
constexpr std::int32_t kStrongWeather = 1;

void EnterTripleSlam(Luddra& t) {
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.StopMotion();
}

// The damage, a quarter more under the weather 1 unless the weather is overridden.
std::int32_t SlamDamage(const Luddra& t, std::int32_t base) {
    const bool strong = t.weatherSuppressTimer == 0 && t.weather == kStrongWeather;
    return strong ? base + base / 4 : base;
}

// A jump ends on the floor into `part`; true then (the frame stops).
bool JumpLands(Luddra& t, std::int16_t part) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    if (part == 11) {
        t.StopMotion();
        t.GotoPart(part);
        PutOnFloor(t);
        HoldOpponent(t, 21.0f, 140.0f, 180.0f, kCarriedPose);
        return true;
    }
    if (t.target) t.target->facing = static_cast<std::int8_t>(-t.facing);
    t.StopMotion();
    t.GotoPart(part);
    ShakeCamera(10.0f);
    PutOnFloor(t);
    HoldOpponent(t, 10.0f, 120.0f, 0.0f, kSlammedPose);
    return true;
}

// True when the frame stops.
bool BeforeStep(Luddra& t) {
    if (t.part <= 1 && t.FollowFloor()) return true;
    if (t.part >= 3 && t.part <= 11) LockCamera(t);
    switch (t.part) {
        case 0:
            if (!Caught(t)) return false;
            t.StopMotion();
            t.GotoPart(2);
            if (t.target) t.target->StopMotion();
            HoldOpponent(t, 70.0f, 0.0f, 0.0f, kHeldPose);
            return true;
        case 3:
        case 4:
            return JumpLands(t, 5);
        case 6:
        case 7:
            return JumpLands(t, 8);
        case 9:
        case 10:
            return JumpLands(t, 11);
        case 12:
        case 13:
            t.vy -= t.gravity;
            if (!t.IsLanding()) return false;
            PutOnFloor(t);
            t.SetAction(kLanding);
            t.StopMotion();
            return true;
        default:
            return false;
    }
}

// Parts 5 and 8: the slam and the opponent's bounce back up into the fighter's hands.
void HoldInSlam(Luddra& t) {
    switch (t.frame) {
        case 0:
            HoldOpponent(t, 10.0f, 120.0f, 0.0f, kSlammedPose);
            break;
        case 1:
            HoldOpponent(t, 55.0f, 117.0f, -45.0f, kSlammedPose);
            break;
        case 2:
            HoldOpponent(t, 83.0f, 0.0f, 0.0f, kBouncePose);
            t.target->hitStop = 20;
            t.target->GotoPart(3);
            t.target->StopMotion();
            break;
        case 4:
            HoldOpponent(t, 60.0f, 55.0f, 0.0f, kRisingPose);
            break;
        case 5:
            HoldOpponent(t, 48.0f, 120.0f, 0.0f, kRisingPose);
            break;
        default:
            break;
    }
}

// The holds on every frame of the parts that carry the opponent.
void HoldByPart(Luddra& t) {
    switch (t.part) {
        case 2:
            if (t.frame == 0) HoldOpponent(t, 70.0f, 0.0f, 0.0f, kHeldPose);
            if (t.frame == 1) HoldOpponent(t, 48.0f, 120.0f, 0.0f, kCarriedPose);
            break;
        case 3:
        case 6:
            if (t.frame == 0) HoldOpponent(t, -25.0f, 143.0f, 0.0f, kCarriedPose);
            if (t.frame == 1) HoldOpponent(t, -35.0f, 140.0f, 0.0f, kCarriedPose);
            break;
        case 4:
        case 7:
            // The fighter's velocity counts -30 times here, unlike every other hold.
            if (t.frame == 0) HoldOpponent(t, -31.0f * t.vx, 110.0f, 0.0f, kCarriedPose);
            break;
        case 5:
        case 8:
            HoldInSlam(t);
            break;
        case 9:
            HoldOpponent(t, 45.0f, 120.0f, t.target->rotationZ, kCarriedPose);
            t.target->facing = t.facing;
            break;
        case 10:
            SpinOverHead(t, t.frame, true);
            break;
        case 11:
            if (t.frame == 0) HoldOpponent(t, 21.0f, 140.0f, 180.0f, kCarriedPose);
            if (t.frame == 1) {
                HoldOpponent(t, 85.0f, 85.0f, 120.0f, kCarriedPose);
                t.target->facing = static_cast<std::int8_t>(-t.facing);
            }
            break;
        default:
            break;
    }
}

void Slam(Luddra& t, std::int32_t damage) {
    t.DealDirectDamage(SlamDamage(t, damage), kProration, 1, true);
    Effect(t, kEffectSlam, t.x + 95.0f * t.facing, t.y + 10.0f);
    t.PlayCharacterSound(kSlamSound);
}

// Dust of the final slam: a ring along the floor, a spray up and two clouds.
void FinalDust(Luddra& t) {
    const float x = t.x + 37.0f * t.facing;
    SpawnRing(t, {kObjectDust, 10, 36.0f, 0.0f, 20, 45.0f, 8, 1.0f, 0.0f}, x, t.y,
              InFrontWhenRising);
    float heading = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 5; ++i) {
        heading = -36.0f * static_cast<float>(i) - Roll(20);
        speed = Roll(25) + 60.0f;
        Spawn(t, kObjectDust, x, t.y, kLayerFront, {heading, speed, 3.0f});
    }
    Spawn(t, kObjectDust, x, t.y, kLayerFront, {heading, speed, 1.0f});
    Spawn(t, kObjectDust, x, t.y, kLayerBack, {heading, speed, 2.0f});
}

void FinalSlam(Luddra& t) {
    SlamIntoFloor(t, kFinalPose, SlamDamage(t, 5500), kProration);
    FinalDust(t);
}

void Leap(Luddra& t, float vy, float gravity) {
    t.vx = 2.0f;
    t.vy = vy;
    t.gravity = gravity;
}

void UpdateTripleSlam(Luddra& t) {
    ShowBackdrop(t);
    if (BeforeStep(t)) return;
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 2)) {  // the grab missed
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) Declare(t, 0.0f, 100.0f);
    if (FrameStarted(t, 0, 7)) {  // only an opponent on the floor can be caught
        t.hitsLeft = t.target && t.target->y == t.target->GetFloorHeight() ? 1 : 0;
    }
    if (t.target) HoldByPart(t);
    if (FrameStarted(t, 5, 2)) Slam(t, 500);
    if (FrameStarted(t, 8, 2)) {
        Slam(t, 1000);
        SpawnRing(t, {kObjectRockBurst, 10, 36.0f, 0.0f, 20, 30.0f, 8, 1.0f, 1.0f},
                  t.x + 95.0f * t.facing, t.y, InFrontWhenRising);
    }
    if (FrameStarted(t, 11, 2) && t.target) FinalSlam(t);
    if (PartStarted(t, 3)) Leap(t, 11.0f, 0.75f);
    if (PartStarted(t, 6)) Leap(t, 25.0f, 1.25f);
    if (PartStarted(t, 9)) Leap(t, 60.0f, 1.75f);
    if (PartStarted(t, 12)) {
        t.vx = -10.0f;
        t.vy = 12.5f;
        t.gravity = 0.5f;
        FreeCamera(t);
        if (t.target) t.target->hitStop = 0;
    }
}

constexpr Luddra::Entry kTripleSlamEntries[] = {
    {kTripleSlam, kTripleSlam, EnterTripleSlam, UpdateTripleSlam},
};

}  // namespace spells_triple_slam_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> TripleSlamActions() {
    return spells_triple_slam_local::kTripleSlamEntries;
}

}  // namespace luddra
