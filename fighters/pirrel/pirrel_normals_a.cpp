// Pirrel's A attacks 300-330: strikes, and the vanishing steps that leave a still image 848
// where the fighter was and bring it back from invisible; the attack flash 849 rides on the
// strikes that have one.
#include "effects/common_sound.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

// Reason handed to the ground checks: 302, 304, 305 and 322 pass the lunging one, the other ground
// strikes here the standing one, even 301 with its step in.
constexpr int kStandingReason = 0;
constexpr int kLungingReason = 1;

// The two belong together: a hitResult left over from the action before would read as contact, and
// the lunge 304 would then not record its miss.
void ArmOnce(Pirrel& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}
// The third parameter is the part the flash is asked for; the strikes here pass 1, 3, 5 or 7.
void Flash(Pirrel& t, float part) {
    Spawn(t, kObjectAttackFlash, t.x, t.y, kLayerFront, {0.0f, 0.0f, part});
}

// 300 and 330 (one program), 303.
void EnterStrike(Pirrel& t) {
    // Speed kept under momentumFlag is not lost here but worn off by the update, which is why the
    // strikes brake first and clear the flag at a later frame.
    StopUnlessMomentum(t);
    ArmOnce(t);
}
void UpdateCloseStrike(Pirrel& t) {
    // Both early returns guard the cues below: once a helper has ended the action, the frame
    // numbers belong to another one and must not be tested here.
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// 301: a step in at frame 4 with its flash.
void UpdateFarStrike(Pirrel& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    // Brakes a carried-in speed while the flag is set, and from frame 4 on the strike's own step
    // as well. The 7.5 set below loses 0.5 a tick and is gone after 15 ticks; the clamp keeps it
    // from turning into a walk backwards.
    if (t.momentumFlag || t.frame > 3) {
        t.vx -= 0.5f;
        if (t.vx < 0.0f) {
            t.vx = 0.0f;
            t.momentumFlag = 0;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        Flash(t, 1.0f);
        // Set after the braking above, so the step starts at its full 7.5. Clearing the flag does
        // not stop the braking, since the frame is past 3 by now.
        t.vx = 7.5f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 5)) t.PlayCharacterSound(0);
}

// 302: let go of A before part 1 and the fighter vanishes, jumps back up to 250 unseen and
// glides forward fading in; held, it strikes from part 3 on without vanishing.
void EnterVanishingStep(Pirrel& t) {
    StopUnlessMomentum(t);
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.momentumFlag = 0;
    // Taken as held from the start. ReleaseClearsHold drops it when A is let go and nothing here
    // sets it again, so pressing A once more before part 1 does not bring the charge back.
    t.holdFlag() = 1;
}
// Released, the parts run 0, 1, 2 and end as part 3 would begin; held, they jump from 0 to 3 and
// run on through 4 and 5. The movement of the current part comes first, and the cues of a newly
// started part come after StepEndsIn.
void UpdateVanishingStep(Pirrel& t) {
    if (!GroundAttackGoesOn(t, kLungingReason)) return;
    ReleaseClearsHold(t, kPirrelButtonA);
    // Replaces the -250 that the end of the last tick left in vx, so the jump back lasts a single
    // tick and the glide forward starts from where it ended.
    if (t.part == 1 && FrameFresh(t)) t.vx = 17.5f;
    if (t.part == 0) BrakeForward(t, 0.75f);
    if (t.part == 1) {
        t.vx -= 0.05f;
        // The cap keeps the level from passing full: 245 becomes 250, while 246 goes straight to
        // kFullAlpha.
        t.alphaLevel =
            t.alphaLevel + 5 > 250 ? kFullAlpha : static_cast<std::int16_t>(t.alphaLevel + 5);
        // The glide is timed by ticks, or cut short by contact. At 5 a tick the fade covers only
        // about 90 levels in that time, so full alpha is set outright here, or the fighter would
        // stay half faded.
        if (t.partTicks > 17 || t.hitResult != 0) {
            t.alphaLevel = kFullAlpha;
            t.NextPart();
        }
    }
    if (t.part == 2 || t.part == 5) t.vx = std::max(0.0f, t.vx - 1.0f);
    // Starts at 17.5 and loses 0.1 a tick, so about 15 is left after 25 ticks for part 5 to brake
    // by 1 a tick. Contact moves on to that braking early.
    if (t.part == 4) {
        t.vx -= 0.1f;
        if (t.partTicks > 24 || t.hitResult != 0) t.NextPart();
    }
    if (StepEndsIn(t, kStand)) return;
    // Part 3 begun by running out of part 2 is the end of the vanishing path. The held path jumps
    // to part 3 further down, after this test, so it is not taken for that end.
    if (PartStarted(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        if (t.holdFlag()) {
            t.GotoPart(3);
            Effect(t, kEffectCharge, t.x - 86.0f * t.facing, t.y + 108.0f);
            t.hitsLeft = 1;
        } else {
            PlayCommonSound(kSoundVanish);
            // The image has to be left before the fighter vanishes and jumps, while x and y still
            // give the old spot.
            Spawn(t, kObjectStillImage, t.x, t.y, kLayerFront, {0.0f, 0.0f, 4.0f});
            Vanish(t);
            t.vx = -250.0f;  // one frame: the stage edge stops it
        }
    }
    if (PartStarted(t, 4)) {
        PlayCommonSound(kSoundVanish);
        t.vx = 17.5f;
    }
}

void UpdateLowStrike(Pirrel& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    // Runs the entry again on the first tick, ahead of the brake; a repeat only sets the same
    // starting values.
    if (FirstTick(t)) EnterStrike(t);
    BrakeMomentum(t, 0.6f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundSwing);
}

// 304: the lunge of 0:3; A held past 8 frames of part 1 vanishes it 280 back and resumes
// its speed in part 3 (which starts at frame 2 of part 4 when the lunge missed).
void EnterLunge(Pirrel& t) {
    // The counter remembers a miss: it becomes 1 when the fighter vanishes without having hit, and
    // the end of part 3 reads it.
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    ArmOnce(t);
    t.StopMotion();
    t.holdFlag() = 1;
}
void UpdateLunge(Pirrel& t) {
    // Part 5 is the only airborne part, so it applies gravity and looks for the floor itself,
    // landing into part 6. The other parts follow the floor and give up the tick when FollowFloor
    // returns true.
    if (t.part == 5) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(6);
        }
    } else if (t.FollowFloor()) {
        return;
    }
    if (t.InterruptGroundAction(kLungingReason)) return;
    if (FirstTick(t)) EnterLunge(t);
    // Undoes the one-tick jump of -280 with the speed saved at the vanish, and gives back the hit
    // taken away there, so the lunge can strike a second time.
    if (t.part == 3 && FrameFresh(t)) {
        t.vx = t.actionParam();
        t.hitsLeft = 1;
    }
    ReleaseClearsHold(t, kPirrelButtonA);
    // Parts 1 and 3 are left out: the lunge keeps its speed there, which is what the vanish saves
    // and part 3 resumes.
    if (t.part == 0 || t.part == 2 || t.part == 4) BrakeForward(t, 1.0f);
    if (StepEndsIn(t, kStand)) return;
    // Each of these parts begun by running on is an end: 2 into 3 for the released lunge, 4 into 5
    // for the held one, and 5 into 6 for a fall that has not met the floor.
    if (PartStarted(t, 3) || PartStarted(t, 5)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 6)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundLunge);
        t.vx = 12.5f;
    }
    if (FrameStarted(t, 5, 10)) PlayCommonSound(kSoundVanish);
    if (t.part == 1) {
        // Held on the 9th tick, the lunge vanishes. Released by then, it runs on in part 1 until
        // partTicks reaches 17 and goes to part 2. The order inside matters: hitResult is read for
        // the miss before it is cleared, and vx goes to the image and actionParam before -280
        // overwrites it.
        if (t.holdFlag() && t.partTicks > 8) {
            if (t.hitResult == 0) t.actionCounter() = 1;
            Spawn(t, kObjectStillImage, t.x, t.y, kLayerFront, {0.0f, t.vx, 10.0f});
            Vanish(t);
            t.hitsLeft = 0;
            t.hitResult = 0;
            t.actionParam() = t.vx;
            t.vx = -280.0f;  // one frame
            t.GotoPart(3);
            Effect(t, kEffectCharge, t.x - 15.0f * t.facing, t.y + 60.0f);
        } else if (!t.holdFlag() && t.partTicks > 16) {
            t.NextPart();
        }
    } else if (t.part == 3 && t.partTicks > 36) {
        t.NextPart();
        // Must follow NextPart, so that the frame is set in part 4 and not in part 3.
        if (t.actionCounter()) t.SetFrame(2);
    }
}

