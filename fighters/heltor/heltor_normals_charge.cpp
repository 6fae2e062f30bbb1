// The C attacks 410 (ground) and 414 (air): a charge shot 805 from the hand; held, the
// attack takes its second part and shoots the shot that opens into a ring instead. The down
// C attacks 412 and 416 hold a split orb 806 at the hand and split it into a fan of shots.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

constexpr std::int16_t kChargeSpiritDelay = 60;
constexpr std::int32_t kChargeSpirit = 200;
constexpr std::int32_t kChargeGauge = 50;
constexpr float kChargeShotSpeed = 20.0f;

// The shot of part 0 (sequence 0, a growing shot) or of the held part 1 (sequence 5, the
// ring).
void Shoot(Heltor& t, float sequence) {
    t.PlayCharacterSound(kVoiceThrow);
    const float params[3] = {0.0f, kChargeShotSpeed, sequence};
    t.CreateObject(kObjectChargeShot, t.x + 65.0f * t.facing, t.y + 112.0f, t.facing, kLayerFront,
                   params, 3);
    t.hitResult = 1;
    t.ConsumeSpirit(kChargeSpirit, kChargeSpiritDelay);
    t.GainCardGauge(kChargeGauge);
}

// The shared frame events of 410 and 414; false when the hold moved on (the frame ends).
bool ChargeEvents(Heltor& t, float chargeX, float chargeY) {
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        Effect(t, kEffectCharge, t.x + chargeX * t.facing, t.y + chargeY);
        t.NextPart();
        return false;
    }
    if (FrameStarted(t, 0, 5)) Shoot(t, 0.0f);
    if (FrameStarted(t, 1, 5)) Shoot(t, 5.0f);
    return true;
}

void EnterCharge(Heltor& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}
void UpdateCharge(Heltor& t) {
    ReleaseClearsHold(t, kHeltorButtonC);
    if (t.FollowFloor() || t.InterruptGroundAction(0)) return;
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    ChargeEvents(t, -40.0f, 212.0f);
}

void EnterAirCharge(Heltor& t) {
    t.gravity = 0.05f;
    t.hitResult = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void UpdateAirCharge(Heltor& t) {
    ReleaseClearsHold(t, kHeltorButtonC);
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    }
    t.vy -= t.gravity;
    if (t.part <= 1 && t.IsLanding()) {
        t.GotoPart(2);
        t.airActionCount = 0;
        PutOnFloor(t);
        t.StopMotion();
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (!ChargeEvents(t, -32.0f, 223.0f)) return;
    if (FrameStarted(t, t.part, 13) && t.part <= 1) t.gravity = 0.5f;
}

// 412 and 416: the split orb held at the hand from part 1, split by part 2 frame 1.
void SplitOrbPart1(Heltor& t, float chargeX, float chargeY) {
    if (t.part != 1) return;
    if (t.partTicks == 10) {
        if (!t.holdFlag()) {
            t.NextPart();
        } else {
            t.actionCounter() = 1;
            Effect(t, kEffectCharge, t.x + chargeX * t.facing, t.y + chargeY);
        }
    }
    if (t.partTicks == 35) t.NextPart();
}
void SplitOrbEvents(Heltor& t) {
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kVoiceThrow);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        SpawnAt(t, kObjectSplitOrb, hand, {0.0f, 0.0f, 0.0f});
    }
    if (FrameStarted(t, 2, 1)) {
        t.PlayCharacterSound(kVoiceGrow);
        t.attackFlag2 = 1;
        t.ConsumeSpirit(kChargeSpirit, kChargeSpiritDelay);
        t.GainCardGauge(kChargeGauge);
        t.hitResult = 1;
    }
}

void EnterSplit(Heltor& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.attackFlag2 = 0;
    t.holdFlag() = 0;
    t.actionCounter() = 0;
}
void UpdateSplit(Heltor& t) {
    ReleaseClearsHold(t, kHeltorButtonC);
    if (t.FollowFloor() || t.InterruptGroundAction(1)) return;
    SplitOrbPart1(t, -26.0f, 157.0f);
    if (t.StepAnimation()) {
        t.SetAction(kCrouch);
        return;
    }
    SplitOrbEvents(t);
}

void EnterAirSplit(Heltor& t) {
    t.gravity = 0.05f;
    t.hitResult = 0;
    t.attackFlag2 = 0;
    t.holdFlag() = 0;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
}
void UpdateAirSplit(Heltor& t) {
    ReleaseClearsHold(t, kHeltorButtonC);
    if (t.part == 3) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(3);
        }
    }
    SplitOrbPart1(t, 23.0f, 133.0f);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    SplitOrbEvents(t);
    if (FrameStarted(t, 2, 6)) t.gravity = 0.5f;
}

constexpr Heltor::Entry kNormalsChargeEntries[] = {
    {410, 410, EnterCharge, UpdateCharge},
    {412, 412, EnterSplit, UpdateSplit},
    {414, 414, EnterAirCharge, UpdateAirCharge},
    {416, 416, EnterAirSplit, UpdateAirSplit},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> ChargeAttackActions() {
    return kNormalsChargeEntries;
}

}  // namespace heltor
