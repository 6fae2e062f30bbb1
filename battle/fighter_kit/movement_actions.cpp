// The movement programs below action 300: standing, crouching, walking, jumps and landing
// (0-10), rolls (197-199), dashes, high jumps, flight and guard cancels (200-226), each
// reading the fighter's movement numbers.
#include "battle/fighter_kit/movement_actions.h"

#include <algorithm>
#include <cmath>

#include "battle/character/actions/common_action_ids.h"
#include "battle/fighter_kit/action_steps.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"

namespace fighter_kit {

namespace {

using Numbers = MovementNumbers;

// The action ids that the programs below switch to with SetAction; a program's own id appears only
// in the table at the end.
constexpr std::int16_t kStand = common_action::kStand;
constexpr std::int16_t kCrouchDown = 1;
constexpr std::int16_t kCrouch = common_action::kCrouch;
constexpr std::int16_t kFall = common_action::kFall;
constexpr std::int16_t kLanding = common_action::kLanding;
constexpr std::int16_t kDashStop = 204;
constexpr std::int16_t kBackDashStop = 205;
constexpr std::int16_t kDashJumpUp = 211;
constexpr std::int16_t kDashJumpForward = 212;
constexpr std::int16_t kFlightLanding = 215;
constexpr std::int16_t kStoryStand = common_action::kStoryStand;
constexpr std::int32_t kEffectDust = 124;
constexpr std::int32_t kEffectHighJumpDust = 123;
constexpr std::int32_t kEffectHighJump = 63;
constexpr std::int32_t kClearWeather = 0;  // the weather that speeds flight up
// Serves both as the distance ahead of the fighter and as the height above the feet in DashLaunch,
// so changing it moves the ground puffs on both axes.
constexpr float kPuffAhead = 80.0f;
constexpr float kFlightPuffReach = 100.0f;
constexpr std::int16_t kStoryRollInvulnerability = 3;

// Negating an int8 gives an int, hence the cast back to the type of `facing`.
std::int8_t Behind(const CharacterEx& t) {
    return static_cast<std::int8_t>(-t.facing);
}

// Standing, crouching: brake any momentum toward 0, else stand still.
void Settle(CharacterEx& t, const Numbers& n, bool clearWhenStill) {
    // Dropping the flag here lets the test below call StopMotion in the same frame. Callers that
    // pass false keep a set flag while vx is 0, and the early return further down then leaves the
    // fighter's motion as it is.
    if (clearWhenStill && t.vx == 0.0f) t.momentumFlag = 0;
    if (!t.momentumFlag) {
        t.StopMotion();
        return;
    }
    const float before = t.vx;
    if (before == 0.0f) return;  // at rest a brake has nothing to take
    t.vx += before > 0.0f ? -n.standBrake : n.standBrake;
    // The brake overshot zero: vx 0.3 with a brake of 0.5 gives -0.2, which would slide the
    // fighter the other way, so motion is stopped instead. Landing on exactly 0 passes neither
    // test and keeps the flag until a call with clearWhenStill drops it.
    if ((before > 0.0f && t.vx < 0.0f) || (before < 0.0f && t.vx > 0.0f)) {
        t.StopMotion();
        t.momentumFlag = 0;
    }
}

// When FollowFloor returns true the rest of the update is skipped, here and in the other ground
// programs, so neither the brake nor the animation runs that frame.
void UpdateStand(CharacterEx& t, const Numbers& n) {
    if (t.FollowFloor()) return;
    Settle(t, n, true);
    t.StepAnimation();
}

// 1 crouch down, 2 crouching, 3 stand up: `next` follows the end (-1 loops).
void UpdateCrouchPart(CharacterEx& t, const Numbers& n, std::int16_t next, bool clearWhenStill) {
    if (t.FollowFloor()) return;
    Settle(t, n, clearWhenStill);
    // With `next` at -1 the end of the animation changes nothing, so crouching goes on until
    // something else sets an action.
    if (t.StepAnimation() && next >= 0) t.SetAction(next);
}
void UpdateCrouchDown(CharacterEx& t, const Numbers& n) {
    UpdateCrouchPart(t, n, kCrouch, false);
}
// Only the held crouch takes its clearing rule from the numbers; crouching down and standing up
// pass false and so carry a set momentum flag through to the next action.
void UpdateCrouching(CharacterEx& t, const Numbers& n) {
    UpdateCrouchPart(t, n, -1, n.crouchClearsMomentumAtRest);
}
void UpdateStandUp(CharacterEx& t, const Numbers& n) {
    UpdateCrouchPart(t, n, kStand, false);
}

// The start speed is written straight to vx; from the first update that passes the floor check on,
// SetWalkVelocity gets the full walking speed instead.
void EnterWalkForward(CharacterEx& t, const Numbers& n) {
    t.vx = n.walkForwardStart;
}
void EnterWalkBack(CharacterEx& t, const Numbers& n) {
    t.vx = n.walkBackStart;
}
void UpdateWalkForward(CharacterEx& t, const Numbers& n) {
    if (t.FollowFloor()) return;
    t.SetWalkVelocity(n.walkForward);
    t.StepAnimation();
}
void UpdateWalkBack(CharacterEx& t, const Numbers& n) {
    if (t.FollowFloor()) return;
    t.SetWalkVelocity(n.walkBack);
    t.StepAnimation();
}

// 6, 7, 8: take-off in part 0, then flight until landing.
void UpdateJump(CharacterEx& t, const Numbers& n, float speed, float vy) {
    // In take-off the fighter is still on the ground. A set momentum flag, as a dash leaves it,
    // spares the current vx through these frames; without it the fighter stops before leaving the
    // floor.
    if (t.part == 0) {
        if (t.FollowFloor()) return;
        if (!t.momentumFlag) t.StopMotion();
    } else {
        // Gravity is taken before the landing test, so the test sees this frame's vy.
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            Land(t);
            return;
        }
        // A peakVy of 0 or less switches this off. Otherwise the rising part gives way to the next
        // as soon as vy drops under the threshold, whatever the animation has left to play.
        if (t.part == 1 && n.jump.peakVy > 0.0f && t.vy < n.jump.peakVy) t.NextPart();
    }
    t.StepAnimation();
    // Tested after the animation step, so the launch happens in the very frame that part 1 begins.
    // Gravity was not taken in that frame, which leaves the full vy for the first airborne move.
    // Any momentum ends here, as the jump's own speed replaces it.
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(speed);
        t.vy = vy;
        t.gravity = n.jump.gravity;
        t.momentumFlag = 0;
    }
}
void UpdateJumpUp(CharacterEx& t, const Numbers& n) {
    // A vyUp of 0 or less means the upward jump has no height of its own and shares vy with the
    // other two.
    UpdateJump(t, n, n.jump.speedUp, n.jump.vyUp > 0.0f ? n.jump.vyUp : n.jump.vy);
}
void UpdateJumpForward(CharacterEx& t, const Numbers& n) {
    UpdateJump(t, n, n.jump.speedForward, n.jump.vy);
}
void UpdateJumpBack(CharacterEx& t, const Numbers& n) {
    UpdateJump(t, n, n.jump.speedBack, n.jump.vy);
}

