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

constexpr std::int16_t kShotSnakePart = 0;
constexpr std::int16_t kShotSparkPart = 1;
constexpr std::int16_t kShotVolleyPart = 2;
constexpr std::int16_t kShotTrailPart = 3;
constexpr std::int16_t kShotFlashPart = 4;
constexpr std::int32_t kShotSnakeGrazes = 10;
constexpr std::int32_t kShotVolleyClashes = 3;
constexpr float kShotAfterglowPart = 4.0f;

void EnterShot(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    switch (o.part) {
        case kShotSnakePart:
            o.AttachRibbonTrail(kObjectShotTrail, 20.0f, 30, 2, 2);
            StartWobble(o);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        case kShotSparkPart:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.rotationZ = static_cast<float>(RandomInt(360));
            SetScale(o, 1.25f);
            break;
        case kShotTrailPart:
            o.rotationZ = o.params[0];
            break;
        case kShotFlashPart:
            o.rotationY = o.params[0];
            o.rotationX = o.params[1];
            break;
        default:
            break;
    }
}

// The snaking shot: the next neutral C (ground or air) calls it back.
bool NeutralC(std::int16_t action) {
    return action == 410 || action == 414;
}
constexpr SnakeRules kSnake = {3, 5,        false,          kShotSnakeGrazes,
                               0, NeutralC, kShotSparkPart, kShotAfterglowPart};

// Frame 0 flies and slows to 10; frame 1 (after contact) slows hard, swells and fades.
bool UpdateVolleyShot(Object& o) {
    if (o.CheckOwnerHit(0, 2, 5)) {
        Die(o);
        return false;
    }
    o.rotationZ -= 40.0f;
    if (o.CheckBulletClash(kShotVolleyClashes)) {
        Die(o);
        return false;
    }
    if (o.frame == 0) {
        o.params[1] = std::max(10.0f, o.params[1] - 0.1f);
        if (o.hitResult != 0) {
            o.NextFrame();
            return false;
        }
        if (o.partTicks % 6 == 1) SpawnHere(o, kObjectShot, o.rotationZ, 0.0f, kShotTrailPart);
    } else {
        o.params[1] = std::max(0.5f, o.params[1] - 0.75f);
        ScaleUp(o, 0.1f);
        if (FadeAway(o, 15, 16)) return false;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return true;
}

bool RunPart(Object& o) {
    switch (o.part) {
        case kShotSnakePart:
            return SnakeFlight(o, kSnake);
        case kShotSparkPart:
            return SparkDrift(o);
        case kShotVolleyPart:
            return UpdateVolleyShot(o);
        case kShotTrailPart:
            o.rotationZ -= 10.0f;
            return !FadeOut(o, 15);
        case kShotFlashPart:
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
