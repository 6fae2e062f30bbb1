// Wirrac's A attacks on the ground: the jab 300 (also as the back strike 330) and its chain
// 320-322, the far lunge 301, the chargeable forward and low strikes 302 and 304, the low jab
// 303 and the dash strike 305.
#include "effects/common_sound.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_normals_a_local {

using namespace wirrac;
using fighter_kit::BrakeForward;
using fighter_kit::BrakeMomentum;

// These two values go to GroundGoesOn and InterruptGroundAction and do not follow the look of the
// attack: the forward strike 302, the dash strike 305 and the chain's 321 pass kCrouching, while
// the low jab 303 passes kStanding.
constexpr std::int32_t kStanding = 0;
constexpr std::int32_t kCrouching = 1;

// 303 and 322.
void EnterStrike(Wirrac& t) {
    StopUnlessSliding(t);
    Arm(t);
}
// 300, 301, 302 and 330 may be held.
void EnterHeldStrike(Wirrac& t) {
    EnterStrike(t);
    // Set anew on entry, so a value left by an earlier action does not carry over into this one.
    t.holdFlag() = 1;
}
// Unlike EnterStrike this drops any slide at once, so 304 starts from rest even out of a dash.
void EnterLowStrike(Wirrac& t) {
    t.momentumFlag = 0;
    t.StopMotion();
    Arm(t);
    t.holdFlag() = 1;
}
void EnterDashStrike(Wirrac& t) {
    t.vx = 13.5f;
    t.vy = 0.0f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t);
}
void EnterChainOpener(Wirrac& t) {
    t.momentumFlag = 0;
    t.StopMotion();
    Arm(t);
}
// The momentum flag is left alone here; the Lunge at 0:3 clears it.
void EnterChainSecond(Wirrac& t) {
    t.StopMotion();
    Arm(t);
}

// A velocity set on the frame's first tick ends any momentum.
void Lunge(Wirrac& t, float vx) {
    t.vx = vx;
    t.momentumFlag = 0;
}

// 300 and 330.
void UpdateJab(Wirrac& t) {
    if (!GroundGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundHeavySwing);
        // Just the flag is cleared and vx keeps its value, where Lunge would replace both.
        t.momentumFlag = 0;
    }
}

void UpdateFarLunge(Wirrac& t) {
    if (t.FollowFloor()) return;
    // Runs before the interrupt and the held switch, so a button let go on this tick counts before
    // either is judged.
    ReleaseClearsHold(t, kWirracButtonA);
    if (t.InterruptGroundAction(kStanding)) return;
    BrakeMomentum(t, 0.5f);
    // The return keeps the frame tests below from running on the part and frame of the action that
    // follows.
    if (StepEnds(t, kStand, kStand)) return;
    if (HeldSwitches(t, 4)) return;
    if (t.part == 0) {
        if (FrameStarted(t, 0, 4)) Lunge(t, 15.0f);
        if (FrameStarted(t, 0, 5)) PlayCommonSound(kSoundStrike);
        // Frame 4 already passes this test, so the brake takes its first 1.0 from the 15 in the
        // tick that sets it. In part 1 the lunge comes at frame 1 and the brake from frame 2, so
        // 16.5 holds for the whole of frame 1.
        if (t.frame > 3) BrakeForward(t, 1.0f);
    } else {
        if (FrameStarted(t, 1, 1)) Lunge(t, 16.5f);
        if (FrameStarted(t, 1, 2)) PlayCommonSound(kSoundStrike);
        if (t.frame >= 2) BrakeForward(t, 1.0f);
    }
}

