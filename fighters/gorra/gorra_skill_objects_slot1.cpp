// The objects of skill slot 1: the trails 815 and 816 riding on the rushes until the rush
// is over, and the shot 817 the leap fires backward (bouncing once at level 4); with it the
// shot 822 of the leap of slot 2, which shares its flash and afterimages.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using fighter_kit::RollSigned;
using Object = GorraObject;

constexpr std::int8_t kBackShotIndex = 9;
constexpr std::int8_t kLeapShotIndex = 10;
constexpr float kTrailHeight = 90.0f;

bool OwnerIn(const CharacterEx& owner, int first, int last) {
    return owner.action >= first && owner.action <= last;
}

// 815: on the rushes 520-523 until part 2; 524 leaves it where it is.
bool RushTrailEnds(const CharacterEx& owner) {
    return !OwnerIn(owner, 520, 524) || owner.part >= 2;
}

// 816: on the rushes 525-528 until part 3, on 529 through its dashes (its part 0 is a new
// turn with a trail of its own).
bool TurningTrailEnds(const CharacterEx& owner) {
    if (!OwnerIn(owner, 525, 529)) return true;
    if (owner.action == 529) return owner.part >= 16 || owner.part == 0;
    return owner.part >= 3;
}

void EnterTrail(Object& o) {
    o.rotationZ = o.Param(0);
}

void UpdateTrail(Object& o) {
    if (Cancelled(o)) return;
    if (o.part <= 1) {
        const CharacterEx& owner = o.Owner();
        const bool rush = o.action == kObjectRushTrail;
        if (rush ? RushTrailEnds(owner) : TurningTrailEnds(owner)) {
            o.GotoPart(2);
            return;
        }
        if (owner.action != 524) {
            o.x = owner.x;
            o.y = owner.y + (owner.action == 529 ? o.Param(1) : kTrailHeight);
        }
    }
    StepOrDie(o);
}

// Both shots: part 0 flies and leaves a flash in part 1 where it starts; part 2, the
// afterimage, takes a random size, spin and tilt.
void EnterShotWithFlash(Object& o, std::int8_t index) {
    o.skillSlot = index;
    GotoStartPart(o);
    if (o.part == 0) {
        o.hitsLeft = 1;
        o.rotationZ = o.Param(0);
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 1.0f);
    } else if (o.part == 2) {
        SetScale(o, static_cast<float>(RandomU32() % 10) * 0.1f + 1.0f);
        o.rotationZ = static_cast<float>(RollSigned(360));
        o.values[0] = static_cast<float>(RollSigned(20) + 10);
        o.rotationY = static_cast<float>(RollSigned(25) + 50);
        o.rotationX = o.facing * o.Param(0);
    }
}

void EnterBackShot(Object& o) {
    EnterShotWithFlash(o, kBackShotIndex);
}

void EnterLeapShot(Object& o) {
    EnterShotWithFlash(o, kLeapShotIndex);
}

// Part 1, the flash; part 2, the afterimage. True when it faded out.
bool UpdateFlashOrAfterimage(Object& o) {
    if (o.part == 1) {
        ScaleUp(o, 0.1f);
        o.rotationZ += 10.0f;
        return FadeOut(o, 15);
    }
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    ScaleUp(o, 0.1f);
    return FadeOut(o, 20);
}

// Parts 0 and 3 fly: a contact in part 0 at level 4 bounces it once (two more hits at half
// speed), else it holds the hit 3 ticks; it hits only in its first 10 ticks, then slows
// and fades.
bool UpdateBackShotFlight(Object& o) {
    if (OwnerHitEnds(o, 4, 3)) return true;
    if (o.partTicks % 2 == 0) TrailCopy(o);
    o.CheckGrazed(10);
    o.CheckBulletClash(3);
    if (o.hitResult != 0) {
        if (o.part == 0 && o.Owner().effectiveSkillLevels[kBackShotIndex] >= 4) {
            o.hitsLeft = 2;
            o.GotoPart(3);
            Param(o, 1) *= 0.5f;
            return true;
        }
        if (o.hitsLeft >= 1) HitHold(o, 3, false);
    }
    if (o.partTicks >= 10) o.hitsLeft = 0;
    if (o.hitsLeft == 0) {
        Param(o, 1) *= 0.85f;
        if (FadeOut(o, 10)) return true;
    }
    PolarStep(o);
    return false;
}

void UpdateBackShot(Object& o) {
    o.skillSlot = kBackShotIndex;
    if (Cancelled(o)) return;
    if (o.part >= 4) {
        Die(o);
        return;
    }
    if (o.part == 0 || o.part == 3) {
        if (UpdateBackShotFlight(o)) return;
    } else if (UpdateFlashOrAfterimage(o)) {
        return;
    }
    StepAndRelease(o, 2);
}

// 822 counts its grazes only; once it has struck it slows and fades.
bool UpdateLeapShotFlight(Object& o) {
    if (OwnerHitEnds(o, 4, 3)) return true;
    if (o.partTicks % 2 == 0) TrailCopy(o);
    o.CheckGrazed(0);
    if (o.hitsLeft == 0) {
        Param(o, 1) *= 0.85f;
        if (FadeOut(o, 10)) return true;
    }
    PolarStep(o);
    if (o.x > 1480.0f || o.x < -200.0f || o.y > 1480.0f || o.y < -400.0f) {
        Die(o);
        return true;
    }
    return false;
}

void UpdateLeapShot(Object& o) {
    o.skillSlot = kLeapShotIndex;
    if (Cancelled(o)) return;
    if (o.part == 0 ? UpdateLeapShotFlight(o) : UpdateFlashOrAfterimage(o)) return;
    StepAndRelease(o, 2);
}

constexpr Object::Entry kSkillObjectsSlot1[] = {
    {kObjectRushTrail, kObjectTurningRushTrail, EnterTrail, UpdateTrail},
    {kObjectBackShot, kObjectBackShot, EnterBackShot, UpdateBackShot},
    {kObjectLeapShot, kObjectLeapShot, EnterLeapShot, UpdateLeapShot},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SkillObjectsSlot1() {
    return kSkillObjectsSlot1;
}

}  // namespace gorra
