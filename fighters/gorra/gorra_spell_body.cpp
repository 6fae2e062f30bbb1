// The body 853 of spell 603 in its forms: the body on the hanging fighter shedding debris,
// the falling shards, the burst as it leaps, the chain of links reaching down to the floor
// and the multi-hit blast there with its rings.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using fighter_kit::Roll;
using fighter_kit::RollSigned;
using Object = GorraObject;

constexpr float kLinkStep = 75.0f;

void EnterSpellBody(Object& o) {
    o.values[0] = 0.5f;
    GotoStartPart(o);
    const int part = o.part;
    if (part == 0 || part == 2 || part == 3) o.freezeExempt = 1;
    if (part == 2 || part == 3) TiltDebris(o);
    if (part == 4 || part == 6) o.SetVelocityPolar(o.Param(0), o.Param(1));
    if (part >= 4 && part <= 7) {
        o.hitsLeft = 1;
        o.scaleX = Roll(35) * 0.01f + 0.85f;
        o.rotationZ = o.Param(0);
    }
    if (part == 8) o.rotationZ = 180.0f;
    if (part == 9) {
        o.hitsLeft = 1;
        o.rotationZ = o.Param(0);
        SetScale(o, Roll(50) * 0.01f + 1.25f);
    }
    if (part == 12) o.hitsLeft = 1;
    if (part == 13 || part == 14) {
        o.rotationZ = o.Param(0);
        SetScale(o, Roll(50) * 0.01f + 0.75f);
    }
}

void Make(Object& o, float x, float y, float p0, float p1, float part) {
    Spawn(o, kObjectSpellBody, x, y, o.facing, kLayerFront, p0, p1, part);
}

// Part 0 rides on the fighter, shedding debris every fifth tick, until the spell reaches its
// part 2 (it goes on as part 1 the same tick).
void RideOnFighter(Object& o) {
    o.rotationZ += 10.0f;
    o.x = o.Owner().x;
    o.y = o.Owner().y;
    if (o.partTicks % 5 == 0) {
        Make(o, o.x, o.y, 0.0f, 0.0f, static_cast<float>(2 + (RandomU32() & 1u)));
    }
    if (o.Owner().action != 603 || o.Owner().part >= 2) o.NextPart();
}

// Parts 4 and 6, shards: ended by a contact or the floor, into the part after them.
bool FlyShard(Object& o, std::int32_t graze, std::int16_t ending) {
    o.CheckGrazed(graze);
    if (o.part == 4) o.CheckBulletClash(3);
    if (o.hitResult != 0 || o.GetFloorHeight() >= o.y) {
        o.GotoPart(ending);
        return true;
    }
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f) {
        Die(o);
        return true;
    }
    Move(o);
    return false;
}

// Part 9, a link: at its second tick the next link 75 below, or the blast on the floor once
// it is that close; it hits for 10 ticks.
bool ReachDown(Object& o) {
    ScaleUp(o, 0.05f);
    if (o.partTicks == 2) {
        if (o.y >= kLinkStep) {
            Make(o, o.x, o.y - kLinkStep, static_cast<float>(RollSigned(20) - 10), kLinkStep, 9.0f);
        } else {
            Make(o, o.x, 0.0f, 0.0f, 0.0f, 12.0f);
        }
    }
    o.CheckGrazed(0);
    if (o.partTicks >= 10) {
        o.NextPart();
        return true;
    }
    return false;
}

// Part 12, the blast: rings every 26th and 10th tick, a hit every sixth, 70 ticks.
bool Blast(Object& o) {
    if (o.partTicks % 26 == 0) Make(o, o.x, o.y, 0.0f, Roll(25) * 0.02f + 0.2f, 13.0f);
    if (o.partTicks % 10 == 0) {
        const auto heading = static_cast<float>(RollSigned(50) - 25);
        Make(o, o.x, o.y, heading, Roll(25) * 0.01f + 0.1f, 14.0f);
    }
    o.CheckGrazed(0);
    HitHold(o, 6, true);
    if (o.partTicks >= 70) {
        Die(o);
        return true;
    }
    return false;
}

// The parts' own steps; true when the object was removed or changed part.
bool UpdateSpellBodyPart(Object& o) {
    switch (o.part) {
        case 0:
            RideOnFighter(o);
            if (o.part == 0) return false;
            [[fallthrough]];
        case 1:
            o.rotationZ += 10.0f;
            ScaleUp(o, 0.3f);
            return FadeStrict(o, 15);
        case 2:
        case 3:
            return SpinDebris(o);
        case 4:
            return FlyShard(o, 20, 5);
        case 6:
            return FlyShard(o, 5, 7);
        case 5:
        case 7:
            ScaleUp(o, 0.05f);
            Param(o, 1) = std::max(1.0f, Param(o, 1) - 3.0f);
            PolarStep(o);
            return false;
        case 8:
            o.scaleX += 0.2f;
            o.scaleY += 0.1f;
            return false;
        case 9:
            return ReachDown(o);
        case 10:
            ScaleUp(o, 0.05f);
            return false;
        case 12:
            return Blast(o);
        case 13:
        case 14:
            ScaleUp(o, Param(o, 1));
            Param(o, 1) *= 0.92f;
            return false;
        default:
            return false;
    }
}

void UpdateSpellBody(Object& o) {
    if (Cancelled(o)) return;
    if (UpdateSpellBodyPart(o)) return;
    if (StepOrDie(o)) return;
    for (const std::int16_t ending : {6, 7, 8, 9, 11, 12, 13, 14}) {
        if (PartJustBegun(o, ending)) {
            Die(o);
            return;
        }
    }
}

constexpr Object::Entry kSpellBodyObjects[] = {
    {kObjectSpellBody, kObjectSpellBody, EnterSpellBody, UpdateSpellBody},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SpellBodyObjects() {
    return kSpellBodyObjects;
}

}  // namespace gorra
