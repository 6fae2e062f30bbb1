#include "fighters/wirrac/wirrac_object_steps.h"

#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace wirrac {

namespace {

constexpr std::int32_t kOwnerHitMode = 0;

}  // namespace

bool VanishesWhenOwnerHit(WirracObject& o, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(kOwnerHitMode, a, b)) return false;
    object_kit::Die(o);
    return true;
}

bool LeavesStage(WirracObject& o, float left, float right, float top, float bottom) {
    if (o.x <= right && o.x >= left && o.y <= top && o.y >= bottom) return false;
    object_kit::Die(o);
    return true;
}

void PolarVelocity(WirracObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool Fades(WirracObject& o, std::int32_t step, std::int32_t limit, std::uint32_t darken) {
    if (object_kit::Alpha(o) < limit) {
        object_kit::Die(o);
        return true;
    }
    return object_kit::FadeOutDarkening(o, step, darken);
}

float RandomSign() {
    return object_kit::Draw(100) < 50 ? 1.0f : -1.0f;
}

bool RunDust(WirracObject& o, float rise) {
    PolarVelocity(o);
    object_kit::EnsureParams(o, 2);
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    o.x += o.facing * o.vx;
    o.y += o.vy * rise;
    o.rotationZ += o.values[1];
    object_kit::ScaleUp(o, 0.02f);
    return !Fades(o, 5, 6);
}

void EnterDebris(WirracObject& o) {
    object_kit::SetScale(o, object_kit::DrawF(20) * 0.01f + 0.75f);
    PolarVelocity(o);
    o.values[1] = static_cast<float>(fighter_kit::RollSigned(20) - 10);
}

bool RunBouncingDebris(WirracObject& o, std::int32_t fade) {
    o.rotationZ += o.values[1];
    o.vy -= 0.25f;
    if (o.vy < 0.0f && o.y <= object_kit::FloorUnder(o)) o.vy *= -0.75f;
    if (Fades(o, fade, fade)) return false;
    object_kit::Move(o);
    return true;
}

bool RunImpact(WirracObject& o) {
    if (o.partTicks <= 2) return true;
    object_kit::Die(o);
    return false;
}

void PutFloorMask(WirracObject& o) {
    constexpr float kMaskScale = 10.0f;
    o.CreateMaskSprite(kObjectFloorMask);
    if (!o.mask) return;
    o.mask->scaleX = o.mask->scaleY = kMaskScale;
    o.mask->x = o.x;
    o.mask->y = object_kit::FloorUnder(o);
    o.mask->facing = o.facing;
}

void SpawnHere(WirracObject& o, std::int16_t id, float p0, float p1, float p2) {
    object_kit::Spawn(o, id, o.x, o.y, o.facing, kLayerFront, p0, p1, p2);
}

}  // namespace wirrac
