// The steered stream's launch ring (853 part 10): it opens under the fighter while the spell
// is declared, leaving a widening copy (part 11) every frame, then fades until the spell
// ends. Both run through the opponent's freeze, which the declaration starts.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_launch_ring.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_launch_ring_local {

using namespace qolbey;
using namespace object_kit;

constexpr std::int16_t kRing = 10;
constexpr std::int16_t kRingCopy = 11;
constexpr float kRingTilt = 75.0f;
constexpr float kStageMaskScale = 22.0f;
constexpr float kStageCentreX = 640.0f;
constexpr std::uint32_t kRedGreen = 0x00FFFF00u;

void LeaveCopy(QolbeyObject& o) {
    const float params[] = {o.rotationZ, o.scaleX, static_cast<float>(kRingCopy)};
    o.CreateObject(kObjectSteeredBeam, o.x, o.y, o.facing, o.layer, params, 3);
}

void EnterRing(QolbeyObject& o) {
    o.freezeExempt = 1;
    o.rotationY = kRingTilt;
    if (o.part == kRing) {
        o.values[0] = 1.0f;
        SetScale(o, 0.0f);
    } else {
        o.rotationZ = o.params[0];
        SetScale(o, o.params[1]);
    }
}

bool UpdateRing(QolbeyObject& o) {
    if (o.part == kRingCopy) {
        ScaleUp(o, 0.05f);
        return !FadeOut(o, 50);
    }
    const Qolbey& owner = o.Owner();
    if (owner.action != kSpellSteeredStream) {
        Die(o);
        return false;
    }
    if (owner.part == 0) {
        SetScale(o, 1.0f - o.values[0]);
        o.values[0] *= 0.8f;
        LeaveCopy(o);
        return true;
    }
    return !FadeOutDarkening(o, 5, kRedGreen);
}

void AttachStageMask(QolbeyObject& o) {
    o.CreateMaskSprite(kObjectStageMask);
    if (!o.mask) return;
    o.mask->scaleX = o.mask->scaleY = kStageMaskScale;
    o.mask->x = kStageCentreX;
    o.mask->y = 0.0f;
    o.mask->facing = o.facing;
}

}  // namespace spell_objects_launch_ring_local
}  // namespace

namespace qolbey {

void EnterLaunchRing(QolbeyObject& o) {
    spell_objects_launch_ring_local::EnterRing(o);
}

bool UpdateLaunchRing(QolbeyObject& o) {
    return spell_objects_launch_ring_local::UpdateRing(o);
}

void KeepAboveFloorLine(QolbeyObject& o) {
    spell_objects_launch_ring_local::AttachStageMask(o);
}

}  // namespace qolbey
