// The falling mass 821 of the uppercut wave: thrown up (part 0) with a launch flash (1), it
// sheds dust (2) and falls; on the floor it bursts into debris (3), sparks (4) and a crack
// (5), and from level 2 throws rocks (6) that trail dust (7), crack the floor (8) and break.
// The shattering mass 857 of the spell card 207 is the same with these changes: no skill
// level, the owner's hit does not stop it, its burst throws four second masses (9) that
// burst again with their own crack (10) into rocks. The story mass 910 shares the entry and
// the pieces (luddra_mass_steps.h).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_mass_steps.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace falling_mass_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kWaveSkill = 9;
constexpr int kImpactSound = 24;
constexpr float kSecondMassPart = 9.0f;
constexpr float kSecondCrackPart = 10.0f;

// The spell's mass 857 rather than the skill's 821.
bool Shatters(const Object& o) {
    return o.action == kObjectShatterMass;
}

// The spell's and the story's masses turn their dust by its heading.
bool TurnsByHeading(const Object& o) {
    return o.action != kObjectFallingMass;
}

// The heavy parts leave slower than thrown: the second masses and the spell's rocks.
void Slowed(Object& o) {
    o.vx *= 0.6f;
    o.vy *= 0.8f;
}

void EnterFallingMass(Object& o) {
    EnsureParams(o, 3);
    if (o.action == kObjectFallingMass) o.skillSlot = kWaveSkill;
    GotoStartPart(o);
    // The story mass's launcher (9) takes only the common entry.
    if (o.action == kObjectStoryMass && o.part == 9) return;
    switch (o.part) {
        case 0:
        case 9:
            o.hitsLeft = 1;
            PolarFromParams(o);
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, 1.0f);
            if (o.part == 9) Slowed(o);
            break;
        case 2:
        case 3:
        case 7:
            // The spell's dust turns by its heading, and its trail (7) keeps the reset.
            if (TurnsByHeading(o) && o.part == 7) break;
            o.rotationZ = TurnsByHeading(o) ? o.params[0] : Roll(360);
            SetScale(o, 1.0f + Roll(25) * 0.01f);
            o.values[0] = 0.2f;
            break;
        case 4:
            o.rotationZ = o.params[0];
            SetScale(o, 1.0f + Roll(25) * 0.01f);
            o.values[0] = Roll(10) - 5.0f;
            break;
        case 5:
        case 8:
        case 10:
            if (TurnsByHeading(o) && o.part == 8) {
                o.rotationZ = o.params[0];
                SetScale(o, 1.0f + Roll(25) * 0.01f);
            }
            o.values[0] = 0.2f;
            o.values[1] = 0.4f;
            break;
        case 6:
            o.hitsLeft = 1;
            PolarFromParams(o);
            if (Shatters(o)) Slowed(o);
            break;
        default:
            break;
    }
}

// `part` at a random spot within `spread` of the object.
void SpawnAround(Object& o, float spread, float p0, float p1, float part) {
    const float dx = spread - Roll(static_cast<std::uint32_t>(2.0f * spread));
    const float dy = spread - Roll(static_cast<std::uint32_t>(2.0f * spread));
    Spawn(o, o.action, o.x + dx, o.y + dy, o.facing, kLayerFront, p0, p1, part);
}

void Debris(Object& o, float spread, float speedBase) {
    const float heading = -Roll(180);
    const float speed = Roll(3) + speedBase;
    SpawnAround(o, spread, heading, speed, 3.0f);
}

bool OnFloor(const Object& o) {
    return o.y + o.vy <= FloorUnder(o) && o.partTicks >= 2;
}

// The rocks the impact throws from level 2, more from levels 3 and 4.
struct ThrownRock {
    float heading, speed;
    int fromLevel;
};
constexpr ThrownRock kThrownRocks[] = {
    {-50.0f, 12.0f, 2},  {-70.0f, 13.0f, 2}, {-110.0f, 13.0f, 2}, {-130.0f, 12.0f, 2},
    {-150.0f, 11.0f, 3}, {-30.0f, 11.0f, 3}, {-165.0f, 11.0f, 4}, {-15.0f, 11.0f, 4},
};

