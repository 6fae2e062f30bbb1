// The charged shot 813 of the slot 3 skills 560-563: a shot that leaves trails and sparks and,
// while the skill's button stays held, stops after 25 ticks to become the charged shot, which
// aims 100 above the opponent and fires (with two side shots at level 4). Its flare (part 7)
// is also thrown by the aimed shot 856 of spell 606.
#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_charged_shot_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int8_t kShotIndex = 3;
// 0 the shot, 1 a flash, 2 a trail, 3 the charged shot, 4 a spark, 5 a side shot, 6 the
// level 2 shot, 7 a flare.
constexpr std::int16_t kShot = 0;
constexpr std::int16_t kFlash = 1;
constexpr std::int16_t kTrail = 2;
constexpr std::int16_t kCharged = 3;
constexpr std::int16_t kSpark = 4;
constexpr std::int16_t kSideShot = 5;
constexpr std::int16_t kStrongShot = 6;
constexpr std::int16_t kFlare = 7;
constexpr std::int32_t kLongest = 180;
constexpr std::int32_t kChargesAfter = 25;
constexpr std::int32_t kAimsAt = 10;
constexpr float kAimAbove = 100.0f;
constexpr float kSideSpread = 20.0f;

int Level(const Object& o) {
    return o.Owner().effectiveSkillLevels[kShotIndex];
}

void SpawnFlash(Object& o) {
    const float angle = DrawF(360);
    SpawnHere(o, kObjectChargedShot, angle, 0.0f, static_cast<float>(kFlash));
}

void Enter(Object& o) {
    GotoStartPart(o);
    o.skillSlot = kShotIndex;
    o.hitsLeft = 1;
    if (o.part == kShot || o.part == kStrongShot) SpawnFlash(o);
    if (o.part == kFlare) {
        o.rotationZ = DrawF(360);
        SetScale(o, 1.25f + DrawF(5) * 0.1f);
    }
}

// Trails every 5 ticks and sparks every `sparkEvery` ticks behind a flying shot.
void ShedTrail(Object& o, std::int32_t sparkEvery) {
    if (o.partTicks % 5 == 0) SpawnHere(o, kObjectChargedShot, o.Param(0), 0.0f, kTrail);
    if (o.partTicks % sparkEvery == 0) {
        const float angle = DrawF(360);
        const float speed = DrawF(10) + 2.0f;
        SpawnHere(o, kObjectChargedShot, angle, speed, kSpark);
    }
}

// The skill is over, or started again: the held button no longer charges this shot.
bool SkillLetGo(const Object& o) {
    const Nebbit& owner = o.Owner();
    const bool inSkill = owner.action >= 560 && owner.action <= 563;
    return !inSkill || (owner.part == 0 && owner.frame == 0);
}

// True when the object ended or its frame's program stops there.
bool RunShot(Object& o) {
    if (EndedByOwnerHit(o, 0, 3, 5)) return true;
    if (SkillLetGo(o)) o.counters[0] = 1;
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    ShedTrail(o, 2);
    if (o.part == kStrongShot && Draw(100) < 10) {
        SpawnHere(o, kObjectChargedShot, 0.0f, 0.0f, kFlare);
    }
    if (o.partTicks >= kChargesAfter && o.Owner().holdFlag() && o.counters[0] == 0) {
        o.hitsLeft = 0;
        o.hitResult = 0;
        o.GotoPart(kCharged);
        o.vx = 0.0f;
        o.vy = 0.0f;
        return true;
    }
    if (o.partTicks >= kLongest) {
        Die(o);
        return true;
    }
    PolarVelocity(o);
    return false;
}

