// The ring units of spells 601 and 604 (851: six units gather on a centre that slides
// forward and slows, then open into a widening ring; 854: twelve units on two rings turning
// opposite ways around a centre that stays) and the beam unit 852 of spells 602 and 652 (it
// flies to the fighter's side and fires a long beam for as long as the spell holds).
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

// Beam unit 852 -----------------------------------------------------------------------------

constexpr std::int16_t kBeamUnitFlight = 0;
constexpr std::int16_t kBeamUnitHolding = 1;
constexpr std::int16_t kBeamUnitHome = 3;
constexpr std::int16_t kBeamUnitKnockedAway = 4;
constexpr std::int16_t kBeamEmitter = 5;
constexpr std::int16_t kSpellBeam = 6;
constexpr std::int16_t kBeamSpark = 7;
constexpr std::int16_t kBeamRising = 0;
constexpr std::int16_t kBeamFiring = 1;
constexpr std::int16_t kBeamEnding = 2;
constexpr int kOwnSoundSpellBeam = 23;
constexpr float kBeamSide = 50.0f;
constexpr float kBeamHeight = 115.0f;

bool OwnerHoldsBeam(const Object& o) {
    const Pennoc& owner = o.Owner();
    return owner.action == 602 || owner.action == 652;
}

void EnterSpellBeamUnit(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kBeamEmitter) {
        SpawnChild(o, kObjectSpellBeamUnit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                   kSpellBeam);
    } else if (o.part == kSpellBeam) {
        o.PlayCharacterSound(kOwnSoundSpellBeam);
        o.scaleX = 50.0f;
        o.hitsLeft = 0;
        o.scaleY = 0.1f;
    } else if (o.part == kBeamSpark) {
        o.rotationY = 70.0f;
    }
}

// Part 0: 16 frames toward the point beside the fighter, a fifth of the way a frame.
bool FlyBeside(Object& o) {
    const Pennoc& owner = o.Owner();
    const float tx = owner.x + kBeamSide * owner.facing;
    const float ty = owner.y + kBeamHeight;
    const float dx = tx - o.x;
    const float dy = ty - o.y;
    o.values[0] = dx * dx;
    o.values[1] = dy * dy;
    o.values[2] = std::sqrt(o.values[0] + o.values[1]);
    o.params[0] = -Atan2Deg(dy, dx);
    o.params[1] = std::min(0.2f * o.values[2], 50.0f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.facing = o.vx >= 0.0f ? 1 : -1;
    if (o.partTicks >= 16) {
        o.NextPart();
        o.facing = owner.facing;
        o.x = tx;
        o.y = ty;
        return true;
    }
    o.x += o.vx;
    o.y += o.vy;
    return false;
}

bool HoldBeside(Object& o) {
    const Pennoc& owner = o.Owner();
    if (o.partTicks == 0) {
        SpawnChild(o, kObjectSpellBeamUnit, o.x + 60.0f * o.facing, o.y + 5.0f, o.facing,
                   kLayerFront, 0.0f, 0.0f, kBeamEmitter);
        o.PlayCharacterSound(kOwnSoundSpellBeam);
    }
    o.x = owner.x + kBeamSide * o.facing;
    o.y = owner.y + kBeamHeight;
    if (OwnerHoldsBeam(o) && owner.part <= 2) return false;
    o.values[0] = o.values[1] = o.values[2] = 0.0f;
    o.NextPart();
    return true;
}

bool Emitter(Object& o) {
    if (o.counters[0] == 0) {
        if (o.partTicks < 60) {
            if (o.parent) {
                o.x = o.parent->x + 60.0f * o.facing;
                o.y = o.parent->y + 5.0f;
            }
            SetScale(o, 1.0f + 0.2f * static_cast<float>(o.partTicks & 2));
        } else {
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 0) {
        if (OwnerHit(o)) {
            Die(o);
            return true;
        }
        if (!OwnerHoldsBeam(o) || o.Owner().part == 3) o.counters[0] = 1;
        return false;
    }
    ScaleBy(o, 0.85f);
    if (o.scaleX >= 0.02f) return false;
    Die(o);
    return true;
}

void FollowEmitter(Object& o) {
    if (!o.parent) return;
    o.x = o.parent->x;
    o.y = o.parent->y;
}

// Part 6: rises, fires (hitting every third frame while it touches, at most 20 times) and
// thins away once the emitter or the spell ends.
bool SpellBeam(Object& o) {
    std::int16_t& state = o.counters[0];
    if (state <= kBeamFiring) {
        if (OwnerHit(o)) {
            Die(o);
            return true;
        }
        if (!OwnerHoldsBeam(o) || o.Owner().part == 3) state = kBeamEnding;
    }
    if (state == kBeamRising) {
        FollowEmitter(o);
        o.scaleY += 0.15f;
        if (o.scaleY <= 1.0f) return false;
        o.scaleY = 1.0f;
        state = kBeamFiring;
        o.hitsLeft = 20;
        return true;
    }
    if (state == kBeamFiring) {
        if (o.partTicks % 2 == 0) {
            SpawnChild(o, kObjectSpellBeamUnit, o.x + o.facing * DrawF(960), o.y, o.facing,
                       kLayerFront, 0.0f, 0.0f, kBeamSpark);
        }
        FollowEmitter(o);
        if (o.parent && o.parent->counters[0] == 1) state = kBeamEnding;
        o.CheckGrazed(0);
        if (o.hitResult != 0 && ++o.counters[1] >= 3) {
            o.counters[1] = 0;
            o.hitResult = 0;
        }
        return false;
    }
    o.hitsLeft = 0;
    o.scaleY *= 0.85f;
    if (o.scaleY > 0.01f) return false;
    Die(o);
    return true;
}

bool BeamSpark(Object& o) {
    ScaleUp(o, 0.05f);
    o.rotationZ += 30.0f;
    if (o.parent) o.y = o.parent->y;
    if (OwnerHit(o) || Alpha(o) < 10) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - 10);
    LowerGreenBlue(o, 10);
    o.x += 25.0f * o.facing;
    if (o.x > 1380.0f || o.x < -100.0f) {
        Die(o);
        return true;
    }
    return false;
}

bool UpdateSpellBeamPart(Object& o) {
    if (OwnerHit(o) && o.part < kBeamUnitKnockedAway) {
        o.GotoPart(kBeamUnitKnockedAway);
        o.vx = o.vy = 0.0f;
        return true;
    }
    switch (o.part) {
        case kBeamUnitFlight:
            return FlyBeside(o);
        case kBeamUnitHolding:
            return HoldBeside(o);
        case kBeamUnitHome:
            return ReturnPart(o);
        case kBeamUnitKnockedAway:
            return KnockedAway(o, kSpellUnitFade);
        case kBeamEmitter:
            return Emitter(o);
        case kSpellBeam:
            return SpellBeam(o);
        case kBeamSpark:
            return BeamSpark(o);
        default:
            return false;
    }
}

void UpdateSpellBeamUnit(Object& o) {
    if (!UpdateSpellBeamPart(o)) StepOrDie(o);
}

constexpr Object::Entry kSpellRingObjectsEntries[] = {
    {kObjectSpellRingUnit, kObjectSpellRingUnit, EnterSpellRingUnit, UpdateSpellRingUnit},
    {kObjectSpellBeamUnit, kObjectSpellBeamUnit, EnterSpellBeamUnit, UpdateSpellBeamUnit},
    {kObjectSpellTwinRingUnit, kObjectSpellTwinRingUnit, EnterSpellRingUnit, UpdateSpellRingUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SpellRingObjects() {
    return kSpellRingObjectsEntries;
}

}  // namespace pennoc
