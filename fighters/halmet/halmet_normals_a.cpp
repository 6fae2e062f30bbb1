// The A attacks 300-330: close strikes drawn by the limb effect 848, on the ground (the A
// string 300, 320, 321, the far 301, the held 302 and 304, the low 303, the dash 305, the
// back 330) and in the air (306-309).
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_attack_steps.h"
#include "fighters/halmet/halmet_ids.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

// The limb effect's parts, one per attack.
constexpr float kLimbNear = 1.0f;
constexpr float kLimbLow = 2.0f;
constexpr float kLimbFar = 3.0f;
constexpr float kLimbLunge = 4.0f;
constexpr float kLimbLowHeld = 5.0f;
constexpr float kLimbAir = 6.0f;
constexpr float kLimbAirForward = 7.0f;
constexpr float kLimbAirDown = 8.0f;
// Not a riding part: the swing keeps the offset from the owner at which it was spawned and moves
// on from there, so its spawn point matters.
constexpr float kLimbDash = 10.0f;
constexpr float kLimbThird = 12.0f;

// The attack starts as held. UpdateLunge lets a release of A clear the flag on the updates before
// 0:4, where HeldSwitch decides between the two lunges.
void EnterHeld(Halmet& t) {
    EnterNormal(t);
    t.holdFlag() = 1;
}

// 300 and 330: the near strike.
void UpdateNear(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeSlide(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    // A riding limb removes itself when its owner is on frame 0 or outside the attacks listed for
    // its part, so it must not be spawned on a part's first frame.
    if (FrameStarted(t, 0, 2)) SpawnLimb(t, kLimbNear);
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

// 301 and 320: the far strike, a step in.
void UpdateFar(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeSlide(t, 0.5f);
    // This brake waits until frame 5 so that it does not cut into the step of 4.0 given at 0:2.
    if (t.frame >= 5) BrakeForward(t, 0.15f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) {
        t.vx = 4.0f;
        t.momentumFlag = 0;
        SpawnLimb(t, kLimbFar);
    }
    if (FrameStarted(t, 0, 3)) {
        t.PlayCharacterSound(kOwnSoundSwing);
        t.momentumFlag = 0;
    }
}

// 320 chains out of 300, so speed left from the first strike is cleared before the step at 0:2.
void EnterSecond(Halmet& t) {
    t.momentumFlag = 0;
    t.StopMotion();
    ArmOneHit(t);
}

void EnterThird(Halmet& t) {
    t.StopMotion();
    ArmOneHit(t);
}

// Unlike the other standing strikes of the string, this one has no BrakeSlide: EnterThird has
// already stopped the motion, and the speed comes from the step at 0:2.
void UpdateThird(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    if (t.frame >= 4) BrakeForward(t, 0.3f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) t.vx = 4.5f;
    if (FrameStarted(t, 0, 3)) {
        t.PlayCharacterSound(kOwnSoundSwing);
        t.momentumFlag = 0;
        SpawnLimb(t, kLimbThird);
    }
}

// 302: a lunge; held through 0:4 it plays the charged lunge of part 1.
void UpdateLunge(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeSlide(t, 0.5f);
    ReleaseClearsHold(t, kHalmetButtonA);
    // Both parts brake two frames after their push: speed 10 is set at 0:4 and 1:1, and the brake
    // starts at frames 6 and 3. Moving a push means moving its brake.
    if (t.part == 0 && t.frame >= 6) BrakeForward(t, 1.2f);
    if (t.part == 1 && t.frame >= 3) BrakeForward(t, 1.2f);
    if (StepEndsIn(t, kStand)) return;
    // Running on from part 0 into part 1 means the lunge was not charged, so it ends in the stand
    // instead of playing the charged part. HeldSwitch enters part 1 further down, after this test,
    // and the update returns at once; keep that order.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        // Tested before the limb and the push, so a held lunge gets neither here and receives both
        // at 1:1.
        if (HeldSwitch(t, -43.0f, 162.0f)) return;
        SpawnLimb(t, kLimbLunge);
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 0, 5)) t.PlayCharacterSound(kOwnSoundSwing);
    if (FrameStarted(t, 1, 1)) {
        t.vx = 10.0f;
        t.momentumFlag = 0;
        SpawnLimb(t, kLimbLunge);
    }
    if (FrameStarted(t, 1, 2)) t.PlayCharacterSound(kOwnSoundSwing);
}

void EnterLowHeld(Halmet& t) {
    t.momentumFlag = 0;
    ArmOneHit(t);
    t.StopMotion();
    t.holdFlag() = 1;
}

// 304: a low step; held through 0:3 it plays the charged step of part 1.
void UpdateLowHeld(Halmet& t) {
    if (!GroundAttackGoesOn(t, kCrouchingReason)) return;
    BrakeSlide(t, 0.6f);
    ReleaseClearsHold(t, kHalmetButtonA);
    // Again two frames after the push: 0:3 brakes from frame 5, 1:1 from frame 3.
    if (t.frame >= (t.part == 0 ? 5 : 3)) BrakeToRest(t, 0.15f);
    if (StepEndsIn(t, kCrouch)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kCrouch);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        // Spawned ahead of the hold test, unlike in 302, so a held step spawns one limb here and
        // another at 1:1.
        SpawnLimb(t, kLimbLowHeld);
        if (HeldSwitch(t, -20.0f, 50.0f)) return;
        t.vx = 2.0f;
        PlayCommonSound(kSoundStrike);
    }
    if (FrameStarted(t, 1, 1)) {
        t.vx = 2.0f;
        PlayCommonSound(kSoundStrike);
        SpawnLimb(t, kLimbLowHeld);
    }
}

