// The story strikes 910 of action 720: a controller drops a number of strikes by difficulty
// (at the opponent's feet, scattered around the fighter, or anywhere on the stage, by the
// story choice); each falls for its warning time and lands as a strike with a flash, an
// afterglow, sparks and, at difficulty 3, debris thrown upward.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_story_strike_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 0 the controller, 1 a strike, 2 a flash, 3 a spark, 4 a falling strike, 5 an afterglow,
// 6 a floor glow, 7 debris, 8 debris that stopped.
constexpr std::int16_t kController = 0;
constexpr std::int16_t kStrike = 1;
constexpr std::int16_t kFlash = 2;
constexpr std::int16_t kSpark = 3;
constexpr std::int16_t kFalling = 4;
constexpr std::int16_t kAfterglow = 5;
constexpr std::int16_t kFloorGlow = 6;
constexpr std::int16_t kDebris = 7;
constexpr int kSoundStoryStrike = 13;

void Enter(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kStrike:
            o.hitsLeft = 1;
            o.scaleY = 4.0f;
            break;
        case kFlash:
            o.values[0] = 0.5f;
            break;
        case kFalling:
            o.scaleY = 30.0f;
            SpawnChild(o, kObjectStoryStrike, o.x, 0.0f, o.facing, kLayerBack, 0.0f, 0.0f,
                       kFloorGlow);
            break;
        case kFloorGlow:
            SetAlpha(o, 0);
            break;
        case kDebris:
            SetScale(o, 0.5f + DrawF(50) * 0.01f);
            o.rotationZ = DrawF(360);
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

// How many strikes a controller drops and how many ticks apart, by mode and difficulty.
struct Drops {
    std::int16_t count;
    std::int32_t interval;
};
constexpr std::array<std::array<Drops, fighter_kit::kStoryDifficultyCount>, 3> kDrops{{
    {{{2, 45}, {3, 30}, {4, 30}, {5, 30}}},
    {{{4, 25}, {6, 20}, {8, 15}, {10, 13}}},
    {{{3, 40}, {4, 40}, {6, 40}, {8, 40}}},
}};

// Mode 0 drops on the opponent's feet, 1 within 300 of the controller, 2 anywhere.
void DropStrike(Object& o, int mode) {
    const auto facing = static_cast<std::int8_t>(Draw(100) > 50 ? -1 : 1);
    float x = o.x;
    float y = 0.0f;
    float warning = 45.0f;
    if (mode == 0) {
        const Character* target = o.Owner().target;
        x = target ? target->x : o.x;
        y = FloorHeightAt(x);
    } else if (mode == 1) {
        x = o.x + DrawF(600) - 300.0f;
        y = FloorUnder(o);
        warning = 15.0f;
    } else {
        x = DrawF(1280);
    }
    Spawn(o, kObjectStoryStrike, x, y, facing, kLayerFront, 0.0f, warning, kFalling);
}

// True when the object ended.
bool RunController(Object& o) {
    if (o.Owner().hp <= 0) {
        Die(o);
        return true;
    }
    const int mode = std::clamp(static_cast<int>(o.Param(1)), 0, 2);
    const Drops drops = fighter_kit::ByDifficulty(kDrops[static_cast<std::size_t>(mode)]);
    if (o.partTicks % drops.interval != 0) return false;
    if (o.counters[0] >= drops.count) {
        Die(o);
        return true;
    }
    ++o.counters[0];
    DropStrike(o, mode);
    return false;
}

// The strike lands: strike, flash and afterglow, eight sparks and, at difficulty 3, seven
// pieces of debris thrown upward.
void LandStrike(Object& o) {
    Spawn(o, kObjectStoryStrike, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kAfterglow);
    Spawn(o, kObjectStoryStrike, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kStrike);
    Spawn(o, kObjectStoryStrike, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kFlash);
    for (int k = 0; k < 8; ++k) {
        const float angle = 45.0f * static_cast<float>(k) + 22.5f;
        Spawn(o, kObjectStoryStrike, o.x, o.y, o.facing, LayerUpTo180(angle), angle, 30.0f, kSpark);
    }
    if (fighter_kit::StoryCpuDifficulty() == 3) {
        for (int k = 0; k < 7; ++k) {
            const float angle = -10.0f - DrawF(160);
            const float speed = DrawF(25) + 10.0f;
            SpawnHere(o, kObjectStoryStrike, angle, speed, kDebris);
        }
    }
    o.Owner().PlayCharacterSound(kSoundStoryStrike);
    Die(o);
}

// True when the object ended or its frame's program stops there.
bool RunDebris(Object& o) {
    if (o.Owner().hp <= 0 || o.partTicks >= 60) o.counters[0] = 1;
    PolarVelocity(o);
    EnsureParams(o, 3);
    o.params[1] = std::max(0.5f, o.params[1] * 0.9f);
    return FlyStoryShot(o, false);
}

bool RunPart(Object& o) {
    switch (o.part) {
        case kController:
            return RunController(o);
        case kFalling:
            o.y *= 0.85f;
            o.scaleX *= 0.99f;
            o.scaleY *= 0.95f;
            if (o.partTicks < static_cast<std::int32_t>(o.Param(1))) return false;
            LandStrike(o);
            return true;
        case kStrike:
            o.scaleX *= 0.98f;
            o.scaleY -= 0.001f;
            o.CheckGrazed(0);
            o.CheckBulletClash(0);
            return o.partTicks >= 10 && FadeWithGreenAndRed(o, 15, 15);
        case kFlash:
            ScaleUp(o, o.values[0]);
            o.values[0] = std::max(0.05f, o.values[0] * 0.85f);
            return o.partTicks >= 3 && FadeWithGreenAndRed(o, 20, 20);
        case kSpark:
            return RunSinkingSpark(o);
        case kAfterglow:
            if (o.partTicks % 4 == 0) o.rotationZ = DrawF(360);
            ScaleBy(o, 0.95f);
            return o.partTicks >= 10 && FadeWithGreenAndRed(o, 15, 15);
        case kFloorGlow:
            SetAlpha(o, std::min(255, Alpha(o) + 10));
            if (!o.parentObject) {
                Die(o);
                return true;
            }
            ScaleUp(o, 0.02f);
            return false;
        case kDebris:
            return RunDebris(o);
        default:
            ScaleUp(o, 0.05f);
            return false;
    }
}

void Update(Object& o) {
    if (EndedByClash(o) || RunPart(o) || StepOrDie(o)) return;
    if (EnteredPart(o, kFlash)) Die(o);
}

constexpr Object::Entry kNebbitStoryStrikeObjects[] = {
    {kObjectStoryStrike, kObjectStoryStrike, Enter, Update},
};

}  // namespace nebbit_story_strike_objects_local
using namespace nebbit_story_strike_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> StoryStrikeObjects() {
    return kNebbitStoryStrikeObjects;
}

}  // namespace nebbit
