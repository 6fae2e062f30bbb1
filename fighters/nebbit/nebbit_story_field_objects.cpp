// The story field 920 of action 730: a veil over the fighter and a field core that follows
// it, sparking, with its floor shadow, a ring, a flash and a halo; the core's life (by
// difficulty) is shortened by grazes and clashes, and ends once the fighter leaves the
// flight. Its rings of shots fly straight until they hit, reach the floor or the core ends.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_story_field_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 1 the veil, 2 the core, 3 its floor shadow, 4 a spark, 5 a ring, 6 a flash, 7 a shot,
// 8 a shot that stopped, 9 the halo.
constexpr std::int16_t kVeil = 1;
constexpr std::int16_t kCore = 2;
constexpr std::int16_t kShadow = 3;
constexpr std::int16_t kSpark = 4;
constexpr std::int16_t kRing = 5;
constexpr std::int16_t kFlash = 6;
constexpr std::int16_t kShot = 7;
constexpr std::int16_t kHalo = 9;

void Enter(Object& o) {
    EnterFieldPart(o, kObjectStoryField);
}

bool OwnerFlying(const Object& o) {
    return o.Owner().action == kStoryFlight;
}

// Grazes and clashes take from the core's life (the second work counter): 1, 2 or 20 ticks;
// any other contact re-arms it 10 ticks later.
void TallyContact(Object& o) {
    const std::int32_t result = o.hitResult;
    if (result == 0) return;
    const std::int16_t cost = result == kHitGrazed             ? 1
                              : result == kHitDestroyedInClash ? 2
                              : result == kHitSurvivedClash    ? 20
                                                               : 0;
    if (cost > 0) {
        o.hitsLeft = 1;
        o.hitResult = 0;
        o.counters[1] = static_cast<std::int16_t>(o.counters[1] + cost);
        return;
    }
    if (++o.counters[1] >= 10) {
        o.counters[1] = 0;
        o.hitResult = 0;
        o.hitsLeft = 1;
    }
}

// True when the object ended.
bool RunCore(Object& o) {
    constexpr std::array<std::int32_t, fighter_kit::kStoryDifficultyCount> kLife{360, 480, 540,
                                                                                 600};
    if (OwnerFlying(o)) {
        o.FollowOwner(0, 100);
    } else {
        o.counters[0] = 1;
    }
    if (o.counters[0] != 0) {
        o.hitsLeft = 0;
        ScaleBy(o, 0.95f);
        return FadeWithGreenAndRed(o, 10, 10);
    }
    if (o.partTicks % 4 == 0) {
        o.rotationZ = DrawF(360);
        SetScale(o, 0.75f + DrawF(75) * 0.01f);
        const float angle = DrawF(360);
        const float speed = DrawF(15) + 10.0f;
        SpawnHere(o, kObjectStoryField, angle, speed, kSpark);
    }
    TallyContact(o);
    if (o.counters[1] + o.partTicks >= fighter_kit::ByDifficulty(kLife) || !OwnerFlying(o)) {
        o.counters[0] = 1;
    }
    return false;
}

// True when the object ended or its frame's program stops there.
bool RunShadow(Object& o) {
    const CharacterObjectExBase* core = o.parentObject;
    // Without its core the shadow fades too (it would otherwise stay for ever).
    if (o.counters[0] == 0 && !core) o.counters[0] = 1;
    if (o.counters[0] != 0) return FadeWithGreenAndRed(o, 10, 10);
    if (core->counters[0] == 1) {
        o.counters[0] = 1;
        return true;
    }
    o.x = core->x;
    o.y = FloorUnder(o);
    if (core->y < 150.0f) {
        SetScale(o, 1.0f + (150.0f - core->y) / 150.0f);
        SetAlpha(o, 255);
    } else {
        SetScale(o, 1.0f);
        SetAlpha(o, std::max(0, 405 - static_cast<std::int32_t>(core->y)));
    }
    return false;
}

// True when the object ended.
bool RunRing(Object& o) {
    const CharacterObjectExBase* core = o.parentObject;
    if (!core || core->counters[0] != 0) {
        Die(o);
        return true;
    }
    o.x = core->x;
    o.y = core->y;
    if (o.frame == 4 && o.frameTimer == 0) o.rotationZ = DrawF(360);
    return false;
}

bool RunHalo(Object& o) {
    if (o.parentObject) {
        o.x = o.parentObject->x;
        o.y = o.parentObject->y;
        o.counters[0] = o.parentObject->counters[0];
    } else {
        o.counters[0] = 1;
    }
    if (o.counters[0] == 0) {
        SetAlpha(o, std::min(255, Alpha(o) + 5));
        SetScale(o, 1.2f + 0.3f * SinDeg(static_cast<float>(o.partTicks * 3)));
        return false;
    }
    ScaleBy(o, 0.995f);
    return FadeWithGreenAndRed(o, 10, 10);
}

bool RunPart(Object& o) {
    switch (o.part) {
        case kVeil:
            return RunStoryGlow(o, kStoryFlight, 0, 275);
        case kCore:
            return RunCore(o);
        case kShadow:
            return RunShadow(o);
        case kSpark:
            PolarVelocity(o);
            EnsureParams(o, 3);
            o.params[1] *= 0.98f;
            if (EndedOffStage(o)) return true;
            if (o.partTicks >= 10 && FadeWithGreenAndRed(o, 10, 10)) return true;
            Move(o);
            return false;
        case kRing:
            return RunRing(o);
        case kFlash:
            ScaleUp(o, 0.35f);
            return o.partTicks >= 10 && FadeWithGreenAndRed(o, 10, 10);
        case kShot:
            PolarVelocity(o);
            return FlyStoryShot(o, true);
        case kHalo:
            return RunHalo(o);
        default:
            ScaleUp(o, 0.05f);
            return false;
    }
}

void Update(Object& o) {
    EndWithOwner(o);
    if (RunPart(o) || StepOrDie(o)) return;
    if (EnteredPart(o, kVeil) || EnteredPart(o, kHalo)) Die(o);
}

constexpr Object::Entry kNebbitStoryFieldObjects[] = {
    {kObjectStoryField, kObjectStoryField, Enter, Update},
};

}  // namespace nebbit_story_field_objects_local
using namespace nebbit_story_field_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> StoryFieldObjects() {
    return kNebbitStoryFieldObjects;
}

}  // namespace nebbit