// 305: A out of the forward dash.
void EnterDashStrike(Pirrel& t) {
    t.vy = 0.0f;
    // A fixed speed, whatever the dash had; from frame 6 on it is braked by 0.5 a tick, so it is
    // used up in 25 ticks.
    t.vx = 12.5f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    ArmOnce(t);
}
void UpdateDashStrike(Pirrel& t) {
    if (!GroundAttackGoesOn(t, kLungingReason)) return;
    if (t.frame > 5) BrakeForward(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        Flash(t, 5.0f);
        t.PlayCharacterSound(1);
    }
}

// 306: air A.
void EnterAirStrike(Pirrel& t) {
    t.actionCounter() = 0;
    // Speed and gravity are left alone, so the arc of the jump goes on under the strike, unlike in
    // 307.
    ArmOnce(t);
}
void UpdateAirStrike(Pirrel& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kAirAttackFall)) return;
    if (AtFrame(t, 4)) PlayCommonSound(kSoundLunge);
}

// 307: air forward A, nearly stopped, then a hop backwards.
void EnterAirForwardStrike(Pirrel& t) {
    ArmOnce(t);
    t.holdFlag() = 1;
    // A fifth of the speed and no gravity let the fighter hang in the air until 0:6, where the hop
    // sets all three values anew.
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
}
void UpdateAirForwardStrike(Pirrel& t) {
    ReleaseClearsHold(t, kPirrelButtonA);
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    // Part 0 ran out with no landing, so the fighter goes back to falling.
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 5)) Flash(t, 3.0f);
    if (FrameStarted(t, 0, 6)) {
        t.PlayCharacterSound(1);
        t.vx = -7.0f;
        t.vy = 6.0f;
        t.gravity = 0.5f;
    }
}

