// The shot 801 of the C attacks, in five forms: the snaking shot (part 0) that bursts into
// sparks (part 1) on contact or when the next neutral C starts; the spinning volley shot
// (part 2) that slows, leaves a trail (part 3) and fades once it struck; and the flash of
// the down C's release (part 4).
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

constexpr std::int16_t kSnakePart = 0;
constexpr std::int16_t kSparkPart = 1;
constexpr std::int16_t kVolleyPart = 2;
constexpr std::int16_t kTrailPart = 3;
constexpr std::int16_t kFlashPart = 4;
constexpr std::int32_t kSnakeGrazes = 10;
constexpr std::int32_t kVolleyClashes = 3;
constexpr float kAfterglowPart = 4.0f;

void EnterShot(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    switch (o.part) {
        case kSnakePart:
            o.AttachRibbonTrail(kObjectShotTrail, 20.0f, 30, 2, 2);
            StartWobble(o);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        case kSparkPart:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.rotationZ = static_cast<float>(RandomInt(360));
            SetScale(o, 1.25f);
            break;
        case kTrailPart:
            o.rotationZ = o.params[0];
            break;
        case kFlashPart:
            o.rotationY = o.params[0];
            o.rotationX = o.params[1];
            break;
        default:
            break;
    }
}

// The owner starting a new neutral C (ground or air) calls the snaking shots back.
bool OwnerStartsNewSnake(const Object& o) {
    const Zandow& owner = o.Owner();
    return (owner.action == 410 || owner.action == 414) && owner.part == 0 && owner.frame == 0;
}

// False when the shot ended.
bool UpdateSnake(Object& o) {
    if (o.CheckOwnerHit(0, 3, 5) || o.SpawnFollowUps()) {
        Die(o);
        return false;
    }
    Wobble(o);
    if (o.CheckGrazed(kSnakeGrazes)) {
        Die(o);
        return false;
    }
    if (o.hitResult == 0 && !OwnerStartsNewSnake(o)) return true;
    BurstOfEight(o, kObjectShot, BurstSpeed::kSlow, kSparkPart);
    SpawnHere(o, kObjectAfterglow, o.vx, o.vy, kAfterglowPart);
    Die(o);
    return false;
}

// Frame 0 flies and slows to 10; frame 1 (after contact) slows hard, swells and fades.
bool UpdateVolleyShot(Object& o) {
    if (o.CheckOwnerHit(0, 2, 5)) {
        Die(o);
        return false;
    }
    o.rotationZ -= 40.0f;
    if (o.CheckBulletClash(kVolleyClashes)) {
        Die(o);
        return false;
    }
    if (o.frame == 0) {
        o.params[1] = std::max(10.0f, o.params[1] - 0.1f);
        if (o.hitResult != 0) {
            o.NextFrame();
            return false;
        }
        if (o.partTicks % 6 == 1) SpawnHere(o, kObjectShot, o.rotationZ, 0.0f, kTrailPart);
    } else {
        o.params[1] = std::max(0.5f, o.params[1] - 0.75f);
        ScaleUp(o, 0.1f);
        // Gone once too faint for another step of 15.
        if (Alpha(o) < 16) {
            Die(o);
            return false;
        }
        SetAlpha(o, Alpha(o) - 15);
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return true;
}

bool RunPart(Object& o) {
    switch (o.part) {
        case kSnakePart:
            return UpdateSnake(o);
        case kSparkPart:
            return SparkDrift(o);
        case kVolleyPart:
            return UpdateVolleyShot(o);
        case kTrailPart:
            o.rotationZ -= 10.0f;
            return !FadeOut(o, 15);
        case kFlashPart:
            ScaleUp(o, 0.5f);
            return !FadeOut(o, 8);
        default:
            return true;
    }
}

void UpdateShot(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (!RunPart(o)) return;
    if (OutsideWideField(o)) {
        Die(o);
        return;
    }
    StepEndingAtParts1And2(o);
}

constexpr ZandowObject::Entry kZandowShotObjects[] = {
    {kObjectShot, kObjectShot, EnterShot, UpdateShot},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> ShotObjects() {
    return kZandowShotObjects;
}

}  // namespace zandow
