// The story mass 910 of the rock wave 720, built like the falling mass 821: a launcher
// (part 9) rolls along the floor throwing a mass (0) every 20 frames, higher and faster by
// difficulty; each mass bursts on the floor into debris, sparks and a crack and, from
// difficulty 1, four rocks (6). Launchers, masses and rocks all break up once their owner
// is knocked out.
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_mass_steps.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_mass_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using fighter_kit::StoryCpuDifficulty;
using Object = LuddraObject;

constexpr int kThrowSound = 23;
constexpr int kImpactSound = 24;
constexpr float kThrowShake = 3.0f;
constexpr std::int32_t kThrowEvery = 20;
constexpr std::int32_t kDebrisFadeAfter = 9;

bool OwnerDown(const Object& o) {
    return o.Owner().hp < 1;
}

// The mass a launcher throws: its heading and speed by difficulty (the heading drawn first).
void ThrowMass(Object& o) {
    float heading = -90.0f;
    float speedBase = 10.0f;
    switch (StoryCpuDifficulty()) {
        case 0:
            break;
        case 1:
            heading = Roll(6) - 93.0f;
            speedBase = 15.0f;
            break;
        default:
            heading = Roll(10) - 95.0f;
            speedBase = StoryCpuDifficulty() == 2 ? 20.0f : 25.0f;
            break;
    }
    const float speed = Roll(50) * 0.1f + speedBase;
    SpawnHere(o, kObjectStoryMass, heading, speed, 0.0f);
    o.Owner().PlayCharacterSound(kThrowSound);
    ShakeCamera(kThrowShake);
}

// Part 9; false when the frame stops.
bool RollLauncher(Object& o) {
    if (OwnerDown(o) || o.x < -100.0f || o.x > 1380.0f) {
        Die(o);
        return false;
    }
    o.SetVelocityPolar(0.0f, o.params[1]);
    if (o.partTicks % kThrowEvery == 0) ThrowMass(o);
    o.x += o.vx * o.facing;
    return !StepOrDie(o);
}

void ScatterDebris(Object& o, int count, float spread, float speedBase) {
    for (int i = 0; i < count; ++i) MassDebris(o, spread, speedBase);
}

// The rocks a mass throws from difficulty 1.
constexpr std::array<std::array<float, 2>, 4> kRocks = {
    {{-50.0f, 12.0f}, {-70.0f, 13.0f}, {-110.0f, 13.0f}, {-130.0f, 12.0f}}};

void Impact(Object& o) {
    o.Owner().PlayCharacterSound(kImpactSound);
    ScatterDebris(o, 4, 100.0f, 10.0f);
    for (int i = 0; i < 3; ++i) {
        const float heading = 60.0f * static_cast<float>(i) + 30.0f;
        const float speed = Roll(5) + 10.0f;
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, 4.0f);
    }
    MassDebris(o, 100.0f, 10.0f);
    SpawnHere(o, o.action, 0.0f, 0.0f, 5.0f);
    if (StoryCpuDifficulty() >= 1) {
        for (const auto& [heading, speed] : kRocks) SpawnHere(o, o.action, heading, speed, 6.0f);
    }
    Die(o);
}

// Part 0; false when the frame stops.
bool FallMass(Object& o) {
    o.rotationZ -= 2.0f;
    if (OwnerDown(o)) {
        ScatterDebris(o, 5, 100.0f, 10.0f);
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.partTicks % 10 == 0) MassDust(o, 100.0f, 2.0f);
    o.vy -= 0.8f;
    if (MassOnFloor(o)) {
        Impact(o);
        return false;
    }
    Move(o);
    return true;
}

constexpr int kRockDebris = 3;

void BreakRock(Object& o) {
    ScatterDebris(o, kRockDebris, 10.0f, 5.0f);
    Die(o);
}

// Part 6; false when the frame stops.
bool FlyRock(Object& o) {
    if (OwnerDown(o)) {
        BreakRock(o);
        return false;
    }
    o.CheckGrazed(5);
    o.CheckBulletClash(1);
    return MassRockFliesOn(o, 0.5f, kRockDebris);
}

void UpdateStoryMass(Object& o) {
    if (EndedByResult(o)) return;
    switch (o.part) {
        case 9:
            RollLauncher(o);
            return;
        case 0:
            if (!FallMass(o)) return;
            break;
        case 6:
            if (!FlyRock(o)) return;
            break;
        default:
            if (!MassPieceGoesOn(o, kDebrisFadeAfter)) return;
            break;
    }
    StepOrDie(o);
}

constexpr Object::Entry kStoryMassEntries[] = {
    {kObjectStoryMass, kObjectStoryMass, EnterMassPiece, UpdateStoryMass},
};

}  // namespace luddra_story_mass_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> StoryMassObjects() {
    return luddra_story_mass_objects_local::kStoryMassEntries;
}

}  // namespace luddra
