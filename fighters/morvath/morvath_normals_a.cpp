// Morvath's A attacks 300-330: the close, far, forward, crouching, down-forward and dash
// strikes, the A string 320/321 and the air strikes. Their hits are the marks 848 placed at
// fixed points (their third parameter the mark's part); held through the charge frame the
// far, forward, down-forward and air-down strikes flash and play their stronger part 1.
#include <algorithm>

#include "effects/common_sound.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_normals_a_local {

using namespace morvath;
using fighter_kit::AirAttackLanded;
using fighter_kit::BrakeForward;
using fighter_kit::BrakeMomentum;
using fighter_kit::Land;
using fighter_kit::ReleaseClearsHold;
using fighter_kit::StepEndsIn;

// Speed given to the brakes on each update. UpdateThird adds it by hand, so a recoil of -10 needs
// 20 updates to reach 0.
constexpr float kSlide = 0.5f;
constexpr int kSoundAirSwing = 18;  // Morvath's own

void HoldA(Morvath& t) {
    ReleaseClearsHold(t, kMorvathButtonA);
}

// Set-ups ---------------------------------------------------------------------------------
void EnterClose(Morvath& t) {
    // A speed already carried on entry survives only while momentumFlag is set. UpdateClose and
    // UpdateFar clear the flag as their swing sounds.
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = 1;
    // The hold counts as unbroken from the start. HoldA may clear it on later updates, and the
    // charge frame acts on what is left.
    t.holdFlag() = 1;
}
void EnterForward(Morvath& t) {
    // EnterClose reads momentumFlag, so it must run before the flag is cleared. The other way
    // round StopMotion would run every time and a carried speed would be lost.
    EnterClose(t);
    t.momentumFlag = 0;
}
void EnterLow(Morvath& t) {
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void EnterDownForward(Morvath& t) {
    // The stop is unconditional here, so no carried speed enters the slide. UpdateDownForward sets
    // its own 12 or 15 later.
    t.momentumFlag = 0;
    t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.holdFlag() = 1;
}
void EnterDash(Morvath& t) {
    t.momentumFlag = 0;
    // UpdateDashStrike leaves this speed unbraked until frame 5.
    t.vx = 10.0f;
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void EnterAir(Morvath& t) {
    // The set-ups of 306 and 320, whose updates call ReHit, both clear this counter and allow
    // three hits.
    t.actionCounters[0] = 0;
    t.hitResult = 0;
    t.hitsLeft = 3;
}
void EnterAirForward(Morvath& t) {
    // A fifth of the speed remains, so a vx of 10 becomes 2. With gravity at 0 the vertical drift
    // keeps its pace until frame 12, unless a landing zeroes it.
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.holdFlag() = 1;
}
void EnterAirDown(Morvath& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.holdFlag() = 1;
}
void EnterAirUp(Morvath& t) {
    t.hitResult = 0;
    t.hitsLeft = 0;
    t.holdFlag() = 1;
}
void EnterSecond(Morvath& t) {
    t.actionCounters[0] = 0;
    t.StopMotion();
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitsLeft = 3;
}

// Ground A --------------------------------------------------------------------------------
// 300 and 330 share one body.
void UpdateClose(Morvath& t) {
    if (t.FollowFloor()) return;
    BrakeMomentum(t, kSlide);
    // When the step ends the action, the frame cues below belong to an action that is over, so the
    // update leaves first.
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

void UpdateFar(Morvath& t) {
    if (t.FollowFloor()) return;
    BrakeMomentum(t, kSlide);
    HoldA(t);
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        // The hold is judged once, as frame 3 of part 0 starts. The return skips the plain mark,
        // because part 1 places its own at frame 1.
        if (t.holdFlag()) {
            HeldFlash(t, -15.0f, 130.0f);
            return;
        }
        Shoot(t, kObjectBody, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (FrameStarted(t, 0, 5) || FrameStarted(t, 1, 2)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 1, 1)) Shoot(t, kObjectBody, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

void UpdateForward(Morvath& t) {
    if (t.FollowFloor()) return;
    HoldA(t);
    // Braking runs before the frame cues, so a lunge speed set further down is first reduced on
    // the following update.
    BrakeForward(t, kSlide);
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        // Leaving here skips the plain lunge of 10; part 1 sets 13 at its frame 1 instead.
        if (t.holdFlag()) {
            HeldFlash(t, -65.0f, 165.0f);
            return;
        }
        t.vx = 10.0f;
    }
    if (FrameStarted(t, 0, 6)) PlayCommonSound(kSoundStrike);
    if (FrameStarted(t, 1, 1)) t.vx = 13.0f;
    if (FrameStarted(t, 1, 3)) {
        PlayCommonSound(kSoundStrike);
        PuffRing(t, 77.0f, 12.0f);
    }
}

void UpdateLow(Morvath& t) {
    if (t.FollowFloor()) return;
    BrakeMomentum(t, 0.6f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundSwing);
}

// The held version keeps at least 10 of speed through frames 2-7, leaving a ring every ten
// ticks, then slows to a stop.
void UpdateDownForward(Morvath& t) {
    if (t.FollowFloor()) return;
    HoldA(t);
    if (t.part == 0) BrakeForward(t, 0.75f);
    if (t.part == 1 && t.frame >= 2 && t.frame <= 7) {
        // Takes off 0.5 per update but stops at 10: from 15 it goes 14.5, 14 and so on, reaching
        // 10 after ten updates. A speed already below 10 is raised to it.
        t.vx = std::max(t.vx - 0.5f, 10.0f);
        if (t.partTicks % 10 == 0) PuffRing(t, 77.0f, 10.0f);
    }
    if (t.part == 1 && t.frame >= 8) BrakeForward(t, 0.3f);
    if (EndsOrEntersPart1(t, kCrouch)) return;
    if (FrameStarted(t, 0, 3)) {
        if (t.holdFlag()) {
            HeldFlash(t, 0.0f, 50.0f);
            return;
        }
        t.vx = 12.0f;
        PlayCommonSound(kSoundStrike);
    }
    if (FrameStarted(t, 1, 2)) {
        t.vx = 15.0f;
        PlayCommonSound(kSoundStrike);
    }
    // Drops whatever is left of the 15 to 10 at once; the clamp above then holds it there through
    // frame 7.
    if (FrameStarted(t, 1, 4)) t.vx = 10.0f;
}

void UpdateDashStrike(Morvath& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 5) BrakeForward(t, kSlide);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 5)) PlayCommonSound(kSoundStrike);
}

// The A string -----------------------------------------------------------------------------
void UpdateSecond(Morvath& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, kSlide);
    ReHit(t, 5);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundHeavySwing);
        t.vx = 12.5f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 5)) Shoot(t, kObjectBody, 122.0f, 133.0f, 0.0f, 0.0f, 9.0f);
}

