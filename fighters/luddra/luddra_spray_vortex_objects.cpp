// The vortex 818 of the held vortex: a core (part 0, or 3 from the held throw) that slows
// and falls, then a vortex (1) that sheds debris (2) and sprays bullets (7, fading in 8),
// faster by level, for (level + 6) x 10 frames (45 more when held), shrinking away after.
// Thrown again, the skill cuts the last vortex short. Neither core nor vortex hits.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace spray_vortex_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kHeldVortexSkill = 7;
constexpr int kOpenSound = 25;
constexpr std::int32_t kBulletLife = 14;

int Level(const Object& o) {
    return fighter_kit::SkillLevel(o.Owner(), kHeldVortexSkill);
}

void EnterSprayVortex(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kHeldVortexSkill;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 3:
            o.vx = o.params[0];
            o.vy = o.params[1];
            break;
        case 2:
            o.rotationZ = Roll(360);
            break;
        case 7:
            o.hitsLeft = 1;
            PolarFromParams(o);
            SetScale(o, 0.9f + Roll(40) * 0.01f);
            break;
        default:
            break;
    }
}

bool Restarted(const Object& o) {
    const Luddra& owner = o.Owner();
    return (owner.action == 565 || owner.action == 566) && owner.part == 0 && owner.frame == 0;
}

// A bullet every 5 frames below level 3, every 4 at level 3, every 3 at level 4.
std::int32_t BulletEvery(int level) {
    if (level < 3) return 5;
    return level == 3 ? 4 : 3;
}

// Parts 0 and 3; false when the frame stops.
bool FlySprayCore(Object& o) {
    if (o.CheckOwnerHit(0, 2, 3) || Restarted(o)) {
        Die(o);
        return false;
    }
    o.vx = std::max(o.vx - 0.1f, 3.0f);
    o.rotationZ += 40.0f;
    o.vy -= 0.3f;
    if (o.partTicks <= 39) return true;
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.GotoPart(1);
    o.counters[1] = static_cast<std::int16_t>((Level(o) + 6) * 10 + (o.params[3] != 0.0f ? 45 : 0));
    o.Owner().PlayCharacterSound(kOpenSound);
    SetScale(o, 0.0f);
    return true;
}

// Part 1; false when the frame stops.
bool Spray(Object& o) {
    o.rotationZ += 40.0f;
    if (o.partTicks > o.counters[1]) return ShrinkAway(o);
    if (Restarted(o)) {
        o.partTicks = o.counters[1] + 1;
        return false;
    }
    if (o.CheckOwnerHit(0, 2, 3)) {
        Die(o);
        return false;
    }
    SetScale(o, std::min(o.scaleX + 0.1f, 1.0f));
    if (o.partTicks % 10 == 0) SpawnHere(o, kObjectSprayVortex, 0.0f, 0.0f, 2.0f);
    const int level = Level(o);
    if (o.partTicks % BulletEvery(level) == 0) {
        const float heading = Roll(360);
        SpawnHere(o, kObjectSprayVortex, heading, level * 1.5f + 13.0f, 7.0f);
    }
    return true;
}

// Part 7; false when the frame stops.
bool FlyBullet(Object& o) {
    if (o.hitsLeft < 1 || o.partTicks > kBulletLife) {
        o.NextPart();
        return false;
    }
    if (o.CheckOwnerHit(0, 0, 3)) {
        Die(o);
        return false;
    }
    return true;
}

bool SprayVortexPart(Object& o) {
    switch (o.part) {
        case 0:
        case 3:
            return FlySprayCore(o);
        case 1:
            return Spray(o);
        case 2:
            o.rotationZ -= 40.0f;
            ScaleUp(o, 0.1f);
            return !Fade(o, 20, 21, kAlphaOnly);
        case 4:
            o.rotationZ += 40.0f;
            return ShrinkAway(o);
        case 5:
            o.rotationZ += 40.0f;
            ScaleUp(o, -0.1f);
            return !Fade(o, 20, 21, kAlphaOnly);
        case 7:
            return FlyBullet(o);
        case 8:
            ScaleBy(o, 0.9f);
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.hitsLeft = 0;
            return !Fade(o, 20, 21, kFadeToBlue);
        default:
            return true;
    }
}

void UpdateSprayVortex(Object& o) {
    if (!SprayVortexPart(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kSprayVortexEntries[] = {
    {kObjectSprayVortex, kObjectSprayVortex, EnterSprayVortex, UpdateSprayVortex},
};

}  // namespace spray_vortex_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> SprayVortexObjects() {
    return spray_vortex_objects_local::kSprayVortexEntries;
}

}  // namespace luddra
