// The ring units of spells 601 and 604 (851: six units gather on a centre that slides
// forward and slows, then open into a widening ring; 854: twelve units on two rings turning
// opposite ways around a centre that stays).
#include <algorithm>
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int32_t kSpellUnitFade = 20;

// Ring units 851 and 854 ------------------------------------------------------------------

constexpr std::int16_t kRingGathering = 0;
constexpr std::int16_t kRingActive = 1;
constexpr std::int16_t kRingHome = 2;
constexpr std::int16_t kRingUnitKnockedAway = 3;
constexpr std::int16_t kRingUnitLink = 4;
constexpr std::int16_t kRingUnitGlow = 5;
constexpr std::int16_t kRingUnitLargeGlow = 6;
constexpr float kInnerRadius = 150.0f;
constexpr float kOuterRadius = 250.0f;
constexpr float kOuterRingFrom = 359.0f;  // the twin ring's units past this angle turn back
constexpr std::int16_t kRingActiveTicks = 120;
constexpr int kOwnSoundRingOpens = 39;

bool Twin(const Object& o) {
    return o.action == kObjectSpellTwinRingUnit;
}
bool OuterRing(const Object& o) {
    return Twin(o) && o.params[3] > kOuterRingFrom;
}

void EnterSpellRingUnit(Object& o) {
    EnsureParams(o, 4);
    o.values[2] = 30.0f;
    GotoStartPart(o);
    switch (o.part) {
        case kRingGathering:
            o.values[0] = o.x;
            o.values[1] = o.y;
            SpawnChild(o, kObjectSpellRingUnit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                       kRingUnitLink);
            // Of 851's units only the first can hit while the ring gathers.
            if (!Twin(o)) o.hitsLeft = o.params[3] == 0.0f ? 1 : 0;
            break;
        case kRingUnitGlow:
            SetScale(o, 2.0f);
            o.rotationX = 70.0f;
            if (Twin(o)) o.rotationZ = 0.0f;
            break;
        case kRingUnitLargeGlow:
            SetScale(o, 2.5f);
            o.rotationX = 70.0f;
            o.rotationZ = 0.0f;
            break;
        default:
            break;
    }
}

// Parts 0 and 1: the unit's place on its ring around the centre (values 0 and 1), its
// polar angle in counter 4, the ring's tilt opening to 90 in counter 5.
void PlaceOnRing(Object& o) {
    float radius = o.values[3];
    if (Twin(o)) {
        o.values[2] = std::max(o.values[2] - 2.0f, 2.0f);
        radius = OuterRing(o) ? kOuterRadius : kInnerRadius;
        o.counters[3] += static_cast<std::int16_t>((OuterRing(o) ? -4 : 4) * o.facing);
    } else {
        o.values[0] += o.facing * o.values[2];
        o.values[2] = std::max(o.values[2] - 1.5f, 1.0f);
        o.counters[3] += static_cast<std::int16_t>(4 * o.facing);
        if (o.part == kRingActive) o.values[3] += 3.0f;
        radius = o.values[3];
    }
    o.counters[4] = std::min<std::int16_t>(o.counters[4] + 3, 90);
    const float tilt = SinDeg(static_cast<float>(o.counters[4]));
    const float angle = static_cast<float>(o.counters[3]) + o.params[3];
    o.x = o.values[0] + radius * tilt * CosDeg(angle);
    o.y = o.values[1] + radius * tilt * SinDeg(angle);
}

bool Gather(Object& o) {
    if (Twin(o)) o.hitsLeft = 0;
    const bool stopped = Twin(o) ? o.values[2] <= 2.0f : o.values[2] == 1.0f;
    if (!stopped) return false;
    if (!Twin(o)) o.PlayCharacterSound(kOwnSoundRingOpens);
    o.NextPart();
    o.layer = kLayerFront;
    o.hitsLeft = 1;
    return true;
}

// Part 1: hits again 30 frames after a contact, and heads home after 120 frames.
bool RingActive(Object& o) {
    if (o.partTicks == 0) {
        const float glow = OuterRing(o) ? kRingUnitLargeGlow : kRingUnitGlow;
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, glow);
    }
    o.CheckGrazed(0);
    if (o.hitResult != 0 && ++o.counters[2] >= 30) {
        o.counters[2] = 0;
        o.hitResult = 0;
        o.hitsLeft = 1;
    }
    if (o.partTicks < kRingActiveTicks) return false;
    o.hitsLeft = 0;
    o.NextPart();
    PrepareReturn(o);
    return true;
}

// The glow sits on its unit while the unit is active, then grows and fades.
bool RingGlow(Object& o) {
    o.rotationZ += 25.0f;
    if (!o.parent) {
        Die(o);
        return true;
    }
    if (o.parent->part == kRingActive) {
        SetAlpha(o, std::min(Alpha(o) + 30, 255));
        o.x = o.parent->x;
        o.y = o.parent->y;
        return false;
    }
    if (FadeOut(o, 30)) return true;
    SetScale(o, o.scaleX + 0.15f);
    return false;
}

bool UpdateSpellRingPart(Object& o) {
    switch (o.part) {
        case kRingGathering:
            PlaceOnRing(o);
            return Gather(o);
        case kRingActive:
            PlaceOnRing(o);
            return RingActive(o);
        case kRingHome:
            return ReturnPart(o);
        case kRingUnitKnockedAway:
            return KnockedAway(o, kSpellUnitFade);
        case kRingUnitLink:
            return o.LinkToTarget(kRingUnitKnockedAway);
        case kRingUnitGlow:
        case kRingUnitLargeGlow:
            return RingGlow(o);
        default:
            return false;
    }
}

void UpdateSpellRingUnit(Object& o) {
    if (UpdateSpellRingPart(o)) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kRingHome)) PrepareReturn(o);
}

constexpr Object::Entry kSpellRingObjectsEntries[] = {
    {kObjectSpellRingUnit, kObjectSpellRingUnit, EnterSpellRingUnit, UpdateSpellRingUnit},
    {kObjectSpellTwinRingUnit, kObjectSpellTwinRingUnit, EnterSpellRingUnit, UpdateSpellRingUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SpellRingObjects() {
    return kSpellRingObjectsEntries;
}

}  // namespace pennoc
