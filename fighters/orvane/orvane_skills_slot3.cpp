// The skills of slot 3 (421): the gap step that sinks the fighter into one gap and out of
// another ahead (560, 562), the gap drop from high above (561, 563), the travel under the
// floor that bursts up under the opponent (565, 566), and the warp marks stored (570, 572)
// and warped to (571, 573).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "effects/mask_sprite.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object_steps.h"
#include "fighters/orvane/orvane_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

// Moves the fighter through gaps, with an enter function that resets the working fields and an
// update that runs the action tick by tick. An update first handles the motion of the current
// part, then lets StepSkill or StepAnimation advance or end the action, and only then fires the
// one-time events of the new frame or part. The step and the drop use actionCounter as a latch: 0
// before the fighter is out of the second gap, 1 once out, 2 once the hit is armed. The travel
// turns stageBound and snapToFloor off under the floor and must turn them on again before it ends.
// Warp marks live in the fighter, so one action stores them and a later one uses them up.
constexpr int kOwnSoundIntoGap = 15;
constexpr int kOwnSoundOutOfGap = 16;
constexpr int kOwnSoundUnder = 1;
constexpr int kOwnSoundBurst = 5;
constexpr int kOwnSoundMark = 13;
constexpr std::int16_t kMarkDelay = 60;
constexpr std::int16_t kInvulnerable = 6;
constexpr float kGapHeight = 100.0f;
constexpr float kTravelPivot = 135.0f;
constexpr float kShrink = 0.8f;

void PayGap(Orvane& t) {
    t.ConsumeSpirit(200, kSkillSpiritDelay);
    t.GainCardGauge(50);
}
void SinkGap(Orvane& t, float x, float y, float part) {
    Spawn(t, kObjectSinkGap, x, y, kLayerBack, {0.0f, 0.0f, part});
}
// Part 0 from frame 5: the figure shrinks into the gap.
void ShrinkIntoGap(Orvane& t) {
    // The shrink compounds each tick: after 5 ticks the width is 0.8^5, about a third. The pivot
    // sits at the height where SinkGap puts the first gap, so the figure closes in on the gap and
    // not on its feet.
    if (t.part != 0 || t.frame < 5) return;
    t.pivotX = 0.0f;
    t.pivotY = kGapHeight;
    t.scaleX *= kShrink;
}
// Undoes the shrink and gives 6 ticks on both invulnerability timers. Setting the counter to 1
// keeps the callers' part 1 block from running a second time, which matters because they also set
// partTicks back to 0.
void OutOfGap(Orvane& t) {
    t.scaleX = 1.0f;
    t.strikeInvulTimer = kInvulnerable;
    t.projectileInvulTimer = kInvulnerable;
    t.actionCounter() = 1;
    t.PlayCharacterSound(kOwnSoundOutOfGap);
}

// Shared by 560 to 563. hitsLeft stays 0 until the update arms the hit after the exit, and
// actionParam is used by the drop alone, for its direction.
void EnterGapStep(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 0);
    t.actionParam() = 0.0f;
    t.hitsLeft = 0;
    t.actionCounter() = 0;
}

// 560 and 562 -------------------------------------------------------------------------
constexpr float kStepForward = 450.0f;
constexpr float kStepBack = 300.0f;
constexpr float kStepStill = 250.0f;
constexpr float kStepLimitRight = 980.0f;
constexpr float kStepLimitLeft = 200.0f;

