/*
 * Small steps that object programs run on themselves: removal tests, movement, spark motion,
 * colour bytes and spawning. They keep no state here; all of it lives in the object, so a spark
 * needs SetUpRisingSpark before RiseAndSpinDown, which reads the spin left in `values`[0]. After a
 * true from a removal test or from MoveAndStep the caller must stop working on the object.
 */
#include "fighters/morvath/morvath_object_steps.h"

#include <algorithm>

#include "battle/fighter_kit/skill_frame.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/morvath/morvath.h"

namespace morvath {

bool RemovedByContact(MorvathObject& o) {
    if (o.hitResult != kRemovedByContact) return false;
    object_kit::Die(o);
    return true;
}

bool RemovedOutside(MorvathObject& o, float x0, float x1, float y0, float y1) {
    // The bounds are inclusive: an object exactly on an edge stays.
    if (o.x <= x1 && o.x >= x0 && o.y <= y1 && o.y >= y0) return false;
    object_kit::Die(o);
    return true;
}

void ReHitCycle(MorvathObject& o, std::int16_t frames, std::int16_t& counter) {
    object_kit::ReArm(o, frames - 1, counter);
}

bool MoveAndStep(MorvathObject& o, std::int16_t endPart) {
    object_kit::Move(o);
    return object_kit::StepAndRelease(o, endPart);
}

int OwnerSkillLevel(const MorvathObject& o, int index) {
    return fighter_kit::SkillLevel(o.Owner(), index);
}

void Head(MorvathObject& o, float angle, float speed) {
    o.SetVelocityPolar(angle, speed);
}

void SetUpRisingSpark(MorvathObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.rotationZ = object_kit::DrawF(360);
    o.values[0] = static_cast<float>(fighter_kit::RollSigned(10) - 5);
    object_kit::SetScale(o, 0.75f + 0.1f * object_kit::DrawF(10));
}

void RiseAndSpinDown(MorvathObject& o) {
    o.values[1] = std::min(o.values[1] + 0.2f, 2.0f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // Must follow SetVelocityPolar, which rebuilds the velocity from the heading and would
    // overwrite the lift. Only a fifth of the heading's vertical speed is kept.
    o.vy = 0.2f * o.vy + o.values[1];
    o.params[1] = std::max(0.92f * o.params[1], 1.0f);
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
}

void SetChannels(MorvathObject& o, std::uint32_t channels, std::int32_t value) {
    // Only the low byte counts, so 256 would store 0.
    const std::uint32_t byte = static_cast<std::uint32_t>(value) & 0xFFu;
    for (int shift = 0; shift < 32; shift += 8) {
        if (((channels >> shift) & 0xFFu) == 0) continue;
        o.color = (o.color & ~(0xFFu << shift)) | byte << shift;
    }
}

void RaiseChannels(MorvathObject& o, std::uint32_t channels, std::int32_t step) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (((channels >> shift) & 0xFFu) == 0) continue;
        // A negative step works through unsigned wraparound and the mask: with -16, 0x20 becomes
        // 0x10, but 0x08 becomes 0xF8. Callers must stop a fade before it passes zero.
        const std::uint32_t byte = ((o.color >> shift) + static_cast<std::uint32_t>(step)) & 0xFFu;
        o.color = (o.color & ~(0xFFu << shift)) | byte << shift;
    }
}

void SpawnChild4(MorvathObject& o, std::int16_t id, float x, float y, std::int8_t facing,
                 std::int8_t layer, float p0, float p1, float p2, float p3) {
    const float params[4] = {p0, p1, p2, p3};
    o.CreateChildObject(id, x, y, facing, layer, params, 4);
}

void Spawn4(MorvathObject& o, std::int16_t id, float x, float y, std::int8_t facing,
            std::int8_t layer, float p0, float p1, float p2, float p3) {
    const float params[4] = {p0, p1, p2, p3};
    o.CreateObject(id, x, y, facing, layer, params, 4);
}

}  // namespace morvath
