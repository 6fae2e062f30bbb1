// The A attacks 300-330: close strikes, a few of which send the units 849 out (the dash unit
// of the far A, the ring of the forward A, the thrusts of the crouching forward A and the
// air A's rings and piercing units). The forward A and the chain's last hit charge while A
// is held.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr std::int32_t kStandingAttack = 0;
constexpr float kSlideBrake = 0.5f;

// Unit 849 start parts.
constexpr float kDashUnitPart = 1.0f;
constexpr float kRingCarrierPart = 8.0f;
constexpr float kHeldRingCarrierPart = 26.0f;
constexpr float kThrustUnitPart = 11.0f;
constexpr float kAirRingCarrierPart = 16.0f;
constexpr float kDownPiercingPart = 17.0f;
constexpr float kUpPiercingPart = 24.0f;
constexpr int kPiercingUnits = 6;
constexpr float kPiercingSpread = 60.0f;
constexpr float kPiercingSpeed = 13.0f;

void StopUnlessSliding(Pennoc& t) {
    if (!t.momentumFlag) t.StopMotion();
}

// 300 and 330 (one program), 321: a strike that may slide out of a dash.
void EnterStrike(Pennoc& t) {
    StopUnlessSliding(t);
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void UpdateStrike(Pennoc& t) {
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    BrakeMomentum(t, kSlideBrake);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// 301 far A: the dash unit flies out on frame 2 and shoots.
void EnterFarStrike(Pennoc& t) {
    StopUnlessSliding(t);
    t.hitResult = 0;
}
void UpdateFarStrike(Pennoc& t) {
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    BrakeMomentum(t, kSlideBrake);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) SpawnAt(t, kObjectNormalUnit, 30.0f, 100.0f, {0.0f, 0.0f, kDashUnitPart});
}

// 302 forward A: the ring carrier on frame 3, or held, the charged part with a wider ring.
void EnterForwardStrike(Pennoc& t) {
    t.holdFlag() = 1;
    StopUnlessSliding(t);
    t.hitResult = 0;
}
void UpdateForwardStrike(Pennoc& t) {
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    BrakeMomentum(t, kSlideBrake);
    ReleaseClearsHold(t, kPennocButtonA);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        if (t.holdFlag()) {
            Effect(t, kEffectCharge, t.x - 20.0f * t.facing, t.y + 120.0f);
            t.NextPart();
            return;
        }
        PlayCommonSound(kSoundStrike);
        SpawnAt(t, kObjectNormalUnit, 110.0f, 105.0f, {0.0f, 0.0f, kRingCarrierPart});
        return;
    }
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 1, 1)) {
        PlayCommonSound(kSoundStrike);
        SpawnAt(t, kObjectNormalUnit, 110.0f, 105.0f, {0.0f, 0.0f, kHeldRingCarrierPart});
    }
}

// 303 crouching A: a short lunge on frame 2.
void UpdateCrouchingStrike(Pennoc& t) {
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    if (t.momentumFlag || t.vx > 0.0f) {
        t.vx -= 0.6f;
        if (t.vx < 0.0f) {
            t.vx = 0.0f;
            t.momentumFlag = 0;
        }
    }
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 2)) t.vx = 6.0f;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundHeavySwing);
}

// 304 crouching forward A: up to five thrusting units, one every fourth tick of frames 4-6.
void EnterThrusts(Pennoc& t) {
    t.momentumFlag = 0;
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
}
void UpdateThrusts(Pennoc& t) {
    constexpr std::int16_t kMostThrusts = 5;
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    BrakeForward(t, 1.0f);
    if (StepEndsIn(t, kCrouch)) return;
    if (t.frame < 4 || t.frame > 6) return;
    std::int16_t& ticks = t.actionCounters[0];
    std::int16_t& sent = t.actionCounters[1];
    if (ticks % 4 == 0 && sent < kMostThrusts) {
        const float angle = -10.0f - 13.0f * static_cast<float>(sent);
        SpawnAt(t, kObjectNormalUnit, 30.0f, 100.0f, {angle, 20.0f, kThrustUnitPart});
        ++sent;
    }
    ++ticks;
}

// 305 dash A: out of the run at 15, braking from frame 4.
void EnterDashStrike(Pennoc& t) {
    t.vy = 0.0f;
    t.vx = 15.0f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void UpdateDashStrike(Pennoc& t) {
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    if (t.frame >= 4) BrakeForward(t, 0.75f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundStrike);
}

// 320 and 321: the chain's second and third hits, each braking after its swing.
void EnterChainSecond(Pennoc& t) {
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void UpdateChainSecond(Pennoc& t) {
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    if (t.frame >= 2) BrakeForward(t, 2.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}
void UpdateChainThird(Pennoc& t) {
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    if (t.frame >= 4) BrakeForward(t, 1.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundHeavySwing);
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
}

// 322: the chain's last hit lunges on frame 7, or held, charges into its part 1.
void EnterChainLast(Pennoc& t) {
    t.StopMotion();
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.holdFlag() = 1;
}
void UpdateChainLast(Pennoc& t) {
    if (!GroundAttackGoesOn(t, kStandingAttack)) return;
    BrakeForward(t, 1.5f);
    ReleaseClearsHold(t, kPennocButtonA);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 7)) {
        if (t.holdFlag()) {
            t.NextPart();
            Effect(t, kEffectCharge, t.x - 33.0f * t.facing, t.y + 112.0f, t.facing, kLayerBack);
            return;
        }
        t.vx = 15.0f;
    }
    if (FrameStarted(t, 0, 9)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 1, 11)) t.vx = 19.0f;
    if (FrameStarted(t, 1, 12)) PlayCommonSound(kSoundStrike);
}

