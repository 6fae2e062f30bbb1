// The spells' objects: the slow multi-hit wave 850.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using Object = GorraObject;

constexpr float kSlowWaveSpeed = 10.0f;
constexpr std::int32_t kSlowWaveHitHold = 6;
constexpr std::int32_t kSlowWaveTicks = 90;

void EnterSlowWave(Object& o) {
    o.hitsLeft = 1;
    o.scaleX = 1.0f;
    o.scaleY = 2.0f;
    o.vx = kSlowWaveSpeed;
}

// Parts 0-1 slow to 1 spraying to both sides, part 1 hits every sixth tick for 90 ticks,
// the later parts slow to a stop.
void UpdateSlowWave(Object& o) {
    if (o.part <= 1) {
        o.vx = std::max(1.0f, o.vx - 0.4f);
        if (o.partTicks % 10 == 0)
            o.CreateEffect(kEffectWaveSpray, o.x, o.y, o.facing, kLayerFront);
        if (o.partTicks % 10 == 5) {
            o.CreateEffect(kEffectWaveSpray, o.x, o.y, static_cast<std::int8_t>(-o.facing),
                           kLayerFront);
        }
    } else {
        o.vx = std::max(0.0f, o.vx - 0.2f);
    }
    o.x += o.facing * o.vx;
    if (o.part == 1) {
        o.CheckGrazed(0);
        HitHold(o, kSlowWaveHitHold, true);
        if (o.partTicks > kSlowWaveTicks) {
            o.NextPart();
            return;
        }
    }
    StepOrDie(o);
}

constexpr Object::Entry kSpellObjects[] = {
    {kObjectSlowWave, kObjectSlowWave, EnterSlowWave, UpdateSlowWave},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SpellObjects() {
    return kSpellObjects;
}

}  // namespace gorra