// The burst on the floor: debris, a ring of sparks and a crack in `crackPart`.
void Burst(Object& o, float crackPart) {
    o.Owner().PlayCharacterSound(kImpactSound);
    for (int i = 0; i < 7; ++i) {
        const float heading = -Roll(180);
        const float speed = Roll(3) + 10.0f;
        const float dx = 100.0f - Roll(200);
        Spawn(o, o.action, o.x + dx, o.y, o.facing, kLayerFront, heading, speed, 3.0f);
    }
    for (int i = 0; i < 6; ++i) {
        const float heading = 60.0f * static_cast<float>(i) + 30.0f;
        const float speed = Roll(5) + 10.0f;
        Spawn(o, o.action, o.x, o.y, o.facing, heading <= 180.0f ? kLayerFront : kLayerBack,
              heading, speed, 4.0f);
    }
    const float heading = -Roll(180);
    const float speed = Roll(3) + 10.0f;
    const float dx = 100.0f - Roll(200);
    Spawn(o, o.action, o.x + dx, o.y, o.facing, kLayerFront, heading, speed, 3.0f);
    SpawnHere(o, o.action, 0.0f, 0.0f, crackPart);
}

// What each burst throws on: (heading, speed) of its pieces.
struct Thrown {
    float heading, speed;
};
constexpr Thrown kSecondMasses[] = {
    {-80.0f, 22.0f}, {-100.0f, 22.0f}, {-60.0f, 22.0f}, {-120.0f, 22.0f}};
constexpr Thrown kSecondRocks[] = {
    {-70.0f, 10.0f}, {-80.0f, 11.0f}, {-100.0f, 11.0f}, {-110.0f, 10.0f}};

void Impact(Object& o) {
    Burst(o, 5.0f);
    if (Shatters(o)) {
        for (const Thrown& mass : kSecondMasses) {
            SpawnHere(o, o.action, mass.heading, mass.speed, kSecondMassPart);
        }
        Die(o);
        return;
    }
    const int level = fighter_kit::SkillLevel(o.Owner(), kWaveSkill);
    for (const ThrownRock& rock : kThrownRocks) {
        if (level >= rock.fromLevel) {
            SpawnHere(o, kObjectFallingMass, rock.heading, rock.speed, 6.0f);
        }
    }
    Die(o);
}

