// The ground shock 853 of spell 603: a timeline of 520 ticks that shakes the stage harder and
// harder, then strikes the opponent on the floor every tenth tick with sprays of dust and
// debris across the whole stage, and ends in a last, heavier impact.
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_stage_spray.h"

namespace {
namespace wirrac_shock_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int32_t kClashEnded = 5;
// 853's parts.
constexpr std::int16_t kTimeline = 0;
constexpr std::int16_t kFirstDebris = 2;
constexpr std::int16_t kLastDebris = 4;
constexpr std::int16_t kDust = 5;
constexpr std::int16_t kImpact = 6;
constexpr std::int16_t kLastImpact = 7;
constexpr int kSoundQuake = 18;
constexpr int kSoundHeavyQuake = 54;

void EnterShock(Object& o) {
    GotoStartPart(o);
    if (o.part >= kFirstDebris && o.part <= kLastDebris) {
        EnterDebris(o);
    } else if (o.part == kDust) {
        o.values[1] = RandomSign();
    } else if (o.part == kImpact || o.part == kLastImpact) {
        o.hitsLeft = 1;
    }
}

void Spray(Object& o) {
    StageSpray([&o](const SprayPiece& piece) {
        Spawn(o, kObjectShock, piece.x, piece.y, o.facing, kLayerFront, piece.angle, piece.speed,
              piece.part);
    });
}

// The impact under the opponent when it stands exactly on the floor.
void StrikeUnderOpponent(Object& o, std::int16_t part) {
    const Character* opponent = o.Owner().target;
    if (!opponent || opponent->y != FloorHeightAt(opponent->x)) return;
    Spawn(o, kObjectShock, opponent->x, 0.0f, o.facing, kLayerFront, 0.0f, 0.0f, part);
}

// False when the frame's program stops.
bool RunTimeline(Object& o) {
    const Wirrac& owner = o.Owner();
    if (owner.hp < 1 || (owner.target && owner.target->hp < 1)) {
        Die(o);
        return false;
    }
    const std::int32_t tick = o.partTicks;
    if (tick == 120) ShakeCamera(3.0f);
    if (tick == 240) {
        ShakeCamera(7.0f);
        o.Owner().PlayCharacterSound(kSoundQuake);
    }
    if (tick == 420) {
        ShakeCamera(10.0f);
        o.Owner().PlayCharacterSound(kSoundHeavyQuake);
    }
    if (tick >= 420 && tick <= 510 && tick % 10 == 0) {
        StrikeUnderOpponent(o, kImpact);
        if (((tick - 420) / 10) % 2 == 0) {
            Spray(o);
            o.Owner().PlayCharacterSound(kSoundQuake);
            ShakeCamera(10.0f);
        }
    }
    if (tick == 520) {
        StrikeUnderOpponent(o, kLastImpact);
        Spray(o);
        o.Owner().PlayCharacterSound(kSoundHeavyQuake);
        ShakeCamera(20.0f);
        Die(o);
        return false;
    }
    return true;
}

bool RunShockPart(Object& o) {
    switch (o.part) {
        case kTimeline:
            return RunTimeline(o);
        case kDust:
            return RunDust(o, 0.25f);
        case kImpact:
        case kLastImpact:
            return RunImpact(o);
        default:
            return RunBouncingDebris(o, 15);
    }
}

void UpdateShock(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (!RunShockPart(o) || LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -100.0f)) return;
    StepOrDie(o);
}

constexpr Object::Entry kWirracShockObjects[] = {
    {kObjectShock, kObjectShock, EnterShock, UpdateShock},
};

}  // namespace wirrac_shock_objects_local
using namespace wirrac_shock_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> ShockObjects() {
    return kWirracShockObjects;
}

}  // namespace wirrac
