// The ground shock 853 of spell 603: a timeline of 520 ticks that shakes the stage harder and
// harder, then strikes the opponent on the floor every tenth tick with sprays of dust and
// debris across the whole stage, and ends in a last, heavier impact.
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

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

// One row of the stage spray: `count` pieces `spacing` apart, each up to `spread` further and
// 20 - up to 40 high.
struct SprayRow {
    int count;
    float spacing;
    std::uint32_t spread;
    std::int16_t part;
    std::uint32_t speeds;  // debris: speed base + up to this (dust: 0)
    float speed;
};
constexpr SprayRow kStageSpray[] = {{22, 60.0f, 40, kDust, 0, 20.0f},
                                    {14, 90.0f, 60, 2, 10, 5.0f},
                                    {10, 120.0f, 100, 3, 8, 4.0f},
                                    {8, 160.0f, 120, 4, 6, 3.0f}};

void StageSpray(Object& o) {
    for (const SprayRow& row : kStageSpray) {
        for (int i = 0; i < row.count; ++i) {
            const float x = row.spacing * static_cast<float>(i) + DrawF(row.spread);
            const float y = 20.0f - DrawF(40);
            const bool dust = row.part == kDust;
            const float angle = dust ? DrawF(360) : -DrawF(90) - 45.0f;
            const float speed = dust ? row.speed : DrawF(row.speeds) + row.speed;
            Spawn(o, kObjectShock, x, y, o.facing, kLayerFront, angle, speed, row.part);
        }
    }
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
            StageSpray(o);
            o.Owner().PlayCharacterSound(kSoundQuake);
            ShakeCamera(10.0f);
        }
    }
    if (tick == 520) {
        StrikeUnderOpponent(o, kLastImpact);
        StageSpray(o);
        o.Owner().PlayCharacterSound(kSoundHeavyQuake);
        ShakeCamera(20.0f);
        Die(o);
        return false;
    }
    return true;
}

// Debris falls and bounces off the floor, fading by 15.
bool RunDebris(Object& o) {
    o.rotationZ += o.values[1];
    o.vy -= 0.25f;
    if (o.vy < 0.0f && o.y <= FloorUnder(o)) o.vy *= -0.75f;
    if (Fades(o, 15, 15)) return false;
    Move(o);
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
            if (o.partTicks <= 2) return true;
            Die(o);
            return false;
        default:
            return RunDebris(o);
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
