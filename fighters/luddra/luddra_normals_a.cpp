// The A attacks on the ground: the near strike and its four-hit chain after contact, the far
// strike, the forward and down-forward strikes with held versions, the low strike and the
// strike out of a dash.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

// Runs the ground strikes as pairs of functions that kGroundStrikeEntries ties to action ids: one
// sets the strike up, the other is its program from then on. The two halves share state through
// the fighter alone: hitResult, hitsLeft, momentumFlag, holdFlag and the speeds. A program returns
// at once when a step reports that the attack ended or changed part, so the cues after it run only
// while the strike keeps its course. Cues go by part and frame, part 1 being the held version in
// the strikes that read the button.
constexpr int kSlashSound = 0;
constexpr std::int32_t kPlainFloor = 0;
constexpr std::int32_t kCrouchedFloor = 1;

// Set-ups ----------------------------------------------------------------------------
// 300, 330, 321, 322.
void EnterStrike(Luddra& t) {
    KeepMomentum(t);
    Arm(t);
}
void EnterFarStrike(Luddra& t) {
    EnterStrike(t);
    t.holdFlag() = 1;
}
void EnterForwardStrike(Luddra& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.hitsLeft = 1;
    t.holdFlag() = 1;
}
void EnterSweep(Luddra& t) {
    t.momentumFlag = 0;
    Arm(t);
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterDashStrike(Luddra& t) {
    t.vy = 0.0f;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.vx = 9.0f;
    t.hitsLeft = 2;
}
// 320 keeps the speed of the strike before it.
void EnterChainSecond(Luddra& t) {
    t.momentumFlag = 0;
    Arm(t);
}

// Programs ---------------------------------------------------------------------------
// 300 and 330: a short step in.
void UpdateNear(Luddra& t) {
    if (!GroundAttackGoesOn(t, kPlainFloor)) return;
    Brake(t, 0.5f, true);
    if (StepEndsIn(t, kStand)) return;
    // Set after the brake above, so the step in starts at the full 4.0 and is first braked on the
    // next update.
    if (AtFrame(t, 3)) t.vx = 4.0f;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

// 301: held through frame 3 a lunge in part 1.
void UpdateFar(Luddra& t) {
    if (!GroundAttackGoesOn(t, kPlainFloor)) return;
    ReleaseClearsHold(t, kButtonA);
    Brake(t, 0.5f, true);
    if (EndsOrPlayedOut(t, kStand)) return;
    // Tested before the cues: a strike that goes over to part 1 at frame 3 skips the plain cue on
    // frame 6 and gets the one on frame 4 of part 1.
    if (EntersHeldPart(t, 3, -43.0f, 150.0f)) return;
    if (FrameStarted(t, 0, 6) || FrameStarted(t, 1, 4)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 1, 2)) t.vx = 10.0f;
}

// 302: a slash that follows the fighter, held a second one.
void UpdateForward(Luddra& t) {
    if (!GroundAttackGoesOn(t, kCrouchedFloor)) return;
    ReleaseClearsHold(t, kButtonA);
    if (EndsOrPlayedOut(t, kStand)) return;
    if (EntersHeldPart(t, 3, -16.0f, 135.0f)) return;
    // Tells the two versions apart for one spawn: frame 6 of part 0 passes 0.0 as the slash's
    // third value, frame 4 of part 1 passes 3.0.
    const bool plainSlash = FrameStarted(t, 0, 6);
    if (plainSlash || FrameStarted(t, 1, 4)) {
        t.PlayCharacterSound(kSlashSound);
        SpawnFrom(t, kObjectSlash, 0.0f, 0.0f, kLayerFront, {0.0f, 0.0f, plainSlash ? 0.0f : 3.0f});
    }
}

// 303: a low slide that ends crouching.
void UpdateLow(Luddra& t) {
    if (!GroundAttackGoesOn(t, kPlainFloor)) return;
    BrakeMomentum(t, 0.6f);
    if (EndsOrPlayedOut(t, kCrouch)) return;
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundHeavySwing);
        t.vx = 8.0f;
        t.momentumFlag = 0;
    }
    // Comes after the cue, so the 8.0 set on frame 3 is braked within the same update.
    if (t.part == 0 && t.frame >= 3) Brake(t, 0.8f, false);
}