void UpdateFall(CharacterEx& t, const Numbers& n) {
    // A fall that begins with gravity already set, such as one after an air guard cancel, keeps
    // that value; only a zero is filled in, since the fighter would otherwise never gain falling
    // speed.
    if (t.gravity == 0.0f) t.gravity = n.fallGravity;
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    t.StepAnimation();
}

void UpdateLanding(CharacterEx& t, const Numbers&) {
    if (t.FollowFloor()) return;
    // Repeated on each landing frame, so no speed is carried into the stand or crouch that
    // follows.
    t.StopMotion();
    if (t.StepAnimation()) t.SetAction(t.stickY != 0 ? kCrouch : kStand);
}

// `point` has just come: tested after the animation step (a point on entry never is).
bool At(const CharacterEx& t, ActionPoint point) {
    // A negative part or frame switches a point off. Frame 0 goes through PartStarted, later
    // frames through FrameStarted.
    if (point.part < 0 || point.frame < 0) return false;
    return point.frame == 0 ? PartStarted(t, point.part) : FrameStarted(t, point.part, point.frame);
}
// The action's first tick, for a point on entry.
bool AtEntry(const CharacterEx& t, ActionPoint point) {
    // To be asked before the animation step, while part 0 still counts as just started. At rejects
    // the same point, so a caller that tests both cannot act on it twice.
    return point.part == kOnEntry.part && point.frame == kOnEntry.frame && PartStarted(t, 0);
}
// Compares the part first and the frame only within the same part: for a point at part 1, frame 3,
// part 0 frame 9 is before it and part 1 frame 3 is not.
bool Before(const CharacterEx& t, ActionPoint point) {
    return t.part < point.part || (t.part == point.part && t.frame < point.frame);
}

// The end of a roll or get-up: standing in `stand` (then crouching down with the stick down).
void EndRoll(CharacterEx& t, std::int16_t stand) {
    // A story opponent goes to its own stand whatever `stand` or the stick says, and gets a few
    // frames in which neither strikes nor projectiles hit.
    if (t.IsStoryOpponent()) {
        t.SetAction(kStoryStand);
        t.strikeInvulTimer = kStoryRollInvulnerability;
        t.projectileInvulTimer = kStoryRollInvulnerability;
        return;
    }
    t.SetAction(stand);
    // With the stick down SetAction runs twice in a row and the crouch replaces the stand just
    // set.
    if (t.stickY > 0) t.SetAction(kCrouchDown);
}