void UpdateLow(Halmet& t) {
    // The crouching reason goes with an end in kCrouch, as the standing reason goes with kStand;
    // change them together.
    if (!GroundAttackGoesOn(t, kCrouchingReason)) return;
    BrakeSlide(t, 0.6f);
    if (StepEndsIn(t, kCrouch)) return;
    if (FrameStarted(t, 0, 1)) {
        PlayCommonSound(kSoundHeavySwing);
        SpawnLimb(t, kLimbLow);
    }
}

// The strike replaces the dash's speed with a fixed 12, whatever the run had reached.
void EnterDashStrike(Halmet& t) {
    t.momentumFlag = 0;
    t.vy = 0.0f;
    t.vx = 12.0f;
    t.gravity = 0.0f;
    ArmOneHit(t);
}

// 305: the dash's swing, drawn 40 behind the fighter.
void UpdateDashStrike(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeForward(t, 0.2f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) {
        // Spawned by position because the swing takes its offset from this point. Its speed of 25
        // loses 2 before each move, so it gains 23 + 21 + ... + 1 = 144 and, given time, goes from
        // 40 behind to 104 ahead.
        Spawn(t, kObjectLimb, t.x - 40.0f * t.facing, t.y + 120.0f, kLayerFront,
              {0.0f, 0.0f, kLimbDash});
    }
    if (FrameStarted(t, 0, 2)) PlayCommonSound(kSoundHeavySwing);
}

// The air A attacks fall under their own gravity and end in the fall.
bool AirStep(Halmet& t) {
    // Landing is tested first, and the short circuit then skips the animation step, so the fall
    // cannot replace the landing. On true the attack is over and the caller must return.
    return AirAttackLanded(t) || StepEndsIn(t, kFall);
}

void EnterAir(Halmet& t) {
    ArmOneHit(t);
    t.actionCounter() = 0;
}

void UpdateAir(Halmet& t) {
    if (AirStep(t)) return;
    if (FrameStarted(t, 0, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        SpawnLimb(t, kLimbAir);
    }
}

void EnterAirHeld(Halmet& t) {
    ArmOneHit(t);
    t.holdFlag() = 1;
}

// 307: a hop forward, its speed falling to 2.
void UpdateAirForward(Halmet& t) {
    // Speeds of 2 or less, backward ones included, are left alone. From the 12.5 set at 0:1 it
    // takes (12.5 - 2) / 0.5 = 21 updates to come down to 2.
    if (t.vx > 2.0f) t.vx = std::max(2.0f, t.vx - 0.5f);
    if (AirStep(t)) return;
    if (FrameStarted(t, 0, 1)) {
        t.vx = 12.5f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
    }
    if (FrameStarted(t, 0, 2)) SpawnLimb(t, kLimbAirForward);
    if (FrameStarted(t, 0, 3)) t.PlayCharacterSound(kOwnSoundSwing);
    if (FrameStarted(t, 0, 8)) t.gravity = 0.6f;
}

void EnterAirDown(Halmet& t) {
    t.hitResult = 0;
    // One hit armed on entry plus the three resets in UpdateAirDown make 4; keep this number in
    // step with those frames.
    t.hitsLeft = 4;
    t.holdFlag() = 1;
}

// 308: re-armed on three frames, so up to four hits.
void UpdateAirDown(Halmet& t) {
    if (AirStep(t)) return;
    if (FrameStarted(t, 0, 4)) SpawnLimb(t, kLimbAirDown);
    if (FrameStarted(t, 0, 5)) PlayCommonSound(kSoundStrike);
    if (FrameStarted(t, 0, 6) || FrameStarted(t, 0, 7) || FrameStarted(t, 0, 8)) t.hitResult = 0;
}

// 309: the rise slows to a short hop.
void UpdateAirUp(Halmet& t) {
    if (AirStep(t)) return;
    if (FrameStarted(t, 0, 2)) {
        // The drift is halved but the vertical speed is replaced: a jump rising at 12 and a fall
        // at -6 both continue at 5, while a drift of 4 becomes 2.
        t.vx *= 0.5f;
        t.vy = 5.0f;
        t.gravity = 0.5f;
        PlayCommonSound(kSoundStrike);
    }
    if (FrameStarted(t, 0, 7)) t.gravity = 0.5f;
}

// 320 shares its update with 301, and 330 with 300, so a change to either function alters two
// attacks. The limb's ride table lists both ids of each pair; another attack sharing them needs
// its id there, or its limb is removed on its first update.
constexpr Halmet::Entry kHalmetNormalsA[] = {
    {300, 300, EnterNormal, UpdateNear},     {301, 301, EnterNormal, UpdateFar},
    {302, 302, EnterHeld, UpdateLunge},      {303, 303, EnterNormal, UpdateLow},
    {304, 304, EnterLowHeld, UpdateLowHeld}, {305, 305, EnterDashStrike, UpdateDashStrike},
    {306, 306, EnterAir, UpdateAir},         {307, 307, EnterAirHeld, UpdateAirForward},
    {308, 308, EnterAirDown, UpdateAirDown}, {309, 309, EnterAirHeld, UpdateAirUp},
    {320, 320, EnterSecond, UpdateFar},      {321, 321, EnterThird, UpdateThird},
    {330, 330, EnterNormal, UpdateNear},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> NormalAttackActions() {
    return kHalmetNormalsA;
}

}  // namespace halmet