// Part 9 of 857: the second mass, bursting into rocks with its own crack.
bool FallSecondMass(Object& o) {
    o.rotationZ -= 2.0f;
    o.CheckGrazed(0);
    o.CheckBulletClash(5);
    if (o.partTicks % 5 == 0) {
        const float heading = Roll(360);
        SpawnAround(o, 100.0f, heading, 0.0f, 2.0f);
    }
    o.vy -= 0.35f;
    if (OnFloor(o)) {
        Burst(o, kSecondCrackPart);
        for (const Thrown& rock : kSecondRocks) {
            SpawnHere(o, o.action, rock.heading, rock.speed, 6.0f);
        }
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// Part 0; false when the frame stops.
bool FallMass(Object& o) {
    o.rotationZ -= 2.0f;
    if (!Shatters(o) && o.CheckOwnerHit(1, 4, 4)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(Shatters(o) ? 5 : 1);
    if (o.partTicks % 5 == 0) {
        const float heading = Roll(360);
        SpawnAround(o, 100.0f, heading, 0.0f, 2.0f);
    }
    o.vy -= 0.8f;
    if (OnFloor(o)) {
        Impact(o);
        return false;
    }
    Move(o);
    return true;
}

void BreakRock(Object& o, int debris) {
    for (int i = 0; i < debris; ++i) Debris(o, 10.0f, 5.0f);
    Die(o);
}

// A thrown rock once its contacts are counted: spent, it breaks into `debris` pieces; it
// trails dust every 10 frames, falls by `gravity` and breaks on the floor with a crack.
// False when it ended.
bool RockFliesOn(Object& o, float gravity, int debris) {
    if (o.hitsLeft < 1) {
        BreakRock(o, debris);
        return false;
    }
    if (o.partTicks % 10 == 0) {
        const float heading = Roll(360);
        SpawnAround(o, 20.0f, heading, 0.0f, 7.0f);
    }
    o.vy -= gravity;
    if (OnFloor(o)) {
        o.Owner().PlayCharacterSound(kImpactSound);
        SpawnHere(o, o.action, 0.0f, 0.0f, 8.0f);
        BreakRock(o, debris);
        return false;
    }
    Move(o);
    return true;
}

// Part 6; false when the frame stops.
bool FlyRock(Object& o) {
    if (!Shatters(o) && o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(3);
    o.CheckBulletClash(1);
    return RockFliesOn(o, Shatters(o) ? 0.15f : 0.4f, 4);
}

// Dust and debris grow by a shrinking amount, rise and fade after `fadeAfter` frames.
bool Billow(Object& o, float rise, std::int32_t fadeAfter) {
    ScaleUp(o, o.values[0]);
    o.vy -= rise;
    o.values[0] = std::max(o.values[0] - 0.3f, 0.05f);
    if (o.partTicks > fadeAfter && Fade(o, 15, 15, kAlphaOnly)) return false;
    Move(o);
    return true;
}

bool Crack(Object& o) {
    o.scaleX += o.values[0];
    o.values[0] = std::max(o.values[0] - 0.2f, 0.05f);
    o.scaleY += o.values[1];
    o.values[1] = std::max(o.values[1] - 0.1f, -0.025f);
    return o.partTicks <= 9 || !Fade(o, 15, 15, kAlphaOnly);
}

bool Piece(Object& o, std::int32_t debrisFadeAfter) {
    switch (o.part) {
        case 1:
            ScaleUp(o, 0.2f);
            return o.partTicks < 3 || !Fade(o, 15, 15, kAlphaOnly);
        case 2:
        case 7:
            return Billow(o, 0.1f, 29);
        case 3:
            return Billow(o, 0.2f, debrisFadeAfter);
        case 4:
            o.rotationZ += o.values[0];
            o.values[1] += 0.05f;
            o.values[0] *= 0.95f;
            ScaleUp(o, 0.005f);
            o.params[1] = std::max(o.params[1] - 0.25f, 0.0f);
            PolarFromParams(o);
            o.vy += o.values[1];
            if (Fade(o, 8, 8, kAlphaOnly)) return false;
            o.x += o.vx * o.facing;
            o.y += o.vy * 0.2f;
            return true;
        case 5:
        case 8:
        case 10:
            return Crack(o);
        default:
            return true;
    }
}

bool FallingMassPart(Object& o) {
    switch (o.part) {
        case 0:
            return FallMass(o);
        case 9:
            return FallSecondMass(o);
        case 6:
            return FlyRock(o);
        default:
            return Piece(o, Shatters(o) ? 29 : 4);
    }
}

void UpdateFallingMass(Object& o) {
    if (EndedByResult(o) || !FallingMassPart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kFallingMassEntries[] = {
    {kObjectFallingMass, kObjectFallingMass, EnterFallingMass, UpdateFallingMass},
    {kObjectShatterMass, kObjectShatterMass, EnterFallingMass, UpdateFallingMass},
};

}  // namespace falling_mass_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> FallingMassObjects() {
    return falling_mass_objects_local::kFallingMassEntries;
}

void EnterMassPiece(LuddraObject& o) {
    falling_mass_objects_local::EnterFallingMass(o);
}

bool MassPieceGoesOn(LuddraObject& o, std::int32_t debrisFadeAfter) {
    return falling_mass_objects_local::Piece(o, debrisFadeAfter);
}

void MassDebris(LuddraObject& o, float spread, float speedBase) {
    falling_mass_objects_local::Debris(o, spread, speedBase);
}

void MassDust(LuddraObject& o, float spread, float part) {
    const float heading = fighter_kit::Roll(360);
    falling_mass_objects_local::SpawnAround(o, spread, heading, 0.0f, part);
}

bool MassOnFloor(const LuddraObject& o) {
    return falling_mass_objects_local::OnFloor(o);
}

bool MassRockFliesOn(LuddraObject& o, float gravity, int debris) {
    return falling_mass_objects_local::RockFliesOn(o, gravity, debris);
}

}  // namespace luddra
