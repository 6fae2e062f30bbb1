// The skills of slot 0 (236): the hopping claw 500/501 (501 hops twice), the three-step rush
// 505/506 that 236B or 236C carries on, and the shuttle dash 510/511 that turns and strikes.
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;
using fighter_kit::BrakeForward;
using fighter_kit::Effect;
using fighter_kit::PutOnFloor;

constexpr int kOwnSoundHop = 10;
constexpr std::int16_t kClawWhiffFrame = 3;

// 500 and 501 -------------------------------------------------------------------------------
struct Claw {
    // The forward speed of the hop that starts part 1.
    float firstHop;
    std::int16_t lastPart;   // the final recovery part
    std::int16_t secondHop;  // the part of the second hop (-1: none)
};
// The single claw hops in part 1 and recovers in part 2, which is also its last part. The double
// one recovers briefly in part 2, hops again in part 4 and ends in part 5.
constexpr Claw kClaw = {30.0f, 2, -1};
constexpr Claw kDoubleClaw = {17.5f, 5, 4};

void EnterClaw(Dovrak& t) {
    // This counter remembers whether the claw has touched anything during the whole action.
    // ShortenWhiff reads it, so it has to start at zero.
    t.actionCounter() = 0;
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.hitsLeft = 1;
    t.skillSlot = fighter_kit::SkillCardIndex(t.action);
}

// Gravity is 2 a frame, so the first hop's upward speed of 12 is used up after 6 updates and the
// second hop's 15 during the eighth.
void HopOff(Dovrak& t, float vx, float vy) {
    PuffRing(t);
    t.vx = vx;
    t.vy = vy;
    t.gravity = 2.0f;
    t.PlayCharacterSound(kOwnSoundHop);
}

bool Recovering(const Dovrak& t, const Claw& c) {
    return t.part == 2 || t.part == c.lastPart;
}
// For the single claw secondHop is -1, which matches no real part, so just part 1 counts as
// hopping.
bool Hopping(const Dovrak& t, const Claw& c) {
    return t.part == 1 || t.part == c.secondHop;
}

// Without contact the pause at frame 3 of the last recovery shortens with card 100's level.
void ShortenWhiff(Dovrak& t, const Claw& c) {
    if (t.part != c.lastPart || t.frame != kClawWhiffFrame || t.actionCounter() != 0) return;
    const int level = CardLevel(t, kCardClaw);
    // The pause is cut once the frame timer reaches 15 at levels 1 and 2, 10 at level 3 and 5 at
    // level 4. Level 0 sits through all of it.
    if ((level >= 1 && t.frameTimer > 14) || (level >= 3 && t.frameTimer > 9) ||
        (level == 4 && t.frameTimer >= 5)) {
        t.NextFrame();
    }
}

void UpdateClaw(Dovrak& t, const Claw& c) {
    const bool grounded = (t.part == 0 && t.frame < 4) || Recovering(t, c);
    if (!SkillGoesOn(t, grounded)) return;
    // The contact is stored separately because hitResult is cleared for the second hop. A first
    // claw that connected therefore still counts in the last recovery.
    if (t.hitResult != 0) t.actionCounter() = 1;
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        PutOnFloor(t);
        t.vy = 0.0f;
        t.gravity = 0.0f;
        // A landing from part 2 or later goes to the final recovery. A landing from the first hop
        // goes to part 2, and there the double claw keeps its hop speed to run into the second
        // hop, while the single claw is set to 20.
        if (t.part >= 2) {
            t.vx = 20.0f;
            t.GotoPart(c.lastPart);
        } else {
            if (c.secondHop < 0) t.vx = 20.0f;
            t.GotoPart(2);
        }
    }
    // A guarded or unstaggered hit ends the hop early. The fighter is put on the floor and the
    // next part is the matching recovery, 1 to 2 or 4 to 5.
    if (Hopping(t, c) && (t.hitResult == kHitGuarded || t.hitResult == kHitNoStagger)) {
        t.vx = 20.0f;
        t.NextPart();
        t.vy = 0.0f;
        t.gravity = 0.0f;
        PutOnFloor(t);
    }
    if (Recovering(t, c)) BrakeForward(t, 2.0f);
    ShortenWhiff(t, c);
    // The part is noted after the landing and guard branches have made their own changes. A
    // difference after the step therefore means the animation itself ran from a hop into a
    // recovery without touching the floor, and the fighter must fall instead.
    const std::int16_t before = t.part;
    if (StepEnds(t, kStand)) return;
    if (t.part != before && t.frame == 0 && t.partTicks == 0 &&
        (t.part == 2 || t.part == c.lastPart)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) {
        HopOff(t, c.firstHop, 12.0f);
        // The skill is paid for when the first hop starts, not on entering the action, and the
        // second hop costs nothing more.
        PaySkill(t);
    }
    if (c.secondHop >= 0 && PartStarted(t, c.secondHop)) {
        // Clearing the result and giving back one hit lets the second hop strike again after the
        // first has connected.
        t.hitResult = 0;
        t.hitsLeft = 1;
        HopOff(t, 27.5f, 15.0f);
    }
}
void UpdateSingleClaw(Dovrak& t) {
    UpdateClaw(t, kClaw);
}
void UpdateDoubleClaw(Dovrak& t) {
    UpdateClaw(t, kDoubleClaw);
}

