// The beam units of spells 602/652 (852: one unit beside the fighter, a long beam throwing
// sparks along it) and 605 (855: six units circling an ellipse ahead of the fighter that
// widens, each with a thinner beam). A unit flies 16 frames to its station, holds there
// with an emitter and its beam while the spell lasts, then flies home; the emitter gives up
// after its time, which ends the beam.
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

constexpr std::int16_t kBeamUnitFlight = 0;
constexpr std::int16_t kBeamUnitHolding = 1;
constexpr std::int16_t kBeamUnitHome = 3;
constexpr std::int16_t kBeamUnitKnockedAway = 4;
constexpr std::int16_t kBeamEmitter = 5;
constexpr std::int16_t kSpellBeam = 6;
constexpr std::int16_t kBeamSpark = 7;
constexpr std::int16_t kBeamRising = 0;
constexpr std::int16_t kSpellBeamFiring = 1;
constexpr std::int16_t kBeamEnding = 2;
constexpr std::int32_t kBeamUnitFade = 20;

// What tells the two forms apart.
struct BeamForm {
    std::int16_t spell, airSpell;  // the owner's actions that hold the beam
    int sound;
    std::int32_t emitterTicks;
    float beamGrowth, beamWidth;
    std::int16_t beamHits;
    bool armedWhileRising;
    bool endsWithSpellsLastPart;  // the beam also ends as the spell reaches its part 3
    bool sparks;
};
constexpr BeamForm kSideBeam = {602, 652, 23, 60, 0.15f, 1.0f, 20, false, true, true};
constexpr BeamForm kOrbitBeam = {605, 605, 27, 90, 0.1f, 0.5f, 10, true, false, false};

const BeamForm& BeamFormOf(const Object& o) {
    return o.action == kObjectSpellOrbitBeamUnit ? kOrbitBeam : kSideBeam;
}

bool OwnerHolds(const Object& o, const BeamForm& form) {
    const std::int16_t action = o.Owner().action;
    return action == form.spell || action == form.airSpell;
}

// The unit's station: beside the fighter (852), or on the widening ellipse 75 ahead, a sixth
// of a turn apart and turning with the fighter's orbit phase (855).
struct Station {
    float x, y;
};
Station StationOf(const Object& o) {
    const Pennoc& owner = o.Owner();
    if (o.action != kObjectSpellOrbitBeamUnit)
        return {owner.x + 50.0f * owner.facing, owner.y + 115.0f};
    const float angle = o.params[3] * 60.0f + 4.0f * static_cast<float>(owner.orbitPhase);
    return {owner.x + 75.0f * owner.facing + (0.25f * o.values[4] + 20.0f) * CosDeg(angle),
            owner.y + 100.0f + (o.values[4] + 80.0f) * SinDeg(angle)};
}

void EnterSpellBeamUnit(Object& o) {
    // 855's station reads its fourth parameter.
    EnsureParams(o, o.action == kObjectSpellOrbitBeamUnit ? 4 : 3);
    const BeamForm& form = BeamFormOf(o);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kBeamEmitter) {
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kSpellBeam);
    } else if (o.part == kSpellBeam) {
        o.PlayCharacterSound(form.sound);
        o.scaleX = 50.0f;
        o.scaleY = 0.1f;
        if (!form.armedWhileRising) o.hitsLeft = 0;
    } else if (o.part == kBeamSpark) {
        o.rotationY = 70.0f;
    }
}

