// The skills of slot 1 (623): the rising spin with its disc (520) and the forward spin
// (521), the held spin that throws a disc (525, 526; in the air 527, 528), and the beam
// across the stage with a burst of debris (530, 531).
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/common_sound.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundSpin = 12;
constexpr int kOwnSoundThrow = 18;
constexpr int kOwnSoundBeam = 24;
constexpr int kSoundGather = 72;
constexpr std::int32_t kEffectGather = 138;
constexpr std::int32_t kSpinGauge = 50;
constexpr float kSpinPivotHeight = 135.0f;

void SpinPivot(Orvane& t) {
    // The pivot sits at the same height of 135 at which the disc is spawned, so the fighter turns
    // about the point where the disc appears.
    t.pivotX = 0.0f;
    t.pivotY = kSpinPivotHeight;
}
void SpinBeat(Orvane& t) {
    // The strike sound plays at ticks 0, 12, 24 and so on of the part, while 40 degrees a frame
    // makes a full turn every 9 frames.
    if (t.partTicks % 12 == 0) PlayCommonSound(kSoundStrike);
    t.rotationZ += kSpinPerFrame;
}
void PaySpin(Orvane& t) {
    // Unlike ReleaseSkill this leaves hitResult alone, so the spins 520 and 521, entered with 0,
    // can still hit after paying.
    t.ConsumeSpirit(200, kSkillSpiritDelay);
    t.GainCardGauge(kSpinGauge);
}

// 520 ----------------------------------------------------------------------------------
bool StrongRise(const Orvane& t) {
    return CardLevel(t, 101) > 2;
}
void EnterRise(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 0);
    t.actionCounter() = 0;
    t.hitsLeft = static_cast<std::int8_t>(StrongRise(t) ? 5 : 4);
}
void UpdateRise(Orvane& t) {
    KeepSkillIndex(t);
    if ((t.part == 0 || t.part == 4) && t.FollowFloor()) return;
    // The launch values are set further down, in the frame part 1 begins, so this fall first acts
    // on them one frame later.
    if (t.part >= 1 && t.part <= 3 && t.gravity != 0.0f) {
        t.vy -= t.gravity;
        if (t.part == 1) {
            SpinBeat(t);
            // From the launch speed of 20, losing 0.75 a frame, the climb reaches this minimum of
            // 10 at the 14th step and holds it until part 2 lets the speed drop further.
            t.vy = std::max(t.vy, 10.0f);
            // A contact clears on the fifth frame for the strong rise and on the sixth otherwise.
            ReArmAfter(t, StrongRise(t) ? 4 : 5);
        }
        if (t.IsLanding()) {
            t.ResetDrawParams();
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(4);
        }
    }
    if (StepSkill(t)) return;
    if (PartStarted(t, 1)) {
        PaySpin(t);
        SpinPivot(t);
        Spawn(t, kObjectDisc, t.x, t.y + kSpinPivotHeight, kLayerFront,
              {0.0f, 0.0f, StrongRise(t) ? 2.0f : 1.0f});
        t.vy = 20.0f;
        t.gravity = 0.75f;
        t.PlayCharacterSound(kOwnSoundSpin);
    }
    if (PartStarted(t, 2)) t.ResetDrawParams();
}

// 521 ----------------------------------------------------------------------------------
void EnterForwardSpin(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 0);
    t.actionCounter() = 0;
    t.hitsLeft = 4;
}
void UpdateForwardSpin(Orvane& t) {
    KeepSkillIndex(t);
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.75f);
    if (t.part == 1 || t.part == 2) SpinBeat(t);
    if (t.part == 1) ReArmAfter(t, 5);
    // Each card level takes one frame off this wait: at level 4 the part ends once the timer
    // reaches 16, not 20.
    if (t.part == 2 && t.frameTimer >= 20 - CardLevel(t, 101)) t.NextPart();
    if (StepSkill(t)) return;
    if (PartStarted(t, 1)) {
        PaySpin(t);
        Spawn(t, kObjectDisc, t.x, t.y + kSpinPivotHeight, kLayerFront, {0.0f, 0.0f, 0.0f});
        SpinPivot(t);
        t.vx = 20.0f;
        t.PlayCharacterSound(kOwnSoundSpin);
    }
    if (PartStarted(t, 3)) t.ResetDrawParams();
}

