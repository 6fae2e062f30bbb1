// The objects of Wirrac's spell cards built so far: the long ground wave 850, which runs 80
// ticks throwing up the floor every twentieth, and the armour aura 856 with its ring of dust
// and its two flashes.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_wave_steps.h"

namespace {
namespace wirrac_spell_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int32_t kClashEnded = 5;
constexpr std::int16_t kAura = 0;
constexpr std::int16_t kDust = 1;
constexpr std::int16_t kInnerFlash = 2;
constexpr std::int16_t kOuterFlash = 3;

std::int32_t LongWaveTicks(const Object&) {
    return 80;
}

// Not scaled by a skill level; its impact stands 100 ahead and it keeps inside the stage its
// first 21 ticks.
constexpr GroundWaveNumbers kSpellWave = {.id = kObjectLongWave,
                                          .skillIndex = -1,
                                          .lifetime = LongWaveTicks,
                                          .interval = 20,
                                          .chunkJitter = 10,
                                          .chunkSizes = 25,
                                          .chunkScale = 1.0f,
                                          .impactAhead = 100.0f,
                                          .heldTicks = 21};

void EnterLongWave(Object& o) {
    EnterGroundWave(o, kSpellWave);
}
void UpdateLongWave(Object& o) {
    UpdateGroundWave(o, kSpellWave);
}

void EnterArmourAura(Object& o) {
    GotoStartPart(o);
    if (o.part != kDust) return;
    // The dust piece: turned along its heading.
    o.rotationZ = o.Param(0);
    EnterDebris(o);
}

// False when the frame's program stops.
bool RunArmourAura(Object& o) {
    switch (o.part) {
        case kAura: {
            const Wirrac& owner = o.Owner();
            if (owner.armourStateTimer < 1) {
                Die(o);
                return false;
            }
            o.x = owner.x;
            o.y = owner.y;
            return true;
        }
        case kDust:
            return RunDust(o, 0.25f);
        case kInnerFlash:
            ScaleBy(o, 0.98f);
            return !Fades(o, 10, 10, kGreenAndBlue);
        case kOuterFlash:
            ScaleUp(o, 0.2f);
            return !Fades(o, 6, 6, kGreenAndBlue);
        default:
            return true;
    }
}

void UpdateArmourAura(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (RunArmourAura(o)) StepOrDie(o);
}

constexpr Object::Entry kWirracSpellObjects[] = {
    {kObjectLongWave, kObjectLongWave, EnterLongWave, UpdateLongWave},
    {kObjectArmourAura, kObjectArmourAura, EnterArmourAura, UpdateArmourAura},
};

}  // namespace wirrac_spell_objects_local
using namespace wirrac_spell_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> SpellObjects() {
    return kWirracSpellObjects;
}

}  // namespace wirrac