// Part 0: 16 frames toward the station, a fifth of the way a frame.
bool FlyToStation(Object& o) {
    const Station to = StationOf(o);
    const float dx = to.x - o.x;
    const float dy = to.y - o.y;
    o.values[0] = dx * dx;
    o.values[1] = dy * dy;
    o.values[2] = std::sqrt(o.values[0] + o.values[1]);
    o.params[0] = -Atan2Deg(dy, dx);
    o.params[1] = std::min(0.2f * o.values[2], 50.0f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.facing = o.vx >= 0.0f ? 1 : -1;
    if (o.partTicks >= 16) {
        o.NextPart();
        o.facing = o.Owner().facing;
        o.x = to.x;
        o.y = to.y;
        return true;
    }
    o.x += o.vx;
    o.y += o.vy;
    return false;
}

bool HoldStation(Object& o, const BeamForm& form) {
    const Pennoc& owner = o.Owner();
    if (o.partTicks == 0) {
        SpawnChild(o, o.action, o.x + 60.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront, 0.0f,
                   0.0f, kBeamEmitter);
        o.PlayCharacterSound(form.sound);
    }
    if (o.action == kObjectSpellOrbitBeamUnit) {
        const Station at = StationOf(o);
        o.x = at.x;
        o.y = at.y;
        o.values[4] += 2.0f;
    } else {
        o.x = owner.x + 50.0f * o.facing;
        o.y = owner.y + 115.0f;
    }
    if (OwnerHolds(o, form) && owner.part <= 2) return false;
    o.values[0] = o.values[1] = o.values[2] = 0.0f;
    o.NextPart();
    return true;
}

// Part 5: pulses at the unit's hand for its time while the spell holds, then shrinks away.
bool Emitter(Object& o, const BeamForm& form) {
    if (o.counters[0] == 0) {
        if (o.partTicks < form.emitterTicks) {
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
        if (!OwnerHolds(o, form) || o.Owner().part == 3) o.counters[0] = 1;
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

// Part 6: rises, fires (hitting every third frame while it touches) and thins away once the
// emitter or the spell ends.
bool SpellBeam(Object& o, const BeamForm& form) {
    std::int16_t& state = o.counters[0];
    if (state <= kSpellBeamFiring) {
        if (OwnerHit(o)) {
            Die(o);
            return true;
        }
        if (!OwnerHolds(o, form) || (form.endsWithSpellsLastPart && o.Owner().part == 3)) {
            state = kBeamEnding;
        }
    }
    if (state == kBeamRising) {
        FollowEmitter(o);
        o.scaleY += form.beamGrowth;
        if (o.scaleY <= form.beamWidth) return false;
        o.scaleY = form.beamWidth;
        state = kSpellBeamFiring;
        o.hitsLeft = form.beamHits;
        return true;
    }
    if (state == kSpellBeamFiring) {
        if (form.sparks && o.partTicks % 2 == 0) {
            SpawnChild(o, o.action, o.x + o.facing * DrawF(960), o.y, o.facing, kLayerFront, 0.0f,
                       0.0f, kBeamSpark);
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

bool UpdateSpellBeamPart(Object& o, const BeamForm& form) {
    if (OwnerHit(o) && o.part < kBeamUnitKnockedAway) {
        o.GotoPart(kBeamUnitKnockedAway);
        o.vx = o.vy = 0.0f;
        return true;
    }
    switch (o.part) {
        case kBeamUnitFlight:
            return FlyToStation(o);
        case kBeamUnitHolding:
            return HoldStation(o, form);
        case kBeamUnitHome:
            return ReturnPart(o);
        case kBeamUnitKnockedAway:
            return KnockedAway(o, kBeamUnitFade);
        case kBeamEmitter:
            return Emitter(o, form);
        case kSpellBeam:
            return SpellBeam(o, form);
        case kBeamSpark:
            return BeamSpark(o);
        default:
            return false;
    }
}

void UpdateSpellBeamUnit(Object& o) {
    if (!UpdateSpellBeamPart(o, BeamFormOf(o))) StepOrDie(o);
}

constexpr Object::Entry kSpellBeamObjectsEntries[] = {
    {kObjectSpellBeamUnit, kObjectSpellBeamUnit, EnterSpellBeamUnit, UpdateSpellBeamUnit},
    {kObjectSpellOrbitBeamUnit, kObjectSpellOrbitBeamUnit, EnterSpellBeamUnit, UpdateSpellBeamUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SpellBeamObjects() {
    return kSpellBeamObjectsEntries;
}

}  // namespace pennoc
