// The objects of Nebbit's slot 2 strikes: the strike from above 812 of skills 540/541 (a
// falling strike, the descending strike, its core and glow, sparks) and the falling strike
// 817 of skills 545/546 (a charge rising while its button is held, then the strike on the
// opponent's x or the fighter's own, or a holder that drops it later).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_skill_drop_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int8_t kSkyIndex = 2;
constexpr std::int8_t kDropIndex = 6;
constexpr std::int32_t kEffectOwnerHit = 201;
constexpr float kDropHeight = 1000.0f;

// The strike belongs to skill 540; its C form 541 makes the same strike.
bool OwnerInSky(const Object& o) {
    const std::int16_t action = o.Owner().action;
    return action == 540 || action == 541;
}

// 812: 0 a falling strike, 1 the descending strike, 2 the core, 3 the glow, 4 a spark.
constexpr std::int16_t kFalling = 0;
constexpr std::int16_t kDescending = 1;
constexpr std::int16_t kCore = 2;
constexpr std::int16_t kGlow = 3;

void EnterSky(Object& o) {
    o.rotationZ = o.Param(0);
    o.hitsLeft = 3;
    o.skillSlot = kSkyIndex;
    o.values[0] = kDropHeight;
    GotoStartPart(o);
    if (o.part == kCore) o.hitsLeft = 1;
}

// The fighter hit: thirty sparks up the strike and it ends.
bool EndedByOwnerStruck(Object& o) {
    if (!o.Owner().IsInHitStun()) return false;
    for (int i = 0; i < 30; ++i) {
        const float dy = 30.0f * static_cast<float>(i) * o.facing + DrawF(15);
        const float dx = DrawF(30) - 15.0f;
        o.CreateEffect(kEffectOwnerHit, o.x + dx, o.y + dy, o.facing, 1);
    }
    Die(o);
    return true;
}

// True when the object ended.
bool RunSkyPart(Object& o) {
    const Nebbit& owner = o.Owner();
    switch (o.part) {
        case kFalling:
            if (EndedByOwnerStruck(o)) return true;
            o.y = std::max(FloorUnder(o), o.y - 160.0f);
            o.CheckGrazed(0);
            ReArm(o, 9, o.counters[0]);
            if (o.partTicks < 30) return false;
            o.scaleX *= 0.95f;
            return Fade(o, 15, 15);
        case kDescending:
            if (!OwnerInSky(o)) break;
            o.values[0] = std::max(0.0f, o.values[0] - 120.0f);
            o.x = owner.x;
            o.y = owner.y + 320.0f + o.values[0];
            o.CheckGrazed(0);
            ReArm(o, 9, o.counters[0]);
            if (o.partTicks >= 20) o.scaleX *= 0.95f;
            if (o.partTicks < 25) return false;
            o.hitsLeft = 0;
            return Fade(o, 15, 15);
        case kCore:
            if (!OwnerInSky(o)) break;
            o.x = owner.x;
            o.y = owner.y;
            o.CheckGrazed(0);
            o.CheckBulletClash(5);
            if (o.partTicks < 20) return false;
            if (owner.effectiveSkillLevels[kSkyIndex] == 0 && Alpha(o) <= 128) o.hitsLeft = 0;
            return FadeWithGreenAndRed(o, 15, 15);
        case kGlow:
            if (!OwnerInSky(o)) break;
            o.x = owner.x;
            o.y = owner.y;
            return o.partTicks >= 20 && FadeWithGreenAndRed(o, 15, 15);
        default:
            return RunSinkingSpark(o);
    }
    Die(o);
    return true;
}

void UpdateSky(Object& o) {
    if (EndedByClash(o) || RunSkyPart(o)) return;
    StepOrDie(o);
}

// 817: 0 a glint, 1 the level 4 strike, 2 the strike, 3 a flash, 4 a spark, 5 the rising
// charge, 6 the falling strike, 7 a flare, 8 the holder, 9 a floor glow. p1 picks the button
// that feeds the charge (0: B, 1: C) and where the strike falls (the opponent's x, the
// fighter's own).
constexpr std::int16_t kStrongStrike = 1;
constexpr std::int16_t kStrike = 2;
constexpr std::int16_t kFlash = 3;
constexpr std::int16_t kSpark = 4;
constexpr std::int16_t kCharge = 5;
constexpr std::int16_t kFalling817 = 6;
constexpr std::int16_t kFlare = 7;
constexpr std::int16_t kHolder = 8;
constexpr std::int16_t kFloorGlow = 9;
constexpr float kStrikeHeight = 640.0f;
constexpr int kSoundDropStrike = 13;