// 302 leaves the floor alone while it leaps (part 0 frames 4-7).
void UpdateForwardStrike(Wirrac& t) {
    // The frame is read before StepEnds moves it on, so the tick that reaches 0:4 has still
    // followed the floor and the leap is exempt from the next tick. Part 1 follows the floor
    // throughout.
    const bool leaping = t.part == 0 && t.frame >= 4 && t.frame <= 7;
    if (!leaping && t.FollowFloor()) return;
    ReleaseClearsHold(t, kWirracButtonA);
    if (t.InterruptGroundAction(kCrouching)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEnds(t, kStand, kStand)) return;
    // The point lies 65 behind the fighter and 140 above its position: at x 200 it is 135 when
    // facing is 1 and 265 when it is -1.
    if (HeldSwitches(t, 2, {t.x - 65.0f * t.facing, t.y + 140.0f})) return;
    if (t.part == 0) {
        if (FrameStarted(t, 0, 4)) Lunge(t, 10.0f);
        if (FrameStarted(t, 0, 7)) PlayCommonSound(kSoundStrike);
        if (t.frame > 6) BrakeForward(t, 1.0f);
    } else {
        if (FrameStarted(t, 1, 2)) {
            Lunge(t, 20.0f);
            PlayCommonSound(kSoundStrike);
        }
        if (t.frame > 2) BrakeForward(t, 1.0f);
    }
}

void UpdateLowJab(Wirrac& t) {
    if (!GroundGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.6f);
    if (StepEnds(t, kCrouch)) return;
    if (FrameStarted(t, 0, 2)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateLowStrike(Wirrac& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kWirracButtonA);
    if (t.InterruptGroundAction(kCrouching)) return;
    // This brake adds to the 0.2 further down. In part 0 the 5 set at 0:4 drops to 4.8 in the same
    // tick, then by 2.2 a tick to 2.6 and 0.4; in part 1 the 10 drops to 9.8 and then by 0.95 a
    // tick.
    BrakeForward(t, t.part == 0 ? 2.0f : 0.75f);
    if (StepEnds(t, kStand, kStand)) return;
    if (HeldSwitches(t, 3)) return;
    if (t.part == 0) {
        if (FrameStarted(t, 0, 4)) {
            PlayCommonSound(kSoundStrike);
            // Sets vx without Lunge, as the entry has already cleared the momentum flag.
            t.vx = 5.0f;
        }
        if (t.frame > 3) BrakeForward(t, 0.2f);
    } else {
        if (FrameStarted(t, 1, 2)) {
            PlayCommonSound(kSoundStrike);
            t.vx = 10.0f;
        }
        if (t.frame >= 2) BrakeForward(t, 0.2f);
    }
}

void UpdateDashStrike(Wirrac& t) {
    if (!GroundGoesOn(t, kCrouching)) return;
    // The 13.5 from the entry holds through frame 4 and then falls by 1 a tick.
    if (t.frame > 4) BrakeForward(t, 1.0f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateChainOpener(Wirrac& t) {
    if (!GroundGoesOn(t, kStanding)) return;
    // Braking before the step lets the tick that starts 0:2 keep its full 17.5; the following
    // ticks give 14.5, 11.5 and so on. Placed after the Lunge, it would cut the first tick too.
    if (t.frame > 1) BrakeForward(t, 3.0f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) PlayCommonSound(kSoundHeavySwing);
    if (FrameStarted(t, 0, 2)) Lunge(t, 17.5f);
}

void UpdateChainSecond(Wirrac& t) {
    if (!GroundGoesOn(t, kCrouching)) return;
    if (t.frame > 2) BrakeForward(t, 1.0f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundStrike);
        Lunge(t, 15.0f);
    }
    // Cuts whatever the brake has left of the 15, so the slide ends here however long frames 3 and
    // 4 last.
    if (FrameStarted(t, 0, 5)) t.vx = 0.0f;
}

// 322, the chain's third link, has a set-up only: the common program plays it.
constexpr Wirrac::Entry kWirracNormalsA[] = {
    {300, 300, EnterHeldStrike, UpdateJab},
    {301, 301, EnterHeldStrike, UpdateFarLunge},
    {302, 302, EnterHeldStrike, UpdateForwardStrike},
    {303, 303, EnterStrike, UpdateLowJab},
    {304, 304, EnterLowStrike, UpdateLowStrike},
    {305, 305, EnterDashStrike, UpdateDashStrike},
    {320, 320, EnterChainOpener, UpdateChainOpener},
    {321, 321, EnterChainSecond, UpdateChainSecond},
    {322, 322, EnterStrike, nullptr},
    {330, 330, EnterHeldStrike, UpdateJab},
};

}  // namespace wirrac_normals_a_local
using namespace wirrac_normals_a_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> NormalAttackActions() {
    // The span views a constant table with static storage, so it stays valid for the whole run.
    return kWirracNormalsA;
}

}  // namespace wirrac
