// The objects of Grubbar's spell cards built so far: the orbs 850 of the double ring (kinds
// 0-3), which curve along their heading for 90 frames, slowing, and then burst into three
// fragments (kinds 4-7); each carries a glow (kinds 8-11).
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_spell_objects_local {

using namespace grubbar;
using object_kit::DrawF;

constexpr int kOrbLast = 3;
constexpr int kFragmentLast = 7;
constexpr int kGlowOffset = 8;
constexpr int kFragmentOffset = 4;
constexpr std::int32_t kCurveTicks = 90;

void EnterRingOrb(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    object_kit::GotoStartPart(o);
    const int kind = Kind(o);
    if (kind <= kOrbLast) {
        object_kit::SpawnChild(o, kObjectRingOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                               static_cast<float>(kind + kGlowOffset));
        o.params[0] += 30.0f;
        o.values[0] = 2.0f;
    } else if (kind <= kFragmentLast) {
        EnterDebris(o);
    }
}

// True when it burst.
bool CurveOrBurst(GrubbarObject& o, int kind) {
    if (o.partTicks >= kCurveTicks) {
        for (int i = 0; i < 3; ++i) {
            const float heading = DrawF(360);
            const float speed = DrawF(50) * 0.1f + 5.0f;
            object_kit::Spawn(o, kObjectRingOrb, o.x, o.y, o.facing, kLayerFront, heading, speed,
                              static_cast<float>(kind + kFragmentOffset));
        }
        object_kit::Die(o);
        return true;
    }
    o.params[0] += o.values[0];
    o.values[0] *= 0.99f;
    o.params[1] *= 0.99f;
    PolarVelocity(o);
    o.rotationZ = o.Param(0);
    return false;
}

void UpdateRingOrb(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    const int kind = Kind(o);
    if (kind <= kOrbLast) {
        if (CurveOrBurst(o, kind)) return;
    } else if (kind <= kFragmentLast) {
        if (StepDebris(o, 14)) return;
    } else {
        if (RideOnParent(o)) return;
        object_kit::SetScale(o, SinDeg(6.0f * static_cast<float>(o.partTicks)) * 0.5f + 1.0f);
    }
    object_kit::Move(o);
    object_kit::StepOrDie(o);
}

constexpr GrubbarObject::Entry kGrubbarSpellObjects[] = {
    {kObjectRingOrb, kObjectRingOrb, EnterRingOrb, UpdateRingOrb},
};

}  // namespace grubbar_spell_objects_local
using namespace grubbar_spell_objects_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> SpellObjects() {
    return kGrubbarSpellObjects;
}

}  // namespace grubbar
