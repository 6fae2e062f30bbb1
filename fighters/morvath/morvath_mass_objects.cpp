// The masses 862 of spell 612: each bursts up out of the floor (its mask marks the floor
// line it breaks through), hitting and throwing debris 831 only while it rises faster than
// 10, braking to a stop at the floor line; 25 frames in it sends the next mass 150 further
// out, four to a chain. After 180 frames, or at once once damage has made its hp negative,
// it sinks out of sight.
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "effects/mask_sprite.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_mass_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr float kDepth = 512.0f;
constexpr float kBrakeSpan = 150.0f;
constexpr float kHittingSpeed = 10.0f;
constexpr std::int32_t kNextMassTick = 25;
constexpr float kLastInChain = 3.0f;
constexpr std::int32_t kRiseFrames = 180;
constexpr int kSoundMass = 17;

void Debris(Object& o, float x, float y, float p0, float p1, float part) {
    Spawn(o, kObjectGroundPillar, x, y, o.facing, kLayerFront, p0, p1, part);
}

void EnterMass(Object& o) {
    EnsureParams(o, 4);
    o.hitsLeft = 1;
    o.hittable = 1;  // damage that drives its hp negative sinks it
    o.CreateMaskSprite(kObjectFloorMask);
    if (o.mask) {
        o.mask->x = o.x;
        o.mask->y = o.y + kDepth;
        o.mask->scaleX = 4.0f;
        o.mask->scaleY = 10.0f;
        o.mask->facing = o.facing;
    }
    o.vy = 80.0f;
    for (int k = 0; k < 6; ++k) {
        const float jitter = DrawF(40) - 20.0f;
        Debris(o, o.x, o.y + kDepth, 60.0f * k + jitter, 15.0f, 1.0f);
    }
}

float FloorLine(const Object& o) {
    return o.mask ? o.mask->y : o.y;
}

void SendNextMass(Object& o) {
    ShakeCamera(5.0f);
    o.Owner().PlayCharacterSound(kSoundMass);
    Spawn4(o, kObjectMass, o.x + 150.0f * o.facing, o.GetFloorHeight() - kDepth, o.facing,
           kLayerBack, -90.0f, 100.0f, 0.0f, o.params[3] + 1.0f);
}

void UpdateMass(Object& o) {
    if (RemovedByContact(o)) return;
    float& speed = o.params[1];
    if (o.y >= FloorLine(o) - kBrakeSpan) speed *= 0.5f;
    if (o.y >= FloorLine(o)) speed = 0.0f;
    if (speed > kHittingSpeed) {
        const float x = o.x + 100.0f - DrawF(200);
        const float y = o.y + 150.0f + DrawF(200);
        Debris(o, x, y, DrawF(360), 1.0f, 2.0f);
    } else {
        o.hitsLeft = 0;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.partTicks == kNextMassTick && o.params[3] < kLastInChain) SendNextMass(o);
    if (o.partTicks < kRiseFrames && o.hp >= 0) {
        Head(o, o.params[0], speed);
        MoveAndStep(o);
        return;
    }
    if (o.partTicks % 5 == 0) {
        const float x = o.x + 75.0f - DrawF(150);
        Debris(o, x, o.GetFloorHeight(), DrawF(360), 3.0f, 1.0f);
    }
    o.vy -= 0.025f;
    if (o.y <= -kDepth) {
        Die(o);
        return;
    }
    MoveAndStep(o);
}

constexpr MorvathObject::Entry kMorvathMassObjects[] = {
    {kObjectMass, kObjectMass, EnterMass, UpdateMass},
};

}  // namespace morvath_mass_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> MassObjects() {
    return morvath_mass_objects_local::kMorvathMassObjects;
}

}  // namespace morvath
