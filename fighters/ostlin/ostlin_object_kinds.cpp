/*
 * Gives shared particles random start values and then moves them frame by frame. Each Enter
 * function fills working slots such as the spin in values[0], which the Run functions read, so it
 * has to come first. A finished fade returns before CommonTail, so a removed object is not moved
 * or stepped again.
 */
#include "fighters/ostlin/ostlin_object_kinds.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"

namespace ostlin::kinds {

using namespace object_kit;

namespace {

constexpr float kDeepestPull = -5.0f;
constexpr std::int32_t kLostClash = 5;

void Spin(OstlinObject& o) {
    o.rotationZ += o.values[0];
}

// A falling chip that meets the floor bounces up at three quarters of its speed.
void BounceOffFloor(OstlinObject& o) {
    // Testing vy keeps a chip that is already rising below the floor from being turned down again.
    if (o.vy < 0.0f && OnFloor(o)) {
        o.vy *= -0.75f;
        o.vx *= 0.5f;
    }
}

}  // namespace

void HeadingVelocity(OstlinObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

bool OnFloor(const OstlinObject& o) {
    return o.y <= o.GetFloorHeight();
}

void EnterDriftShard(OstlinObject& o) {
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(10) - 5.0f;
    SetScale(o, DrawF(40) / 100.0f + 0.8f);
}

bool RunDriftShard(OstlinObject& o, float pullStep, float sinkFactor) {
    Spin(o);
    o.values[0] *= 0.95f;
    ScaleBy(o, 1.005f);
    HeadingVelocity(o);
    o.vy *= sinkFactor;
    o.params[1] *= 0.95f;
    // The heading rebuilds vy every frame, so the growing pull is kept in values[1]; from zero,
    // steps of 0.05 reach the -5 limit in about 100 frames.
    o.vy += o.values[1];
    o.values[1] = std::max(kDeepestPull, o.values[1] - pullStep);
    if (FadeOut(o, 5)) return true;
    return CommonTail(o);
}

void EnterFadeShard(OstlinObject& o) {
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(6) - 3.0f;
    SetScale(o, DrawF(60) / 100.0f + 0.7f);
}

bool RunFadeShard(OstlinObject& o, float speedFactor) {
    Spin(o);
    o.values[0] *= 0.95f;
    ScaleBy(o, 0.98f);
    HeadingVelocity(o);
    o.params[1] *= speedFactor;
    if (FadeOut(o, 10)) return true;
    return CommonTail(o);
}

void EnterBounceChip(OstlinObject& o, std::uint32_t scaleRange) {
    // Set once, because rebuilding it each frame would erase the gravity and bounces.
    HeadingVelocity(o);
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(12) - 6.0f;
    o.counters[0] = static_cast<std::int16_t>(Draw(10));
    SetScale(o, DrawF(scaleRange) / 100.0f + 0.8f);
}

bool RunBounceChip(OstlinObject& o) {
    Spin(o);
    o.vy -= 0.5f;
    BounceOffFloor(o);
    // The fade is not called until the drawn delay has passed.
    if (o.partTicks >= o.counters[0] && FadeOut(o, 10)) return true;
    return CommonTail(o);
}

bool RunHeavyChip(OstlinObject& o) {
    Spin(o);
    o.vy -= 0.2f;
    BounceOffFloor(o);
    if (FadeOut(o, 15)) return true;
    return CommonTail(o);
}

void EnterSparkle(OstlinObject& o, float base) {
    SetScale(o, 0.0f);
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(4) - 2.0f;
    o.values[1] = DrawF(15) * 0.1f + base;
}

bool RunSparkle(OstlinObject& o) {
    if (o.partTicks < 40) {
        // Growing by 0.2, a target of 1.5 is reached on the eighth step and then held.
        SetScale(o, std::min(o.values[1], o.scaleX + 0.2f));
    } else {
        o.vy -= 0.3f;
        Spin(o);
        if (FadeOut(o, 16)) return true;
    }
    return CommonTail(o);
}

bool Overpowered(OstlinObject& o) {
    if (o.hitResult != kLostClash) return false;
    Die(o);
    return true;
}

bool OwnerHitCancel(OstlinObject& o, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(0, a, b)) return false;
    Die(o);
    return true;
}

bool CommonTail(OstlinObject& o) {
    // Moves first, since the step may remove the object.
    Move(o);
    return StepOrDie(o);
}

}  // namespace ostlin::kinds
