// The spells' objects that hit where they stand or run: the slow multi-hit wave 850, the
// field 851 on the fighter, the ground rush 855 and the rush's glued effect 862.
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

void EnterField(Object& o) {
    o.hitsLeft = 1;
    SetScale(o, 1.2f);
}

// Sprays to both sides while it rides on the fighter; part 1 hits again every fifth tick
// until spell 601 lets it go.
void UpdateField(Object& o) {
    const CharacterEx& owner = o.Owner();
    if (o.part <= 1) {
        o.x = owner.x;
        o.y = owner.y;
        if (o.partTicks % 10 == 0) {
            o.CreateEffect(kEffectWaveSpray, o.x - 100.0f * o.facing, o.y, o.facing, kLayerFront);
        }
        if (o.partTicks % 10 == 5) {
            o.CreateEffect(kEffectWaveSpray, o.x + 100.0f * o.facing, o.y,
                           static_cast<std::int8_t>(-o.facing), kLayerFront);
        }
    }
    if (o.part == 1) {
        o.CheckGrazed(0);
        if (o.partTicks % 5 == 0) {
            o.hitsLeft = 1;
            o.hitResult = 0;
        }
        if (owner.action != 601 || owner.part > 1) {
            o.NextPart();
            return;
        }
    }
    StepOrDie(o);
}

constexpr float kGroundRushSpeed = 30.0f;
constexpr std::int16_t kGroundRushPause = 4;

void EnterGroundRush(Object& o) {
    o.hitsLeft = 7;
    o.vx = kGroundRushSpeed;
    SetScale(o, 2.0f);
}

// Part 1 runs at 30 and stops 4 ticks at each hit until its seven hits are spent; part 2
// flattens out.
void UpdateGroundRush(Object& o) {
    if (o.part == 1) {
        if (o.partTicks % 5 == 0) {
            o.CreateEffect(kEffectRushDust, o.x, 0.0f, o.facing, kLayerBack);
        }
        o.CheckGrazed(0);
        if (o.hitResult != 0) {
            ++o.counters[0];
            o.vx = 0.0f;
            if (o.counters[0] == kGroundRushPause) {
                o.hitResult = 0;
                o.vx = kGroundRushSpeed;
                o.counters[0] = 0;
            }
        }
        if (o.hitsLeft < 1) {
            o.NextPart();
            return;
        }
    } else if (o.part == 2) {
        o.hitsLeft = 0;
        o.scaleY *= 0.9f;
        o.scaleX += 0.2f;
    }
    if (o.x < -300.0f || o.x >= 1680.0f) {
        Die(o);
        return;
    }
    o.x += o.facing * o.vx;
    StepOrDie(o);
}

void EnterSpellRushTrail(Object& o) {
    o.scaleX = 3.0f;
    o.scaleY = 2.0f;
    o.rotationZ = o.Param(0);
    o.GotoPart(static_cast<std::int16_t>(o.Param(1)));
}

// Rides on the rush until it springs back or ends, then fades in part 2.
void UpdateSpellRushTrail(Object& o) {
    const CharacterEx& owner = o.Owner();
    const bool rushing = owner.action == 612 || owner.action == 662;
    if (o.part < 2 && (!rushing || owner.part >= 2)) {
        o.GotoPart(2);
        return;
    }
    if (o.part < 2) {
        o.x = owner.x;
        o.y = owner.y + 90.0f;
    }
    StepAndRelease(o, 3);
}

constexpr Object::Entry kSpellObjects[] = {
    {kObjectSlowWave, kObjectSlowWave, EnterSlowWave, UpdateSlowWave},
    {kObjectField, kObjectField, EnterField, UpdateField},
    {kObjectGroundRush, kObjectGroundRush, EnterGroundRush, UpdateGroundRush},
    {kObjectSpellRushTrail, kObjectSpellRushTrail, EnterSpellRushTrail, UpdateSpellRushTrail},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SpellObjects() {
    return kSpellObjects;
}

}  // namespace gorra
