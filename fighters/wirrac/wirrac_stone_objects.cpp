// The falling stones 815 of skill 520-523 (skill index 1): a stone drops from high above,
// hitting on its way down, stands where it lands (the stronger the skill, the longer) and
// crumbles when its time is up, when it is broken (its HP) or when the fighter drops new
// stones. The lighter stone (parts 8-11) stands half as long. Its debris and dust are parts
// of the same id.
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "effects/mask_sprite.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_stone_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int8_t kStoneSkillIndex = 1;
constexpr std::int32_t kClashEnded = 5;
// 815's parts; the lighter stone's are 8 further on from its fall.
constexpr std::int16_t kFalling = 0;
constexpr std::int16_t kFirstDebris = 1;
constexpr std::int16_t kLastDebris = 3;
constexpr std::int16_t kDust = 4;
constexpr std::int16_t kStanding = 5;
constexpr std::int16_t kStandingLoop = 6;
constexpr std::int16_t kCrumbling = 7;
constexpr std::int16_t kLightFalling = 8;
constexpr std::int16_t kLightStanding = 9;
constexpr std::int16_t kLightStandingLoop = 10;
constexpr std::int16_t kLightCrumbling = 11;
constexpr int kSoundStoneLands = 12;

int Level(const Object& o) {
    return o.Owner().effectiveSkillLevels[kStoneSkillIndex];
}

void EnterStone(Object& o) {
    o.skillSlot = kStoneSkillIndex;
    GotoStartPart(o);
    if (o.part == kFalling || o.part == kLightFalling) {
        PolarVelocity(o);
        o.hitsLeft = 1;
        o.hp = static_cast<std::int16_t>((Level(o) + 1) * 400);
        PutFloorMask(o);
    } else if (o.part >= kFirstDebris && o.part <= kLastDebris) {
        o.rotationZ = o.Param(0);
        EnterDebris(o);
    } else if (o.part == kDust) {
        o.values[1] = RandomSign();
    }
}

void MaskAtFloor(Object& o) {
    if (!o.mask) return;
    o.mask->x = o.x;
    o.mask->y = FloorUnder(o);
}

// Lands: stands (crumbles at once at level 0) with a ring of eight dust puffs.
void LandStone(Object& o) {
    o.y = FloorUnder(o);
    o.vx = o.vy = 0.0f;
    const bool light = o.part == kLightFalling;
    if (Level(o) == 0) {
        o.GotoPart(light ? kLightCrumbling : kCrumbling);
    } else {
        o.GotoPart(light ? kLightStanding : kStanding);
    }
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * static_cast<float>(i) + DrawF(30);
        Spawn(o, kObjectStone, o.x, o.y, o.facing, angle <= 180.0f ? kLayerFront : kLayerBack,
              angle, 20.0f, kDust);
    }
    ShakeCamera(10.0f);
    o.Owner().PlayCharacterSound(kSoundStoneLands);
}

// How long a stone stands: 60, 120, 180 or 240 ticks by level (level 0 and 1 alike), half as
// long for the lighter one.
std::int32_t StandingTicks(const Object& o, bool light) {
    const int level = Level(o);
    const std::int32_t ticks = level <= 1 ? 60 : (level >= 4 ? 240 : 60 * level);
    return light ? ticks / 2 : ticks;
}

// The owner starts a new drop of stones.
bool OwnerDropsAgain(const Object& o) {
    const Wirrac& owner = o.Owner();
    return owner.action >= 520 && owner.action <= 523 && owner.part == 0 && owner.frame == 0;
}

void RunStanding(Object& o, bool light) {
    MaskAtFloor(o);
    if (OwnerDropsAgain(o) || o.hp < 1 || o.partTicks >= StandingTicks(o, light)) {
        o.GotoPart(light ? kLightCrumbling : kCrumbling);
    }
}

// False when the frame's program stops.
bool RunStonePart(Object& o) {
    switch (o.part) {
        case kFalling:
        case kLightFalling:
            MaskAtFloor(o);
            o.vy -= 0.5f;
            if (o.y + o.vy <= FloorUnder(o)) {
                LandStone(o);
                return true;
            }
            break;
        case kStanding:
        case kStandingLoop:
            RunStanding(o, false);
            break;
        case kLightStanding:
        case kLightStandingLoop:
            RunStanding(o, true);
            break;
        case kCrumbling:
        case kLightCrumbling:
            MaskAtFloor(o);
            o.vy = -1.0f;
            if (Fades(o, 10, 10)) return false;
            break;
        case kDust:
            return RunDust(o, 0.25f);
        default:
            o.rotationZ += o.values[1];
            o.vy -= 0.5f;
            if (o.partTicks >= 15 && Fades(o, 10, 10)) return false;
            break;
    }
    Move(o);
    return true;
}

void UpdateStone(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (!RunStonePart(o)) return;
    if (o.x < -100.0f || o.x > 1380.0f) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kWirracStoneObjects[] = {
    {kObjectStone, kObjectStone, EnterStone, UpdateStone},
};

}  // namespace wirrac_stone_objects_local
using namespace wirrac_stone_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> StoneObjects() {
    return kWirracStoneObjects;
}

}  // namespace wirrac