// 304: a lunge on frame 4, held a faster one in part 1.
void UpdateSweep(Luddra& t) {
    if (!GroundAttackGoesOn(t, kCrouchedFloor)) return;
    ReleaseClearsHold(t, kButtonA);
    BrakeMomentum(t, 0.6f);
    if (EndsOrPlayedOut(t, kCrouch)) return;
    if (t.part == 0 && t.frame >= 6) Brake(t, 0.5f, false);
    if (EntersHeldPart(t, 4, 34.0f, 40.0f)) return;
    if (FrameStarted(t, 0, 4)) {
        t.vx = 15.0f;
        t.momentumFlag = 0;
        PlayCommonSound(kSoundStrike);
    }
    // Braking begins two frames after the lunge in both versions: 4 to 6 in part 0, 1 to 3 in part
    // 1.
    if (t.part == 1 && t.frame >= 3) Brake(t, 0.5f, false);
    if (FrameStarted(t, 1, 1)) {
        t.vx = 22.5f;
        t.momentumFlag = 0;
        PlayCommonSound(kSoundStrike);
    }
}

// 305: two hits, the second re-armed on frame 16.
void UpdateDashStrike(Luddra& t) {
    if (!GroundAttackGoesOn(t, kPlainFloor)) return;
    if (t.frame > 16) Brake(t, 0.6f, false);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 5)) PlayCommonSound(kSoundHeavySwing);
    if (AtFrame(t, 16)) {
        PlayCommonSound(kSoundStrike);
        // Clears the first hit's result so the second can land; hitsLeft is not refilled here, so
        // the 2 from entry has to cover both.
        t.hitResult = 0;
    }
}

void UpdateChainSecond(Luddra& t) {
    if (!GroundAttackGoesOn(t, kPlainFloor)) return;
    if (t.frame >= 5) Brake(t, 2.0f, false);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

void UpdateChainThird(Luddra& t) {
    if (!GroundAttackGoesOn(t, kCrouchedFloor)) return;
    if (t.frame >= 4) Brake(t, 0.5f, false);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        t.vx = 16.5f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 6)) {
        // Ends the lunge begun on frame 3 at 16.5, dropping whatever speed the braking from frame
        // 4 has left.
        t.vx = 0.0f;
        PlayCommonSound(kSoundStrike);
    }
}

// 322: a leap from part 1, landing into part 3.
void UpdateChainFourth(Luddra& t) {
    // Parts 1 and 2 are in the air, so they skip the ground check and rely on the gravity and
    // landing test below.
    if ((t.part == 0 || t.part == 3) && !GroundAttackGoesOn(t, kPlainFloor)) return;
    if (t.part <= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(3);
            t.vy = 0.0f;
            t.gravity = 0.0f;
            PutOnFloor(t);
        }
    }
    if (t.part == 3) Brake(t, 0.8f, true);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 15.0f;
        t.vy = 6.0f;
        // From 6.0 the rise loses 0.9 an update: 0.6 is left after six, and the seventh turns it
        // into a fall at -0.3.
        t.gravity = 0.9f;
    }
}

constexpr Luddra::Entry kGroundStrikeEntries[] = {
    {300, 300, EnterStrike, UpdateNear},
    {301, 301, EnterFarStrike, UpdateFar},
    {302, 302, EnterForwardStrike, UpdateForward},
    {303, 303, EnterStrike, UpdateLow},
    {304, 304, EnterSweep, UpdateSweep},
    {305, 305, EnterDashStrike, UpdateDashStrike},
    {320, 320, EnterChainSecond, UpdateChainSecond},
    {321, 321, EnterStrike, UpdateChainThird},
    {322, 322, EnterStrike, UpdateChainFourth},
    {330, 330, EnterStrike, UpdateNear},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> GroundStrikeActions() {
    return kGroundStrikeEntries;
}

}  // namespace luddra
