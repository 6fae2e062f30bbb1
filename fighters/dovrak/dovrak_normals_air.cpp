// The air A attacks: the swing 306 and its follow-up 325, the dive 307 that bounces off
// when it does not stagger, and the landing strikes 308 and 309.
#include "effects/common_sound.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;
using fighter_kit::AirAttackLanded;
using fighter_kit::PutOnFloor;

void EnterAirStrike(Dovrak& t) {
    Arm(t);
}

// 306: the air swing.
void UpdateAirSwing(Dovrak& t) {
    if (AirAttackLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundHeavySwing);
}

// 325: the swing again; its landing also clears the fall.
void UpdateAirSwingAgain(Dovrak& t) {
    // This swing applies gravity and tests for the floor itself instead of calling
    // AirAttackLanded, so it can zero vy and gravity right after Land.
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        fighter_kit::Land(t);
        t.vy = 0.0f;
        t.gravity = 0.0f;
        return;
    }
    if (StepEnds(t, kFall)) return;
    if (AtFrame(t, 1)) PlayCommonSound(kSoundStrike);
}

void EnterDive(Dovrak& t) {
    Arm(t);
    t.StopMotion();
    t.holdFlag() = 1;
}

// 307: the dive down-forward; a hit that does not stagger, or a guard, bounces it back.
constexpr std::int16_t kDiveFallsFrom = 6;
constexpr std::int16_t kDiveRecoveryWait = 7;

void UpdateDive(Dovrak& t) {
    // Tested in part 0 alone: GotoPart(2) closes the branch, so a hitResult that stays set cannot
    // launch the bounce again on the next tick.
    if (t.part == 0 && (t.hitResult == kHitNoStagger || t.hitResult == kHitGuarded)) {
        t.GotoPart(2);
        t.vx = -10.0f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
    }
    // A floor touched before frame 6 leads into the ground recovery, part 1. vx is kept on
    // purpose, as it is the slide that BrakeForward slows below.
    if (t.part == 0 && t.frame < kDiveFallsFrom && t.IsLanding()) {
        t.NextPart();
        PutOnFloor(t);
        t.gravity = 0.0f;
        t.vy = 0.0f;
    }
    // Worked out after both part changes above: a bounce this tick already counts as falling,
    // while a dive that just reached part 1 does not.
    const bool falls = (t.part == 0 && t.frame >= kDiveFallsFrom) || t.part >= 2;
    if (falls && AirAttackLanded(t)) return;
    if (t.part == 1) {
        if (t.FollowFloor()) return;
        fighter_kit::BrakeForward(t, 2.5f);
        // After contact, frame 1 of the recovery is cut short once its timer reaches 7; a miss
        // sits through the whole frame.
        if (t.frame == 1 && t.hitResult != 0 && t.frameTimer >= kDiveRecoveryWait) t.NextFrame();
    }
    // Read after the bounce and landing moves, so a difference after the step means the animation
    // itself ran out: from part 0 the floor was never met and the fighter falls, from part 1 the
    // recovery is over and it stands.
    const std::int16_t before = t.part;
    if (StepEnds(t, kFall)) return;
    if (PartStarted(t, 1) && before == 0) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 2) && before == 1) {
        t.SetAction(kStand);
        t.StopMotion();
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 30.0f;
        t.vy = -10.0f;
        t.gravity = 0.6f;
    }
    if (FrameStarted(t, 0, 5)) {
        t.vx = 4.0f;
        t.vy = -2.5f;
    }
}

// 308 and 309: part 0 falls and lands into the recovery part 1.
void FallIntoRecovery(Dovrak& t) {
    if (t.part != 0) return;
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        t.NextPart();
        PutOnFloor(t);
        t.StopMotion();
    }
}

// The effect part 4 lasts only while its owner is in 308 and off frame 0, so it does not outlive
// the drop.
void UpdateDropStrike(Dovrak& t) {
    FallIntoRecovery(t);
    if (StepEnds(t, kStand, kFall)) return;
    if (FrameStarted(t, 0, 2)) SpawnNormalEffect(t, 4.0f);
    if (FrameStarted(t, 0, 3)) PlayCommonSound(kSoundStrike);
}

void UpdateRisingStrike(Dovrak& t) {
    FallIntoRecovery(t);
    if (StepEnds(t, kStand, kFall)) return;
    // Gravity first acts on the following tick: vy goes 20, 18.5, 17 and turns negative at the
    // 14th subtraction.
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 5.0f;
        t.vy = 20.0f;
        t.gravity = 1.5f;
    }
}

constexpr Dovrak::Entry kDovrakNormalsAirEntries[] = {
    {306, 306, EnterAirStrike, UpdateAirSwing},      {307, 307, EnterDive, UpdateDive},
    {308, 308, EnterAirStrike, UpdateDropStrike},    {309, 309, EnterAirStrike, UpdateRisingStrike},
    {325, 325, EnterAirStrike, UpdateAirSwingAgain},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> AirAttackActions() {
    return kDovrakNormalsAirEntries;
}

}  // namespace dovrak
