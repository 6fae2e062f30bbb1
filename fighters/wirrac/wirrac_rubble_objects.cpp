// The ground shock 811 of the stage-wide rubble 505 / 506 (skill index 4): the impact under
// the opponent with its dust and bouncing debris, and the delayed shock of 506 that waits 60
// ticks at the fighter, then strikes under an opponent on the floor and sprays the stage.
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_stage_spray.h"

namespace {
namespace wirrac_rubble_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int8_t kRubbleSkillIndex = 4;
constexpr std::int32_t kClashEnded = 5;
// 811's parts.
constexpr std::int16_t kFirstDebris = 2;
constexpr std::int16_t kLastDebris = 4;
constexpr std::int16_t kDust = 5;
constexpr std::int16_t kImpact = 6;
constexpr std::int16_t kDelayedShock = 7;
constexpr std::int32_t kShockDelay = 60;
constexpr int kSoundQuake = 18;

void EnterRubble(Object& o) {
    o.skillSlot = kRubbleSkillIndex;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part >= kFirstDebris && o.part <= kLastDebris) {
        EnterDebris(o);
    } else if (o.part == kDust) {
        o.values[1] = RandomSign();
    } else if (o.part == kImpact) {
        o.hitsLeft = 1;
    }
}

// The owner's skill or spell just began, or the owner was hit: the waiting shock is gone.
bool ShockCalledOff(const Object& o) {
    const Wirrac& owner = o.Owner();
    const bool newMove =
        owner.action >= 500 && owner.action <= 699 && owner.part == 0 && owner.frame == 0;
    const bool hit = owner.action >= 50 && owner.action <= 149;
    return newMove || hit;
}

// False when the frame's program stops.
bool RunDelayedShock(Object& o) {
    if (ShockCalledOff(o)) {
        Die(o);
        return false;
    }
    if (o.partTicks != kShockDelay) return true;
    const Character* opponent = o.Owner().target;
    if (opponent && opponent->y <= FloorHeightAt(o.x)) {
        Spawn(o, kObjectRubble, opponent->x, opponent->y, o.facing, kLayerFront, 0.0f, 0.0f,
              kImpact);
    }
    StageSpray([&o](const SprayPiece& piece) {
        Spawn(o, kObjectRubble, piece.x, piece.y, o.facing, kLayerFront, piece.angle, piece.speed,
              piece.part);
    });
    o.Owner().PlayCharacterSound(kSoundQuake);
    ShakeCamera(10.0f);
    Die(o);
    return false;
}

bool RunRubblePart(Object& o) {
    switch (o.part) {
        case kDust:
            return RunDust(o, 0.25f);
        case kImpact:
            return RunImpact(o);
        case kDelayedShock:
            return RunDelayedShock(o);
        default:
            return RunBouncingDebris(o, 15);
    }
}

void UpdateRubble(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (!RunRubblePart(o) || LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -100.0f)) return;
    StepOrDie(o);
}

constexpr Object::Entry kWirracRubbleObjects[] = {
    {kObjectRubble, kObjectRubble, EnterRubble, UpdateRubble},
};

}  // namespace wirrac_rubble_objects_local
using namespace wirrac_rubble_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> RubbleObjects() {
    return kWirracRubbleObjects;
}

}  // namespace wirrac