void UpdateRoll(CharacterEx& t, const RollNumbers& roll, float speed) {
    // The floor is followed only before the launch and after the landing; in between, the roll is
    // airborne and the gravity block below decides when it comes down.
    const bool grounded = Before(t, roll.launch) || t.part == roll.landingPart;
    if (grounded && t.FollowFloor()) return;
    if (t.part >= roll.launch.part && t.part < roll.landingPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            // The landing part is entered with motion stopped and the feet on the floor, so the
            // next update can follow the floor again.
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(roll.landingPart);
        }
    }
    if (t.StepAnimation()) {
        EndRoll(t, kStand);
        return;
    }
    if (At(t, roll.face)) FaceByPosition(t);
    // Stop comes before launch on purpose of order: if both points name the same frame, the launch
    // speed set below survives.
    if (At(t, roll.stop)) t.StopMotion();
    if (At(t, roll.launch)) {
        t.vy = roll.vy;
        t.vx = speed;
        t.gravity = roll.gravity;
    }
}
// The common set-up (all motion stopped), then a roll launched on entry slides off.
void EnterRoll(CharacterEx& t, const RollNumbers& roll, float speed) {
    // Must come first, because it stops all motion and would wipe out the speeds set below. A roll
    // with a later launch point leaves here at rest and is launched by UpdateRoll.
    t.EnterCommonAction();
    if (roll.launch.part != kOnEntry.part || roll.launch.frame != kOnEntry.frame) return;
    t.vx = speed;
    t.vy = roll.vy;
    t.gravity = roll.gravity;
}
void EnterRollForward(CharacterEx& t, const Numbers& n) {
    EnterRoll(t, n.rollForward, n.rollForward.speed);
}
// The roll's speed is negated here, unlike the back walk and back jump speeds, which are used as
// stored. UpdateRollBack has to pass the same sign, since either of the two may do the launch.
void EnterRollBack(CharacterEx& t, const Numbers& n) {
    EnterRoll(t, n.rollBack, -n.rollBack.speed);
}
void UpdateRollForward(CharacterEx& t, const Numbers& n) {
    UpdateRoll(t, n.rollForward, n.rollForward.speed);
}
void UpdateRollBack(CharacterEx& t, const Numbers& n) {
    UpdateRoll(t, n.rollBack, -n.rollBack.speed);
}
void UpdateGetUp(CharacterEx& t, const Numbers& n) {
    if (t.FollowFloor()) return;
    if (t.StepAnimation()) {
        EndRoll(t, n.getUpEndsIn);
        return;
    }
    if (At(t, n.getUpFace)) FaceByPosition(t);
}

// 200 and 223: the run of part 1 ends in 204.
bool RunEnds(CharacterEx& t, const DashNumbers& dash) {
    // The callers raise the counter before asking. With releaseFrames 10 and maxFrames 30, letting
    // go of forward has no effect up to count 10 and ends the run from 11 on, while holding it
    // ends the run at 31.
    const std::int16_t count = t.actionCounter();
    if ((count > dash.releaseFrames && !HoldingForward(t)) || count > dash.maxFrames) {
        t.SetAction(kDashStop);
        return true;
    }
    return false;
}

void DashLaunch(CharacterEx& t, const DashNumbers& dash, std::int8_t puffFacing) {
    // `puffFacing` only turns the puff; its position stays on the side the fighter faces, also for
    // a back run.
    t.SetWalkVelocity(dash.speed);
    LaunchPuff(t, puffFacing, t.x + kPuffAhead * t.facing, t.y + kPuffAhead, t.x, t.y + kPuffAhead);
}
void DashLaunch(CharacterEx& t, const DashNumbers& dash) {
    DashLaunch(t, dash, t.facing);
}

void UpdateDash(CharacterEx& t, const Numbers& n) {
    const DashNumbers& dash = n.dash;
    if (t.FollowFloor()) return;
    // Set again every frame so that whatever follows the dash inherits its speed: a jump's
    // take-off does not stop it and a stand brakes it gradually.
    t.momentumFlag = 1;
    // Takes capDecay off per frame without going below the cap: vx 12 with cap 10 and decay 1.5
    // gives 10.5, then 10.
    if (t.vx > dash.cap) t.vx = std::max(dash.cap, t.vx - dash.capDecay);
    t.StepAnimation();
    if (t.part == 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectDust, t.facing);
        // The jump is tested before the run's count, so on the frame the run would end, a stick
        // held up still wins.
        if (t.stickY < 0) {
            t.SetAction(HoldingForward(t) ? kDashJumpForward : kDashJumpUp);
            return;
        }
        ++t.actionCounter();
        if (RunEnds(t, dash)) return;
    }
    if (At(t, dash.launch)) DashLaunch(t, dash);
}

