// The harmless particles of two skills: the motes 825 the charging dash 560 / 561 trails at
// level 4 (skill index 3), drifting, slowing and fading by 8, and the dust ring 827 the rising
// burst 570-573 throws out (skill index 11), flattened as it spreads and fading by 5.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_particle_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int8_t kMoteSkillIndex = 3;
constexpr std::int8_t kDustRingSkillIndex = 11;

void EnterMote(Object& o) {
    o.skillSlot = kMoteSkillIndex;
    SetScale(o, DrawF(50) * 0.01f + 0.5f);
    o.rotationZ = DrawF(360);
}

// The animation does not run while the mote lives.
void UpdateMote(Object& o) {
    EnsureParams(o, 2);
    o.params[1] *= 0.98f;
    PolarVelocity(o);
    ScaleUp(o, 0.005f);
    if (Fades(o, 8, 8)) return;
    Move(o);
}

void EnterDustRing(Object& o) {
    o.skillSlot = kDustRingSkillIndex;
    SetScale(o, DrawF(50) * 0.01f + 0.75f);
    o.rotationZ = DrawF(360);
}

void UpdateDustRing(Object& o) {
    ScaleUp(o, 0.02f);
    if (Fades(o, 5, 5)) return;
    PolarVelocity(o);
    o.vy *= 0.2f;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kWirracParticleObjects[] = {
    {kObjectMote, kObjectMote, EnterMote, UpdateMote},
    {kObjectDustRing, kObjectDustRing, EnterDustRing, UpdateDustRing},
};

}  // namespace wirrac_particle_objects_local
using namespace wirrac_particle_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> ParticleObjects() {
    return kWirracParticleObjects;
}

}  // namespace wirrac
