// The boulder 815: gathered over the owner's head in three growing stages (parts 7-9, with
// sparks 10 and streaks 11 closing in, and a flash 12 and ring 13 at each growth), thrown
// small, medium or large (0-2) at the opponent when the owner lets go, and breaking into a
// flash (3), fragments (4) and dust (5). The bigger the rock, the more grazes and clashes it
// survives.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace boulder_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kBoulderSkill = 4;
constexpr int kThrowSound = 17;
constexpr int kBreakSound = 12;
constexpr float kSparkPart = 10.0f;
constexpr float kStreakPart = 11.0f;
constexpr float kLowestStage = 1460.0f;

int Level(const Object& o) {
    return fighter_kit::SkillLevel(o.Owner(), kBoulderSkill);
}

void EnterBoulder(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kBoulderSkill;
    o.hitsLeft = 1;
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    PolarFromParams(o);
    switch (o.part) {
        case 3:
            SetScale(o, o.params[3]);
            break;
        default:
            EnterBoulderPiece(o);
            break;
    }
}

// A gathering stage: its sparks and streaks, when it grows and what it throws.
struct Stage {
    float sparkReach;      // sparks start R(200) + this out
    bool sparksScattered;  // placed about the rock before they close in
    std::int32_t streakEvery;
    float streakSpeed;
    std::int32_t growsAfter;  // x 15 (45, or 30 at level 4); 0: the last stage
    float thrownPart;
};
constexpr Stage kStages[] = {
    {50.0f, false, 8, 15.0f, 15, 0.0f},
    {75.0f, false, 4, 17.0f, 20, 1.0f},
    {100.0f, true, 2, 19.0f, 0, 2.0f},
};

// The throw's heading at the opponent's body: forward and downward only.
float AimAtBody(const Object& o) {
    if (!o.target) return 0.0f;
    const float aim = -Atan2Deg(o.target->y + 100.0f - o.y, o.facing * (o.target->x - o.x));
    return std::clamp(aim, 0.0f, 60.0f);
}

// The throw's speed by the rock's size, its mode (p3: 0 B, 1 C) and the level.
float ThrowSpeed(const Object& o, float thrownPart) {
    const int level = Level(o);
    if (thrownPart == 0.0f || level <= 1) return 30.0f;
    const int step = std::min(level, 4) - 2;  // levels 2, 3, 4
    constexpr float kMedium[2][3] = {{20.0f, 15.0f, 12.5f}, {32.0f, 35.0f, 37.5f}};
    constexpr float kLarge[2][3] = {{15.0f, 13.0f, 12.0f}, {35.0f, 37.5f, 40.0f}};
    const int mode = o.params[3] != 0.0f ? 1 : 0;
    return thrownPart == 1.0f ? kMedium[mode][step] : kLarge[mode][step];
}

bool OwnerHolds(const Object& o) {
    const Luddra& owner = o.Owner();
    return owner.action >= 505 && owner.action <= 508 && owner.part <= 2;
}

// Parts 7-9; false when the frame stops.
bool GatherStage(Object& o, const Stage& stage) {
    if (o.CheckOwnerHit(0, 2, 5) || !OwnerHolds(o)) {
        Die(o);
        return false;
    }
    const Luddra& owner = o.Owner();
    o.x = owner.x - 10.0f * owner.facing;
    o.y = owner.y + 250.0f;
    if (o.partTicks % 2 == 0) {
        float x = o.x;
        float y = o.y;
        if (stage.sparksScattered) {
            x += 200.0f - Roll(400);
            y += 200.0f - Roll(400);
        }
        const float heading = Roll(360);
        const float reach = Roll(200) + stage.sparkReach;
        SpawnChild(o, kObjectBoulder, x, y, o.facing, kLayerFront, heading, reach, kSparkPart);
    }
    if (o.partTicks % stage.streakEvery == 0) {
        const float heading = Roll(360);
        SpawnChild(o, kObjectBoulder, o.x, o.y, o.facing, kLayerFront, heading, stage.streakSpeed,
                   kStreakPart);
    }
    const std::int32_t growth = (Level(o) > 3 ? 2 : 3) * stage.growsAfter;
    if (stage.growsAfter > 0 && o.partTicks >= growth) {
        SpawnHere(o, kObjectBoulder, 0.0f, 0.0f, 12.0f);
        SpawnHere(o, kObjectBoulder, 0.0f, 0.0f, 13.0f);
        o.NextPart();
        return false;
    }
    if (owner.actionCounters[1] == 1) {  // the owner's action timer: the throw
        const float heading = AimAtBody(o);
        SpawnHere(o, kObjectBoulder, heading, ThrowSpeed(o, stage.thrownPart), stage.thrownPart);
        o.Owner().PlayCharacterSound(kThrowSound);
        Die(o);
        return false;
    }
    return true;
}

