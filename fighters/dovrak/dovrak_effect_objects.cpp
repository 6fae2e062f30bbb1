// The effects that follow the fighter: the normal attacks' effect 848, the drift particle 980
// of the story aura and the guard effect 998.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/dovrak/dovrak_object_steps.h"

namespace {

using namespace dovrak;
using namespace object_kit;
using Object = DovrakObject;

// 848: each part plays once on the fighter during the attack that made it.
constexpr std::int16_t kLastFollowedPart = 4;
constexpr std::int16_t kLastOncePart = 9;

bool OwnerStillIn(const Object& o) {
    const std::int16_t action = o.Owner().action;
    switch (o.part) {
        case 0:
            return action == 302 || action == 322;
        case 1:
        case 2:
            return action == 321;
        case 3:
            return action == 303;
        case 4:
            return action == 308;
        default:
            return true;
    }
}

void EnterNormalEffect(Object& o) {
    o.rotationZ = o.Param(0);
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
}

void UpdateNormalEffect(Object& o) {
    o.FollowOwner(0, 0);
    if (!OwnerStillIn(o) || (o.part <= kLastFollowedPart && o.Owner().frame == 0)) {
        Die(o);
        return;
    }
    if (o.Owner().hitStop != 0) return;
    if (StepOrDie(o)) return;
    if (o.frame == 0 && o.frameTimer == 0 && o.part <= kLastOncePart) Die(o);
}

// 980: the framework's drift particle.
void EnterDrift(Object& o) {
    o.InitDriftParticle();
}
void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

// 998: in front of the guarding owner, left where it is once the guard ends; its end frees
// the owner's flag for the next guard.
void UpdateGuardEffect(Object& o) {
    if (o.part == 0) FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement);
    if (StepOrDie(o)) o.Owner().guardSparkFlag() = 0;
}

constexpr Object::Entry kDovrakEffectObjects[] = {
    {kObjectNormalEffect, kObjectNormalEffect, EnterNormalEffect, UpdateNormalEffect},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectGuardSpark, kObjectGuardSpark, nullptr, UpdateGuardEffect},
};

}  // namespace

namespace dovrak {

std::span<const DovrakObject::Entry> EffectObjects() {
    return kDovrakEffectObjects;
}

}  // namespace dovrak