// 306 jumping A.
void EnterAirStrike(Pennoc& t) {
    t.actionCounters[0] = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void UpdateAirStrike(Pennoc& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (AtFrame(t, 4)) PlayCommonSound(kSoundSwing);
}

// 307 jumping forward A: hangs slowed until frame 11 and sends a ring carrier on frame 3.
void EnterAirForwardStrike(Pennoc& t) {
    t.vx *= 0.25f;
    t.vy *= 0.25f;
    t.hitResult = 0;
}
void UpdateAirForwardStrike(Pennoc& t) {
    if (t.part == 0) {
        if (t.frame >= 11) t.vy -= t.gravity;
        if (LandIn(t, 1)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundStrike);
        SpawnAt(t, kObjectNormalUnit, 50.0f, 140.0f, {0.0f, 0.0f, kAirRingCarrierPart});
    }
}

// Six piercing units fanned 60 degrees apart.
void SendPiercingUnits(Pennoc& t, float ahead, float up, float part) {
    for (int k = 0; k < kPiercingUnits; ++k) {
        const float angle = -kPiercingSpread * static_cast<float>(k);
        SpawnAt(t, kObjectNormalUnit, ahead, up, {angle, kPiercingSpeed, part});
        ++t.actionCounters[1];
    }
}
// Every frame of part 1 opens on a fresh contact (the fighter's own boxes hit again).
void RearmEachFrameOfPartOne(Pennoc& t) {
    if (t.part == 1 && t.frameTimer == 0) t.hitResult = 0;
}

// 308 jumping down A: the units pierce downward on frame 4, the fighter hops back on 5.
void EnterAirDownStrike(Pennoc& t) {
    t.hitResult = 0;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitsLeft = 4;
}
void UpdateAirDownStrike(Pennoc& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    RearmEachFrameOfPartOne(t);
    if (FrameStarted(t, 0, 4)) SendPiercingUnits(t, 25.0f, 95.0f, kDownPiercingPart);
    if (FrameStarted(t, 0, 5)) {
        t.vx = -4.0f;
        t.vy = 8.0f;
    }
    if (FrameStarted(t, 0, 7)) PlayCommonSound(kSoundStrike);
}

// 309 jumping up A: hangs while the units pierce upward, falls from frame 4 of part 2.
void EnterAirUpStrike(Pennoc& t) {
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.hitResult = 0;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitsLeft = 4;
    t.gravity = 0.0f;
}
void UpdateAirUpStrike(Pennoc& t) {
    constexpr int kLandedPart = 4;
    if (t.part != kLandedPart) {
        if (FallAndLand(t, kLandedPart)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, kLandedPart)) {
        t.SetAction(kFall);
        return;
    }
    RearmEachFrameOfPartOne(t);
    if (FrameStarted(t, 0, 3)) SendPiercingUnits(t, 30.0f, 120.0f, kUpPiercingPart);
    if (FrameStarted(t, 1, 1)) PlayCommonSound(kSoundStrike);
    if (FrameStarted(t, 2, 4)) t.gravity = 0.5f;
}

constexpr Pennoc::Entry kPennocNormalsAEntries[] = {
    {300, 300, EnterStrike, UpdateStrike},
    {301, 301, EnterFarStrike, UpdateFarStrike},
    {302, 302, EnterForwardStrike, UpdateForwardStrike},
    {303, 303, EnterStrike, UpdateCrouchingStrike},
    {304, 304, EnterThrusts, UpdateThrusts},
    {305, 305, EnterDashStrike, UpdateDashStrike},
    {306, 306, EnterAirStrike, UpdateAirStrike},
    {307, 307, EnterAirForwardStrike, UpdateAirForwardStrike},
    {308, 308, EnterAirDownStrike, UpdateAirDownStrike},
    {309, 309, EnterAirUpStrike, UpdateAirUpStrike},
    {320, 320, EnterChainSecond, UpdateChainSecond},
    {321, 321, EnterStrike, UpdateChainThird},
    {322, 322, EnterChainLast, UpdateChainLast},
    {330, 330, EnterStrike, UpdateStrike},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> NormalStrikeActions() {
    return kPennocNormalsAEntries;
}

}  // namespace pennoc