// 505 and 506 -------------------------------------------------------------------------------
constexpr std::int16_t kRush = 505;
constexpr std::int32_t kRushGauge = 30;
constexpr int kSoundRushStrike = 21;
constexpr int kSoundRushHeavy = 22;
constexpr std::int32_t kEffectLunge = 127;
constexpr std::int16_t kFollowUpFrom = 6;  // the follow-up reads commands after this frame

void EnterRush(Dovrak& t) {
    t.skillSlot = fighter_kit::SkillCardIndex(t.action);
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.hitsLeft = 1;
    // The flag starts set and is read at frame 6 of part 2, where it separates the charged strike
    // from the quick one.
    t.holdFlag() = 1;
}

// A negative effectPart leaves out the rush object. The first lunge uses this because its strike,
// one frame later, spawns part 0 itself.
void Lunge(Dovrak& t, float vx, float effectPart) {
    t.vx = vx;
    Effect(t, kEffectLunge, t.x, t.y, t.facing, kLayerBack);
    if (effectPart >= 0.0f)
        fighter_kit::Spawn(t, kObjectRushEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, effectPart});
}
void Strike(Dovrak& t, int sound, float vx) {
    t.PlayCharacterSound(sound);
    t.vx = vx;
}

// The next step of the rush by 236B or 236C late in parts 0 and 1; true when it went on.
bool FollowUp(Dovrak& t) {
    if (t.frame <= kFollowUpFrom || t.part > 1) return false;
    const bool b = (t.commandFlags & fighter_kit::kCommand236B) != 0;
    const bool c = (t.commandFlags & fighter_kit::kCommand236C) != 0;
    if (!b && !c) return false;
    // From part 0 either command leads to part 1 of action 505, even when the rush began as 506.
    // From part 1, B picks part 2 and C picks part 3, with B winning if both are set.
    if (t.part == 0) {
        // Part 1 reads the same two commands, so the history is flushed here to make the third
        // step need a fresh input.
        t.FlushInputHistory();
        t.actionCounter() = 1;
        t.SetActionAtPart(kRush, 1);
        return true;
    }
    t.actionCounter() = b ? 2 : 3;
    t.SetActionAtPart(kRush, b ? 2 : 3);
    return true;
}

