// The A attacks 300-330: the ground strikes (a five-hit string after contact, a stepping
// far strike, the held forward and down-forward strikes, the dash strike and its second
// lunge) and the air strikes (a dive forward, a dive straight down, a rising strike).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

constexpr std::int32_t kStanding = 0;
constexpr std::int32_t kCrouching = 1;

// Set-ups ----------------------------------------------------------------------------
// An attack out of a slide keeps its speed.
void StopUnlessSliding(Kestal& t) {
    if (!t.momentumFlag) t.StopMotion();
}
void EnterStrike(Kestal& t) {
    StopUnlessSliding(t);
    t.ArmHits(1);
}
void EnterForwardA(Kestal& t) {
    StopUnlessSliding(t);
    t.actionCounters[4] = 0;
    t.holdFlag() = 1;
    t.ArmHits(1);
}
void EnterDownForwardA(Kestal& t) {
    t.momentumFlag = 0;
    t.holdFlag() = 1;
    t.ArmHits(1);
    t.StopMotion();
}
void EnterDashA(Kestal& t) {
    t.ArmHits(1);
}
void EnterAirA(Kestal& t) {
    t.actionCounter() = 0;
    t.ArmHits(1);
}
void EnterAirForwardA(Kestal& t) {
    t.StopMotion();
    t.actionParam() = 0.0f;  // the lunge speed
    t.actionCounter() = 0;
    t.ArmHits(1);
}
void EnterAirDownA(Kestal& t) {
    t.StopMotion();
    t.ArmHits(1);
}
void EnterStringSecond(Kestal& t) {
    t.momentumFlag = 0;
    t.ArmHits(1);
}

// Ground programs --------------------------------------------------------------------
void SwingAt(Kestal& t, int sound) {
    PlayCommonSound(sound);
    t.momentumFlag = 0;
}

// 300 near A and 330 back A.
void UpdateNearA(Kestal& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) SwingAt(t, kSoundHeavySwing);
}

// 301 far A: a step in on frame 3 cut to half on frame 4, braking harder before the step.
void UpdateFarA(Kestal& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.5f);
    if (t.frame >= 4) BrakeForward(t, 1.5f);
    if (StepEndsIn(t, kStand)) return;
    if (t.frame > 3) BrakeForward(t, 1.0f);
    if (AtFrame(t, 3)) {
        t.vx = 10.0f;
        SwingAt(t, kSoundSwing);
    }
    if (AtFrame(t, 4)) t.vx = 5.0f;
}

// 303 crouching A.
void UpdateCrouchA(Kestal& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.6f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 1)) PlayCommonSound(kSoundHeavySwing);
}

// 311 far crouching A: a slide in on frame 2.
void UpdateFarCrouchA(Kestal& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.6f);
    if (t.frame >= 3) BrakeForward(t, 2.0f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 10.0f;
    }
}

// The A string: each link steps in at a frame and sounds at a frame.
struct StringLink {
    std::int32_t interrupt;
    int brakeAbove;  // the frame above which it brakes
    float brake;
    int stepFrame;
    float step;
    int soundFrame;
    int sound;
};
void RunStringLink(Kestal& t, const StringLink& link) {
    if (!GroundAttackGoesOn(t, link.interrupt)) return;
    if (t.frame > link.brakeAbove) {
        BrakeForward(t, link.brake);
    } else {
        BrakeMomentum(t, 0.5f);
    }
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, link.stepFrame)) t.vx = link.step;
    if (AtFrame(t, link.soundFrame)) SwingAt(t, link.sound);
}
constexpr StringLink kSecond = {kStanding, 1, 2.0f, -1, 0.0f, 2, kSoundHeavySwing};
constexpr StringLink kThird = {kCrouching, 3, 0.5f, 3, 7.5f, 3, kSoundHeavySwing};
constexpr StringLink kFourth = {kCrouching, 5, 3.0f, 5, 15.0f, 6, kSoundStrike};
constexpr StringLink kFifth = {kCrouching, 3, 3.0f, 3, 15.0f, 2, kSoundStrike};
void UpdateStringSecond(Kestal& t) {
    RunStringLink(t, kSecond);
}
void UpdateStringThird(Kestal& t) {
    RunStringLink(t, kThird);
}
void UpdateStringFourth(Kestal& t) {
    RunStringLink(t, kFourth);
}
void UpdateStringFifth(Kestal& t) {
    RunStringLink(t, kFifth);
}

