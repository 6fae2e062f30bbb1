// The objects of Cradda's slot-1 card skills: the whirl 816 that spins at her hand through
// the whirl dash 525-528, and the orb ring's orbs 817 (532, 533): an orb (part 0) that slows
// as it swells and, at its tick 20, fires a homing shot (part 4) at the opponent with a
// flash (3) and a spark (1); the shot leaves trails (5) and, once it hit, shrinks and fades.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_whirl_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int8_t kWhirlIndex = 5;
constexpr std::int8_t kRingIndex = 9;
constexpr float kWhirlOffsetX = 65.0f;
constexpr float kWhirlOffsetY = -25.0f;
constexpr float kWhirlTurn = 22.5f;

void EnterWhirl(CraddaObject& o) {
    o.skillSlot = kWhirlIndex;
    object_kit::GotoStartPart(o);
    o.JoinObjectList(&o.Owner());
    o.pivotX = kWhirlOffsetX * o.facing;
    o.pivotY = kWhirlOffsetY;
}

// At the hand while the dash spins (its parts 0 and 1); gone once it has stopped.
void UpdateWhirl(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    if (owner.action < 525 || owner.action > 529 || owner.part > 1) {
        object_kit::Die(o);
        return;
    }
    o.facing = owner.facing;
    o.x = OwnerHandX(o);
    o.y = OwnerHandY(o);
    if (o.part == 1) o.rotationZ += kWhirlTurn;
    if (owner.hitStop == 0) object_kit::StepOrDie(o);
}

constexpr std::int16_t kOrb = 0;
constexpr std::int16_t kSpark = 1;
constexpr std::int16_t kFlash = 3;
constexpr std::int16_t kShot = 4;
constexpr std::int16_t kTrail = 5;
constexpr std::int32_t kFiresAt = 20;
constexpr int kFireSound = 33;

// A piece of the orb's with its hue as the fourth parameter.
void HuedPiece(CraddaObject& o, float p0, float p1, float part, float hue) {
    const float params[4] = {p0, p1, part, hue};
    o.CreateObject(kObjectRingOrb, o.x, o.y, o.facing, kLayerFront, params, 4);
}

void Hue(CraddaObject& o, float hue) {
    o.SetHueColor(static_cast<std::int32_t>(hue));
}

void EnterRingOrb(CraddaObject& o) {
    o.skillSlot = kRingIndex;
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    o.rotationZ = o.Param(0);
    if (o.part == kSpark || o.part == kFlash || o.part == kTrail) Hue(o, o.Param(3));
    if (o.part == kOrb) {
        object_kit::SetScale(o, 0.2f);
        o.hitsLeft = 0;
        PolarVelocity(o);
        HuedPiece(o, DrawF(360), 0.0f, 1.0f, o.Param(3));
    } else if (o.part == kShot) {
        object_kit::SetScale(o, 0.1f);
        o.hitsLeft = 1;
        PolarVelocity(o);
    } else if (o.part == kTrail) {
        o.rotationZ = o.Param(0);
        object_kit::SetScale(o, o.Param(1));
    }
}

// The orb swells for 10 ticks, then shrinks, slowing all the while; at tick 20 it fires.
bool RunOrb(CraddaObject& o) {
    if (EndedByClash(o) || EndedByOwnerHit(o, 0, 1, 4)) return false;
    Hue(o, static_cast<float>(o.partTicks) * 6.0f);
    o.params[1] *= 0.92f;
    if (o.partTicks < 10) {
        object_kit::SetScale(o, std::min(1.5f, o.scaleX + 0.2f));
    } else {
        object_kit::ScaleBy(o, 0.9f);
    }
    PolarVelocity(o);
    if (o.partTicks != kFiresAt) return true;
    o.Owner().PlayCharacterSound(kFireSound);
    const Character* opponent = o.Owner().target;
    const float dx = opponent ? opponent->x - o.x : static_cast<float>(o.facing);
    const float dy = opponent ? opponent->y + 100.0f - o.y : 0.0f;
    const float aim = -Atan2Deg(dy, o.facing * dx);
    SpawnFrom(o, kObjectRingOrb, o.x, o.y, o.facing, aim, 5.0f, 4.0f);
    SpawnFrom(o, kObjectRingOrb, o.x, o.y, o.facing, aim, 0.1f, 3.0f);
    SpawnFrom(o, kObjectRingOrb, o.x, o.y, o.facing, aim, 0.0f, 1.0f);
    object_kit::Die(o);
    return false;
}

// The flash's colours darken by 20 a frame, each down to 19 at the least.
void DarkenFlash(CraddaObject& o) {
    std::uint32_t color = o.color;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t byte = (color >> shift) & 0xFFu;
        if (byte > 19) color = (color & ~(0xFFu << shift)) | (byte - 20) << shift;
    }
    o.color = color;
}

bool InsideShotArea(const CraddaObject& o) {
    return o.x <= 1880.0f && o.x >= -600.0f && o.y <= 1000.0f && o.y >= -380.0f;
}

// The shot homes in on the opponent's body, speeding up and growing until it hits.
bool RunShot(CraddaObject& o) {
    o.TurnTowardTarget(0.0f, 0.5f, 100.0f);
    if (EndedByOwnerHit(o, 0, 1, 4)) return false;
    Hue(o, static_cast<float>(o.partTicks) * 12.0f);
    if (o.partTicks % 2 == 0) {
        HuedPiece(o, o.Param(0), o.scaleX, 5.0f, static_cast<float>(o.partTicks) * 6.0f);
    }
    if (o.hitsLeft >= 1) {
        o.params[1] = std::min(30.0f, o.Param(1) + 0.75f);
        object_kit::SetScale(o, std::min(1.5f, o.scaleX + 0.05f));
    } else {
        o.params[1] *= 0.9f;
        object_kit::ScaleBy(o, 0.9f);
        if (o.scaleX < 0.5f && object_kit::FadeOut(o, 15)) return false;
    }
    o.rotationZ = o.Param(0);
    PolarVelocity(o);
    object_kit::Move(o);
    if (!InsideShotArea(o)) {
        object_kit::Die(o);
        return false;
    }
    return true;
}

void UpdateRingOrb(CraddaObject& o) {
    switch (o.part) {
        case kOrb:
            if (RunOrb(o)) MoveAndStep(o);
            return;
        case kShot:
            if (RunShot(o)) object_kit::StepOrDie(o);
            return;
        case kSpark:
            Hue(o, static_cast<float>(o.partTicks) * 15.0f);
            object_kit::ScaleBy(o, 0.98f);
            if (object_kit::FadeOut(o, 4)) return;
            break;
        case kTrail:
            Hue(o, o.Param(3) + static_cast<float>(o.partTicks) * 12.0f);
            o.scaleY *= 0.97f;
            if (object_kit::FadeOut(o, 15)) return;
            break;
        case kFlash:
            object_kit::ScaleUp(o, o.Param(1));
            o.params[1] *= 0.98f;
            if (object_kit::FadeOut(o, 10)) return;
            DarkenFlash(o);
            break;
        default:
            break;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaWhirlObjects[] = {
    {kObjectWhirl, kObjectWhirl, EnterWhirl, UpdateWhirl},
    {kObjectRingOrb, kObjectRingOrb, EnterRingOrb, UpdateRingOrb},
};

}  // namespace cradda_whirl_objects_local
using namespace cradda_whirl_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> WhirlObjects() {
    return kCraddaWhirlObjects;
}

}  // namespace cradda