void UpdateGuardCancelDash(CharacterEx& t, const Numbers& n) {
    const DashNumbers& dash = n.guardCancelDash;
    if (t.FollowFloor()) return;
    t.momentumFlag = 1;
    t.StepAnimation();
    // Launched as the run starts: before its first count, and only while nothing is counted.
    const bool launchesOnRun = dash.launch.part >= 1;
    if (launchesOnRun && At(t, dash.launch) && t.actionCounter() == 0) DashLaunch(t, dash);
    if (t.part == 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectDust, t.facing);
        ++t.actionCounter();
        if (RunEnds(t, dash)) return;
    }
    if (!launchesOnRun && At(t, dash.launch)) {
        DashLaunch(t, dash);
        // Counting the launch shortens the run by one frame: from a counter of 0 and with
        // maxFrames 30, the run ends on its 30th frame instead of its 31st.
        if (dash.countsLaunch) ++t.actionCounter();
    }
}

// 201 and 224: hop back as part 1 starts, land into the landing part and slide to a stop.
void UpdateBackStep(CharacterEx& t, const BackStepNumbers& step) {
    // Chooses between two ways of falling. With a gravity given, the fighter's own gravity acts in
    // every part before the landing; with 0, the fixed `fall` is taken from vy, and only from part
    // 1 on.
    const bool underGravity = step.gravity != 0.0f;
    const std::int16_t landing = step.landingPart;
    if (Before(t, step.groundedUntil) || t.part == landing) {
        if (t.FollowFloor()) return;
    }
    if (underGravity ? t.part < landing : (t.part >= 1 && t.part < landing)) {
        t.vy -= underGravity ? t.gravity : step.fall;
    }
    if (!t.IsOnGround() && EveryFifthTick(t)) Dust(t, kEffectDust, Behind(t));
    // Backward speed is negative, so the brake adds to vx and the minimum with 0 keeps the slide
    // from turning forward: -0.3 with a brake of 0.5 ends at 0.
    if (t.part == landing) t.vx = std::min(0.0f, t.vx + step.slideBrake);
    if (step.airBrake != 0.0f && !t.IsOnGround())
        t.vx = std::min(step.airSpeedLimit, t.vx + step.airBrake);
    // The frame after the blink stands still.
    if (step.blink != 0.0f && FrameStarted(t, 0, step.blinkFrame)) t.vx = 0.0f;
    if (step.part2Ticks > 0 && t.part == 2 && t.partTicks > step.part2Ticks) t.NextPart();
    // Unless landingStopsMotion is set, vx survives the landing, and that remainder is what the
    // slide brake works off in the following updates.
    if (t.part < landing && t.IsLanding()) {
        t.vy = 0.0f;
        if (step.landingStopsMotion) t.StopMotion();
        if (step.landingClearsGravity) t.gravity = 0.0f;
        if (step.landingOnFloor) PutOnFloor(t);
        t.GotoPart(landing);
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        if (step.end == BackStepEnd::kStopMotion) t.StopMotion();
        // Comes after SetAction in every case, so the stand starts without sideways speed
        // whichever end the numbers choose.
        t.vx = 0.0f;
        if (step.end == BackStepEnd::kStopXAndGravity) t.gravity = 0.0f;
        return;
    }
    // The blink speed lasts one frame: at the top of the next update the animation has not stepped
    // yet, so the same test holds there and sets vx back to 0.
    if (step.blink != 0.0f && FrameStarted(t, 0, step.blinkFrame)) t.SetWalkVelocity(step.blink);
    // With launchOnce the counter serves as a latch: once it is 1, coming to the launch point
    // again does not hop a second time.
    if (At(t, step.launch) && (!step.launchOnce || t.actionCounter() == 0)) {
        if (step.launchOnce) t.actionCounter() = 1;
        t.SetWalkVelocity(step.speed);
        t.vy = step.vy;
        if (underGravity) t.gravity = step.gravity;
        LaunchPuff(t, Behind(t), t.x, t.y + step.puffHeight, t.x, t.y + step.puffHeight);
    }
}
// 201 and 224 as runs: 200 backwards, ending in 205 once back is let go or at the limit.
void UpdateBackRun(CharacterEx& t, const DashNumbers& run) {
    if (t.FollowFloor()) return;
    t.momentumFlag = 1;
    t.StepAnimation();
    if (t.part == 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectDust, Behind(t));
        const std::int16_t count = ++t.actionCounter();
        // Multiplying by the facing makes the sign relative to the fighter: facing -1 with the
        // stick at +1 gives -1, which is back.
        const bool holdingBack = t.facing * t.stickX < 0;
        if ((count > run.releaseFrames && !holdingBack) || count > run.maxFrames) {
            t.SetAction(kBackDashStop);
            return;
        }
    }
    // The speed goes to SetWalkVelocity as stored, so a back run's numbers must carry their own
    // negative sign.
    if (At(t, run.launch)) DashLaunch(t, run, Behind(t));
}