// The held strikes 302 and 304: still held at the decision frame they charge (part 1, a
// burst at the hand), else they lunge at once and end with part 0.
struct HeldStrike {
    int decideFrame;
    float burstAhead, burstUp;
    float lunge;
    int effectFrame;  // part 0's sound and effect object
    int chargedLungeFrame;
    float chargedLunge;
    int chargedEffectFrame;
    float effectPart;  // the effect object's part
};
void RunHeldStrike(Kestal& t, const HeldStrike& strike) {
    if (!GroundAttackGoesOn(t, kCrouching)) return;
    ReleaseClearsHold(t, kKestalButtonA);
    BrakeMomentum(t, 0.5f);
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 0) {
        if (AtFrame(t, strike.decideFrame)) {
            if (t.holdFlag()) {
                t.NextPart();
                Effect(t, kEffectCharge, t.x + strike.burstAhead * t.facing, t.y + strike.burstUp);
                return;
            }
            t.vx = strike.lunge;
            t.momentumFlag = 0;
        }
        if (AtFrame(t, strike.effectFrame)) {
            PlayCommonSound(kSoundStrike);
            Spawn(t, kObjectNormalEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, strike.effectPart});
        }
        if (t.frame >= 5) BrakeForward(t, 2.0f);
        return;
    }
    if (AtFrame(t, strike.chargedLungeFrame)) {
        t.vx = strike.chargedLunge;
        t.momentumFlag = 0;
        PlayCommonSound(kSoundStrike);
    }
    if (AtFrame(t, strike.chargedEffectFrame)) {
        Spawn(t, kObjectNormalEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, strike.effectPart});
    }
    if (t.frame >= 2) BrakeForward(t, 2.0f);
}
constexpr HeldStrike kForwardA = {4, 70.0f, 106.0f, 20.0f, 5, 2, 30.0f, 2, 0.0f};
constexpr HeldStrike kDownForwardA = {5, -95.0f, 118.0f, 10.0f, 6, 1, 15.0f, 2, 1.0f};
void UpdateForwardA(Kestal& t) {
    RunHeldStrike(t, kForwardA);
}
void UpdateDownForwardA(Kestal& t) {
    RunHeldStrike(t, kDownForwardA);
}

// 305 dash A: a lunge; its second part (the follow-up of the input step) lunges again.
void UpdateDashA(Kestal& t) {
    if (!GroundAttackGoesOn(t, kCrouching)) return;
    // Its first update, also the one in part 1 after the second lunge's restart.
    if (t.partTicks == 0 && t.frame == 0 && t.frameTimer == 0) {
        t.vy = 0.0f;
        t.vx = 12.5f;
        t.gravity = 0.0f;
        t.momentumFlag = 0;
    }
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 0) {
        if (AtFrame(t, 3)) PlayCommonSound(kSoundHeavySwing);
        if (t.frame >= 4) BrakeForward(t, 0.5f);
        return;
    }
    BrakeForward(t, 0.5f);
    if (AtFrame(t, 6)) {
        t.vx = 15.0f;
        PlayCommonSound(kSoundSwing);
    }
}

// Air programs -----------------------------------------------------------------------
// 306 air A.
void UpdateAirA(Kestal& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundSwing);
}

// 307 air forward A: a dive 15 degrees below the horizontal, sliding out in part 1.
void UpdateAirForwardA(Kestal& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(1);
            PutOnFloor(t);
            t.vy = 0.0f;
            t.gravity = 0.0f;
            t.vx *= 0.5f;
        }
    } else if (t.part == 1 && t.IsOnGround()) {
        BrakeForward(t, 0.7f);
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part == 0 && t.frame >= 3 && t.frame <= 5) {
        t.SetVelocityPolar(15.0f, t.actionParam());
        t.actionParam() = std::max(2.0f, t.actionParam() - 2.5f);
    }
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundStrike);
        t.actionParam() = 30.0f;
    }
    if (FrameStarted(t, 0, 6)) t.gravity = 0.4f;
}

// 308 air down A: a dive straight down; one that hit skips its landing's first frame.
void UpdateAirDownA(Kestal& t) {
    if (t.part == 0) {
        if (AirAttackLanded(t)) return;
    } else if (t.part == 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(2);
            if (t.hitResult != 0) t.NextFrame();
            PutOnFloor(t);
            t.StopMotion();
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        PlayCommonSound(kSoundStrike);
        t.vy = -40.0f;
        t.vx = 0.0f;
    }
}

// 309 air up A: a rising strike on frame 3, falling once part 1 has run 15 ticks.
void UpdateAirUpA(Kestal& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vy = 16.0f;
        t.vx = 3.0f;
        t.gravity = 0.75f;
    }
    if (t.part == 1 && t.partTicks >= 15) t.SetAction(kFall);
}

constexpr Kestal::Entry kNormalsAEntries[] = {
    {300, 300, EnterStrike, UpdateNearA},
    {301, 301, EnterStrike, UpdateFarA},
    {302, 302, EnterForwardA, UpdateForwardA},
    {303, 303, EnterStrike, UpdateCrouchA},
    {304, 304, EnterDownForwardA, UpdateDownForwardA},
    {305, 305, EnterDashA, UpdateDashA},
    {306, 306, EnterAirA, UpdateAirA},
    {307, 307, EnterAirForwardA, UpdateAirForwardA},
    {308, 308, EnterAirDownA, UpdateAirDownA},
    {309, 309, EnterAirA, UpdateAirUpA},
    {311, 311, EnterStrike, UpdateFarCrouchA},
    {320, 320, EnterStringSecond, UpdateStringSecond},
    {321, 321, EnterStrike, UpdateStringThird},
    {322, 322, EnterStrike, UpdateStringFourth},
    {323, 323, EnterStrike, UpdateStringFifth},
    {330, 330, EnterStrike, UpdateNearA},
};

}  // namespace

std::span<const Kestal::Entry> kestal::NormalStrikeActions() {
    return kNormalsAEntries;
}
