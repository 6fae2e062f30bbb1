// The skills of slot 2 built so far: the charged bomb throw 540 and 541 and its air form 542
// and 543 (with the aura behind the fighter), the longer the button is held, the farther the
// bomb 820 flies; the thrown charge 545-548 that raises pillars where it lands; and the
// thrown flask 550-553.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {
namespace skills_slot2_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int8_t kThrowIndex = 2;
constexpr int kThrowCharge = 1;
constexpr int kAirThrowLanding = 3;
constexpr std::int32_t kLongestCharge = 60;
constexpr std::int8_t kLayerBehindFighter = -1;

// actionParam holds the charge and starts from 0. The hold flag starts at 1, so the button counts
// as held until a release is seen.
void ClearThrow(Qolbey& t) {
    t.actionParam() = 0.0f;
    t.actionTimer() = t.actionFrames() = t.actionFlag() = 0;
    t.holdFlag() = 1;
}
void EnterThrow(Qolbey& t) {
    EnterSkillFrame(t, kThrowIndex, SkillMotion::kStop);
    ClearThrow(t);
}
void EnterAirThrow(Qolbey& t) {
    EnterSkillFrame(t, kThrowIndex, SkillMotion::kTenth);
    // Almost no gravity, so the fighter hovers while charging; UpdateAirThrow brings the weight
    // back after the throw.
    t.gravity = 0.025f;
    ClearThrow(t);
    // The aura stands behind the fighter.
    Spawn(t, kObjectSkillBomb, t.x, t.y, kLayerBehindFighter, {0.0f, 0.0f, 11.0f});
}

// The charge: held, each frame adds 1 (B) or 2 (C) up to part 1's 60th frame.
void Charge(Qolbey& t) {
    ReleaseClearsHold(t, SkillButton(t.action));
}
void ChargeStep(Qolbey& t) {
    if (t.part != kThrowCharge) return;
    // Releasing the button or reaching 60 ticks goes on to part 2, whose frame 1 throws the bomb.
    if (!t.holdFlag() || t.partTicks >= kLongestCharge) {
        t.NextPart();
        return;
    }
    t.actionParam() += SkillButton(t.action) == kSkillButtonC ? 2.0f : 1.0f;
}
void Throw(Qolbey& t) {
    GainSkillCardGauge(t);
    SpendSkillSpirit(t);
    t.hitResult = kHitStaggered;
    // The charge travels as the second parameter. Holding B for 30 frames stores 30 and sends
    // 0.75, and the bomb turns that into 7.5 across and 10.5 up.
    SpawnAt(t, kObjectSkillBomb, 70.0f, 165.0f, {4.0f, t.actionParam() / 40.0f, 0.0f});
    t.PlayCharacterSound(kVoiceThrow);
}

// The release is read first, then the animation steps, and the throw or the charge acts on the
// frame that results.
void UpdateThrow(Qolbey& t) {
    BeginSkillUpdate(t, true, kThrowIndex);
    Charge(t);
    if (StepSkill(t)) return;
    if (FrameStarted(t, 2, 1)) Throw(t);
    ChargeStep(t);
}

void UpdateAirThrow(Qolbey& t) {
    if (t.part != kAirThrowLanding) {
        t.vy -= t.gravity;
        // Landing jumps straight to part 3. Before frame 1 of part 2 this loses the throw, and its
        // cost is not spent either.
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(kAirThrowLanding);
            return;
        }
    } else {
        t.FollowFloor();
    }
    t.skillSlot = kThrowIndex;
    Charge(t);
    if (StepSkill(t)) return;
    if (FallAfterAirSkill(t, kAirThrowLanding)) return;
    if (FrameStarted(t, 2, 1)) Throw(t);
    // With the bomb gone the hover ends, twenty times the gravity takes over, and the aura lets go
    // on this same frame.
    if (FrameStarted(t, 2, 4)) t.gravity = 0.5f;
    ChargeStep(t);
}

// 545-548 ---------------------------------------------------------------------------
constexpr std::int8_t kChargeIndex = 6;
constexpr int kAirChargeLanding = 1;

void EnterCharge(Qolbey& t) {
    EnterSkillFrame(t, kChargeIndex, SkillMotion::kStop);
    t.actionCounter() = t.actionTimer() = t.actionFrames() = t.actionFlag() = 0;
    t.holdFlag() = 0;
}
void EnterAirCharge(Qolbey& t) {
    // Saved first, because EnterCharge enters the skill with kStop.
    const float vx = t.vx;
    const float vy = t.vy;
    const float gravity = t.gravity;
    EnterCharge(t);
    t.vx = vx;  // the air form keeps its motion
    t.vy = vy;
    t.gravity = gravity;
}

bool StrongForm(const Qolbey& t) {
    return SkillButton(t.action) == kSkillButtonC;
}