void UpdateBackDash(CharacterEx& t, const Numbers& n) {
    // A back run speed other than 0 turns the whole action into a run and the hop's numbers are
    // then unused; the guard cancel below chooses in the same way.
    if (n.backRun.speed != 0.0f) {
        UpdateBackRun(t, n.backRun);
        return;
    }
    UpdateBackStep(t, n.backDash);
}
void UpdateGuardCancelBackStep(CharacterEx& t, const Numbers& n) {
    if (n.guardCancelBackRun.speed != 0.0f) {
        UpdateBackRun(t, n.guardCancelBackRun);
        return;
    }
    UpdateBackStep(t, n.guardCancelBackStep);
}

// Falling during an air move; true when it landed (the frame ends).
bool AirFall(CharacterEx& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    // Unlike the plain fall, an air move loses its speed before Land is called.
    t.StopMotion();
    Land(t);
    return true;
}

void AirDashLaunch(CharacterEx& t, const AirDashNumbers& dash, bool forward) {
    t.SetWalkVelocity(dash.speed);
    t.vy = dash.vy;
    t.gravity = dash.gravity;
    if (forward) {
        // Only the forward dash restarts the counter; a back dash leaves it as it was.
        t.actionCounter() = 0;
        LaunchPuff(t, t.facing, t.x + kPuffAhead * t.facing, t.y + dash.puffHeight, t.x,
                   t.y + dash.puffHeight);
    } else {
        LaunchPuff(t, Behind(t), t.x, t.y + dash.puffHeight, t.x, t.y + dash.puffHeight);
    }
}

// A dash faster than its cap slows toward it (forward: vx down to the cap; back: up to -cap).
void SlowToCap(CharacterEx& t, const AirDashNumbers& dash, bool forward) {
    // A decay of 0 means the dash has no cap. The cap is a positive size for both directions:
    // going back, vx -12 with cap 10 and decay 1.5 becomes -10.5, then -10.
    if (dash.capDecay == 0.0f) return;
    if (forward && t.vx > dash.cap) t.vx = std::max(dash.cap, t.vx - dash.capDecay);
    if (!forward && t.vx < -dash.cap) t.vx = std::min(-dash.cap, t.vx + dash.capDecay);
}

// 202, 203 and the air guard cancels 225, 226 (which end in a fall).
void UpdateAirDash(CharacterEx& t, const AirDashNumbers& dash, bool forward, bool endsInFall) {
    // A dash launched on entry has its speed before the cap, gravity and animation of its first
    // tick run; other launch points are met after the animation step below.
    if (AtEntry(t, dash.launch)) AirDashLaunch(t, dash, forward);
    SlowToCap(t, dash, forward);
    // Before fallsFromPart no gravity is taken and no landing is looked for, so the dash holds the
    // vy of its launch.
    if (t.part >= dash.fallsFromPart && AirFall(t)) return;
    if (t.part >= dash.dustFirstPart && t.part <= dash.dustLastPart && EveryFifthTick(t)) {
        Dust(t, kEffectDust, forward ? t.facing : Behind(t));
    }
    // Without endsInFall the end of the animation is ignored here and the dash lasts until AirFall
    // lands it or another action starts.
    if (t.StepAnimation() && endsInFall) {
        t.SetAction(kFall);
        return;
    }
    if (At(t, dash.launch)) AirDashLaunch(t, dash, forward);
    if (At(t, dash.face)) t.FaceOpponent();
}
void UpdateAirDashForward(CharacterEx& t, const Numbers& n) {
    UpdateAirDash(t, n.airDashForward, true, false);
}
void UpdateAirDashBack(CharacterEx& t, const Numbers& n) {
    UpdateAirDash(t, n.airDashBack, false, false);
}
void UpdateAirGuardCancelBack(CharacterEx& t, const Numbers& n) {
    UpdateAirDash(t, n.airGuardCancelBack, false, true);
}
void UpdateAirGuardCancelForward(CharacterEx& t, const Numbers& n) {
    UpdateAirDash(t, n.airGuardCancelForward, true, true);
}

