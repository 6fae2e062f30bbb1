/*
 * Small steps that the objects' entry and update functions string together; most act on the object
 * given, and two spawn another from it. Those that return bool answer true once they have called
 * Die, and the caller must then leave its update at once, so that a removed object is not moved or
 * stepped. Heading, speed and part travel in the spawn parameters, written by the spawner and read
 * back at entry.
 */
#include "fighters/gorra/gorra_object_steps.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"

namespace gorra {

namespace {

constexpr std::int32_t kHitResultCancelled = 5;
constexpr float kOffStageBottom = -160.0f;
constexpr float kTrailPart = 2.0f;

}  // namespace

float& Param(GorraObject& o, int index) {
    object_kit::EnsureParams(o, static_cast<std::size_t>(index) + 1);
    return o.params[static_cast<std::size_t>(index)];
}

void EnterShot(GorraObject& o, std::int8_t hits) {
    o.hitsLeft = hits;
    o.rotationZ = o.Param(0);
    object_kit::GotoStartPart(o);
}

bool Cancelled(GorraObject& o) {
    if (o.hitResult != kHitResultCancelled) return false;
    object_kit::Die(o);
    return true;
}

bool OwnerHitEnds(GorraObject& o, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(0, a, b)) return false;
    object_kit::Die(o);
    return true;
}

bool OffStage(GorraObject& o) {
    if (object_kit::InsideStageArea(o, kOffStageBottom)) return false;
    object_kit::Die(o);
    return true;
}

bool FadeStrict(GorraObject& o, std::int32_t step) {
    if (object_kit::Alpha(o) <= step) {
        object_kit::Die(o);
        return true;
    }
    object_kit::SetAlpha(o, object_kit::Alpha(o) - step);
    return false;
}

void PolarStep(GorraObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    object_kit::Move(o);
}

void HitHold(GorraObject& o, std::int16_t ticks, bool rearm) {
    if (o.hitResult == 0) return;
    // Counts in counters[0], which the object must leave free for it: with 3 ticks, the third call
    // after a contact clears the hit.
    if (++o.counters[0] < ticks) return;
    o.hitResult = 0;
    o.counters[0] = 0;
    if (rearm) o.hitsLeft = 1;
}

void TrailCopy(GorraObject& o) {
    object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, o.Param(0), 0.0f, kTrailPart);
}

void TiltDebris(GorraObject& o) {
    object_kit::SetScale(o, static_cast<float>(RandomU32() % 50) * 0.01f);
    o.rotationX = static_cast<float>(RandomU32() % 60 + 60);
    // The remainder is made signed before 30 comes off, or it would wrap; the tilt is -30 to 29.
    o.rotationY = static_cast<float>(static_cast<std::int32_t>(RandomU32() % 60) - 30);
    o.rotationZ = static_cast<float>(RandomU32() % 360);
}

void ThrowSpark(GorraObject& o) {
    // Each roll has its own statement because C++ leaves the order of call arguments open, and the
    // draws must keep theirs.
    const auto dx = static_cast<float>(100 - fighter_kit::RollSigned(200));
    const float dy = fighter_kit::Roll(100);
    const float heading = fighter_kit::Roll(360);
    const float speed = fighter_kit::Roll(6);
    const float part = fighter_kit::Roll(2) + 1.0f;
    object_kit::Spawn(o, kObjectSpellSparks, o.x + dx, o.y + dy, o.facing, kLayerFront, heading,
                      speed, part);
}

bool SpinDebris(GorraObject& o) {
    o.rotationZ += 30.0f;
    o.scaleX += o.values[0];
    // Floored at 0.01, so the swelling slows but never turns into shrinking.
    o.values[0] = std::max(0.01f, o.values[0] - 0.05f);
    o.scaleY = o.scaleX;
    return FadeStrict(o, 15);
}

}  // namespace gorra
