// Cradda's heavier C throws on the ground and the charge orbs (200 spirit each, paid when they
// fire): the ground wave 805 (410, held: faster), the rock 809 thrown up ahead (411, held:
// five more), and the orbs 806 gathered round her while C is held and let fly together
// (412 on the ground, 414 in the air).
#include "battle/fighter_kit/action_steps.h"
#include "battle/stage_services.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_normals_c_local {

using namespace cradda;

constexpr std::int16_t kChargedOrbs = 60;  // the last count that gathers an orb
constexpr std::int16_t kOrbEvery = 5;
constexpr std::int16_t kGatherMost = 59;
constexpr std::int16_t kGatherSoundEvery = 20;
constexpr int kHeldRocks = 5;

void PayThrow(Cradda& t) {
    t.hitResult = 1;
    PayShot(t, 200, 60, 50);
}

void EnterThrow(Cradda& t) {
    t.StopMotion();
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    Arm(t);
}

void Wave(Cradda& t, float speed, float level) {
    PayThrow(t);
    fighter_kit::Spawn(t, kObjectGroundWave, HandX(t), HandY(t), kLayerFront,
                       {0.0f, speed, 0.0f, level});
}

// Held at frame 4 the wind-up goes on into part 1, whose wave runs twice as fast.
void UpdateGroundWave(Cradda& t) {
    ReleaseClearsHold(t, kButtonC);
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        fighter_kit::Effect(t, kEffectCharge, HandX(t), HandY(t));
        t.GotoPart(1);
        return;
    }
    if (FrameStarted(t, 0, 8)) Wave(t, 15.0f, 0.0f);
    if (FrameStarted(t, 1, 5)) Wave(t, 30.0f, 1.0f);
}

// The rock goes up ahead from the hand; charged, five more follow (two large, three small)
// and the stage shakes.
void ThrowRocks(Cradda& t) {
    t.vx = 3.0f;
    t.vy = 7.5f;
    t.gravity = 0.3f;
    PayThrow(t);
    t.PlayCharacterSound(kSoundThrow);
    fighter_kit::Spawn(t, kObjectBoulder, HandX(t), HandY(t), kLayerFront, {-45.0f, 25.5f, 0.0f});
    if (t.actionCounter() != 1) return;
    ShakeCamera(8.0f);
    for (int i = 0; i < kHeldRocks; ++i) {
        const float angle = -20.0f - static_cast<float>(RandomInt(30));
        const float speed = 20.0f + 0.1f * static_cast<float>(RandomInt(100));
        fighter_kit::Spawn(t, kObjectBoulder, HandX(t), HandY(t), kLayerFront,
                           {angle, speed, i < 2 ? 1.0f : 2.0f});
    }
}

// Parts 0-2 and 5 on the floor, 3-4 the hop that throws (landing in 5).
void UpdateRockThrow(Cradda& t) {
    ReleaseClearsHold(t, kButtonC);
    if (t.part == 3 || t.part == 4) {
        if (FallInto(t, 5)) {
            t.airActionCount = 0;
            return;
        }
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 5)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) {
        if (!t.holdFlag()) {
            t.GotoPart(2);
            return;
        }
        fighter_kit::Effect(t, kEffectCharge, HandX(t), HandY(t));
        t.actionCounter() = 1;
    }
    if (PartStarted(t, 3)) ThrowRocks(t);
}

void EnterGather(Cradda& t) {
    EnterThrow(t);
    t.chargeFlag = 0;
}

void EnterAirGather(Cradda& t) {
    t.gravity = 0.0f;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
    t.actionCounter() = 0;
    t.chargeFlag = 0;
    t.holdFlag() = 1;
    Arm(t);
}

// An orb on every fifth count up to 60 while parts 0 and 1 gather; part 1 hums every 20
// ticks and ends once C is let go or after 59 ticks; at part 2 frame 1 the orbs fly.
void Gather(Cradda& t) {
    if (t.part <= 1) {
        std::int16_t& count = t.actionCounter();
        if (count <= kChargedOrbs && count % kOrbEvery == 0) {
            const float angle = static_cast<float>(RandomInt(360));
            const float radius = 75.0f + static_cast<float>(RandomInt(125));
            const float part = RandomInt(100) > 49 ? 1.0f : 0.0f;
            fighter_kit::Spawn(t, kObjectChargeOrb, HandX(t), HandY(t), kLayerFront,
                               {angle, radius, part});
        }
        ++count;
    }
    if (t.part == 1) {
        if (t.partTicks % kGatherSoundEvery == 0) t.PlayCharacterSound(kSoundGather);
        if (t.partTicks > kGatherMost || !t.holdFlag()) {
            t.NextPart();
            return;
        }
    }
    if (FrameStarted(t, 2, 1)) {
        t.PlayCharacterSound(kSoundThrow);
        t.chargeFlag = 1;
        PayThrow(t);
    }
}

void UpdateGather(Cradda& t) {
    ReleaseClearsHold(t, kButtonC);
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kCrouch)) return;
    Gather(t);
}

void UpdateAirGather(Cradda& t) {
    ReleaseClearsHold(t, kButtonC);
    if (t.part == 3) {
        if (t.FollowFloor()) return;
    } else if (FallInto(t, 3)) {
        t.airActionCount = 0;
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    Gather(t);
    if (FrameStarted(t, 2, 10)) t.gravity = 0.5f;
}

constexpr Cradda::Entry kCraddaNormalsC[] = {
    {410, 410, EnterThrow, UpdateGroundWave},
    {411, 411, EnterThrow, UpdateRockThrow},
    {412, 412, EnterGather, UpdateGather},
    {414, 414, EnterAirGather, UpdateAirGather},
};

}  // namespace cradda_normals_c_local
using namespace cradda_normals_c_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> NormalThrowActions() {
    return kCraddaNormalsC;
}

}  // namespace cradda