void UpdateDashStop(CharacterEx& t, const Numbers& n) {
    if (t.FollowFloor()) return;
    t.vx -= n.dashStopBrake;
    // Crossing zero ends the slide; without the clamp the brake would push the fighter backwards
    // for the rest of the animation.
    if (t.vx < 0.0f) {
        t.vx = 0.0f;
        t.momentumFlag = 0;
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        if (n.dashStopEndsStopped) t.StopMotion();
        // With the flag clear, the next stand update stops any speed still left instead of braking
        // it.
        t.momentumFlag = 0;
    }
}

// 205: the back run's stop, 204 mirrored.
void UpdateBackDashStop(CharacterEx& t, const Numbers& n) {
    if (t.FollowFloor()) return;
    t.vx += n.dashStopBrake;
    if (t.vx > 0.0f) {
        t.vx = 0.0f;
        t.momentumFlag = 0;
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        if (n.dashStopEndsStopped) t.StopMotion();
        t.momentumFlag = 0;
    }
}

void UpdateHighJump(CharacterEx& t, const Numbers& n, const HighJumpNumbers& jump) {
    if (t.part == 0 && t.FollowFloor()) return;
    // Tested before gravity is taken, so it judges the vy of the previous frame, the reverse of
    // the order in UpdateJump.
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    // Renewed on the ground and while rising; past the peak it is no longer refilled and the
    // grazing can run out.
    if (t.IsOnGround() || t.vy > 0.0f) t.grazeTimer = 2;
    if (t.part >= 1) {
        t.vy -= t.gravity;
        // The limit is a lower bound on vy, so it has to be negative to let the fighter fall at
        // all.
        if (!jump.noFallLimit) t.vy = std::max(n.highJumpMaxFall, t.vy);
    }
    if (t.part == 1 && jump.dust && EveryFifthTick(t)) Dust(t, kEffectHighJumpDust, t.facing);
    if (t.part == 1 && jump.peakPart && t.vy < n.highJumpPeakVy) t.GotoPart(2);
    t.StepAnimation();
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(jump.speed);
        t.vy = jump.vy;
        // A jump with gravity 0 uses the gravity shared by the high jumps.
        t.gravity = jump.gravity != 0.0f ? jump.gravity : n.highJumpGravity;
        t.momentumFlag = 0;
        Effect(t, kEffectHighJump, t.x, t.y);
    }
}

// The program table holds plain function pointers, so the index into highJumps is fixed at compile
// time: 0 to 4 serve actions 208 to 212, and 5 to 7 serve 220 to 222.
template <int kIndex>
void UpdateHighJumpOf(CharacterEx& t, const Numbers& n) {
    UpdateHighJump(t, n, n.highJumps[kIndex]);
}

// Flight 214 and homing flight 217.
void EnterFlightFrame(CharacterEx& t, const Numbers& n) {
    t.vx = t.vy = 0.0f;
    t.actionFrames() = 0;
    t.gravity = n.flightGravity;
    t.pivotX = 0.0f;
    t.pivotY = n.flightPivotY;
    // actionParam holds the flight's current speed, which Fly raises up to flightSpeed. Without a
    // start speed the flight begins at full speed and never accelerates.
    t.actionParam() = n.flightStartSpeed != 0.0f ? n.flightStartSpeed : n.flightSpeed;
    t.actionParam4() = 0.0f;
}
void EnterFlight(CharacterEx& t, const Numbers& n) {
    if (n.flightResetsDraw) t.ResetDrawParams();
    EnterFlightFrame(t, n);
}
void EnterHomingFlight(CharacterEx& t, const Numbers& n) {
    t.ResetDrawParams();
    EnterFlightFrame(t, n);
}

// The target angle the stick points at (along the facing); the previous one at rest.
void StickTarget(CharacterEx& t) {
    // Angles are counted from the facing: 0 is ahead, 90 up, 180 behind. Facing -1 with the stick
    // left and up gives along = 1 and so 45.
    const int along = t.facing * t.stickX;
    const int side = along > 0 ? 0 : (along < 0 ? 2 : 1);  // forward, neutral, back
    if (t.stickY > 0) {
        static constexpr std::int16_t kDown[3] = {-45, -90, -135};
        t.actionTimer() = kDown[side];
    } else if (t.stickY < 0) {
        static constexpr std::int16_t kUp[3] = {45, 90, 135};
        t.actionTimer() = kUp[side];
    } else if (side != 1) {
        t.actionTimer() = side == 0 ? 0 : 180;
    }
}

