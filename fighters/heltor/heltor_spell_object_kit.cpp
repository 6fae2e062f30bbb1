/*
 * Supplies the steps that spell objects share: spawning with a list of parameters, slowing,
 * fading, bounds tests, hit boxes and a bullet burst in five parts. For the burst, EnterBurstPart
 * sets up the part once and RunBurstPart then runs it frame by frame; a bullet that ends spawns
 * its own action again, with the third parameter naming the piece. Heading and speed travel in
 * params[0] and params[1]. Several steps may remove the object and report it, so a caller has to
 * stop for that frame, but the sign differs: OutsideBoundsA returns true, RunBullet false.
 */
#include "fighters/heltor/heltor_spell_object_kit.h"

#include <algorithm>
#include <vector>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"

namespace heltor {

using namespace object_kit;

CharacterObject* ChildAt(HeltorObject& o, std::int16_t id, float x, float y, std::int8_t layer,
                         std::initializer_list<float> params) {
    // The array lives only until this function returns, so its pointer is valid just for the
    // creation call.
    const std::vector<float> values(params);
    return o.CreateChildObject(id, x, y, o.facing, layer, values.data(),
                               static_cast<std::int32_t>(values.size()));
}

CharacterObject* FreeAt(HeltorObject& o, std::int16_t id, float x, float y, std::int8_t facing,
                        std::int8_t layer, std::initializer_list<float> params) {
    const std::vector<float> values(params);
    return o.CreateObject(id, x, y, facing, layer, values.data(),
                          static_cast<std::int32_t>(values.size()));
}

bool OutsideBoundsA(HeltorObject& o) {
    if (o.x > 1480.0f || o.x < -200.0f || o.y > 1280.0f || o.y < -400.0f) {
        Die(o);
        return true;
    }
    return false;
}

std::int8_t RingLayer(float angle) {
    return SinDeg(angle) >= 0.0f ? kLayerBack : kLayerFront;
}

void SlowDown(HeltorObject& o, float step, float floor) {
    // A speed already under the floor is lifted to it: 0.25 with floor 1.0 becomes 1.0.
    o.params[1] = std::max(floor, o.params[1] - step);
}

bool RunSparkle(HeltorObject& o, std::int32_t fadeFrom) {
    Shrink(o, 0.995f);
    SlowDown(o, 0.5f, 1.0f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.partTicks < fadeFrom) return false;
    // Comes on top of the shrink above, so a fading sparkle keeps about 0.975 of its scale each
    // frame.
    Shrink(o, 0.98f);
    return FadeOut(o, 10);
}

namespace {

constexpr std::int16_t kPuff = 3;
constexpr std::int16_t kFlash = 5;
constexpr std::int16_t kTrail = 6;
constexpr std::int16_t kDebris = 7;

// A finished bullet: a flash, five debris and a puff on the last debris's heading.
void BurstBullet(HeltorObject& o) {
    Child(o, o.action, kLayerFront, {0.0f, 0.0f, kFlash});
    float angle = 0.0f;
    for (int i = 0; i < 5; ++i) {
        angle = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(6)) + 5.0f;
        Child(o, o.action, kLayerFront, {angle, speed, kDebris});
    }
    // The puff reads its second value as growth per frame, not as speed.
    Child(o, o.action, kLayerFront, {angle, 0.25f, kPuff});
    Die(o);
}

// False when the bullet burst.
bool RunBullet(HeltorObject& o, const BulletRule& rule) {
    const float cap = rule.capIsValue1 ? o.values[0] : 1.0f;
    // From 0.2 at 0.05 a frame, a cap of 1.0 is reached after about 16 frames.
    SetScale(o, std::min(cap, o.scaleX + 0.05f));
    const float s = o.scaleX;
    const float h = static_cast<float>(rule.halfHeight);
    // The box reaches 65 to one side of the object and 20 to the other, turned to the heading. The
    // casts cut toward zero: at scale 0.5 it spans -32 to 10.
    o.SetExtraAttackBox(static_cast<std::int32_t>(-65.0f * s), static_cast<std::int32_t>(-h * s),
                        static_cast<std::int32_t>(20.0f * s), static_cast<std::int32_t>(h * s),
                        static_cast<std::int16_t>(o.params[0]), 0, 0);
    o.CheckGrazed(3);
    const bool grounded = rule.endsOnFloor && FloorUnder(o) >= o.y;
    if (o.hitResult != 0 || grounded) {
        BurstBullet(o);
        return false;
    }
    if (rule.trails && o.partTicks % 15 == 0)
        Child(o, o.action, kLayerFront, {o.params[0], 0.0f, kTrail});
    return true;
}

}  // namespace

void EnterBurstPart(HeltorObject& o) {
    switch (o.part) {
        case kBurstBullet:
            o.rotationZ = o.params[0];
            // The velocity is set only here; RunBurstPart does not renew it for the bullet, so a
            // later change of params[0] would turn the box and not the flight.
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.hitsLeft = 1;
            SetScale(o, 0.2f);
            break;
        case kFlash:
            o.rotationZ = static_cast<float>(RandomInt(360));
            SetScale(o, 2.0f);
            break;
        case kTrail:
            o.rotationZ = o.params[0];
            break;
        case kDebris:
            SetScale(o, static_cast<float>(RandomInt(15)) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

void RunBurstPart(HeltorObject& o, const BulletRule& rule) {
    switch (o.part) {
        case kPuff:
            Grow(o, o.params[1]);
            SlowDown(o, 0.05f, 0.01f);
            // The puff brightens by 25 on its first two ticks and fades by 15 a frame after that.
            if (o.partTicks < 2) {
                SetAlpha(o, Alpha(o) + 25);
            } else if (FadeOut(o, 15)) {
                return;
            }
            break;
        case kBurstBullet:
            if (!RunBullet(o, rule)) return;
            break;
        case kFlash:
            Shrink(o, 0.85f);
            if (FadeOut(o, 20)) return;
            break;
        case kTrail:
            Grow(o, 0.1f);
            if (FadeOut(o, 10)) return;
            break;
        case kDebris:
            Shrink(o, 0.995f);
            SlowDown(o, 0.5f, 1.0f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            if (o.partTicks >= 20) {
                Shrink(o, 0.98f);
                if (FadeOut(o, 10)) return;
            }
            break;
        default:
            break;
    }
    // Tests the position from before this frame's move, so a piece that crosses the edge now is
    // removed on its next frame.
    if (OutsideBoundsA(o)) return;
    Move(o);
    StepOrDie(o);
}

void SetPillarBox(HeltorObject& o) {
    o.SetExtraAttackBox(static_cast<std::int32_t>(-40.0f * o.scaleX),
                        static_cast<std::int32_t>(-260.0f * o.scaleY),
                        static_cast<std::int32_t>(40.0f * o.scaleX), 0, 0, 0, 0);
}

void SetBeamBox(HeltorObject& o) {
    // Only the thickness follows the scale, 50 at scale 1; the length is taken unscaled from
    // values[0], the same width that CutBeamSprite shows.
    o.SetExtraAttackBox(
        0, static_cast<std::int32_t>(-25.0f * o.scaleY), static_cast<std::int32_t>(o.values[0]),
        static_cast<std::int32_t>(25.0f * o.scaleY), static_cast<std::int16_t>(o.params[0]), 0, 0);
}

void CutBeamSprite(HeltorObject& o, float height) {
    o.SetSpriteRect(o.values[1], 0.0f, o.values[0], height);
}

}  // namespace heltor