// The stick is read at this moment, not when the skill starts. The limit applies on the side the
// fighter faces: at x 700 facing right with forward held, 700 + 450 = 1150 is cut to 980. The
// floor is looked up last, for the new x.
void StepThroughGap(Orvane& t) {
    const float step = Forward(t) ? kStepForward : (Back(t) ? -kStepBack : kStepStill);
    t.x += step * t.facing;
    t.x = t.facing > 0 ? std::min(t.x, kStepLimitRight) : std::max(t.x, kStepLimitLeft);
    PutOnFloor(t);
}
void UpdateGapStep(Orvane& t) {
    KeepSkillIndex(t);
    // partTicks restarts at the exit from the gap, so the 36 ticks of part 1 count from there.
    if (t.part >= 1) {
        if (t.FollowFloor()) return;
        BrakeForward(t, 0.3f);
        if (t.part == 1 && t.partTicks >= 36) t.NextPart();
    }
    ShrinkIntoGap(t);
    if (StepSkill(t)) return;
    if (FrameStarted(t, 0, 2)) {
        t.PlayCharacterSound(kOwnSoundIntoGap);
        SinkGap(t, t.x, t.y + kGapHeight, 0.0f);
    }
    if (FrameStarted(t, 0, 5)) PayGap(t);
    if (FrameStarted(t, 0, 7)) StepThroughGap(t);
    // The second gap opens 70 ahead of the place StepThroughGap chose, and the fighter slides out
    // of it at speed 20 while BrakeForward slows it from the next tick on.
    if (PartStarted(t, 1) && t.actionCounter() == 0) {
        SinkGap(t, t.x + 70.0f * t.facing, t.y + kGapHeight, 1.0f);
        t.partTicks = 0;
        t.vx = 20.0f;
        OutOfGap(t);
    }
    // The hit is armed a few frames after the exit; moving the counter to 2 keeps it from being
    // armed again.
    if (FrameStarted(t, 1, 3) && t.actionCounter() == 1) {
        t.hitsLeft = 1;
        t.actionCounter() = 2;
    }
}

// 561 and 563 -------------------------------------------------------------------------
constexpr float kDropHeight = 600.0f;
constexpr float kDropSpeed = 25.0f;

// Card 103 lowers the limit on the landing frames: 10 at level 1, 8 at levels 2 and 3, 6 from
// level 4. Level 0 gives -1 instead of a tick count.
int DropLandingFrameLimit(const Orvane& t) {
    const int level = CardLevel(t, 103);
    return level >= 4 ? 6 : (level >= 2 ? 8 : (level >= 1 ? 10 : -1));
}
void UpdateGapDrop(Orvane& t) {
    KeepSkillIndex(t);
    // Landing leaves vx untouched, so a diagonal drop slides on here, losing a fifth of its speed
    // each tick until it is cut to exactly 0.
    if (t.part == 2) {
        if (t.FollowFloor()) return;
        t.vx *= 0.8f;
        if (std::abs(t.vx) < 0.01f) t.vx = 0.0f;
        CutFrame(t, t.frame, DropLandingFrameLimit(t));
    }
    ShrinkIntoGap(t);
    // The falling figure spins about its middle. The turn has to be cleared on landing, or part 2
    // would start tilted.
    if (t.part == 1) {
        t.pivotX = 0.0f;
        t.pivotY = kGapHeight;
        t.rotationZ -= 35.0f;
        if (t.IsLanding()) {
            t.rotationZ = 0.0f;
            PutOnFloor(t);
            t.vy = 0.0f;
            t.NextPart();
        }
    }
    if (StepSkill(t)) return;
    if (FrameStarted(t, 0, 2)) {
        t.PlayCharacterSound(kOwnSoundIntoGap);
        SinkGap(t, t.x, t.y + kGapHeight, 0.0f);
    }
    if (FrameStarted(t, 0, 5)) PayGap(t);
    // The direction is fixed here, while the fighter is still hidden, and used when part 1 starts.
    // The height is taken from the floor, not from the fighter's own y.
    if (FrameStarted(t, 0, 7)) {
        t.actionParam() = Forward(t) ? 1.0f : (Back(t) ? -1.0f : 0.0f);
        t.y = FloorUnder(t) + kDropHeight;
    }
    // vx takes no facing factor, unlike the change of x in StepThroughGap. With forward held the
    // speeds are 25 and -25, a 45 degree dive; with the stick neutral the drop is straight down.
    if (PartStarted(t, 1) && t.actionCounter() == 0) {
        SinkGap(t, t.x, t.y, 2.0f);
        t.partTicks = 0;
        t.vx = t.actionParam() * kDropSpeed;
        t.vy = -kDropSpeed;
        OutOfGap(t);
    }
    if (t.part == 1 && t.partTicks == 6 && t.actionCounter() == 1) {
        t.actionCounter() = 2;
        t.hitsLeft = 1;
    }
}

