// The objects of the B attacks: the impact flash 800, which hits where it was placed, and
// the shot 801 in seven colours (parts 0-6), which slows, trails sparks of its colour
// (parts 7-13) and bursts on contact or after 40 ticks. The volley skill's shot 811 is the
// same shot bursting after 7 ticks, with a swell (part 14) that ends its volley.
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

constexpr std::int32_t kClashLimit = 6;
constexpr float kShotBrake = 0.75f;
constexpr float kShotSlowest = 3.0f;
constexpr std::int32_t kShotLife = 40;
constexpr std::int32_t kSkillShotLife = 7;
constexpr std::int8_t kSkillShotIndex = 4;
constexpr std::int16_t kSwellPart = 14;

// 800 ---------------------------------------------------------------------------------
void EnterFlash(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
}

void UpdateFlash(Object& o) {
    if (o.hitResult == kLostClash) {
        Die(o);
        return;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(kClashLimit);
    if (ErasedOrOwnerHit(o, 2, 5)) return;
    Move(o);
    StepAndRelease(o, static_cast<std::int16_t>(o.part + 1));
}

// 801 ---------------------------------------------------------------------------------
void EnterShot(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.action == kObjectSkillShot) o.skillSlot = kSkillShotIndex;
    if (o.part == kSwellPart) {
        o.values[0] = 0.4f;
        return;
    }
    if (o.part < kFirstSparkPart) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
        return;
    }
    EnterSpark(o);
}

void UpdateSwell(Object& o) {
    if (o.frame == 2) {
        ScaleUp(o, o.values[0]);
        o.values[0] = std::max(0.01f, o.values[0] * 0.9f);
    }
    StepOrDie(o);
}

void UpdateShot(Object& o) {
    if (o.part == kSwellPart) {
        UpdateSwell(o);
        return;
    }
    if (o.part >= kFirstSparkPart) {
        UpdateSpark(o);
        return;
    }
    if (ErasedOrOwnerHit(o, 0, 2)) return;
    o.params[1] = std::max(kShotSlowest, o.params[1] - kShotBrake);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.partTicks % 4 == 0) {
        const float x = o.x + DrawF(50) - 25.0f;
        const float y = o.y + DrawF(50) - 25.0f;
        const float direction = o.rotationZ + 150.0f + DrawF(60);
        Spark(o, o.action, o.part, x, y, direction, DrawF(60) * 0.1f);
    }
    if (DiesOffStage(o)) return;
    const std::int32_t life = o.action == kObjectSkillShot ? kSkillShotLife : kShotLife;
    if (o.partTicks > life || o.hitResult != 0) {
        ProjectileBurst(o);
        return;
    }
    Move(o);
    StepOrDie(o);
}

constexpr JaspetObject::Entry kJaspetShotObjects[] = {
    {kObjectFlash, kObjectFlash, EnterFlash, UpdateFlash},
    {kObjectShot, kObjectShot, EnterShot, UpdateShot},
    {kObjectSkillShot, kObjectSkillShot, EnterShot, UpdateShot},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> ShotObjects() {
    return kJaspetShotObjects;
}

}  // namespace jaspet
