/*
 * Gives the object programs small per-tick building blocks for moving, spreading and ending an
 * object, each working directly on the CraddaObject passed in. Steps that can end the object
 * report it in their result, and callers then leave it alone for that tick; SpreadBlast reports
 * the other way round, with false for gone. Some steps keep state in the work values between
 * ticks, so a program using RandomSpin or SpreadBlast must not reuse those slots.
 */
#include "fighters/cradda/cradda_object_steps.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/random.h"

namespace cradda {

namespace {

constexpr std::int32_t kClashEnd = 5;

}  // namespace

bool EndedByClash(CraddaObject& o) {
    if (o.hitResult != kClashEnd) return false;
    object_kit::Die(o);
    return true;
}

bool EndedByOwnerHit(CraddaObject& o, std::int32_t mode, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(mode, a, b)) return false;
    object_kit::Die(o);
    return true;
}

void PolarVelocity(CraddaObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool MoveAndStep(CraddaObject& o) {
    object_kit::Move(o);
    return object_kit::StepOrDie(o);
}

bool TumbleAway(CraddaObject& o) {
    o.vy -= 0.5f;
    o.rotationX += 5.0f;
    o.rotationY += 5.0f;
    o.rotationZ += 5.0f;
    return object_kit::FadeOut(o, 10);
}

void RandomRotation(CraddaObject& o) {
    o.rotationZ = object_kit::DrawF(360);
}

void RandomSpin(CraddaObject& o) {
    o.values[0] = object_kit::DrawF(9) - 4.0f;
}

void RandomSmallScale(CraddaObject& o) {
    object_kit::SetScale(o, 0.75f + 0.1f * object_kit::DrawF(5));
}

void SpawnFrom(CraddaObject& o, std::int16_t id, float x, float y, std::int8_t facing, float p0,
               float p1, float p2, std::int8_t layer) {
    object_kit::Spawn(o, id, x, y, facing, layer, p0, p1, p2);
}

bool SpreadBlast(CraddaObject& o, std::int32_t fade, std::uint32_t darken) {
    o.scaleX += 0.03f;
    // From 0.025 this takes about ten ticks to reach zero, and until it turns negative the early
    // return below skips the fade and the extra widening.
    o.values[0] = std::max(-0.025f, o.values[0] - 0.0025f);
    if (o.scaleY > 0.1f) {
        o.scaleY = std::max(0.1f, o.scaleY + o.values[0]);
    } else {
        // From 0.1 down the height loses 2% a tick, so it keeps thinning without turning negative.
        o.scaleY *= 0.98f;
    }
    if (o.values[0] >= 0.0f) return true;
    o.values[1] += 0.0015f;
    o.scaleX += o.values[1];
    return !object_kit::FadeOutDarkening(o, fade, darken);
}

const CharacterObjectExBase* LiveParent(const CraddaObject& o) {
    const CharacterObjectExBase* parent = o.parentObject;
    return parent && parent->alive ? parent : nullptr;
}

std::int16_t OwnerAction(const CraddaObject& o) {
    return o.Owner().action;
}

float OwnerHandX(const CraddaObject& o) {
    return FramePointPosition(o.Owner(), kEffectPoint).x;
}
float OwnerHandY(const CraddaObject& o) {
    return FramePointPosition(o.Owner(), kEffectPoint).y;
}

}  // namespace cradda