// 565 and 566 -------------------------------------------------------------------------
constexpr float kUnderground = 250.0f;
constexpr float kRiseLimit = -115.0f;
constexpr float kHeadGap = 130.0f;

void TravelGap(Orvane& t, float x, float y, std::int8_t layer, float p1, float part) {
    Spawn(t, kObjectTravelGap, x, y, layer, {0.0f, p1, part});
}
// holdFlag starts at 1 and is cleared by ReleaseClearsHold in the update, which is how 565 learns
// that the button was let go.
void EnterTravel(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 0);
    t.actionParam() = 10.0f;
    t.pivotX = 0.0f;
    t.pivotY = kTravelPivot;
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    t.hitsLeft = 10;
    t.holdFlag() = 1;
}
// The walls and the floor are back once the fighter stands on the floor again.
void LandFromTravel(Orvane& t) {
    // For 565 this is where both flags come back; 566 already has them from the moment it rose
    // above the floor. The draw reset removes the spin built up in the burst.
    t.stageBound = 1;
    t.snapToFloor = 1;
    t.ResetDrawParams();
    PutOnFloor(t);
    t.StopMotion();
    t.GotoPart(3);
}
// The shortest wait under the floor before a released button comes up.
std::int16_t TravelMinimum(const Orvane& t) {
    // Card 107 shortens the wait: 15 ticks up to level 1, 12 at level 2, 8 at level 3, 2 from
    // level 4.
    const int level = CardLevel(t, 107);
    return static_cast<std::int16_t>(level > 3 ? 2 : (level > 2 ? 8 : (level > 1 ? 12 : 15)));
}
// The same card shortens the time 566 stays below its opponent: 20 ticks up to level 1, then 16,
// 12 and 5.
std::int16_t RiseWait(const Orvane& t) {
    const int level = CardLevel(t, 107);
    return static_cast<std::int16_t>(level > 3 ? 5 : (level > 2 ? 12 : (level > 1 ? 16 : 20)));
}

// Part 1 under the floor: 565 walks there with the stick, 566 comes up under the opponent.
void UnderTheFloor(Orvane& t) {
    if (t.mask) t.mask->x = t.x;
    // frameTimer drives the walk. It lasts at most 75 ticks, and a release after the minimum jumps
    // the timer to 75, which also stops the fighter in the same call. UpdateTravel waits for 85
    // before the rise, so there are 10 still ticks as a warning.
    if (t.action == 565 && t.frame == 0) {
        if (t.frameTimer < 75) {
            t.vx = Forward(t) ? 6.0f : (Back(t) ? -6.0f : 0.0f);
            if (t.frameTimer >= TravelMinimum(t) && !t.holdFlag()) t.frameTimer = 75;
        }
        if (t.frameTimer == 75) t.vx = 0.0f;
        return;
    }
    // The rise adds 20 a tick up to the limit: from y -250 the seventh tick would give -110 and is
    // held at -115.
    if (t.action == 565) {
        t.rotationZ += kSpinPerFrame;
        t.y = std::min(t.y + 20.0f, kRiseLimit);
        ReArmAfter(t, 5);
        return;
    }
    if (t.frame == 1 && t.frameTimer >= RiseWait(t)) t.NextPart();
}