void UpdateCharge(Qolbey& t) {
    BeginSkillUpdate(t, true, kChargeIndex);
    if (StepSkill(t)) return;
    // The throw happens once, at frame 2 of part 2; the cost and the sound wait for it.
    if (!FrameStarted(t, 2, 2)) return;
    GainSkillCardGauge(t);
    SpendSkillSpirit(t);
    t.hitResult = kHitStaggered;
    // The C form has 10 more in the second parameter, 16 against 6; the air form keeps the same
    // difference with 13 against 3.
    SpawnAt(t, kObjectPillarCharge, 96.0f, 114.0f, {0.0f, StrongForm(t) ? 16.0f : 6.0f, 4.5f});
    t.PlayCharacterSound(kVoiceThrow);
}

// The air form throws from part 0 and lands in part 1. Touching the floor before frame 6 goes to
// the landing with no throw and no cost.
void UpdateAirCharge(Qolbey& t) {
    if (t.part == kAirChargeLanding) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            t.GotoPart(kAirChargeLanding);
            PutOnFloor(t);
            return;
        }
    }
    t.skillSlot = kChargeIndex;
    if (StepSkill(t)) return;
    if (FallAfterAirSkill(t, kAirChargeLanding)) return;
    if (!FrameStarted(t, 0, 6)) return;
    t.PlayCharacterSound(kVoiceThrow);
    // The motion kept on entry lasts until the throw, which replaces it with a small hop backward.
    t.vx = -4.0f;
    t.vy = 8.0f;
    t.gravity = 0.5f;
    t.hitResult = kHitStaggered;
    SpawnAt(t, kObjectPillarCharge, 30.0f, 62.0f, {0.0f, StrongForm(t) ? 13.0f : 3.0f, -20.0f});
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

// 550-553 ---------------------------------------------------------------------------
constexpr std::int8_t kFlaskIndex = 10;
constexpr int kAirFlaskLanding = 1;

void EnterFlaskThrow(Qolbey& t) {
    EnterSkillFrame(t, kFlaskIndex, SkillMotion::kStop);
    t.holdFlag() = 0;
}
void EnterAirFlaskThrow(Qolbey& t) {
    const float vx = t.vx;
    const float vy = t.vy;
    const float gravity = t.gravity;
    // This shares the charge's entry, which runs under kChargeIndex, so the flask's own index has
    // to be written afterwards.
    EnterCharge(t);
    t.skillSlot = kFlaskIndex;
    t.vx = vx;  // the air form keeps its motion
    t.vy = vy;
    t.gravity = gravity;
}

// The flask leaves from the frame's hand (its effect point).
void ThrowFlask(Qolbey& t, float vx, float vy) {
    // The point belongs to the animation frame now showing, so the throw has to be called on the
    // frame in which the flask leaves the hand.
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    Spawn(t, kObjectFlask, hand.x, hand.y, 1, {vx, vy, 0.0f});
    t.PlayCharacterSound(kVoiceFlask);
}

void UpdateFlaskThrow(Qolbey& t) {
    BeginSkillUpdate(t, true, kFlaskIndex);
    if (StepSkill(t)) return;
    const bool strong = StrongForm(t);
    if (FrameStarted(t, 2, 3)) {
        GainSkillCardGauge(t);
        SpendSkillSpirit(t);
        t.hitResult = kHitStaggered;
        ThrowFlask(t, strong ? 7.0f : 3.0f, strong ? 8.0f : 6.0f);
    }
    // Part 1 is cut off after 4 ticks, or 10 for the C form, so the stronger throw has the longer
    // wind-up. The flask leaves later, at frame 3 of part 2.
    if (t.part == 1 && t.partTicks >= (strong ? 10 : 4)) t.NextPart();
}

// Works as UpdateAirCharge does: the throw is in part 0, and a landing before frame 6 drops it
// along with its cost.
void UpdateAirFlaskThrow(Qolbey& t) {
    if (t.part == kAirFlaskLanding) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            t.GotoPart(kAirFlaskLanding);
            PutOnFloor(t);
            return;
        }
    }
    t.skillSlot = kFlaskIndex;
    if (StepSkill(t)) return;
    if (FallAfterAirSkill(t, kAirFlaskLanding)) return;
    if (!FrameStarted(t, 0, 6)) return;
    t.vx = -4.0f;
    t.vy = 8.0f;
    t.gravity = 0.5f;
    t.hitResult = kHitStaggered;
    // Both air forms pass a vertical speed of -8, where the standing throws pass 6 or 8; the
    // button changes just the forward speed.
    ThrowFlask(t, StrongForm(t) ? 14.0f : 7.0f, -8.0f);
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

constexpr Qolbey::Entry kSkillsSlot2Entries[] = {
    {540, 541, EnterThrow, UpdateThrow},
    {542, 543, EnterAirThrow, UpdateAirThrow},
    {545, 546, EnterCharge, UpdateCharge},
    {547, 548, EnterAirCharge, UpdateAirCharge},
    {550, 551, EnterFlaskThrow, UpdateFlaskThrow},
    {552, 553, EnterAirFlaskThrow, UpdateAirFlaskThrow},
};

}  // namespace skills_slot2_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SkillSlot2Actions() {
    return skills_slot2_local::kSkillsSlot2Entries;
}

}  // namespace qolbey
