// The flash and debris 817: a spinning flash that grows and fades along its heading (part
// 0), or a chip of the ring thrown out by the forward and down-forward A that slows, drifts
// and fades (part 2). Harmless.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

constexpr std::int8_t kDebrisSkillSlot = 5;
constexpr std::int16_t kFlashPart = 0;
constexpr std::int16_t kChipPart = 2;
// A chip fades by 5 and is gone once below 6.
constexpr std::int32_t kChipFade = 5;
constexpr std::int32_t kChipLastAlpha = 6;

void EnterDebris(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = kDebrisSkillSlot;
    if (o.part == kFlashPart) {
        SetScale(o, static_cast<float>(RandomInt(50)) * 0.01f + o.params[0]);
        o.rotationZ = static_cast<float>(RandomInt(360));
        o.rotationX = static_cast<float>(fighter_kit::RollSigned(30) - 15);
        o.rotationY = static_cast<float>(RandomInt(20) + 50);
    } else if (o.part == kChipPart) {
        o.rotationZ = o.params[0];
        o.values[1] = RandomInt(100) > 49 ? -1.0f : 1.0f;
    }
}

// False when the object faded away.
bool UpdateFlash(Object& o) {
    ScaleUp(o, 0.015f);
    o.rotationZ -= 34.0f;
    if (FadeOut(o, 10)) return false;
    o.params[1] *= 0.85f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return true;
}

// Two moves a frame, each with a quarter of the fall.
bool UpdateChip(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    for (int i = 0; i < 2; ++i) {
        o.x += o.facing * o.vx;
        o.y += o.vy * 0.25f;
    }
    o.rotationZ += o.values[1];
    ScaleUp(o, 0.02f);
    return !FadeAway(o, kChipFade, kChipLastAlpha);
}

void UpdateDebris(Object& o) {
    if (o.part == kFlashPart && !UpdateFlash(o)) return;
    if (o.part == kChipPart && !UpdateChip(o)) return;
    StepOrDie(o);
}

constexpr ZandowObject::Entry kZandowDebrisObjects[] = {
    {kObjectDebris, kObjectDebris, EnterDebris, UpdateDebris},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> DebrisObjects() {
    return kZandowDebrisObjects;
}

}  // namespace zandow