// 525-528: spinning with the disc held while the button is, then the throw.
void EnterHeldSpin(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 1);
    t.actionCounter() = 0;
    t.hitsLeft = 0;
    t.holdFlag() = 1;
}
void EnterAirHeldSpin(Orvane& t) {
    EnterSkill(t, SkillMotion::kTenth, 1);
    t.gravity = 0.025f;
    t.actionCounter() = 0;
    t.hitsLeft = 0;
    t.holdFlag() = 1;
}
// The disc's heading by form.
float ThrowHeading(std::int16_t action) {
    switch (action) {
        case 526:
            return -30.0f;
        case 527:
            return 45.0f;
        case 528:
            return 30.0f;
        default:
            return 0.0f;
    }
}
// The held spin of part 1: at least 10 frames, more while the button is held, at most 120.
void HeldSpin(Orvane& t) {
    if (t.part != 1) return;
    t.rotationZ += kSpinPerFrame;
    ++t.actionCounter();
    // A release before the tenth count is kept in the cleared hold flag, so the spin still ends at
    // 10.
    if ((t.actionCounter() > 9 && !t.holdFlag()) || t.actionCounter() > 119) {
        t.NextPart();
        t.rotationZ = 0.0f;
    }
}
void StartHeldSpin(Orvane& t) {
    // The counter is 0 only in the frame part 1 begins, because HeldSpin raises it before this
    // call from the next frame on. That keeps the payment and the disc to one each, even if the
    // part's animation comes round to its start.
    if (!PartStarted(t, 1) || t.actionCounter() != 0) return;
    PaySpin(t);
    const float kind = CardLevel(t, 105) > 3 ? 2.0f : 0.0f;
    Spawn(t, kObjectThrownDisc, t.x, t.y + kSpinPivotHeight, kLayerFront,
          {ThrowHeading(t.action), 15.0f, kind});
    SpinPivot(t);
    t.PlayCharacterSound(kOwnSoundSpin);
}
void UpdateHeldSpin(Orvane& t) {
    KeepSkillIndex(t);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (t.FollowFloor()) return;
    HeldSpin(t);
    if (StepSkill(t)) return;
    StartHeldSpin(t);
    if (FrameStarted(t, 2, 8)) {
        t.PlayCharacterSound(kOwnSoundThrow);
        t.hitResult = 1;
    }
}
void UpdateAirHeldSpin(Orvane& t) {
    KeepSkillIndex(t);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (t.part < 3) {
        // Gravity is 0.025 until the throw raises it, so the fighter sinks slowly while it spins.
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.rotationZ = 0.0f;
            t.GotoPart(3);
        }
    } else if (t.FollowFloor()) {
        return;
    }
    HeldSpin(t);
    if (StepSkill(t)) return;
    // Part 3 begun by StepSkill means the throw ran out in the air, so the fighter falls; a
    // landing enters the same part through GotoPart, before StepSkill.
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    StartHeldSpin(t);
    if (FrameStarted(t, 2, 7)) {
        t.PlayCharacterSound(kOwnSoundThrow);
        t.hitResult = 1;
        // The throw lifts the fighter again: a vy of 10 losing 0.5 a frame reaches zero after 20
        // frames, and then it falls.
        t.gravity = 0.5f;
        t.vx = -6.0f;
        t.vy = 10.0f;
    }
}

// 530 and 531 --------------------------------------------------------------------------
void EnterBeam(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 1);
    t.hitsLeft = 0;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}
// The highest timer value allowed in frame 2: at level 4, 531 leaves it at 30 and 530 at 10, while
// below level 2 the -1 leaves the frame its full length.
int BeamChargeLimit(const Orvane& t) {
    const int level = CardLevel(t, 109);
    const bool c = t.action == 531;
    if (level >= 4) return c ? 29 : 9;
    if (level == 3) return c ? 39 : 12;
    if (level == 2) return c ? 49 : 14;
    return -1;
}
void FireBeam(Orvane& t) {
    PaySpin(t);
    // The beam is placed at the edge behind the fighter: x 0 when it faces right, 1280 when it
    // faces left.
    const float edge = t.facing > 0 ? 0.0f : 1280.0f;
    Spawn(t, kObjectBeam, edge, t.y + 100.0f, kLayerFront,
          {0.0f, 0.0f, t.action == 530 ? 1.0f : 0.0f});
    for (int k = 0; k < 10; ++k) {
        // The base angles step by 36 from -20 to 304, so the ten pieces spread all round and the
        // roll only loosens their spacing.
        const float angle = static_cast<float>(36 * k - 20) + Roll(40);
        const float speed = 40.0f + Roll(8);
        Spawn(t, kObjectFallingBlock, t.x, t.y, object_kit::LayerForAngle(angle),
              {angle, speed, 4.0f});
    }
    if (t.action == 530) t.actionCounter() = 1;
    t.PlayCharacterSound(kOwnSoundBeam);
}
void UpdateBeam(Orvane& t) {
    KeepSkillIndex(t);
    if (t.FollowFloor()) return;
    CutFrame(t, 2, BeamChargeLimit(t));
    if (StepSkill(t)) return;
    if (t.action == 531 && FrameStarted(t, 0, 2)) {
        PlayCommonSound(kSoundGather);
        const WorldPoint at = FramePointPosition(t, kEffectPoint);
        Effect(t, kEffectGather, at.x, at.y);
    }
    if (FrameStarted(t, 0, 5)) FireBeam(t);
}

constexpr Orvane::Entry kSkillsSlot1Entries[] = {
    {520, 520, EnterRise, UpdateRise},         {521, 521, EnterForwardSpin, UpdateForwardSpin},
    {525, 526, EnterHeldSpin, UpdateHeldSpin}, {527, 528, EnterAirHeldSpin, UpdateAirHeldSpin},
    {530, 531, EnterBeam, UpdateBeam},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> SkillSlot1Actions() {
    // The table has static storage, so the span stays valid after the return.
    return kSkillsSlot1Entries;
}

}  // namespace orvane