// 308: air down A, a vanishing drop invisible for its first 10 frames.
void EnterVanishingDrop(Pirrel& t) {
    t.gravity = 0.5f;
    t.holdFlag() = 1;
    ArmOnce(t);
    t.alphaLevel = 0;
    // Spawned before vy is set to 5.5, so the image is given the speed the fighter came in with.
    Spawn(t, kObjectStillImage, t.x, t.y, kLayerFront, {t.vx, t.vy, 5.0f});
    t.actionCounter() = 0;
    t.vy = 5.5f;
}
void UpdateVanishingDrop(Pirrel& t) {
    ++t.actionCounter();
    // The counter is already 1 on the first update, so 1 to 10 hold the level at 0 and the 11th
    // tick leaves it alone.
    if (t.actionCounter() < 11) t.alphaLevel = 0;
    // With 5.5 upwards and 0.5 taken each tick, the drop first rises for 11 ticks. Landing jumps
    // to part 1, which ends standing; running out of part 0 in the air ends in the fall instead.
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(1);
        }
    }
    ReleaseClearsHold(t, kPirrelButtonA);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 9)) PlayCommonSound(kSoundLunge);
}

// 309: air up A, a rise at 0:5.
void EnterRisingStrike(Pirrel& t) {
    t.holdFlag() = 1;
    ArmOnce(t);
}
void UpdateRisingStrike(Pirrel& t) {
    ReleaseClearsHold(t, kPirrelButtonA);
    // Part 1 is spared gravity, so the climb keeps its speed there.
    if (t.part != 1) t.vy -= t.gravity;
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    if (StepEndsIn(t, kFall)) return;
    // Cuts the climb short: of 10 upwards 2.5 remains, which gravity 0.5 uses up in 5 ticks.
    if (PartStarted(t, 2)) t.vy *= 0.25f;
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(1);
        t.vx = 4.0f;
        t.vy = 15.0f;
        t.gravity = 0.5f;
        Flash(t, 7.0f);
    }
}