// Ends the flight into the fall of part 5 (facing the way it flew) or 6.
void EndFlight(CharacterEx& t) {
    t.ResetDrawParams();
    const bool facingForward = t.part == 1 || t.part == 2;
    const bool behind = OpponentBehind(t);
    // Turns the fighter to the opponent. vx is measured along the facing, so it is negated too and
    // the flight path on the stage does not change.
    if (behind) {
        t.facing = Behind(t);
        t.vx = -t.vx;
    }
    // Flying ahead with the opponent in front gives 5; once the opponent has been passed, the turn
    // makes the same motion a backward one and gives 6. Flying backward swaps the two.
    t.GotoPart(facingForward == behind ? 6 : 5);
}

// Steps 2-9 of a flying frame; true when the flight ended.
bool Fly(CharacterEx& t, const Numbers& n, const FlightNumbers& rules) {
    ++t.actionFrames();
    const bool clear = t.weather == kClearWeather;
    // The difference is brought into -180 to 180 so that the flight turns the short way: target
    // 135 from -90 is 225, which becomes -135.
    std::int32_t turn = t.actionTimer() - static_cast<std::int32_t>(t.flightAngle());
    while (turn > 180) turn -= 360;
    while (turn < -180) turn += 360;  // exactly opposite: -180 stays (turns downward)
    t.actionStep() = static_cast<std::int16_t>(turn);
    const float step = clear ? rules.turnClear : rules.turn;
    const float wanted = static_cast<float>(turn);
    // A clamped turn stops exactly on the target. Unclamped it takes the whole step: 1 degree to
    // go with a step of 4 ends 3 degrees past it and swings back next frame.
    if (rules.clampTurn) {
        t.flightAngle() += wanted > 0.0f ? std::min(step, wanted) : std::max(-step, wanted);
    } else if (wanted != 0.0f) {
        t.flightAngle() += wanted > 0.0f ? step : -step;
    }
    t.vx = CosDeg(t.flightAngle()) * t.actionParam();
    t.vy = SinDeg(t.flightAngle()) * t.actionParam();
    // Above the ceiling only the climb is cut; vx keeps its share, so flying up at 45 degrees goes
    // on level at the slower cosine speed.
    if (t.y > n.flightCeiling && t.vy > 0.0f) t.vy = 0.0f;
    // Raised after the velocity is set, so the first flying frame uses the start speed.
    t.actionParam() = std::min(n.flightSpeed, t.actionParam() + n.flightAcceleration);
    if (clear) {
        t.ConsumeSpirit(rules.spiritClear, rules.spiritDelayClear);
    } else {
        t.ConsumeSpirit(rules.spirit, rules.spiritDelay);
    }
    // A fighter flying backward is drawn from the opposite direction: angle 180 gives no rotation
    // and 135 gives 45, while 45 forward gives -45.
    t.rotationZ = t.vx < 0.0f ? 180.0f - t.flightAngle() : -t.flightAngle();
    // Parts 1 and 2 fly forward, 3 and 4 are their backward counterparts, and the shift by 2 keeps
    // the place within the pair.
    if (t.vx < 0.0f && (t.part == 1 || t.part == 2))
        t.GotoPart(static_cast<std::int16_t>(t.part + 2));
    // Decides the straight up or down case, where vx is exactly 0: the backward part either
    // returns to forward or stays until vx is positive.
    const bool forwardAgain = rules.returnsAtZeroVx ? t.vx >= 0.0f : t.vx > 0.0f;
    if (forwardAgain && (t.part == 3 || t.part == 4))
        t.GotoPart(static_cast<std::int16_t>(t.part - 2));
    if (t.partTicks % 5 == 1) {
        const float lift = n.flightPuffAtFeet ? 0.0f : kFlightPuffReach;
        Effect(t, common_action::kEffectPuff,
               t.x + kFlightPuffReach * t.facing * CosDeg(t.flightAngle()),
               t.y + lift + kFlightPuffReach * SinDeg(t.flightAngle()));
    }
    // Letting go of D ends the flight only after releaseFrames, but running out of spirit ends it
    // at once.
    if ((t.heldCounts[kButtonD] == 0 && t.actionFrames() > rules.releaseFrames) || t.spirit <= 0) {
        EndFlight(t);
        return true;
    }
    return false;
}

