/*
 * Provides the shared frame steps from which Grubbar's object programs are put together: ending
 * tests, movement, animation and debris. A true result from an ending test means the object has
 * died and the caller should stop.
 */
#include "fighters/grubbar/grubbar_object_steps.h"

#include "battle/object/actions/object_program_kit.h"

namespace grubbar {

namespace {

constexpr std::int32_t kClashEnd = 5;

bool InsideBulletArea(const GrubbarObject& o) {
    return o.x >= -100.0f && o.x <= 1380.0f && o.y >= -100.0f && o.y <= 1060.0f;
}

}  // namespace

int Kind(const GrubbarObject& o) {
    return static_cast<int>(o.Param(2));
}

bool EndedByClash(GrubbarObject& o) {
    if (o.hitResult != kClashEnd) return false;
    object_kit::Die(o);
    return true;
}

bool EndedByOwnerHit(GrubbarObject& o, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(0, a, b)) return false;
    object_kit::Die(o);
    return true;
}

void PolarVelocity(GrubbarObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool BoundMoveAndStep(GrubbarObject& o) {
    // The bounds are tested before the move, so an object that crosses the edge lives until its
    // next step.
    if (!InsideBulletArea(o)) {
        object_kit::Die(o);
        return true;
    }
    object_kit::Move(o);
    return object_kit::StepOrDie(o);
}

bool StepWithinPart(GrubbarObject& o) {
    return object_kit::StepAndRelease(o, static_cast<std::int16_t>(o.part + 1));
}

void StepByKind(GrubbarObject& o, std::span<const KindStep> steps) {
    const int kind = Kind(o);
    for (const KindStep& step : steps) {
        if (step.kind != kind) continue;
        // A kind's step that ended the object must skip the shared move and animation below.
        if (step.step(o)) return;
        break;
    }
    object_kit::Move(o);
    StepWithinPart(o);
}

bool RideOnParent(GrubbarObject& o) {
    if (!o.parent) {
        object_kit::Die(o);
        return true;
    }
    // Adding the parent's velocity places the glow where the parent is about to be; its own is
    // zeroed so a later move adds nothing.
    o.x = o.parent->x + o.facing * o.parent->vx;
    o.y = o.parent->y + o.parent->vy;
    o.vx = 0.0f;
    o.vy = 0.0f;
    return false;
}

void EnterDebris(GrubbarObject& o) {
    // A draw of 20 spins it by -3 a frame, one of 80 by 3.
    o.values[0] = object_kit::DrawF(100) * 0.1f - 5.0f;
    PolarVelocity(o);
    object_kit::SetScale(o, object_kit::DrawF(10) * 0.1f + 0.5f);
}

bool StepDebris(GrubbarObject& o, std::int32_t fadeAfter) {
    o.rotationZ += o.values[0];
    o.vx *= 0.97f;
    o.vy -= 0.15f;
    object_kit::ScaleUp(o, -0.01f);
    return o.partTicks > fadeAfter && object_kit::FadeOut(o, 10);
}

}  // namespace grubbar
