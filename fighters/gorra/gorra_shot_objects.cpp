// The shots of the normals: the straight shot 800 (B), the turning shot 801 (C), the
// slowing shot 804 (forward C) and the spinning shot 807 (down B).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using Object = GorraObject;

constexpr std::int32_t kStraightLifetime = 60;
constexpr float kTurningSpeed = 40.0f;
constexpr std::int32_t kSlowingLifetime = 41;
constexpr std::int16_t kSpinCopyEvery = 5;
constexpr float kSpinTiltX = 65.0f;

void EnterStraight(Object& o) {
    EnterShot(o, 1);
    SetScale(o, 2.0f);
    o.counters[0] = 3;
}

// Part 0 flies until a contact or 60 ticks; part 1 grows and slows to a halt.
void UpdateStraight(Object& o) {
    if (Cancelled(o)) return;
    if (o.part == 0) {
        if (OwnerHitEnds(o, 0, 5)) return;
        o.CheckBulletClash(1);
        if (o.hitResult != 0 || o.partTicks >= kStraightLifetime) {
            o.NextPart();
            return;
        }
        if (OffStage(o)) return;
    } else if (o.part == 1) {
        ScaleUp(o, 0.05f);
        Param(o, 1) = std::max(1.0f, Param(o, 1) - 1.0f);
    }
    PolarStep(o);
    StepOrDie(o);
}

void EnterTurning(Object& o) {
    EnterShot(o, 1);
}

// Part 0 turns by p1 a tick at speed 40 leaving afterimages, until a contact or, as it has no
// end of its own while nothing touches it, far off the stage or old; part 1 grows and fades,
// part 2 (the afterimages) fades fast.
void UpdateTurning(Object& o) {
    if (Cancelled(o)) return;
    if (o.part == 0) {
        if (OwnerHitEnds(o, 3, 7)) return;
        if (DiesFarOffStageOrOld(o)) return;
        if (o.partTicks % 2 == 0) TrailCopy(o);
        o.CheckGrazed(5);
        if (o.hitResult != 0) {
            o.NextPart();
            return;
        }
        Param(o, 0) += Param(o, 1);
        o.SetVelocityPolar(Param(o, 0), kTurningSpeed);
        o.rotationZ = Param(o, 0);
        Move(o);
    } else if (o.part == 1) {
        o.scaleX += 0.1f;
        o.scaleY += 0.1f;
        if (FadeOut(o, 5)) return;
    } else if (o.part == 2 && FadeOut(o, 20)) {
        return;
    }
    StepAndRelease(o, 2);
}

void EnterSlowing(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
}

void UpdateSlowing(Object& o) {
    if (Cancelled(o)) return;
    if (o.part == 0) {
        if (OwnerHitEnds(o, 3, 10)) return;
        o.CheckGrazed(10);
        if (o.hitResult != 0) {
            o.NextPart();
            return;
        }
        if (OffStage(o)) return;
        if (o.partTicks >= kSlowingLifetime) {
            o.NextPart();
            return;
        }
    }
    o.SetVelocityPolar(Param(o, 0), Param(o, 1));
    Param(o, 1) = std::max(1.0f, Param(o, 1) - 1.0f);
    Move(o);
    StepOrDie(o);
}

// No hit of its own to begin with: the set-up leaves the hit budget at 0.
void EnterSpinning(Object& o) {
    SetScale(o, 2.0f);
    o.rotationZ = static_cast<float>(RandomU32() % 360);
    o.rotationX = kSpinTiltX;
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    GotoStartPart(o);
}

// Part 0 spins and slows, leaving a fading copy every fifth tick (part 1); a contact sends
// it to part 2, where it drifts to a stop.
void UpdateSpinning(Object& o) {
    if (Cancelled(o)) return;
    if (o.part == 0) {
        if (OwnerHitEnds(o, 0, 10)) return;
        o.CheckGrazed(5);
        if (o.hitResult != 0) {
            o.GotoPart(2);
            return;
        }
        if (o.partTicks % kSpinCopyEvery == 0) {
            const float copy[] = {0.0f, 0.0f, 1.0f};
            o.Owner().CreateObject(kObjectSpinningShot, o.x, o.y, o.facing, kLayerFront, copy, 3);
        }
    }
    if (o.part == 1) {
        if (FadeStrict(o, 15)) return;
        o.rotationZ += 10.0f;
        o.scaleX += 0.05f;
        o.scaleY += 0.05f;
    } else if (o.part == 0) {
        o.vx -= 0.6f;
        o.rotationZ += 40.0f;
    } else if (o.part == 2) {
        o.vx *= 0.9f;
    }
    Move(o);
    StepAndRelease(o, 2);
}

constexpr Object::Entry kShotObjects[] = {
    {kObjectStraightShot, kObjectStraightShot, EnterStraight, UpdateStraight},
    {kObjectTurningShot, kObjectTurningShot, EnterTurning, UpdateTurning},
    {kObjectSlowingShot, kObjectSlowingShot, EnterSlowing, UpdateSlowing},
    {kObjectSpinningShot, kObjectSpinningShot, EnterSpinning, UpdateSpinning},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> ShotObjects() {
    return kShotObjects;
}

}  // namespace gorra