void BurstOut(Orvane& t) {
    // The floor mask hides the part of the figure below the floor, so it is kept for the way up
    // and dropped once the fighter starts to fall.
    if (t.vy < 0.0f) t.ReleaseMaskSprite();
    if (t.partTicks % 12 == 0) PlayCommonSound(kSoundStrike);
    t.rotationZ += kSpinPerFrame;
    ReArmAfter(t, 5);
    // 566 keeps its single hit ready until hitResult shows a result; after that only ReArmAfter
    // decides.
    if (t.action == 566 && t.hitResult == 0) t.hitsLeft = 1;
}

void UpdateTravel(Orvane& t) {
    KeepSkillIndex(t);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (t.part == 3 && t.FollowFloor()) return;
    // With stageBound off the stage walls don't hold the fighter, so x is limited here.
    t.x = std::clamp(t.x, 40.0f, 1240.0f);
    if (t.part == 1) UnderTheFloor(t);
    if (t.part == 2) {
        t.vy -= t.gravity;
        // 566 gets walls and floor back as soon as it is above the floor. Any earlier, the snap
        // would pull it up out of the ground.
        if (t.action == 566 && t.y > FloorUnder(t)) {
            t.stageBound = 1;
            t.snapToFloor = 1;
        }
        BurstOut(t);
        if (t.action == 566 && t.vy < 0.0f && t.frame == 0) t.NextFrame();
        if (t.IsLanding()) LandFromTravel(t);
    }
    if (StepSkill(t)) return;
    if (FrameStarted(t, 0, 1)) {
        t.pivotX = 0.0f;
        t.pivotY = kTravelPivot;
        TravelGap(t, t.x, t.y, kLayerBack, 0.0f, 6.0f);
        TravelGap(t, t.x, t.y, kLayerBack, 0.5f, 4.0f);
        TravelGap(t, t.x, t.y, kLayerBack, 0.25f, 4.0f);
        t.PlayCharacterSound(kOwnSoundUnder);
        PayGap(t);
    }
    if (FrameStarted(t, 0, 5)) {
        TravelGap(t, t.x, t.y, kLayerFront, 0.0f, 5.0f);
        t.PlayCharacterSound(kOwnSoundBurst);
    }
    // The mask is placed first, while y is still at floor height. The floor snap must be off
    // before the fighter goes 250 down, or it would be put back on the floor.
    if (PartStarted(t, 1)) {
        PutMask(t, kObjectMaskFloor, t.x, t.y, 2.0f, 2.0f, t.facing);
        t.stageBound = 0;
        t.snapToFloor = 0;
        t.y -= kUnderground;
    }
    if (t.action == 565 && t.part == 1 && t.frame == 0 && t.frameTimer == 85) {
        TravelGap(t, t.x, t.y, kLayerBack, 0.5f, 4.0f);
        TravelGap(t, t.x, t.y, kLayerBack, 0.25f, 4.0f);
        TravelGap(t, t.x, t.y + kHeadGap, kLayerFront, 0.5f, 0.0f);
        t.PlayCharacterSound(kOwnSoundUnder);
        t.NextFrame();
    }
    // The opponent's x is read once, so an opponent who moves during RiseWait is not followed.
    // Without a target the fighter comes up where it went down.
    if (t.action == 566 && FrameStarted(t, 1, 1) && t.target) {
        t.x = t.target->x;
        t.y = FloorUnder(t) - 290.0f;
        TravelGap(t, t.x, FloorUnder(t), kLayerBack, 0.0f, 6.0f);
    }
    // Launch values: 565 stops rising after 25 / 1.25 = 20 ticks, 566 after about 41 (35 / 0.85).
    // hitResult is cleared so that BurstOut doesn't take an older result for this burst's.
    if (PartStarted(t, 2)) {
        if (t.action == 566) TravelGap(t, t.x, t.y + kHeadGap, kLayerFront, 0.5f, 0.0f);
        t.gravity = t.action == 565 ? 1.25f : 0.85f;
        t.vy = t.action == 565 ? 25.0f : 35.0f;
        t.hitsLeft = 1;
        t.hitResult = 0;
    }
}