// A thrown rock's size: its scale, fragments, their spread, its trail's reach, and how many
// grazes and survived clashes it takes (0: any re-arms it, -1: no count kept).
struct Thrown {
    float scale;
    int fragments;
    std::uint32_t spread;
    float trailReach;
    std::int32_t grazes;
    std::int32_t clashes;
    std::int32_t effects201;
};
constexpr Thrown kThrown[] = {
    {1.0f, 6, 20, 50.0f, 5, -1, 2},
    {1.5f, 8, 25, 75.0f, 10, 3, 5},
    {2.0f, 10, 30, 100.0f, 0, 10, 5},
};

// A piece of the rock at (x, y) in `part`, with its size `size` as p3.
void SpawnPiece(Object& o, float x, float y, float p0, float p1, float part, float size) {
    const float params[] = {p0, p1, part, size};
    o.CreateObject(kObjectBoulder, x, y, o.facing, kLayerFront, params, 4);
}

void Break(Object& o, const Thrown& rock) {
    ShakeCamera(4.0f);
    o.Owner().PlayCharacterSound(kBreakSound);
    SpawnPiece(o, o.x, o.y, 0.0f, 0.0f, 3.0f, rock.scale);
    for (int i = 0; i < rock.fragments; ++i) {
        const float heading = static_cast<float>(i * 360 / rock.fragments) - 20.0f + Roll(40);
        const float speed = Roll(rock.spread) + 10.0f;
        SpawnPiece(o, o.x, o.y, heading, speed, 4.0f, rock.scale);
    }
    Die(o);
}

// Parts 0-2; false when the frame stops.
bool FlyThrown(Object& o) {
    const Thrown& rock = kThrown[o.part];
    o.rotationZ += 40.0f;
    const std::int32_t heavy = o.part == 2 ? 3 : 2;
    if (o.CheckOwnerHit(1, heavy, rock.effects201)) {
        Die(o);
        return false;
    }
    // Dust at a spot about the rock every third frame.
    if (o.partTicks % 3 == 0) {
        const auto span = static_cast<std::uint32_t>(2.0f * rock.trailReach);
        const float dx = Roll(span) - rock.trailReach;
        const float dy = Roll(span) - rock.trailReach;
        SpawnPiece(o, o.x + dx, o.y + dy, 0.0f, 0.0f, 5.0f, rock.scale);
    }
    o.CheckGrazed(rock.grazes);
    if (rock.clashes >= 0) o.CheckBulletClash(rock.clashes);
    if (o.hitResult != 0 || o.y <= FloorUnder(o)) {
        Break(o, rock);
        return false;
    }
    return true;
}

bool BoulderPart(Object& o) {
    switch (o.part) {
        case 0:
        case 1:
        case 2:
            return FlyThrown(o);
        case 7:
        case 8:
        case 9:
            return GatherStage(o, kStages[o.part - 7]);
        default:
            return UpdateBoulderPiece(o);
    }
}

void UpdateBoulder(Object& o) {
    if (EndedByResult(o) || !BoulderPart(o)) return;
    if (o.x > 1380.0f || o.x < -100.0f || o.y > kLowestStage || o.y < -100.0f) {
        Die(o);
        return;
    }
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kBoulderEntries[] = {
    {kObjectBoulder, kObjectBoulder, EnterBoulder, UpdateBoulder},
};

}  // namespace boulder_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> BoulderObjects() {
    return boulder_objects_local::kBoulderEntries;
}

}  // namespace luddra