void EnterDrop(Object& o) {
    o.skillSlot = kDropIndex;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case kFlash:
            o.values[0] = 0.5f;
            break;
        case kStrongStrike:
            o.hitsLeft = 1;
            o.scaleX = 2.0f;
            o.scaleY = 5.0f;
            break;
        case kStrike:
            o.hitsLeft = 1;
            o.scaleY = 4.0f;
            break;
        case kFalling817:
            o.scaleY = 30.0f;
            SpawnChild(o, kObjectDrop, o.x, 0.0f, o.facing, kLayerBack, 0.0f, 0.0f,
                       static_cast<float>(kFloorGlow));
            break;
        case kFloorGlow:
            SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

bool FeedingButtonUp(const Object& o) {
    return o.Owner().heldCounts[o.Param(1) == 0.0f ? 1 : 2] == 0;
}

// The strike falls from 640 on the opponent's x (B) or the fighter's own (C); its maker ends.
void DropStrike(Object& o) {
    const Nebbit& owner = o.Owner();
    const float x = o.Param(1) == 0.0f && owner.target ? owner.target->x : owner.x;
    Spawn(o, kObjectDrop, x, kStrikeHeight, o.facing, kLayerFront, 0.0f, 0.0f,
          static_cast<float>(kFalling817));
    Die(o);
}

// True when the object ended.
bool RunCharge(Object& o) {
    o.vy = 6.0f;
    o.y += 6.0f;
    if (o.counters[0] == 0 && FeedingButtonUp(o)) o.counters[0] = 2;
    if (o.Owner().IsInHitStun()) o.counters[0] = 1;
    o.scaleX *= 0.95f;
    o.scaleY += 0.5f;
    if (o.scaleX > 0.01f) return false;
    if (o.counters[0] == 0) {
        Spawn(o, kObjectDrop, o.x, o.y, o.facing, kLayerFront, 0.0f, o.Param(1),
              static_cast<float>(kHolder));
        Die(o);
    } else if (o.counters[0] == 1) {
        Die(o);
    } else {
        DropStrike(o);
    }
    return true;
}

// The strike lands: the strike and its flash, flare and eight sparks where it fell.
void LandDrop(Object& o) {
    const bool strong = o.Owner().effectiveSkillLevels[kDropIndex] >= 4;
    SpawnHere(o, kObjectDrop, 0.0f, 0.0f, static_cast<float>(strong ? kStrongStrike : kStrike));
    Spawn(o, kObjectDrop, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, static_cast<float>(kFlash));
    SpawnHere(o, kObjectDrop, 0.0f, 0.0f, static_cast<float>(kFlare));
    for (int k = 0; k < 8; ++k) {
        const float angle = 45.0f * static_cast<float>(k) + 22.5f + o.values[0];
        Spawn(o, kObjectDrop, o.x, o.y, o.facing, LayerUpTo180(angle), angle, 30.0f,
              static_cast<float>(kSpark));
    }
    o.Owner().PlayCharacterSound(kSoundDropStrike);
    Die(o);
}

// True when the object ended or its frame's program stops there.
bool RunFalling(Object& o) {
    if (o.counters[0] == 0 && o.Owner().IsInHitStun()) {
        o.counters[0] = 1;
        return true;
    }
    o.y *= 0.85f;
    o.scaleX *= 0.99f;
    o.scaleY *= 0.95f;
    if (o.counters[0] != 0) return FadeWithGreenAndRed(o, 20, 20);
    if (o.partTicks < 45) return false;
    LandDrop(o);
    return true;
}

// True when the object ended.
bool RunHolder(Object& o) {
    if (EndedByOwnerHit(o, 0, 0, 0)) return true;
    const Character* target = o.Owner().target;
    if (target && target->hp <= 0) {
        Die(o);
        return true;
    }
    const int level = o.Owner().effectiveSkillLevels[kDropIndex];
    if (o.partTicks < 180 + 40 * level && !FeedingButtonUp(o)) return false;
    DropStrike(o);
    return true;
}

bool RunDropPart(Object& o) {
    switch (o.part) {
        case kStrongStrike:
        case kStrike:
            o.scaleX *= 0.99f;
            o.scaleY -= 0.001f;
            o.CheckGrazed(0);
            o.CheckBulletClash(0);
            o.values[0] = std::max(0.05f, o.values[0] * 0.95f);
            return o.partTicks >= 10 && FadeWithGreenAndRed(o, 15, 15);
        case kFlash:
            ScaleUp(o, o.values[0]);
            o.values[0] = std::max(0.05f, o.values[0] * 0.85f);
            return o.partTicks >= 3 && FadeWithGreenAndRed(o, 25, 25);
        case kSpark:
            return RunSinkingSpark(o);
        case kCharge:
            return RunCharge(o);
        case kFalling817:
            return RunFalling(o);
        case kFlare:
            if (o.partTicks % 4 == 0) o.rotationZ = DrawF(360);
            ScaleBy(o, 0.95f);
            o.values[0] = std::max(0.05f, o.values[0] * 0.95f);
            return o.partTicks >= 10 && FadeWithGreenAndRed(o, 15, 15);
        case kHolder:
            return RunHolder(o);
        case kFloorGlow:
            SetAlpha(o, std::min(255, Alpha(o) + 10));
            if (!o.parentObject) {
                Die(o);
                return true;
            }
            o.scaleX += 0.02f;
            return false;
        default:
            ScaleBy(o, 0.9f);
            return o.partTicks >= 10 && FadeWithGreenAndRed(o, 15, 15);
    }
}

void UpdateDrop(Object& o) {
    if (EndedByClash(o) || RunDropPart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kNebbitSkillDropObjects[] = {
    {kObjectSkyStrikeSkill, kObjectSkyStrikeSkill, EnterSky, UpdateSky},
    {kObjectDrop, kObjectDrop, EnterDrop, UpdateDrop},
};

}  // namespace nebbit_skill_drop_objects_local
using namespace nebbit_skill_drop_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SkillDropObjects() {
    return kNebbitSkillDropObjects;
}

}  // namespace nebbit