// The third hit lunges, then recoils back to a stop.
void UpdateThird(Morvath& t) {
    if (t.FollowFloor()) return;
    // The brake is for the forward lunge only. After the recoil vx is negative, so it is raised
    // towards 0 and capped there: -0.3 becomes 0, not a forward 0.2.
    if (t.frame < 7) {
        BrakeForward(t, kSlide);
    } else if (t.vx < 0.0f) {
        t.vx = std::min(t.vx + kSlide, 0.0f);
    }
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 6)) {
        PlayCommonSound(kSoundStrike);
        Shoot(t, kObjectBody, 101.0f, 111.0f, 0.0f, 0.0f, 10.0f);
        PuffRing(t, 101.0f, 12.0f);
    }
    if (AtFrame(t, 7)) {
        // Subtracted rather than assigned, so leftover forward speed shortens the recoil: a
        // remaining 2 gives -8, gone after 16 updates.
        t.vx -= 10.0f;
        t.momentumFlag = 0;
    }
}

// Air A ------------------------------------------------------------------------------------
void UpdateAir(Morvath& t) {
    if (AirAttackLanded(t)) return;
    // Three hits as in 320, but spaced by 2 instead of 5.
    ReHit(t, 2);
    if (StepEndsIn(t, kFall)) return;
    if (AtFrame(t, 1)) PlayCommonSound(kSoundSwing);
    if (AtFrame(t, 2)) Shoot(t, kObjectBody, 63.0f, 53.0f, 0.0f, 0.0f, 6.0f);
}