// Aims 100 above the opponent and arms; at level 4 two side shots 20 degrees either side.
void Aim(Object& o) {
    EnsureParams(o, 3);
    const Character* target = o.Owner().target;
    if (target) {
        o.params[0] = -Atan2Deg(target->y + kAimAbove - o.y, (target->x - o.x) * o.facing);
    }
    o.hitsLeft = 1;
    SpawnFlash(o);
    if (Level(o) < 4) return;
    SpawnHere(o, kObjectChargedShot, o.params[0] + kSideSpread, o.params[1], kSideShot);
    SpawnHere(o, kObjectChargedShot, o.params[0] - kSideSpread, o.params[1], kSideShot);
}

// A spent shot stops, shrinks by `shrink` and fades by `fade`; true when it faded away.
bool Spend(Object& o, float shrink, std::int32_t fade) {
    o.vx = 0.0f;
    o.vy = 0.0f;
    ScaleBy(o, shrink);
    return FadeWithGreenAndRed(o, fade, fade);
}

bool RunCharged(Object& o) {
    if (o.hitsLeft <= 0 && o.partTicks > kAimsAt) return Spend(o, 0.93f, 15);
    if (EndedByOwnerHit(o, 0, 3, 5)) return true;
    if (o.partTicks >= kLongest) {
        Die(o);
        return true;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    if (o.partTicks <= kAimsAt) {
        o.hitsLeft = 0;
        if (Level(o) >= 4) o.partTicks = kAimsAt;
    }
    if (o.partTicks == kAimsAt) {
        Aim(o);
    } else if (o.partTicks > kAimsAt) {
        PolarVelocity(o);
        ShedTrail(o, 2);
    }
    return false;
}

bool RunSideShot(Object& o) {
    if (o.hitsLeft <= 0) return Spend(o, 0.96f, 5);
    if (EndedByOwnerHit(o, 0, 1, 2)) return true;
    if (o.partTicks >= kLongest) {
        Die(o);
        return true;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(1);
    PolarVelocity(o);
    ShedTrail(o, 10);
    return false;
}

// The trail greys out 10 a tick from its 20th tick, then fades.
bool RunTrail(Object& o) {
    if (o.partTicks < 20) return false;
    const auto green = static_cast<std::int32_t>((o.color >> 8) & 0xFFu);
    if (green >= 10) {
        const auto red = static_cast<std::int32_t>((o.color >> 16) & 0xFFu);
        const std::uint32_t redByte = static_cast<std::uint32_t>(red - 10) & 0xFFu;
        const auto greenByte = static_cast<std::uint32_t>(green - 10);
        o.color = (o.color & 0xFF0000FFu) | (redByte << 16) | (greenByte << 8);
        return false;
    }
    o.color &= 0xFF0000FFu;
    return Fade(o, 10, 10);
}

// True when the object ended or its frame's program stops there.
bool RunPart(Object& o) {
    switch (o.part) {
        case kShot:
        case kStrongShot:
            return RunShot(o);
        case kFlash:
            ScaleUp(o, 0.01f);
            return false;
        case kTrail:
            return RunTrail(o);
        case kCharged:
            return RunCharged(o);
        case kSpark:
            PolarVelocity(o);
            o.scaleX += 0.1f;
            o.scaleY *= 0.9f;
            return o.partTicks >= 5 && FadeWithGreenAndRed(o, 5, 5);
        case kSideShot:
            return RunSideShot(o);
        default:
            return FadeWithGreenAndRed(o, 20, 20);
    }
}

bool Moves(const Object& o) {
    return o.part == kShot || (o.part >= kCharged && o.part <= kStrongShot);
}

void Update(Object& o) {
    if (EndedByClash(o) || RunPart(o)) return;
    if (Moves(o)) Move(o);
    if (StepOrDie(o)) return;
    if (EnteredPart(o, kTrail) || EnteredPart(o, kCharged)) Die(o);
}

constexpr Object::Entry kNebbitChargedShotObjects[] = {
    {kObjectChargedShot, kObjectChargedShot, Enter, Update},
};

}  // namespace nebbit_charged_shot_objects_local
using namespace nebbit_charged_shot_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> ChargedShotObjects() {
    return kNebbitChargedShotObjects;
}

}  // namespace nebbit
