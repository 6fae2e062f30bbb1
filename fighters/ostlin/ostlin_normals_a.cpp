// The A attacks 300-330: strikes on the ground (a four-hit chain after contact, a held
// forward A) and in the air (a diving multi-hit and a rising kick), some with a mist 848 or a
// glint 990 at the hand.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace {

using namespace ostlin;
using namespace fighter_kit;

constexpr int kVoiceLunge = 52;
constexpr int kVoiceReach = 51;
constexpr int kVoiceDive = 50;
constexpr std::int32_t kEffectCharge = 62;

// A cleared hitResult lets the attack connect anew. The multi-hit attacks set hitsLeft above 1
// here and clear hitResult again in their updates.
void Arm(Ostlin& t, std::int16_t hits) {
    t.hitResult = 0;
    t.hitsLeft = hits;
}
// A fighter who enters with momentumFlag set slides into the attack; otherwise the attack starts
// from a standstill.
void KeepMomentum(Ostlin& t) {
    if (!t.momentumFlag) t.StopMotion();
}
// An object at the current frame's hand with start sequence `sequence`.
void AtHand(Ostlin& t, std::int16_t id, float sequence) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    const float params[3] = {0.0f, 0.0f, sequence};
    t.CreateObject(id, hand.x, hand.y, t.facing, kLayerFront, params, 3);
}
// The start of every grounded attack; false when the fighter left the floor or the
// attack was interrupted.
bool OnGround(Ostlin& t, std::int32_t reason) {
    // On false the caller must return at once, since the action may no longer be the attack.
    if (t.FollowFloor()) return false;
    return !t.InterruptGroundAction(reason);
}
// vx falls by `step` and stops at 0.
void SlowDown(Ostlin& t, float step) {
    // Backward speed, below 0, is left alone.
    if (t.vx > 0.0f) t.vx = std::max(0.0f, t.vx - step);
}
// Steps; true (after starting `next`) when the action ended.
bool StepEnds(Ostlin& t, std::int16_t next) {
    // After true the caller must return, or its frame tests would read the action just started.
    if (!t.StepAnimation()) return false;
    t.SetAction(next);
    return true;
}
// Air attacks: gravity, and the landing into 10; true when it landed.
bool AirLanded(Ostlin& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    Land(t);
    return true;
}

