// The ground A attacks: the jabs 300 and 330, the far lunge 301, the held forward thrust 302,
// the low strikes 303 and 304 and the chain 320, 321 and 322 that follows contact.
#include "effects/common_sound.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;
using fighter_kit::BrakeForward;
using fighter_kit::BrakeMomentum;

constexpr float kSlideDecay = 0.5f;
constexpr std::int32_t kCrouching = 1;

void EnterStrike(Dovrak& t) {
    Arm(t);
    StopUnlessSliding(t);
}

// 300, 330: a jab with the swing at frame 3.
void UpdateJab(Dovrak& t) {
    if (!GroundGoesOn(t)) return;
    BrakeMomentum(t, kSlideDecay);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// 301: the far lunge.
void UpdateFarLunge(Dovrak& t) {
    if (!GroundGoesOn(t)) return;
    BrakeMomentum(t, kSlideDecay);
    BrakeFrom(t, 5, 4.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) t.vx = 20.0f;
    if (AtFrame(t, 4)) {
        t.vx = 5.0f;
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// The thrust of 302 and 322: a dash at `dash` with the effect, the swing one frame later.
void Thrust(Dovrak& t, int part, std::int16_t dashFrame, std::int16_t swingFrame) {
    if (FrameStarted(t, part, dashFrame)) {
        t.vx = 15.0f;
        SpawnNormalEffect(t, 0.0f);
    }
    if (FrameStarted(t, part, swingFrame)) {
        t.vx = 10.0f;
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

void EnterHeldThrust(Dovrak& t) {
    EnterStrike(t);
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}

// 302: held past 0:5 it thrusts from the charged part 1.
void UpdateHeldThrust(Dovrak& t) {
    if (!GroundGoesOn(t, kCrouching)) return;
    ReleaseClearsHold(t, kDovrakButtonA);
    BrakeMomentum(t, kSlideDecay);
    BrakeFrom(t, t.part == 0 ? 6 : 3, 2.0f);
    if (StepEnds(t, kStand, kStand)) return;
    if (FrameStarted(t, 0, 5) && HoldSwitches(t, -28.0f, 160.0f)) return;
    if (t.part == 0) {
        Thrust(t, 0, 5, 6);
    } else {
        Thrust(t, 1, 1, 3);
    }
}

// 303: the low jab.
void UpdateLowJab(Dovrak& t) {
    if (!GroundGoesOn(t)) return;
    BrakeMomentum(t, 0.6f);
    if (StepEnds(t, kCrouch)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        SpawnNormalEffect(t, 3.0f);
    }
}

void EnterSlide(Dovrak& t) {
    Arm(t);
    t.momentumFlag = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

// 304: the low slide.
void UpdateSlide(Dovrak& t) {
    if (!GroundGoesOn(t, kCrouching)) return;
    BrakeForward(t, 0.9f);
    if (StepEnds(t, kCrouch)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 25.0f;
    }
}

void EnterChain1(Dovrak& t) {
    Arm(t);
    t.momentumFlag = 0;
}

// 320: the chain's second hit.
void UpdateChain1(Dovrak& t) {
    if (!GroundGoesOn(t)) return;
    BrakeFrom(t, 2, 2.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

void EnterChain2(Dovrak& t) {
    EnterStrike(t);
    t.hitsLeft = 2;
}

// 321: two swings, re-armed for the second at frame 7.
void UpdateChain2(Dovrak& t) {
    if (!GroundGoesOn(t)) return;
    BrakeFrom(t, 4, 1.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 2)) SpawnNormalEffect(t, 1.0f);
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 7)) {
        PlayCommonSound(kSoundHeavySwing);
        t.hitResult = 0;
        t.vx = 10.0f;
        SpawnNormalEffect(t, 2.0f);
    }
}

// 322: the chain's last thrust.
void UpdateChain3(Dovrak& t) {
    if (!GroundGoesOn(t, kCrouching)) return;
    BrakeMomentum(t, kSlideDecay);
    BrakeFrom(t, 6, 2.0f);
    if (StepEnds(t, kStand, kStand)) return;
    Thrust(t, 0, 5, 6);
}

constexpr Dovrak::Entry kDovrakNormalsAEntries[] = {
    {300, 300, EnterStrike, UpdateJab},
    {301, 301, EnterStrike, UpdateFarLunge},
    {302, 302, EnterHeldThrust, UpdateHeldThrust},
    {303, 303, EnterStrike, UpdateLowJab},
    {304, 304, EnterSlide, UpdateSlide},
    {320, 320, EnterChain1, UpdateChain1},
    {321, 321, EnterChain2, UpdateChain2},
    {322, 322, EnterStrike, UpdateChain3},
    {330, 330, EnterStrike, UpdateJab},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> NormalAttackActions() {
    return kDovrakNormalsAEntries;
}

}  // namespace dovrak
