// The objects of Nebbit's lasting spells: the cover 857 of spell 607 (glowing on the fighter
// while the movement cover lasts, throwing spark rings while it stands), the flash 858 of
// the counter stance 608, and the field 859 of spell 609 (a veil and a core 100 above the
// fighter that hits, recharges for 40 frames after 15 grazes or one other contact, and ends
// after 300 frames or as another spell starts; with its floor shadow, rings, flashes and
// halo).
#include <cmath>

#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_spell_field_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// The glint's set-up (857 part 1 and 858 part 1): a random size, turn and tilt.
void EnterGlint(Object& o) {
    SetScale(o, 0.5f + DrawF(5) * 0.1f);
    o.rotationZ = DrawF(360);
    o.rotationY = DrawF(90) - 45.0f;
    o.rotationX = DrawF(90) - 45.0f;
}

// The glint rides 100 above the fighter, spinning and growing as it fades.
bool RunGlint(Object& o) {
    o.x = o.Owner().x;
    o.y = o.Owner().y + 100.0f;
    o.rotationZ += 15.0f;
    ScaleUp(o, 0.05f);
    return Fade(o, 15, 16);
}

void EnterCover(Object& o) {
    o.freezeExempt = 1;
    GotoStartPart(o);
    if (o.part == 1) EnterGlint(o);
}

void CoverThrowsGlint(Object& o) {
    const float angle = DrawF(360);
    const bool ownFacing = Draw(100) > 50;
    const auto facing = static_cast<std::int8_t>(ownFacing ? o.facing : -o.facing);
    Spawn(o, kObjectCover, o.x, o.y + 100.0f, facing, kLayerFront, angle, 0.0f, 1.0f);
}

void CoverThrowsSparks(Object& o) {
    for (int k = 0; k < 6; ++k) {
        const float angle = 60.0f * static_cast<float>(k) + 30.0f + DrawF(30);
        Spawn(o, kObjectSpark, o.x, o.y, o.facing, LayerUpTo180(angle), angle, 12.0f, kSparkPart);
    }
}

// True when the cover ended.
bool RunCover(Object& o) {
    const Nebbit& owner = o.Owner();
    o.x = owner.x;
    o.y = owner.y;
    if (owner.movementCoverTimer <= 0) o.counters[0] = 1;
    if (o.counters[0] != 0) return Fade(o, 10, 11);
    if (o.partTicks % 10 == 0) CoverThrowsGlint(o);
    if (FloorHeightAt(owner.x) == owner.y) {
        SetAlpha(o, std::min(255, Alpha(o) + 10));
        if (o.partTicks % 60 == 0) CoverThrowsSparks(o);
    } else {
        const std::int32_t alpha = Alpha(o) - 10;
        SetAlpha(o, alpha < 11 ? 0 : alpha);
    }
    return false;
}

void UpdateCover(Object& o) {
    if (EndedByClash(o)) return;
    if (o.part == 0 ? RunCover(o) : RunGlint(o)) return;
    StepOrDie(o);
}

void EnterStanceFlash(Object& o) {
    GotoStartPart(o);
    if (o.part == 1) EnterGlint(o);
}

// Part 0 swells by p1, slowing by 0.96 a frame.
void UpdateStanceFlash(Object& o) {
    if (EndedByClash(o)) return;
    if (o.part == 0) {
        EnsureParams(o, 3);
        ScaleUp(o, o.params[1]);
        o.params[1] *= 0.96f;
    } else if (RunGlint(o)) {
        return;
    }
    StepOrDie(o);
}

// 859: 1 the veil, 2 the core, 3 its floor shadow, 4 a spark, 5 a ring, 6 a flash, 7 a shard
// (falling until it touches something), 8 the shard's end, 9 the halo. The core's state
// (first work counter): 0 active, 1 recharging, 2 ending.
constexpr std::int16_t kVeil = 1;
constexpr std::int16_t kCore = 2;
constexpr std::int16_t kShadow = 3;
constexpr std::int16_t kFieldSpark = 4;
constexpr std::int16_t kRing = 5;
constexpr std::int16_t kFlash = 6;
constexpr std::int16_t kShard = 7;
constexpr std::int16_t kShardEnd = 8;
constexpr std::int16_t kHalo = 9;
constexpr std::int16_t kActive = 0;
constexpr std::int16_t kRecharging = 1;
constexpr std::int16_t kEnding = 2;
constexpr std::int32_t kHitResultGrazed = 6;
constexpr int kSoundRecharged = 0;

void CoreChildren(Object& o) {
    SpawnChild(o, kObjectField, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kFlash);
    SpawnChild(o, kObjectField, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kRing);
    SpawnChild(o, kObjectField, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kHalo);
}

void EnterField(Object& o) {
    EnterFieldPart(o, kObjectField);
    if (o.part == kCore) o.hitResult = 0;
}

// The core's end: after 300 frames, a knock-out, or another spell (or 609 starting again).
bool CoreEnds(const Object& o) {
    const Nebbit& owner = o.Owner();
    if (o.counters[2] >= 300 || owner.hp <= 0 || (owner.target && owner.target->hp <= 0)) {
        return true;
    }
    const bool spell = owner.action >= 600 && owner.action <= 689;
    return (spell && owner.action != 609) || (owner.action == 609 && owner.part == 0);
}

