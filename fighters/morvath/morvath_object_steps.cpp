#include "fighters/morvath/morvath_object_steps.h"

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

}  // namespace morvath
