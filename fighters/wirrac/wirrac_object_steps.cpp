/*
 * Shared set-up and per-tick steps that the object programs chain together. Heading and speed sit
 * in params 0 and 1, and PolarVelocity turns them into vx and vy, so a step that brakes an object
 * lowers the speed param, not the velocity. A step that ends its object calls Die at once and says
 * so in its result, and the caller must then stop its tick. VanishesWhenOwnerHit, LeavesStage and
 * Fades answer true for ended, the Run steps and BeamFades false.
 */
#include "fighters/wirrac/wirrac_object_steps.h"

#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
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
    // The edges count as inside: with right at 1380, x = 1380 stays.
    if (o.x <= right && o.x >= left && o.y <= top && o.y >= bottom) return false;
    object_kit::Die(o);
    return true;
}

void PolarVelocity(WirracObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool Fades(WirracObject& o, std::int32_t step, std::int32_t limit, std::uint32_t darken) {
    // Tested before the fade, so a limit no lower than step keeps alpha from passing below 0: with
    // 10 and 10, alpha 10 falls to 0 and the next tick ends the object.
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
    // The speed is written by index below, so both params must exist. The velocity was already
    // set, so the braking shows from the next tick.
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
    // Set only once, because RunBouncingDebris builds its fall up in vy and a fresh polar velocity
    // each tick would wipe that out.
    PolarVelocity(o);
    o.values[1] = static_cast<float>(fighter_kit::RollSigned(20) - 10);
}

bool RunBouncingDebris(WirracObject& o, std::int32_t fade) {
    o.rotationZ += o.values[1];
    o.vy -= 0.25f;
    // Only a falling piece bounces; without the sign test, one still under the floor while rising
    // would be turned down again. A vy of -4 becomes 3.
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

void FlashPair(WirracObject& o, std::int16_t id) {
    SpawnHere(o, id, 0.0f, 0.0f, 2.0f);
    SpawnHere(o, id, 0.0f, 0.0f, 3.0f);
}

bool RunFlash(WirracObject& o) {
    object_kit::ScaleUp(o, -0.005f);
    return o.frame < 1 || !Fades(o, 20, 21, kRedAndGreen);
}

bool RunRingFlash(WirracObject& o) {
    // From 0 the angle reaches 90 in 15 ticks, so the growth per tick drops from about 0.21 to
    // 0.01.
    o.values[0] = std::min(o.values[0] + 6.0f, 90.0f);
    object_kit::ScaleUp(o, CosDeg(o.values[0]) * 0.2f + 0.01f);
    return !Fades(o, 10, 11, kRedAndGreen);
}

void DebrisBurst(WirracObject& o, std::int16_t id, int count, std::uint32_t speeds) {
    using object_kit::DrawF;
    for (int k = 0; k < count; ++k) {
        // The draws go into locals because C++ leaves the evaluation order of call arguments open,
        // which would let the random sequence vary.
        const float angle = -DrawF(180);
        const float speed = 5.0f + DrawF(speeds);
        const float part = 7.0f + DrawF(2);
        const float y = o.y + 10.0f - DrawF(20);
        const float x = o.x + 10.0f - DrawF(20);
        object_kit::Spawn(o, id, x, y, o.facing, kLayerFront, angle, speed, part);
    }
}

void PutFloorMask(WirracObject& o, float scale) {
    o.CreateMaskSprite(kObjectFloorMask);
    if (!o.mask) return;
    o.mask->scaleX = o.mask->scaleY = scale;
    o.mask->x = o.x;
    o.mask->y = object_kit::FloorUnder(o);
    o.mask->facing = o.facing;
}

void SpawnHere(WirracObject& o, std::int16_t id, float p0, float p1, float p2) {
    object_kit::Spawn(o, id, o.x, o.y, o.facing, kLayerFront, p0, p1, p2);
}

void HoldBeam(WirracObject& o, std::int16_t id, std::int16_t spark, std::uint32_t spread) {
    using object_kit::DrawF;
    if (o.partTicks % 2 == 0) {
        // A spread of 30 gives headings from p0 + 15 down to p0 - 14.
        const float heading = o.Param(0) + static_cast<float>(spread / 2) - DrawF(spread);
        const float speed = DrawF(40) + 30.0f;
        SpawnHere(o, id, heading, speed, static_cast<float>(spark));
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
}

bool BeamFades(WirracObject& o) {
    o.hitsLeft = 0;
    o.scaleY *= 0.97f;
    return !Fades(o, 10, 10, kGreenAndBlue);
}

void EnterBeamSpark(WirracObject& o) {
    object_kit::SetScale(o, object_kit::DrawF(10) * 0.1f + 0.5f);
    o.rotationZ = object_kit::DrawF(360);
    o.values[1] = RandomSign();
}

bool RunBeamSpark(WirracObject& o) {
    o.rotationZ += o.values[1];
    o.values[1] *= 0.99f;
    PolarVelocity(o);
    o.params[1] *= 0.98f;
    // Before tick 15 the test stops short of Fades, so alpha holds. The position is not moved
    // here.
    if (o.partTicks >= 15 && Fades(o, 10, 10)) return false;
    return !LeavesStage(o, -100.0f, 1380.0f, 1080.0f, -280.0f);
}

bool RunMuzzleFlash(WirracObject& o) {
    object_kit::ScaleUp(o, 0.4f);
    return !Fades(o, 10, 10, kGreenAndBlue);
}

void BurstIntoSparks(WirracObject& o, std::int16_t id, BurstParts parts, int sparks) {
    using object_kit::DrawF;
    SpawnHere(o, id, 0.0f, 0.0f, parts.flash);
    SpawnHere(o, id, 0.0f, 0.0f, parts.ringFlash);
    for (int i = 0; i < sparks; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(10) + 5.0f;
        SpawnHere(o, id, heading, speed, parts.spark);
    }
    // Comes last, since the spawns above take their place and facing from this object.
    object_kit::Die(o);
}

bool RunBurstFlash(WirracObject& o) {
    object_kit::ScaleUp(o, 0.05f);
    return !Fades(o, 5, 5, kGreenAndBlue);
}

bool RunBurstRingFlash(WirracObject& o) {
    object_kit::ScaleBy(o, 0.9f);
    return !Fades(o, 15, 15, kGreenAndBlue);
}

bool RunBurstSpark(WirracObject& o) {
    // Braked before the velocity is rebuilt, so the lower speed already counts this tick.
    o.params[1] *= 0.95f;
    PolarVelocity(o);
    return o.partTicks < 20 || !Fades(o, 10, 10, kGreenAndBlue);
}

}  // namespace wirrac