// 570-573 -----------------------------------------------------------------------------
constexpr float kMarkerHeight = 228.0f;

void EnterWarp(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 0);
    t.hitsLeft = 0;
}
// The mark is stored where the fighter stands, newest last; a full store takes none.
void StoreMark(Orvane& t) {
    // The cost is paid even when the store is full. The marker then gets the unchanged count,
    // otherwise the new one, starting at 1 for the first mark.
    ReleaseSkill(t, kMarkDelay, 25);
    if (t.warpMarkCount < kMaxWarpMarks) {
        t.warpMarkX[t.warpMarkCount] = t.x;
        t.warpMarkY[t.warpMarkCount] = t.y;
        ++t.warpMarkCount;
    }
    Spawn(t, kObjectWarpMarker, t.x, t.y + kMarkerHeight, kLayerBack,
          {0.0f, 0.0f, 0.0f, static_cast<float>(t.warpMarkCount)});
    t.PlayCharacterSound(kOwnSoundMark);
}
void UpdateMark(Orvane& t) {
    KeepSkillIndex(t);
    // 570 and 572 share this update; the id alone picks the floor or the air check. In the air,
    // gravity is set at frame 12, after the mark is stored.
    const bool air = t.action == 572;
    if (air ? !AirSkillGoesOn(t, 1) : t.FollowFloor()) return;
    if (StepSkill(t) || PlayedOutOfPart(t, 1)) return;
    if (AtFrame(t, 7)) StoreMark(t);
    if (air && AtFrame(t, 12)) t.gravity = 0.5f;
}
// To the newest mark, which is used up; with none left (a knock-out dropped them) the
// fighter stays where it is.
void WarpToMark(Orvane& t) {
    // The count is one past the newest mark, so it is lowered before reading: with 2 marks stored,
    // index 1 is used and 1 mark remains.
    if (t.warpMarkCount > 0) {
        --t.warpMarkCount;
        t.x = t.warpMarkX[t.warpMarkCount];
        t.y = t.warpMarkY[t.warpMarkCount];
    }
    t.PlayCharacterSound(kOwnSoundOutOfGap);
}
void UpdateWarp(Orvane& t) {
    KeepSkillIndex(t);
    // A mark keeps its height, so a warp begun on the floor can end in the air and the other way
    // round. The next action therefore depends on where the fighter is now, not on the action id.
    if (t.StepAnimation()) {
        if (t.IsOnGround()) {
            t.SetAction(kStand);
        } else {
            t.FaceOpponent();
            t.SetAction(kFall);
            t.gravity = 0.5f;
        }
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        PayGap(t);
        t.PlayCharacterSound(kOwnSoundIntoGap);
        Spawn(t, kObjectWarpMarker, t.x, t.y, kLayerBack, {0.0f, 0.0f, 3.0f});
    }
    if (PartStarted(t, 1)) WarpToMark(t);
}

// The ids that share an update are told apart inside it by t.action, as with 565 and 566, or
// behave alike, as with 560 and 562.
constexpr Orvane::Entry kSkillsSlot3Entries[] = {
    {560, 560, EnterGapStep, UpdateGapStep}, {561, 561, EnterGapStep, UpdateGapDrop},
    {562, 562, EnterGapStep, UpdateGapStep}, {563, 563, EnterGapStep, UpdateGapDrop},
    {565, 566, EnterTravel, UpdateTravel},   {570, 570, EnterWarp, UpdateMark},
    {571, 571, EnterWarp, UpdateWarp},       {572, 572, EnterWarp, UpdateMark},
    {573, 573, EnterWarp, UpdateWarp},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> SkillSlot3Actions() {
    return kSkillsSlot3Entries;
}

}  // namespace orvane