void UpdateFlightWith(CharacterEx& t, const Numbers& n, const FlightNumbers& rules, bool homing) {
    // The second test keeps part 5 from running on into part 6, which is a separate ending chosen
    // by EndFlight.
    if (t.StepAnimation() || PartStarted(t, 6)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) PlayCommonSound(common_action::kSoundDash);
    if (homing) {
        // Without a target the last angle stays. The x distance is multiplied by the facing, so an
        // opponent 200 to the left of a fighter facing left counts as 200 ahead.
        if (t.target) {
            t.actionTimer() = static_cast<std::int16_t>(
                Atan2Deg(t.target->y + 100.0f - t.y, t.facing * (t.target->x - t.x)));
        }
    } else {
        StickTarget(t);
    }
    if (t.part == 5 || t.part == 6) t.vy -= t.gravity;
    // Runs after the target angle is set, since it turns toward it. When it ends the flight, the
    // landing test waits for the next frame.
    if (t.part >= 1 && t.part <= 4 && Fly(t, n, rules)) return;
    if (!t.IsLanding()) return;
    PutOnFloor(t);
    t.vy = 0.0f;
    if (rules.landingClearsGravity) t.gravity = 0.0f;
    // Landing in mid-flight still has the flight's rotation to undo and keeps vx for action 215 to
    // brake. In parts 5 and 6 EndFlight has already reset the drawing, and an ordinary landing
    // without speed follows.
    if (t.part < 5) {
        t.ResetDrawParams();
        t.SetAction(kFlightLanding);
    } else {
        t.SetAction(kLanding);
        t.StopMotion();
    }
}
void UpdateFlight(CharacterEx& t, const Numbers& n) {
    UpdateFlightWith(t, n, n.flight, false);
}
void UpdateHomingFlight(CharacterEx& t, const Numbers& n) {
    UpdateFlightWith(t, n, n.homingFlight, true);
}

void UpdateFlightLanding(CharacterEx& t, const Numbers& n) {
    if (t.FollowFloor()) return;
    // Either sign is braked toward 0 and clamped there, so the first line can never hand the
    // second a speed to brake again.
    if (t.vx > 0.0f) t.vx = std::max(0.0f, t.vx - n.flightLandingBrake);
    if (t.vx < 0.0f) t.vx = std::min(0.0f, t.vx + n.flightLandingBrake);
    if (t.StepAnimation()) t.SetAction(kStand);
}

// A null set-up marks an action that has none of its own here. Entry 205 stands last, out of
// numerical order, at index kMovementProgramCount, so a loop that stops before that count does not
// reach it.
constexpr MovementProgramEntry kPrograms[] = {
    {0, 0, nullptr, UpdateStand},
    {1, 1, nullptr, UpdateCrouchDown},
    {2, 2, nullptr, UpdateCrouching},
    {3, 3, nullptr, UpdateStandUp},
    {4, 4, EnterWalkForward, UpdateWalkForward},
    {5, 5, EnterWalkBack, UpdateWalkBack},
    {6, 6, nullptr, UpdateJumpUp},
    {7, 7, nullptr, UpdateJumpForward},
    {8, 8, nullptr, UpdateJumpBack},
    {9, 9, nullptr, UpdateFall},
    {10, 10, nullptr, UpdateLanding},
    {197, 197, EnterRollForward, UpdateRollForward},
    {198, 198, EnterRollBack, UpdateRollBack},
    {199, 199, nullptr, UpdateGetUp},
    {200, 200, nullptr, UpdateDash},
    {201, 201, nullptr, UpdateBackDash},
    {202, 202, nullptr, UpdateAirDashForward},
    {203, 203, nullptr, UpdateAirDashBack},
    {204, 204, nullptr, UpdateDashStop},
    {208, 208, nullptr, UpdateHighJumpOf<0>},
    {209, 209, nullptr, UpdateHighJumpOf<1>},
    {210, 210, nullptr, UpdateHighJumpOf<2>},
    {211, 211, nullptr, UpdateHighJumpOf<3>},
    {212, 212, nullptr, UpdateHighJumpOf<4>},
    {214, 214, EnterFlight, UpdateFlight},
    {215, 215, nullptr, UpdateFlightLanding},
    {217, 217, EnterHomingFlight, UpdateHomingFlight},
    {220, 220, nullptr, UpdateHighJumpOf<5>},
    {221, 221, nullptr, UpdateHighJumpOf<6>},
    {222, 222, nullptr, UpdateHighJumpOf<7>},
    {223, 223, nullptr, UpdateGuardCancelDash},
    {224, 224, nullptr, UpdateGuardCancelBackStep},
    {225, 225, nullptr, UpdateAirGuardCancelBack},
    {226, 226, nullptr, UpdateAirGuardCancelForward},
    {205, 205, nullptr, UpdateBackDashStop},
};
// An entry added to or taken from the table must be matched in kMovementProgramCount, or the build
// stops here.
static_assert(std::size(kPrograms) == kMovementProgramCount + 1);

}  // namespace

// `index` is a place in the table, not an action id: index 11 is action 197. It may go up to and
// including kMovementProgramCount.
const MovementProgramEntry& MovementProgram(std::size_t index) {
    return kPrograms[index];
}

}  // namespace fighter_kit