// 310: a rush that hits again every few frames; nothing of Pirrel's starts it.
void EnterRush(Pirrel& t) {
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.gravity = 0.5f;
    // The hits are limited by how often hitResult is cleared; 99 keeps hitsLeft from running out
    // first.
    t.hitsLeft = 99;
}
void AdvanceRushContact(Pirrel& t) {
    if (t.hitResult == 0) return;
    // The 6th call after contact clears the result and allows the next hit. Part 1 calls this
    // twice a tick, so there it takes 3 ticks and elsewhere 6.
    if (++t.actionCounter() > 5) {
        t.hitResult = 0;
        t.actionCounter() = 0;
    }
}
void UpdateRush(Pirrel& t) {
    if (FirstTick(t)) EnterRush(t);
    AdvanceRushContact(t);
    if (t.part == 1) {
        if (FrameFresh(t)) t.vx = 15.0f;
        if (t.partTicks % 8 == 0) PlayCommonSound(kSoundSwing);
        AdvanceRushContact(t);
        // After 31 ticks the rush becomes a hop at half speed, 7.5, rising for 12 ticks under
        // gravity 0.5.
        if (t.partTicks > 30) {
            t.NextPart();
            t.vy = 6.0f;
            t.vx *= 0.5f;
        }
    } else if (t.part == 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            t.gravity = 0.0f;
            PutOnFloor(t);
            t.SetAction(kFall);
            return;
        }
    }
    StepEndsIn(t, kFall);
}

// 320: the chain's first step.
void EnterChainStep(Pirrel& t) {
    t.momentumFlag = 0;
    ArmOnce(t);
}
void UpdateChainStep(Pirrel& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    // No part is tested, so this holds at the start of frame 0 of whichever part is running.
    if (t.frame == 0 && t.frameTimer == 0) EnterChainStep(t);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// 321 and 322: the chain's second and third hits.
void UpdateChainHit(Pirrel& t, int reason, float brake) {
    // Returns nothing even when it has ended the action, so the callers compare t.action before
    // they touch the fighter again.
    if (!GroundAttackGoesOn(t, reason)) return;
    if (t.frame == 0 && t.frameTimer == 0) EnterStrike(t);
    if (t.frame > 4) BrakeForward(t, brake);
    StepEndsIn(t, kStand);
}
void UpdateSecondChainHit(Pirrel& t) {
    UpdateChainHit(t, kStandingReason, 0.75f);
    // Without this test the flash and the speeds below could land on the action that follows.
    if (t.action != 321) return;
    if (AtFrame(t, 3)) Flash(t, 1.0f);
    if (AtFrame(t, 4)) {
        t.PlayCharacterSound(0);
        // Braking by 0.75 starts at frame 5, and frame 6 stops whatever is left.
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 6)) t.vx = 0.0f;
}
void UpdateThirdChainHit(Pirrel& t) {
    UpdateChainHit(t, kLungingReason, 0.5f);
    if (t.action != 322) return;
    if (AtFrame(t, 3)) {
        t.vx = 15.0f;
        Flash(t, 5.0f);
    }
    if (AtFrame(t, 5)) {
        t.PlayCharacterSound(1);
        // Takes the 15 of frame 3 down to 5, which braking by 0.5 uses up in 10 ticks.
        t.vx = 5.0f;
        t.momentumFlag = 0;
    }
}

// Each row gives the first and last action it serves, then the entry and the update. An action
// number tested inside an update, as in 321 and 322, has to match its row.
constexpr Pirrel::Entry kNormalsAEntries[] = {
    {300, 300, EnterStrike, UpdateCloseStrike},
    {301, 301, EnterStrike, UpdateFarStrike},
    {302, 302, EnterVanishingStep, UpdateVanishingStep},
    {303, 303, EnterStrike, UpdateLowStrike},
    {304, 304, EnterLunge, UpdateLunge},
    {305, 305, EnterDashStrike, UpdateDashStrike},
    {306, 306, EnterAirStrike, UpdateAirStrike},
    {307, 307, EnterAirForwardStrike, UpdateAirForwardStrike},
    {308, 308, EnterVanishingDrop, UpdateVanishingDrop},
    {309, 309, EnterRisingStrike, UpdateRisingStrike},
    {310, 310, EnterRush, UpdateRush},
    {320, 320, EnterChainStep, UpdateChainStep},
    {321, 321, EnterStrike, UpdateSecondChainHit},
    {322, 322, EnterStrike, UpdateThirdChainHit},
    {330, 330, EnterStrike, UpdateCloseStrike},
};

}  // namespace

namespace pirrel {

// The span points at the constant table, which lasts as long as the program, so it can be kept.
std::span<const Pirrel::Entry> NormalStrikeActions() {
    return kNormalsAEntries;
}

}  // namespace pirrel