// Set-ups -------------------------------------------------------------------------------
void EnterOneHit(Ostlin& t) {
    KeepMomentum(t);
    Arm(t, 1);
}
void EnterThreeHits(Ostlin& t) {
    KeepMomentum(t);
    Arm(t, 3);
}
// The order matters: EnterOneHit reads momentumFlag to decide whether the speed survives, so the
// flag is cleared only afterwards. The hold starts as set, and letting go of A clears it later.
void EnterForward(Ostlin& t) {
    EnterOneHit(t);
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}
void EnterDownForward(Ostlin& t) {
    t.momentumFlag = 0;
    Arm(t, 1);
    t.StopMotion();
    t.holdFlag() = 1;
}
// Sets its own speed, whatever the dash had, and keeps 12.5 until UpdateDashA brakes it.
void EnterDashA(Ostlin& t) {
    t.vx = 12.5f;
    t.vy = 0.0f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t, 1);
}
// Unlike the other grounded set-ups it leaves vx untouched, so the speed of the hit before carries
// over until the brake starts at frame 2.
void EnterChainFirst(Ostlin& t) {
    t.momentumFlag = 0;
    Arm(t, 1);
}
void EnterAirA(Ostlin& t) {
    t.actionCounter() = 0;
    Arm(t, 1);
}
// With gravity at 0 and a fifth of its speed left, the fighter almost hangs in the air until frame
// 13 gives gravity back.
void EnterAirForward(Ostlin& t) {
    Arm(t, 1);
    t.holdFlag() = 1;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void EnterAirDown(Ostlin& t) {
    t.vx *= 0.5f;
    t.vy *= 0.2f;
    Arm(t, 4);
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    t.gravity = 0.2f;
}
void EnterAirUp(Ostlin& t) {
    Arm(t, 1);
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.holdFlag() = 1;
    t.gravity = 0.2f;
}

// Ground programs -----------------------------------------------------------------------
// 300 close A and 330 back A.
void UpdateNear(Ostlin& t) {
    if (!OnGround(t, 0)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// 301 far A and 321 the chain's second hit: a reaching strike that hits three times.
void UpdateReach(Ostlin& t, float lunge, bool brakesMomentum) {
    // The first hit uses the set-up's clear hitResult; frames 6 and 7 clear it again, which makes
    // the three hits armed by EnterThreeHits. Change those frames and that count together.
    if (brakesMomentum) BrakeMomentum(t, 0.5f);
    // The brake starts only past frame 3, where the lunge is set. At 0.5 a tick a lunge of 5 needs
    // 10 ticks to stop and one of 7.5 needs 15.
    if (t.frame > 3) {
        SlowDown(t, 0.5f);
        if (t.vx == 0.0f) t.momentumFlag = 0;
    }
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) {
        t.vx = lunge;
        t.PlayCharacterSound(kVoiceReach);
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 5)) AtHand(t, kObjectMist, 4.0f);
    if (AtFrame(t, 6) || AtFrame(t, 7)) t.hitResult = 0;
}
void UpdateFar(Ostlin& t) {
    if (!OnGround(t, 0)) return;
    UpdateReach(t, 5.0f, true);
}
void UpdateChainSecond(Ostlin& t) {
    if (!OnGround(t, 0)) return;
    UpdateReach(t, 7.5f, false);
}

void UpdateChainFirst(Ostlin& t) {
    if (!OnGround(t, 0)) return;
    if (t.frame > 1) SlowDown(t, 2.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

// The lunge of 15 holds through frame 5, then loses 3 a tick and is gone in five ticks.
void UpdateChainThird(Ostlin& t) {
    if (!OnGround(t, 1)) return;
    if (t.frame > 5) SlowDown(t, 3.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 4)) {
        t.vx = 15.0f;
        t.PlayCharacterSound(kVoiceLunge);
        AtHand(t, kObjectGlint, 0.0f);
    }
}

void UpdateCrouching(Ostlin& t) {
    if (!OnGround(t, 0)) return;
    if (t.momentumFlag) {
        // Brakes only carried momentum, and the clamp also turns a backward speed into 0, which
        // SlowDown would not.
        t.vx = std::max(0.0f, t.vx - 0.6f);
        if (t.vx == 0.0f) t.momentumFlag = 0;
    }
    if (StepEnds(t, kCrouch)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundSwing);
}

void UpdateDownForward(Ostlin& t) {
    if (!OnGround(t, 1)) return;
    if (t.frame > 8) SlowDown(t, 1.0f);
    if (StepEnds(t, kCrouch)) return;
    if (FrameStarted(t, 0, 3)) AtHand(t, kObjectMist, 7.0f);
    if (FrameStarted(t, 0, 5)) {
        t.vx = 13.0f;
        PlayCommonSound(kSoundStrike);
    }
}

void UpdateDashA(Ostlin& t) {
    if (!OnGround(t, 1)) return;
    // From frame 4 the set-up's 12.5 loses 1 a tick and reaches 0 on the 13th.
    if (t.frame > 3) SlowDown(t, 1.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 4)) PlayCommonSound(kSoundHeavySwing);
}

// 302: held on frame 4 it moves to the stronger part 1; else it lunges on frame 6.
void UpdateForward(Ostlin& t) {
    if (!OnGround(t, 1)) return;
    SlowDown(t, 0.75f);
    // Runs before the test on frame 4, so a release at any time up to then leaves the weaker
    // strike.
    ReleaseClearsHold(t, kButtonA);
    // Entering part 1 through the animation means the unheld strike has played out, so the action
    // ends. The held version enters it through NextPart further down, after this test, and so is
    // not cut off.
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        Effect(t, kEffectCharge, t.x, t.y + 205.0f);
        t.NextPart();
        return;
    }
    // Part 0 and part 1 lunge on different frames, so at most one of these is true: 12.5 on frame
    // 6 unheld, 15 on frame 7 held.
    const bool lunge = FrameStarted(t, 0, 6);
    const bool heldLunge = FrameStarted(t, 1, 7);
    if (lunge || heldLunge) {
        t.vx = lunge ? 12.5f : 15.0f;
        t.PlayCharacterSound(kVoiceLunge);
        AtHand(t, kObjectGlint, 0.0f);
    }
}

