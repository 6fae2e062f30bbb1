// The dust 971 of Grubbar's heavy landings (spreading mostly sideways, spinning down and
// fading) and its guard spark 998 (it turns in front of the boss's guard and fades once the
// guard is over, letting the next guard make a new one).
#include "battle/character/guard_spark.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_state_objects_local {

using namespace grubbar;
using object_kit::DrawF;

void EnterDust(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    o.rotationZ = DrawF(360);
    object_kit::SetScale(o, DrawF(50) * 0.01f + 0.75f);
}

void UpdateDust(GrubbarObject& o) {
    PolarVelocity(o);
    o.params[1] *= 0.97f;
    o.vy *= 0.2f;
    o.rotationZ += o.values[0];
    o.values[0] *= 0.98f;
    object_kit::ScaleUp(o, 0.01f);
    if (object_kit::FadeOut(o, 5)) return;
    object_kit::Move(o);
    object_kit::StepOrDie(o);
}

void EnterGuardSpark(GrubbarObject& o) {
    o.rotationZ = 0.0f;
    o.rotationY = 60.0f;
}

void UpdateGuardSpark(GrubbarObject& o) {
    o.rotationZ += 5.0f;
    if (o.part == 0 && !FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
        o.GotoPart(1);
        o.Owner().guardSparkFlag() = 0;
    }
    if (o.part == 1 && object_kit::FadeOut(o, 10)) return;
    object_kit::StepOrDie(o);
}

constexpr GrubbarObject::Entry kGrubbarStateObjects[] = {
    {kObjectDust, kObjectDust, EnterDust, UpdateDust},
    {grubbar::kObjectGuardSpark, grubbar::kObjectGuardSpark, EnterGuardSpark, UpdateGuardSpark},
};

}  // namespace grubbar_state_objects_local
using namespace grubbar_state_objects_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> StateObjects() {
    return kGrubbarStateObjects;
}

}  // namespace grubbar
