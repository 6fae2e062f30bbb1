// 853: the spinning blade of spells 603 and 653, parameters (angle, speed 2, part 8, 3). It
// drifts out spinning for 30 frames (part 8), flies straight on, stretching, for 10 (part 9,
// its glow following in part 11), then turns on the opponent and fires, ever faster (part
// 10). Parts 6 and 7 are the shrinking and expanding flashes it leaves at each change.
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {
namespace spinning_blade {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kShrinkingFlash = 6;
constexpr std::int16_t kExpandingFlash = 7;
constexpr std::int16_t kDrifting = 8;
constexpr std::int16_t kStraight = 9;
constexpr std::int16_t kFiring = 10;
constexpr std::int16_t kGlow = 11;
constexpr std::int32_t kDriftFrames = 30;
constexpr std::int32_t kStraightFrames = 10;
constexpr std::int32_t kFiringAtLeast = 120;
constexpr float kFlashSpeed = 30.0f;
constexpr int kOwnSoundRelease = 13;
constexpr int kOwnSoundFire = 57;

void EnterSpinningBlade(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
}

// A flash at the blade, its first parameter (its rotation only) the blade's heading.
void Flash(Object& o, std::int16_t part) {
    const float params[4] = {o.Param(0), kFlashSpeed, static_cast<float>(part), 90.0f};
    o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, params, 4);
}

void Release(Object& o) {
    o.rotationZ = o.Param(0);
    o.params[1] = kFlashSpeed;
    o.NextPart();
    o.Owner().PlayCharacterSound(kOwnSoundRelease);
    Flash(o, kExpandingFlash);
    const float params[4] = {o.rotationZ, kFlashSpeed, static_cast<float>(kGlow), 90.0f};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 4);
}

void Fire(Object& o) {
    o.Owner().PlayCharacterSound(kOwnSoundFire);
    o.NextPart();
    o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
    o.rotationZ = o.Param(0);
    o.hitResult = 0;
    o.hitsLeft = 1;
    Flash(o, kShrinkingFlash);
    Flash(o, kExpandingFlash);
}

bool InsideFiringArea(const Object& o) {
    return o.x <= 1580.0f && o.x >= -300.0f && o.y <= 1000.0f && o.y >= -500.0f;
}

// A flash fading by `step` (its blue and green first): false when it ended.
bool FlashFades(Object& o, float grow, std::int32_t step) {
    SetScale(o, o.scaleX + grow);
    if (Alpha(o) <= step) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - step);
    LowerGreenBlue(o, step);
    return true;
}

// False when the blade ended or its frame ends here.
bool StepBlade(Object& o) {
    EnsureParams(o, 4);
    float& speed = o.params[1];
    switch (o.part) {
        case kDrifting:
            o.rotationZ += 33.0f;
            o.SetVelocityPolar(o.Param(0), speed);
            if (o.partTicks != kDriftFrames) return true;
            Release(o);
            return false;
        case kStraight:
            o.scaleX += 0.025f;
            o.SetVelocityPolar(o.Param(0), speed);
            if (o.partTicks == 0) o.AttachRibbonTrailAt(kObjectFastKnifeRibbon, 1, 5.0f, 20, 1, 2);
            if (o.partTicks != kStraightFrames) return true;
            Fire(o);
            return false;
        case kFiring:
            o.scaleX += 0.025f;
            speed += 2.0f;
            o.SetVelocityPolar(o.Param(0), speed);
            if (o.partTicks >= kFiringAtLeast && !InsideFiringArea(o)) {
                Die(o);
                return false;
            }
            return true;
        case kGlow:
            if (o.parent && o.parent->part != kStraight) {
                Die(o);
                return false;
            }
            return FollowParentAhead(o, 0);
        case kShrinkingFlash:
            return FlashFades(o, -0.01f, 20);
        case kExpandingFlash:
            return FlashFades(o, 0.2f, 30);
        default:
            return true;
    }
}

void UpdateSpinningBlade(Object& o) {
    if (EndedByClash(o)) return;
    if (!StepBlade(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kSpinningBladeObjects[] = {
    {kObjectSpinningBlade, kObjectSpinningBlade, EnterSpinningBlade, UpdateSpinningBlade},
};

}  // namespace spinning_blade
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> SpinningBladeObjects() {
    return spinning_blade::kSpinningBladeObjects;
}

}  // namespace vindra