// Air programs ------------------------------------------------------------------------
void UpdateAirA(Ostlin& t) {
    if (AirLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateAirForward(Ostlin& t) {
    if (AirLanded(t)) return;
    // The animation running into part 1 counts as the end here too, as in UpdateForward.
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (AtFrame(t, 6)) {
        t.PlayCharacterSound(kVoiceLunge);
        AtHand(t, kObjectGlint, 0.0f);
    }
    if (AtFrame(t, 13)) t.gravity = 0.5f;
}

// 308: the dive hits again every third frame while it connects, trailing mist.
void UpdateAirDown(Ostlin& t) {
    if (AirLanded(t)) return;
    ReleaseClearsHold(t, kButtonA);
    if (StepEnds(t, kFall)) return;
    if (t.part == 1) {
        if (FrameStarted(t, 1, 0)) {
            t.PlayCharacterSound(kVoiceDive);
            // Together with the set-up's halving this leaves a tenth of the entry speed: 10
            // becomes 5, then 1.
            t.vx *= 0.2f;
            t.vy *= 0.2f;
            t.gravity = 0.1f;
        }
        // The counter moves only while hitResult is set, because the test stops before the
        // increment otherwise. It goes 1, 2, 3 and on the third tick clears hitResult for the next
        // hit; with no hits left, hitResult stays set and the dive cannot connect again.
        if (t.hitResult != 0 && ++t.actionCounter() > 2 && t.hitsLeft > 0) {
            t.actionCounter() = 0;
            t.hitResult = 0;
        }
        if (t.partTicks % 2 == 0) {
            // Two statements fix the order of the draws; as arguments of one call their order
            // would be unspecified and the random sequence could differ.
            const auto a = static_cast<float>(RandomInt(100));
            const auto b = static_cast<float>(RandomInt(100));
            const float params[3] = {0.0f, 0.0f, 6.0f};
            t.CreateObject(kObjectMist, t.x + t.facing * (90.0f - b), t.y + 20.0f + a, t.facing,
                           kLayerFront, params, 3);
        }
    }
    if (FrameStarted(t, 2, 0)) t.gravity = 0.5f;
}

// Rises in two stages: part 1 launches at 18.5 with almost no gravity, and part 2 cuts the rise to
// a quarter and restores gravity, so the climb ends quickly.
void UpdateAirUp(Ostlin& t) {
    if (AirLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (FrameStarted(t, 1, 0)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 7.0f;
        t.vy = 18.5f;
        t.gravity = 0.1f;
    }
    if (FrameStarted(t, 2, 0)) {
        t.vx *= 0.5f;
        t.vy *= 0.25f;
        t.gravity = 0.5f;
    }
}

// Each row gives the first and last id, the set-up and the update. Set-up and update must agree on
// the number of hits: 301 and 321 arm three for UpdateReach, and 308 arms four for its dive.
constexpr Ostlin::Entry kNormalsA[] = {
    {300, 300, EnterOneHit, UpdateNear},
    {301, 301, EnterThreeHits, UpdateFar},
    {302, 302, EnterForward, UpdateForward},
    {303, 303, EnterOneHit, UpdateCrouching},
    {304, 304, EnterDownForward, UpdateDownForward},
    {305, 305, EnterDashA, UpdateDashA},
    {306, 306, EnterAirA, UpdateAirA},
    {307, 307, EnterAirForward, UpdateAirForward},
    {308, 308, EnterAirDown, UpdateAirDown},
    {309, 309, EnterAirUp, UpdateAirUp},
    {320, 320, EnterChainFirst, UpdateChainFirst},
    {321, 321, EnterThreeHits, UpdateChainSecond},
    {322, 322, EnterOneHit, UpdateChainThird},
    {330, 330, EnterOneHit, UpdateNear},
};

}  // namespace

namespace ostlin {

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const Ostlin::Entry> NormalAttackActions() {
    return kNormalsA;
}

}  // namespace ostlin
