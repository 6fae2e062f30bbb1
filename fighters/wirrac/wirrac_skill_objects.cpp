// The objects of Wirrac's skills built so far: the ground wave 810 (skill index 0), which
// throws up chunks, dust and debris as it runs along the floor and hits through a short
// impact every fifth tick.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_skill_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int32_t kClashEnded = 5;
constexpr std::int8_t kWaveSkillIndex = 0;
// 810's parts.
constexpr std::int16_t kWave = 0;
constexpr std::int16_t kChunk = 1;
constexpr std::int16_t kLastDebris = 4;
constexpr std::int16_t kDust = 5;
constexpr std::int16_t kImpact = 6;

void EnterWave(Object& o) {
    o.skillSlot = kWaveSkillIndex;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part == kChunk) {
        SetScale(o, DrawF(50) * 0.01f + 0.5f);
        PutFloorMask(o);
        PolarVelocity(o);
    } else if (o.part > kChunk && o.part <= kLastDebris) {
        EnterDebris(o);
    } else if (o.part == kDust) {
        o.values[1] = RandomSign();
    } else if (o.part == kImpact) {
        o.hitsLeft = 1;
    }
}

// The wave lasts 20 ticks (25 from level 2, 35 at level 4).
std::int32_t WaveTicks(const Object& o) {
    const int level = o.Owner().effectiveSkillLevels[kWaveSkillIndex];
    if (level >= 4) return 35;
    return level >= 2 ? 25 : 20;
}

// Every fifth tick: a chunk jutting out of the floor, the impact that hits, dust and debris.
void ThrowUpTheFloor(Object& o) {
    const float floor = FloorUnder(o);
    const float chunkX = o.x + DrawF(40);
    const float chunkY = floor - DrawF(50) - 25.0f;
    const float chunkAngle = DrawF(20) - 75.0f;
    Spawn(o, kObjectWave, chunkX, chunkY, o.facing, kLayerFront, chunkAngle, 20.0f, kChunk);
    o.Owner().PlayCharacterSound(kSoundWave);
    Spawn(o, kObjectWave, o.x, floor, o.facing, kLayerFront, 0.0f, 0.0f, kImpact);
    for (int k = 0; k < 5; ++k) {
        const float angle = DrawF(360);
        Spawn(o, kObjectWave, o.x, floor, o.facing, angle <= 180.0f ? kLayerFront : kLayerBack,
              angle, 20.0f, kDust);
    }
    for (int k = 0; k < 5; ++k) {
        const float angle = -DrawF(90) - 45.0f;
        const float speed = DrawF(10) + 8.0f;
        const float part = 2.0f + DrawF(3);
        Spawn(o, kObjectWave, o.x, floor, o.facing, kLayerBack, angle, speed, part);
    }
}

// False when the frame's program stops.
bool RunWavePart(Object& o) {
    switch (o.part) {
        case kWave:
            PolarVelocity(o);
            if (o.partTicks >= WaveTicks(o)) {
                Die(o);
                return false;
            }
            if (o.partTicks % 5 == 0) ThrowUpTheFloor(o);
            Move(o);
            return true;
        case kChunk:
            if (o.mask) o.mask->x = o.x;
            o.vy = std::max(-0.25f, o.vy - 3.0f);
            o.vx = std::max(0.25f, o.vx - 0.5f);
            if (o.partTicks >= 20 && Fades(o, 5, 5)) return false;
            Move(o);
            return true;
        case kDust:
            return RunDust(o, 0.25f);
        case kImpact:
            if (o.partTicks <= 2) return true;
            Die(o);
            return false;
        default:
            o.rotationZ += o.values[1];
            o.vy -= 0.25f;
            if (Fades(o, 15, 15)) return false;
            Move(o);
            return true;
    }
}

void UpdateWave(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    const bool goesOn = RunWavePart(o);
    if (!goesOn || LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -100.0f)) return;
    StepOrDie(o);
}

constexpr Object::Entry kWirracSkillObjects[] = {
    {kObjectWave, kObjectWave, EnterWave, UpdateWave},
};

}  // namespace wirrac_skill_objects_local
using namespace wirrac_skill_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> SkillObjects() {
    return kWirracSkillObjects;
}

}  // namespace wirrac
