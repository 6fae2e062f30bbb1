// The defeat marker 997 of the story's final battle: thrown up from the beaten fighter, it
// spins and bounces between the edges of the view (part 0) until it lands, settles (1) and
// rests on the floor (2), throwing rising particles (3) while the ground rumbles and glowing
// (4, 5) as the floor is about to break; it goes once the fight moves to the second stage.
#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/battle_camera.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_defeat_marker_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int16_t kFlying = 0;
constexpr std::int16_t kResting = 2;
constexpr std::int16_t kParticle = 3;
constexpr std::int16_t kGlow = 4;
constexpr std::int16_t kOtherGlow = 5;
constexpr std::int16_t kRumbling = 2;  // the owner's story stage as the ground shakes
constexpr std::int16_t kBreaking = 3;

void EnterMarker(Object& o) {
    o.vx = 5.0f;
    o.vy = 20.0f;
    GotoStartPart(o);
    if (o.part == kParticle) {
        SetScale(o, DrawF(10) * 0.1f + 0.5f);
        o.rotationZ = DrawF(360);
        o.values[1] = RandomSign();
    } else if (o.part == kGlow) {
        o.rotationZ = -90.0f;
    }
}

bool OwnerOnSecondStage(const Object& o) {
    return o.Owner().action == kStoryBoss;
}

// Bounces off the view's edges (moving out past one, it turns back), spinning, until it
// lands; then the owner's defeat waits no longer.
void Fly(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float along = o.vx * o.facing;
    if ((o.x > camera.viewRight && along > 0.0f) || (o.x < camera.viewLeft && along < 0.0f)) {
        o.vx = -o.vx;
    }
    o.vy -= 0.25f;
    o.pivotX = 3.0f;
    o.pivotY = 45.0f;
    o.rotationZ -= 48.0f;
    if (o.y <= 0.0f) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.y = 0.0f;
        o.rotationZ = 0.0f;
        o.NextPart();
        o.Owner().storyDefeatStage = kDefeatMarkerLanded;
    }
    Move(o);
}

// False when the marker went.
bool Rest(Object& o) {
    o.y = FloorUnder(o);
    if (OwnerOnSecondStage(o)) {
        Die(o);
        return false;
    }
    const std::int16_t stage = StoryStage(o.Owner());
    if (stage == kBreaking) {
        SpawnChild(o, kObjectDefeatMarker, o.x, o.y, o.facing, kLayerFront, -90.0f, 0.0f,
                   static_cast<float>(kGlow));
    }
    if (stage == kRumbling && o.partTicks % 2 == 0) {
        const float heading = -75.0f - static_cast<float>(fighter_kit::RollSigned(30));
        const float speed = DrawF(30) + 20.0f;
        SpawnHere(o, kObjectDefeatMarker, heading, speed, kParticle);
    }
    return true;
}

bool Rise(Object& o) {
    o.rotationZ += o.values[1];
    o.values[1] *= 0.99f;
    PolarVelocity(o);
    o.params[1] *= 0.98f;
    if (o.partTicks >= 15 && Fades(o, 10, 10)) return false;
    Move(o);
    return !LeavesStage(o, -100.0f, 1380.0f, 1080.0f, -280.0f);
}

bool Glow(Object& o) {
    const Object* marker = o.parent && o.parent->alive ? o.parent : nullptr;
    if (!marker || OwnerOnSecondStage(o)) {
        Die(o);
        return false;
    }
    o.x = marker->x;
    o.y = marker->y;
    return true;
}

void UpdateMarker(Object& o) {
    EnsureParams(o, 2);
    bool goesOn = true;
    switch (o.part) {
        case kFlying:
            Fly(o);
            break;
        case kResting:
            goesOn = Rest(o);
            break;
        case kParticle:
            goesOn = Rise(o);
            break;
        case kGlow:
        case kOtherGlow:
            goesOn = Glow(o);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

constexpr Object::Entry kDefeatMarkerEntries[] = {
    {kObjectDefeatMarker, kObjectDefeatMarker, EnterMarker, UpdateMarker},
};

}  // namespace wirrac_defeat_marker_objects_local
}  // namespace

std::span<const WirracObject::Entry> wirrac::DefeatMarkerObjects() {
    return wirrac_defeat_marker_objects_local::kDefeatMarkerEntries;
}
