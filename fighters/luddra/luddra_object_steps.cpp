/*
 * Holds the frame steps that Luddra's object programs share for ending, fading, moving and
 * spawning. A step that may release the object says so in its result, and the caller must then
 * stop. The sense differs: EndedByResult, Fade and StandardTail return true once it is gone,
 * ShrinkAway and FlyFragment false.
 */
#include "fighters/luddra/luddra_object_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"

namespace luddra {

using namespace object_kit;

bool EndedByResult(LuddraObject& o) {
    constexpr std::int32_t kEndingResult = 5;
    if (o.hitResult != kEndingResult) return false;
    Die(o);
    return true;
}

bool Fade(LuddraObject& o, std::int32_t step, std::int32_t last, std::uint32_t channels) {
    // Tested before the alpha is lowered: with step and last both 10, an alpha of 15 drops to 5
    // and the next call releases the object.
    if (Alpha(o) < last) {
        Die(o);
        return true;
    }
    return FadeOutDarkening(o, step, channels);
}

bool OutOfStage(const LuddraObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 1060.0f || o.y < -100.0f;
}

bool StandardTail(LuddraObject& o) {
    if (OutOfStage(o)) {
        Die(o);
        return true;
    }
    Move(o);
    return StepOrDie(o);
}

void SpawnHere(LuddraObject& o, std::int16_t id, float p0, float p1, float p2) {
    Spawn(o, id, o.x, o.y, o.facing, 1, p0, p1, p2);
}

void PullTarget(LuddraObject& o, float pull) {
    if (!o.target) return;
    const float along = o.target->facing * pull;
    o.Owner().pushVelocity += o.x <= o.target->x ? -along : along;
}

void PolarFromParams(LuddraObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

void DriftFlat(LuddraObject& o) {
    o.x += o.vx * o.facing;
    o.y += o.vy * 0.25f;
}

bool ShrinkAway(LuddraObject& o) {
    ScaleUp(o, -0.1f);
    if (o.scaleX > 0.0f) return true;
    Die(o);
    return false;
}

void EnterFragment(LuddraObject& o) {
    o.rotationZ = fighter_kit::Roll(360);
    SetScale(o, 1.0f + fighter_kit::Roll(10) * 0.05f);
}

bool FlyFragment(LuddraObject& o) {
    // The speed is cut in the parameter and the velocity rebuilt from it, so the heading holds:
    // 10, 9, 8.1.
    o.params[1] *= 0.9f;
    PolarFromParams(o);
    if (Fade(o, 10, 10, kAlphaOnly)) return false;
    DriftFlat(o);
    return true;
}

}  // namespace luddra
