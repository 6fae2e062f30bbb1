// The C attacks 410-418: the spinning orbs 805 (standing, leaping and jumping C), the homing
// orbs 806 (forward C on the ground and in the air) and the dash C, a strike out of the dash.
// The held ones flash and fire their stronger orb instead; each orb costs 200 spirit.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr int kOwnSoundOrb = 4;
constexpr int kOwnSoundHomingOrb = 5;
constexpr float kHomingAhead = 123.0f;
constexpr float kHomingUp = 105.0f;
constexpr float kOrbUp = 60.0f;
constexpr float kLateGravity = 0.5f;

// The spinning orb 805 of form `form` (its first part) at (x, y + up), heading `heading`.
void Orb(Jaspet& t, float up, float heading, float speed, float form) {
    Spawn(t, kObjectOrb, t.x, t.y + up, kLayerFront, {heading, speed, form});
    t.PlayCharacterSound(kOwnSoundOrb);
    PayC(t);
}

// The homing orb 806 aimed at the opponent (between 10 above and 10 below level); `turn`
// is how many degrees a frame it may turn toward the opponent.
void HomingOrb(Jaspet& t, float speed, float turn) {
    t.GainCardGauge(50);
    t.AimAtOpponent(10.0f, -10.0f);
    t.PlayCharacterSound(kOwnSoundHomingOrb);
    t.ConsumeSpirit(200, 60);
    Spawn(t, kObjectHomingOrb, t.x + kHomingAhead * t.facing, t.y + kHomingUp, kLayerFront,
          {t.aimAngle(), speed, 0.0f, turn});
}

// Set-ups ----------------------------------------------------------------------------
void EnterGroundC(Jaspet& t) {
    t.hitResult = 1;  // a shot counts as contact at once, so that it can be cancelled
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterLeapC(Jaspet& t) {
    t.hitResult = 1;
    t.StopMotion();
}
void EnterAirC(Jaspet& t) {
    t.hitResult = 1;
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
// Out of a dash the speed of 15 stays; from a standstill the dash C starts at rest.
void EnterDashC(Jaspet& t) {
    t.vx = kDashAttackSpeed;
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = 1;
}

// Ground programs --------------------------------------------------------------------
// True when the frame is done: the end, or the unheld run into part 1, ended the move.
bool HeldGroundEnds(Jaspet& t) {
    if (t.FollowFloor()) return true;
    ReleaseClearsHold(t, kJaspetButtonC);
    if (StepEndsIn(t, kStand)) return true;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return true;
    }
    return false;
}

// 410 standing C: a spinning orb ahead; held, the large one.
void UpdateStandingC(Jaspet& t) {
    if (HeldGroundEnds(t)) return;
    if (t.part == 0) {
        if (AtFrame(t, 2) && t.holdFlag()) {
            HeldFlash(t, 10.0f, 94.0f);
            return;
        }
        if (AtFrame(t, 4)) Orb(t, 0.0f, 0.0f, 16.0f, 0.0f);
    } else if (AtFrame(t, 3)) {
        Orb(t, 0.0f, 0.0f, 20.0f, 6.0f);
    }
}

// 411 forward C: the homing orb; held, a faster one that turns harder.
void UpdateForwardC(Jaspet& t) {
    if (HeldGroundEnds(t)) return;
    if (t.part == 0) {
        if (AtFrame(t, 2) && t.holdFlag()) {
            HeldFlash(t, 20.0f, 111.0f);
            return;
        }
        if (AtFrame(t, 4)) HomingOrb(t, 10.0f, 1.0f);
    } else if (AtFrame(t, 8)) {
        HomingOrb(t, 17.5f, 2.0f);
    }
}

// 412 crouching C: a leap forward that throws a spinning orb downward on the way up, and
// lands into part 3.
void UpdateLeapC(Jaspet& t) {
    if (t.part == 3) {
        if (t.FollowFloor()) return;
    } else if (t.part != 0) {
        t.vy -= t.gravity;
        if (t.part == 1 && t.frame < 9 && t.vy < 2.0f) t.vy = 2.0f;
        if (LandIn(t, 3)) return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = 10.0f;
        t.vy = 15.0f;
        t.gravity = 0.75f;
    }
    if (t.part != 1) return;
    t.vx = std::max(2.0f, t.vx - 0.5f);
    if (AtFrame(t, 2)) Orb(t, kOrbUp, -30.0f, 16.0f, 3.0f);
}

// 418 dash C: a strike out of the dash.
void UpdateDashC(Jaspet& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 4) BrakeForward(t, kDashAttackBrake);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

// Air programs -----------------------------------------------------------------------
// The fall of the held air C: landing in parts 0-1 goes to the landing part 2 and gives the
// air moves back. True when the frame is done.
bool HeldAirEnds(Jaspet& t) {
    ReleaseClearsHold(t, kJaspetButtonC);
    if (t.part == 2) {
        if (t.FollowFloor()) return true;
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, 2)) {
            t.airActionCount = 0;
            return true;
        }
    }
    if (StepEndsIn(t, kStand)) return true;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return true;
    }
    return false;
}

// 414 jumping C: a spinning orb below the fighter; held, the large one.
void UpdateJumpingC(Jaspet& t) {
    if (HeldAirEnds(t)) return;
    if (t.part == 0) {
        if (AtFrame(t, 2) && t.holdFlag()) {
            HeldFlash(t, 10.0f, 94.0f);
            return;
        }
        if (AtFrame(t, 3)) Orb(t, kOrbUp, 0.0f, 16.0f, 3.0f);
        if (AtFrame(t, 7)) t.gravity = kLateGravity;
    } else if (t.part == 1) {
        if (AtFrame(t, 1)) Orb(t, 0.0f, 0.0f, 20.0f, 9.0f);
        if (AtFrame(t, 5)) t.gravity = kLateGravity;
    }
}

// 415 jumping forward C: the homing orb from the air.
void UpdateJumpingForwardC(Jaspet& t) {
    if (HeldAirEnds(t)) return;
    if (t.part == 0) {
        if (AtFrame(t, 2) && t.holdFlag()) {
            HeldFlash(t, 20.0f, 111.0f);
            return;
        }
        if (AtFrame(t, 4)) HomingOrb(t, 10.0f, 1.0f);
        if (AtFrame(t, 13)) t.gravity = kLateGravity;
    } else if (t.part == 1) {
        if (AtFrame(t, 8)) HomingOrb(t, 17.5f, 2.0f);
        if (AtFrame(t, 18)) t.gravity = kLateGravity;
    }
}

constexpr Jaspet::Entry kJaspetNormalsCEntries[] = {
    {410, 410, EnterGroundC, UpdateStandingC},    {411, 411, EnterGroundC, UpdateForwardC},
    {412, 412, EnterLeapC, UpdateLeapC},          {414, 414, EnterAirC, UpdateJumpingC},
    {415, 415, EnterAirC, UpdateJumpingForwardC}, {kDashC, kDashC, EnterDashC, UpdateDashC},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> NormalOrbActions() {
    return kJaspetNormalsCEntries;
}

}  // namespace jaspet
