// The objects of Wirrac's skills built so far: the ground wave 810 (skill index 0), which
// runs 20 ticks (25 from level 2, 35 at level 4) throwing up the floor every fifth tick.
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_wave_steps.h"

namespace {
namespace wirrac_skill_objects_local {

using namespace wirrac;
using Object = WirracObject;

constexpr std::int8_t kWaveSkillIndex = 0;

std::int32_t WaveTicks(const Object& o) {
    const int level = o.Owner().effectiveSkillLevels[kWaveSkillIndex];
    if (level >= 4) return 35;
    return level >= 2 ? 25 : 20;
}

constexpr GroundWaveNumbers kSkillWave = {.id = kObjectWave,
                                          .skillIndex = kWaveSkillIndex,
                                          .lifetime = WaveTicks,
                                          .interval = 5,
                                          .chunkJitter = 40,
                                          .chunkSizes = 50,
                                          .chunkScale = 0.5f,
                                          .impactAhead = 0.0f,
                                          .heldTicks = 0};

void EnterWave(Object& o) {
    EnterGroundWave(o, kSkillWave);
}
void UpdateWave(Object& o) {
    UpdateGroundWave(o, kSkillWave);
}

constexpr Object::Entry kWirracSkillObjects[] = {
    {kObjectWave, kObjectWave, EnterWave, UpdateWave},
};

}  // namespace wirrac_skill_objects_local
using namespace wirrac_skill_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> SkillObjects() {
    return kWirracSkillObjects;
}

}  // namespace wirrac