void UpdateRush(Dovrak& t) {
    if (!SkillGoesOn(t, true)) return;
    const bool single = t.action != kRush;
    // Part 3 gets its push at frame 7 and brakes from frame 9, so for two animation frames it
    // slides at full speed. The other parts brake gently all the time.
    if (t.part != 3) {
        BrakeForward(t, 0.4f);
    } else if (t.frame >= 9) {
        BrakeForward(t, 0.7f);
    }
    if (!single) ReleaseClearsHold(t, kDovrakButtonB);
    // The follow-up is tried before the animation is stepped, so it wins over the end of the
    // current part. Returning keeps the old step's frame events from firing in the new part.
    if (FollowUp(t)) return;
    if (StepEnds(t, kStand, single ? -1 : kStand)) return;
    if (FrameStarted(t, 0, 4)) Lunge(t, single ? 30.0f : 10.0f, -1.0f);
    if (FrameStarted(t, 0, 5)) {
        Strike(t, kSoundRushStrike, single ? 5.0f : 4.0f);
        // The cost is taken once, at the first strike. The later strikes just add gauge.
        PaySkill(t, kRushGauge);
        fighter_kit::Spawn(t, kObjectRushEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (single) return;
    if (FrameStarted(t, 1, 5)) Lunge(t, 30.0f, 1.0f);
    if (FrameStarted(t, 1, 6)) {
        Strike(t, kSoundRushStrike, 5.0f);
        t.GainCardGauge(kRushGauge);
    }
    if (FrameStarted(t, 2, 6)) {
        // If B is still held, the fighter goes to part 4 and shows the charge effect, and the
        // lunge comes at frame 1 there. Otherwise it lunges right away with the same speed and
        // effect part.
        if (t.holdFlag()) {
            t.GotoPart(4);
            const WorldPoint hand = FramePointPosition(t, kEffectPoint);
            Effect(t, kEffectCharge, hand.x, hand.y);
        } else {
            Lunge(t, 20.0f, 2.0f);
        }
    }
    if (FrameStarted(t, 2, 8)) {
        Strike(t, kSoundRushHeavy, 5.0f);
        t.GainCardGauge(kRushGauge);
    }
    if (FrameStarted(t, 3, 7)) t.vx = 20.0f;
    if (FrameStarted(t, 3, 9)) {
        t.PlayCharacterSound(kSoundRushHeavy);
        t.GainCardGauge(kRushGauge);
    }
    if (FrameStarted(t, 4, 1)) Lunge(t, 20.0f, 2.0f);
    if (FrameStarted(t, 4, 3)) {
        Strike(t, kSoundRushHeavy, 5.0f);
        t.GainCardGauge(kRushGauge);
    }
}

// 510 and 511 -------------------------------------------------------------------------------
constexpr std::int16_t kShuttleForward = 510;
constexpr int kSoundTurn = 24;

void EnterShuttle(Dovrak& t) {
    t.skillSlot = fighter_kit::SkillCardIndex(t.action);
    t.StopMotion();
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.momentumFlag = 0;
    const int level = CardLevel(t, kCardShuttle);
    // Card level picks one of three dash parts: 0 for levels 0 and 1, 3 for levels 2 and 3, and 4
    // for level 4. UpdateShuttle treats all three as the same dash and brings them together in
    // part 1.
    if (level == 4) {
        t.GotoPart(4);
    } else if (level >= 2) {
        t.GotoPart(3);
    }
}

// After a dash: 510 turns around; both strike back at 25.
void Turn(Dovrak& t) {
    if (t.action == kShuttleForward) t.facing = static_cast<std::int8_t>(-t.facing);
    t.PlayCharacterSound(kSoundTurn);
    t.vx = 25.0f;
    PuffRing(t);
}

void UpdateShuttle(Dovrak& t) {
    if (!SkillGoesOn(t, true)) return;
    const bool forward = t.action == kShuttleForward;
    const bool dashing = t.part == 0 || t.part == 3 || t.part == 4;
    if (dashing && t.frame >= 4) {
        // The clamp at zero stops the braking from reversing the dash, whichever sign its speed
        // has.
        t.vx = forward ? std::max(0.0f, t.vx - 1.0f) : std::min(0.0f, t.vx + 1.0f);
    }
    if (t.part == 1) {
        if (t.frame >= 3) BrakeForward(t, 1.0f);
        // A hit in part 1 goes straight to part 2 with a fresh hit and a new push. If part 1 ends
        // without contact, the skill is over.
        if (t.hitResult != 0) {
            t.NextPart();
            t.hitResult = 0;
            t.hitsLeft = 1;
            t.vx = 15.0f;
        }
    } else if (t.part == 2 && t.frame >= 2) {
        BrakeForward(t, 1.0f);
    }
    const std::int16_t before = t.part;
    // Part 4 is the last part, so when it runs out the step reports the end of the action. For
    // this skill that means the dash is done, and the strike in part 1 follows.
    if (t.StepAnimation()) {
        Turn(t);
        t.GotoPart(1);
        return;
    }
    // Here the animation moved on by itself. Going from 0 to 1 turns and strikes, 1 to 2 is a miss
    // and 2 to 3 is the end of the second strike, so both stand. Going from 3 to 4 turns and jumps
    // back to part 1.
    if (t.part != before && t.frame == 0 && t.partTicks == 0) {
        if (t.part == 2 || t.part == 3) {
            t.SetAction(kStand);
            return;
        }
        Turn(t);
        if (t.part == 4) t.GotoPart(1);
        return;
    }
    if (dashing && AtFrame(t, 2)) {
        PaySkill(t);
        t.PlayCharacterSound(kOwnSoundHop);
        PuffRing(t);
        t.vx = forward ? 40.0f : -30.0f;
    }
    // The dash starts at 40 or -30 at frame 2 and is halved to 20 or -15 at frame 4. After that it
    // loses 1 a frame through the clamp above.
    if (dashing && AtFrame(t, 4)) t.vx *= 0.5f;
    if (FrameStarted(t, 2, 3)) {
        t.PlayCharacterSound(kSoundRushStrike);
        PuffRing(t);
    }
}

// Both ids of a row share the enter and update functions, which tell the variants apart by the
// current action. The claws have a row each because their update functions pass different data.
constexpr Dovrak::Entry kSkillsSlot0Entries[] = {
    {500, 500, EnterClaw, UpdateSingleClaw},
    {501, 501, EnterClaw, UpdateDoubleClaw},
    {505, 506, EnterRush, UpdateRush},
    {510, 511, EnterShuttle, UpdateShuttle},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> SkillSlot0Actions() {
    return kSkillsSlot0Entries;
}

}  // namespace dovrak