// True when the core ended or its frame's program stops there.
bool RunCore(Object& o) {
    o.FollowOwner(0, 100);
    ++o.counters[2];
    std::int16_t& state = o.counters[0];
    if (state < kEnding && CoreEnds(o)) {
        state = kEnding;
        o.hitsLeft = 0;
    }
    if (state == kActive) {
        if (o.partTicks % 4 == 0) {
            o.rotationZ = DrawF(360);
            SetScale(o, 0.75f + DrawF(75) * 0.01f);
            const float angle = DrawF(360);
            const float speed = DrawF(15) + 10.0f;
            SpawnHere(o, kObjectField, angle, speed, kFieldSpark);
        }
        if (o.hitResult == kHitResultGrazed) {
            o.hitsLeft = 1;
            o.hitResult = 0;
            o.counters[1] += 1;
        } else if (o.hitResult != 0) {
            o.counters[1] += 15;
        }
        if (o.counters[1] >= 15) {
            o.counters[1] = 0;
            o.hitsLeft = 0;
            state = kRecharging;
            o.counters[3] = 0;
            return true;
        }
        return false;
    }
    if (state == kRecharging) {
        o.scaleX -= 0.1f;
        if (o.scaleX <= 0.5f) o.scaleX = 1.0f;
        o.hitsLeft = 0;
        if (++o.counters[3] >= 40) {
            o.Owner().PlayCharacterSound(kSoundRecharged);
            state = kActive;
            o.counters[1] = 0;
            o.counters[3] = 0;
            o.hitsLeft = 1;
            o.hitResult = 0;
            CoreChildren(o);
            return true;
        }
        return false;
    }
    o.hitsLeft = 0;
    ScaleBy(o, 0.95f);
    return FadeWithGreenAndRed(o, 10, 10);
}

const Object* ActiveCore(const Object& o) {
    const auto* core = static_cast<const Object*>(o.parentObject);
    return core && core->counters[0] == kActive ? core : nullptr;
}

// The shadow of the core on the floor: larger and solid while the core is low, fading as it
// rises; without a core it fades away.
bool RunShadow(Object& o) {
    const auto* core = static_cast<const Object*>(o.parentObject);
    if (!core) o.counters[0] = kEnding;
    if (o.counters[0] <= kRecharging) {
        if (core->counters[0] == kEnding) {
            o.counters[0] = kEnding;
            return true;
        }
        o.x = core->x;
        o.y = FloorUnder(o);
        if (core->y <= 150.0f) {
            SetScale(o, 1.0f + (150.0f - core->y) / 150.0f);
            SetAlpha(o, 255);
        } else {
            SetScale(o, 1.0f);
            SetAlpha(o, core->y >= 405.0f ? 0 : static_cast<std::int32_t>(405.0f - core->y));
        }
        return false;
    }
    return FadeWithGreenAndRed(o, 10, 10);
}

bool RunHalo(Object& o) {
    const auto* core = static_cast<const Object*>(o.parentObject);
    if (core) {
        o.x = core->x;
        o.y = core->y;
    }
    if (!ActiveCore(o)) o.counters[0] = 1;
    if (o.counters[0] == 0) {
        SetAlpha(o, std::min(255, Alpha(o) + 5));
        SetScale(o, 1.2f + 0.3f * SinDeg(static_cast<float>(o.partTicks * 3)));
        return false;
    }
    ScaleBy(o, 0.995f);
    return FadeWithGreenAndRed(o, 10, 10);
}

// True when the object ended or its frame's program stops there.
bool RunFieldPart(Object& o) {
    switch (o.part) {
        case kVeil:
            if (o.Owner().action != 609 && o.counters[0] == 0) o.counters[0] = 1;
            ScaleBy(o, 0.9f);
            if (o.counters[0] == 1) return FadeWithGreenAndRed(o, 10, 10);
            o.FollowOwner(0, 275);
            return false;
        case kCore:
            return RunCore(o);
        case kShadow:
            return RunShadow(o);
        case kFieldSpark:
            EnsureParams(o, 3);
            PolarVelocity(o);
            o.params[1] *= 0.98f;
            if (EndedOffStage(o)) return true;
            if (o.partTicks >= 10 && FadeWithGreenAndRed(o, 10, 10)) return true;
            Move(o);
            return false;
        case kRing: {
            const Object* core = ActiveCore(o);
            if (!core) {
                Die(o);
                return true;
            }
            o.x = core->x;
            o.y = core->y;
            return false;
        }
        case kFlash:
            ScaleUp(o, 0.35f);
            return o.partTicks >= 10 && FadeWithGreenAndRed(o, 10, 10);
        case kShard:
            PolarVelocity(o);
            if (EndedOffStage(o)) return true;
            if (o.hitResult == 0 && o.y > 0.0f && o.counters[0] != 1) {
                Move(o);
            } else {
                o.rotationZ = DrawF(360);
                o.NextPart();
                o.vx = 0.0f;
                o.vy = 0.0f;
            }
            return false;
        case kShardEnd:
            ScaleUp(o, 0.05f);
            return false;
        default:
            return RunHalo(o);
    }
}

void UpdateField(Object& o) {
    if (o.Owner().hp <= 0 && o.counters[0] == 0) o.counters[0] = 1;
    if (EndedByClash(o) || RunFieldPart(o)) return;
    if (StepOrDie(o)) return;
    if (o.part == kRing && o.frame == 4 && o.frameTimer == 0) o.rotationZ = DrawF(360);
    if (EnteredPart(o, kVeil) || EnteredPart(o, kCore) || EnteredPart(o, kHalo)) Die(o);
}

constexpr Object::Entry kNebbitSpellFieldObjects[] = {
    {kObjectCover, kObjectCover, EnterCover, UpdateCover},
    {kObjectStanceFlash, kObjectStanceFlash, EnterStanceFlash, UpdateStanceFlash},
    {kObjectField, kObjectField, EnterField, UpdateField},
};

}  // namespace nebbit_spell_field_objects_local
using namespace nebbit_spell_field_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SpellFieldObjects() {
    return kNebbitSpellFieldObjects;
}

}  // namespace nebbit