// Hovers until frame 12 (a landing before it only stops the fall), then falls.
void UpdateAirForward(Morvath& t) {
    HoldA(t);
    // Gravity and the landing test are written out here instead of calling AirAttackLanded, since
    // touching the floor ends this strike only from frame 12 or past part 0.
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        if (t.part > 0 || t.frame >= 12) {
            Land(t);
            return;
        }
        t.vy = 0.0f;
    }
    if (EndsOrEntersPart1(t, kFall)) return;
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kSoundAirSwing);
        Shoot(t, kObjectBody, 96.0f, 127.0f, -10.0f, 20.0f, 5.0f);
    }
    // Felt from the next update, as gravity is subtracted at the top: from a vy of 0 the fall runs
    // -0.6, -1.2, -1.8.
    if (FrameStarted(t, 0, 12)) t.gravity = 0.6f;
}

void UpdateAirDown(Morvath& t) {
    HoldA(t);
    if (AirAttackLanded(t)) return;
    if (EndsOrEntersPart1(t, kFall)) return;
    if (FrameStarted(t, 0, 3)) {
        if (t.holdFlag()) {
            HeldFlash(t, 20.0f, 105.0f);
            return;
        }
        PlayCommonSound(kSoundHeavySwing);
        Shoot(t, kObjectBody, 40.0f, 47.0f, 0.0f, 0.0f, 7.0f);
    }
    // Only the held version changes the flight, hopping back at 4 and up at 8. Both versions place
    // mark part 7 at the same point, but this one passes 1 where the plain one passes 0.
    if (FrameStarted(t, 1, 1)) {
        PlayCommonSound(kSoundHeavySwing);
        t.vx = -4.0f;
        t.vy = 8.0f;
        t.gravity = 0.5f;
        Shoot(t, kObjectBody, 40.0f, 47.0f, 0.0f, 1.0f, 7.0f);
    }
}

// Rises slowly in a stream of hits, hangs for 30 ticks in part 1, then falls.
void UpdateAirUp(Morvath& t) {
    HoldA(t);
    if (AirAttackLanded(t)) return;
    // The tick count moves the attack out of part 1. Gravity has to be set here because frame 4
    // left it at 0, and without it nothing would pull the fighter down.
    if (t.part == 1 && t.partTicks >= 30) {
        t.NextPart();
        t.gravity = 0.5f;
    }
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kSoundAirSwing);
        t.vx *= 0.5f;
        t.vy = 3.0f;
        t.gravity = 0.0f;
        Shoot(t, kObjectBody, 34.0f, 122.0f, -85.0f, 20.0f, 12.0f);
    }
}

// Each row gives the first and last action it covers, then its set-up and update. The pair must
// match: an update that tests holdFlag needs a set-up that raises it, and one that calls ReHit
// needs its hits and counter prepared.
constexpr Morvath::Entry kMorvathNormalsA[] = {
    {300, 300, EnterClose, UpdateClose},
    {301, 301, EnterClose, UpdateFar},
    {302, 302, EnterForward, UpdateForward},
    {303, 303, EnterLow, UpdateLow},
    {304, 304, EnterDownForward, UpdateDownForward},
    {305, 305, EnterDash, UpdateDashStrike},
    {306, 306, EnterAir, UpdateAir},
    {307, 307, EnterAirForward, UpdateAirForward},
    {308, 308, EnterAirDown, UpdateAirDown},
    {309, 309, EnterAirUp, UpdateAirUp},
    {320, 320, EnterSecond, UpdateSecond},
    {321, 321, EnterLow, UpdateThird},
    {330, 330, EnterClose, UpdateClose},
};

}  // namespace morvath_normals_a_local
}  // namespace

namespace morvath {

// The span only points at the table, which has static storage, so it stays valid after the return.
std::span<const Morvath::Entry> NormalAttackActions() {
    return morvath_normals_a_local::kMorvathNormalsA;
}

}  // namespace morvath
