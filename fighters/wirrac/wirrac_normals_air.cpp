// Wirrac's A attacks in the air: the kick 306, the orbiting rush 307 with its three auras
// 848, the stamp 308 that lands in a burst of dust, the rising kick 309 and the spin 310.
#include <algorithm>

#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_normals_air_local {

using namespace wirrac;
using fighter_kit::AirAttackLanded;
using fighter_kit::BrakeForward;
using fighter_kit::Roll;

constexpr int kOrbitAuras = 3;
constexpr float kOrbitSpacing = 120.0f;
constexpr float kOrbitRadius = 150.0f;
constexpr int kStampPuffs = 8;
constexpr float kStampSpacing = 45.0f;
constexpr std::uint32_t kStampJitter = 30;
constexpr float kStampPuffSpeed = 20.0f;
constexpr float kStampShake = 5.0f;

void EnterKick(Wirrac& t) {
    Arm(t);
    t.actionCounter() = 0;
}
void EnterRush(Wirrac& t) {
    EnterKick(t);
    t.holdFlag() = 1;
}
void EnterStamp(Wirrac& t) {
    Arm(t);
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterRisingKick(Wirrac& t) {
    Arm(t);
    t.holdFlag() = 1;
}
void EnterSpin(Wirrac& t) {
    Arm(t, 4);
    t.actionCounter() = 0;
    t.gravity = 0.5f;
}

void UpdateKick(Wirrac& t) {
    if (AirAttackLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (FrameStarted(t, 0, 2)) PlayCommonSound(kSoundSwing);
}

// The rush swings every tenth tick while it flies, slowing to 2 and falling no faster than
// 3 until its frame 10.
void UpdateRush(Wirrac& t) {
    ReleaseClearsHold(t, kWirracButtonA);
    if (AirAttackLanded(t)) return;
    if (t.part == 0 && t.frame > 2) t.vx = std::max(2.0f, t.vx - 0.5f);
    if (t.frame < 7 && t.actionCounter() > 0) {
        if (t.actionCounter() % 10 == 1) PlayCommonSound(kSoundStrike);
        ++t.actionCounter();
    }
    if (t.frame < 10) t.vy = std::max(-3.0f, t.vy);
    if (StepEnds(t, kFall, kFall)) return;
    if (FrameStarted(t, 0, 3)) {
        for (int k = 0; k < kOrbitAuras; ++k) {
            fighter_kit::Spawn(
                t, kObjectAura, t.x, t.y, kLayerFront,
                {kOrbitSpacing * static_cast<float>(k), kOrbitRadius, kAuraOrbit, 0.0f});
        }
        t.vx = 15.0f;
        t.vy = 8.0f;
        t.gravity = 0.5f;
        t.actionCounter() = 1;
    }
}

// Dust thrown all around as the stamp lands; those thrown upward go behind the fighters.
void StampPuffs(Wirrac& t) {
    for (int k = 0; k < kStampPuffs; ++k) {
        const float angle = kStampSpacing * static_cast<float>(k) + Roll(kStampJitter);
        fighter_kit::Spawn(t, kObjectAura, t.x, t.y, angle < 180.0f ? kLayerFront : kLayerBack,
                           {angle, kStampPuffSpeed, kAuraDust});
    }
}

void UpdateStamp(Wirrac& t) {
    if (t.part == 2 && t.FollowFloor()) return;
    ReleaseClearsHold(t, kWirracButtonA);
    if (t.part == 1 && t.IsLanding()) {
        t.NextPart();
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
        ShakeCamera(kStampShake);
        StampPuffs(t);
        t.PlayCharacterSound(kSoundStamp);
        return;
    }
    if (StepEnds(t, kFall)) return;
    if (PartStarted(t, 1)) {
        t.vx = 0.0f;
        t.vy = -25.0f;
    }
}

void UpdateRisingKick(Wirrac& t) {
    if (AirAttackLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (FrameStarted(t, 0, 2)) {
        PlayCommonSound(kSoundStrike);
        t.vy = 8.5f;
        t.gravity = 0.5f;
    }
}

// The spin lands into part 2 and may hit again as its part 1 starts.
void UpdateSpin(Wirrac& t) {
    if (t.part <= 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            fighter_kit::PutOnFloor(t);
            t.GotoPart(2);
            return;
        }
    } else {
        BrakeForward(t, 0.5f);
    }
    if (StepEnds(t, kFall)) return;
    if (FrameStarted(t, 1, 0) && t.hitsLeft > 0) {
        t.hitResult = 0;
        PlayCommonSound(kSoundHeavySwing);
    }
}

constexpr Wirrac::Entry kWirracNormalsAir[] = {
    {306, 306, EnterKick, UpdateKick},   {307, 307, EnterRush, UpdateRush},
    {308, 308, EnterStamp, UpdateStamp}, {309, 309, EnterRisingKick, UpdateRisingKick},
    {310, 310, EnterSpin, UpdateSpin},
};

}  // namespace wirrac_normals_air_local
using namespace wirrac_normals_air_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> AirAttackActions() {
    return kWirracNormalsAir;
}

}  // namespace wirrac
