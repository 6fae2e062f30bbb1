#include "fighters/nebbit/nebbit_object_steps.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/ribbon_trail.h"
#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace nebbit {

namespace {

constexpr std::int32_t kClashEnd = 5;
constexpr float kStageLeft = -100.0f;
constexpr float kStageRight = 1380.0f;
constexpr float kStageBottom = -100.0f;
constexpr float kStageTop = 1060.0f;
constexpr std::uint32_t kGreenAndRed = 0x00FFFF00u;

}  // namespace

bool EndedByClash(NebbitObject& o) {
    if (o.hitResult != kClashEnd) return false;
    object_kit::Die(o);
    return true;
}

bool EndedByOwnerHit(NebbitObject& o, std::int32_t mode, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(mode, a, b)) return false;
    object_kit::Die(o);
    return true;
}

bool EndedOffStage(NebbitObject& o) {
    if (o.x <= kStageRight && o.x >= kStageLeft && o.y <= kStageTop && o.y >= kStageBottom) {
        return false;
    }
    object_kit::Die(o);
    return true;
}

void PolarVelocity(NebbitObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool Fade(NebbitObject& o, std::int32_t step, std::int32_t limit) {
    const std::int32_t alpha = object_kit::Alpha(o) - step;
    if (alpha < limit) {
        object_kit::Die(o);
        return true;
    }
    object_kit::SetAlpha(o, alpha);
    return false;
}

bool FadeWithGreenAndRed(NebbitObject& o, std::int32_t step, std::int32_t limit) {
    const std::int32_t alpha = object_kit::Alpha(o) - step;
    if (alpha < limit) {
        object_kit::Die(o);
        return true;
    }
    const auto red = static_cast<std::uint32_t>((o.color >> 16) & 0xFFu) - step;
    const auto green = static_cast<std::uint32_t>((o.color >> 8) & 0xFFu) - step;
    o.color = (o.color & ~kGreenAndRed) | ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8);
    object_kit::SetAlpha(o, alpha);
    return false;
}

void PickSpinSide(NebbitObject& o) {
    o.values[1] = RandomInt(100) < 50 ? 1.0f : -1.0f;
}

bool EnteredPart(const NebbitObject& o, std::int16_t n) {
    return object_kit::PartJustBegun(o, n);
}

bool MoveAndStep(NebbitObject& o) {
    object_kit::Move(o);
    return object_kit::StepOrDie(o);
}

bool RunSinkingSpark(NebbitObject& o) {
    PolarVelocity(o);
    object_kit::EnsureParams(o, 3);
    o.params[1] = std::max(0.5f, o.params[1] * 0.9f);
    MoveScaled(o, 1.0f, 0.2f);
    object_kit::ScaleBy(o, 0.99f);
    return o.partTicks >= 12 && Fade(o, 5, 6);
}

void SpawnHere(NebbitObject& o, std::int16_t id, float p0, float p1, float p2) {
    object_kit::Spawn(o, id, o.x, o.y, o.facing, kLayerFront, p0, p1, p2);
}

}  // namespace nebbit

namespace nebbit {

void SetTrailMode(NebbitObject& o, std::uint8_t record, std::int8_t drop) {
    if (!o.ribbonTrail) return;
    o.ribbonTrail->recording = record;
    o.ribbonTrail->shrinkStep = drop;
}

bool FadeOrphanedTrail(NebbitObject& o) {
    object_kit::SetAlpha(o, 0);
    o.counters[0] = static_cast<std::int16_t>(o.counters[0] - 5);
    if (o.counters[0] <= 0) {
        object_kit::Die(o);
        return true;
    }
    SetTrailMode(o, 0, 1);
    o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.counters[0]));
    return false;
}

}  // namespace nebbit
