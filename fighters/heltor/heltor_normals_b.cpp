// The B shots 400-406: a fan of release shots (800) laid around the hand, one a frame, that
// fly when the attack releases them; holding B through part 1 lays more of them.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

// How one shot lays its bullets: the heading p of a bullet at the fan angle a, and its
// offset from the hand, in part 0 and in the held part 1.
enum class FanShape : std::uint8_t { kFlat, kRotated, kLow };
struct FanPart {
    std::int16_t limit;  // bullets in all up to this part
    float scale;         // p = scale x sin(-a) (+45 rotated), or scale x cos(a) - 90 (low)
    float reachX;        // the offset (reachX x cos(-a), reachY x sin(-a))
    float reachY;
};
struct ShotRule {
    std::int16_t action;
    FanShape shape;
    bool air;
    float step;  // the fan angle between bullets of part 0
    FanPart first;
    FanPart held;
    float chargeX;  // effect 62 at (x + chargeX x f, y + chargeY) when the hold is taken
    float chargeY;
    std::int16_t end;
};

constexpr ShotRule kShots[] = {
    {400,
     FanShape::kFlat,
     false,
     45.0f,
     {8, 4.0f, 50.0f, 100.0f},
     {20, 5.0f, 100.0f, 200.0f},
     37.0f,
     203.0f,
     kStand},
    {401,
     FanShape::kRotated,
     false,
     45.0f,
     {8, 4.0f, 50.0f, 100.0f},
     {20, 5.0f, 100.0f, 200.0f},
     37.0f,
     203.0f,
     kStand},
    {402,
     FanShape::kLow,
     false,
     36.0f,
     {10, 6.0f, 150.0f, 25.0f},
     {22, 12.0f, 225.0f, 50.0f},
     -37.0f,
     114.0f,
     kCrouch},
    {404,
     FanShape::kFlat,
     true,
     45.0f,
     {8, 4.0f, 50.0f, 100.0f},
     {20, 5.0f, 100.0f, 200.0f},
     37.0f,
     203.0f,
     kStand},
    {406,
     FanShape::kRotated,
     true,
     45.0f,
     {8, 4.0f, 50.0f, 100.0f},
     {20, 4.0f, 100.0f, 200.0f},
     37.0f,
     203.0f,
     kStand},
};
constexpr float kHeldStep = 30.0f;
constexpr std::int32_t kHeldTicks = 21;
constexpr std::int16_t kHeldSoundAt = 8;
constexpr std::int32_t kShotGauge = 30;
constexpr std::int16_t kShotSpiritDelay = 45;
constexpr std::int32_t kShotSpiritCost = 200;

const ShotRule& RuleOf(std::int16_t action) {
    for (const ShotRule& rule : kShots) {
        if (rule.action == action) return rule;
    }
    return kShots[0];
}

// One release shot at the hand for the fan angle a.
void LayBullet(Heltor& t, const ShotRule& rule, const FanPart& part) {
    const float a = t.actionParam();
    const float c = CosDeg(-a);
    const float s = SinDeg(-a);
    float p = 0.0f;
    float dx = part.reachX * c;
    float dy = part.reachY * s;
    switch (rule.shape) {
        case FanShape::kFlat:
            p = part.scale * s;
            break;
        case FanShape::kRotated: {
            p = 45.0f + part.scale * s;
            const float u = dx;
            const float v = dy;
            dx = CosDeg(-p) * u - SinDeg(-p) * v;
            dy = SinDeg(-p) * u + CosDeg(-p) * v;
            break;
        }
        case FanShape::kLow:
            p = part.scale * CosDeg(a) - 90.0f;
            break;
    }
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    const float params[4] = {p, 0.0f, 0.0f, a};
    t.CreateObject(kObjectReleaseShot, hand.x + t.facing * dx, hand.y + dy, t.facing, kLayerFront,
                   params, 4);
}

void EnterGroundShot(Heltor& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounter() = 0;
    t.actionParam() = 0.0f;
    t.actionTimer() = 0;
    t.attackFlag1 = 0;
    t.holdFlag() = 1;
}
void EnterAirShot(Heltor& t) {
    t.gravity = 0.0f;
    t.attackFlag1 = 0;
    t.actionParam() = 0.0f;
    t.actionTimer() = 0;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// Floor and landing; false when the frame's program ends here.
bool ShotFooting(Heltor& t, const ShotRule& rule) {
    if (!rule.air || t.part == 4) return !t.FollowFloor();
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        PutOnFloor(t);
        t.StopMotion();
        t.GotoPart(4);
    }
    return true;
}

void LayBullets(Heltor& t, const ShotRule& rule) {
    std::int16_t& laid = t.actionCounter();
    if (t.part == 0 && laid < rule.first.limit) {
        if (laid == 0) t.PlayCharacterSound(kVoiceShot);
        LayBullet(t, rule, rule.first);
        t.actionParam() += rule.step;
        ++laid;
    }
    if (t.part != 1) return;
    const bool heldSound = laid == kHeldSoundAt && (t.holdFlag() || rule.action == 406);
    if (t.holdFlag() && laid < rule.held.limit) {
        if (heldSound) t.PlayCharacterSound(kVoiceShot);
        LayBullet(t, rule, rule.held);
        t.actionParam() += kHeldStep;
        ++laid;
    } else if (heldSound) {
        t.PlayCharacterSound(kVoiceShot);
    }
}

void UpdateShot(Heltor& t) {
    const ShotRule& rule = RuleOf(t.action);
    if (t.part == 0) ReleaseClearsHold(t, kHeltorButtonB);
    if (!ShotFooting(t, rule)) return;
    if (t.StepAnimation()) {
        t.SetAction(rule.end);
        return;
    }
    if (rule.air && PartStarted(t, 4)) {
        t.SetAction(kFall);
        return;
    }
    LayBullets(t, rule);
    ++t.actionTimer();
    if (PartStarted(t, 1)) {
        t.actionTimer() = 0;
        if (!t.holdFlag()) {
            t.NextPart();
        } else {
            Effect(t, kEffectCharge, t.x + rule.chargeX * t.facing, t.y + rule.chargeY);
        }
    }
    if (t.part == 1 && t.partTicks >= kHeldTicks) t.NextPart();
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(kVoiceRelease);
        t.GainCardGauge(kShotGauge);
        t.attackFlag1 = 1;
        t.ConsumeSpirit(kShotSpiritCost, kShotSpiritDelay);
        t.hitResult = 1;
    }
    if (rule.air && FrameStarted(t, 3, 3)) t.gravity = 0.5f;
}

constexpr Heltor::Entry kNormalsBEntries[] = {
    {400, 402, EnterGroundShot, UpdateShot},
    {404, 404, EnterAirShot, UpdateShot},
    {406, 406, EnterAirShot, UpdateShot},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> ShotAttackActions() {
    return kNormalsBEntries;
}

}  // namespace heltor
