// The gap 822 of the slot-2 skills 550-553: the gap opens an eye, the eye a pupil, and the
// eye fires at an opponent in hit stun (the red eye of the C skills at one that guards).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

constexpr int kOwnSoundEyeShot = 25;

int EyeLevel(const Object& o) {
    return o.Owner().effectiveSkillLevels[10];
}
// Kind 0 waits for hit stun and any other value for a guard; a list of three values or fewer
// counts as kind 0.
float EyeKind(const Object& o) {
    return o.params.size() > 3 ? o.params[3] : 0.0f;
}
void ClearBlueGreen(Object& o) {
    o.color &= 0xFFFF0000u;
}
// Passes the kind on, so that pupil and shot match their eye. The eye and the pupil must be
// children because RunEye and RunPupil reach their gap and their eye through parent; the shot's
// step reads no parent.
void SpawnEyePart(Object& o, std::int16_t part, bool child, float heading, float speed) {
    const float params[] = {heading, speed, static_cast<float>(part), EyeKind(o)};
    if (child) {
        o.CreateChildObject(kObjectEyeGap, o.x, o.y, o.facing, kLayerFront, params, 4);
    } else {
        o.CreateObject(kObjectEyeGap, o.x, o.y, o.facing, kLayerFront, params, 4);
    }
}
// The heading from the object to the point 100 above the target.
float AimAtTarget(const Object& o) {
    if (!o.target) return o.params[0];
    // Negated because headings are negative upward, with facing mirroring x. An eye at y 200 with
    // its target at y 0 and 100 ahead gets atan2(-100, 100) = -45, so the heading is 45, downward.
    return -Atan2Deg(o.target->y + 100.0f - o.y, o.facing * (o.target->x - o.x));
}

void EnterEyeGap(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = 10;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.scaleX = 0.0f;
            break;
        case kEyePart:
            SetAlpha(o, 0);
            if (EyeKind(o) != 0.0f) ClearBlueGreen(o);
            SpawnEyePart(o, kEyePupilPart, true, o.params[0], 0.0f);
            break;
        case kEyePupilPart:
            SetAlpha(o, 0);
            if (EyeKind(o) != 0.0f) ClearBlueGreen(o);
            break;
        case kEyeShotPart:
            o.hitsLeft = 1;
            o.rotationZ = o.params[0];
            break;
        case 6:
        case 7:
            SetScale(o, DrawF(75) * 0.01f + 0.25f);
            break;
        default:
            break;
    }
}

// The gap opens its eye, and closes once the eye (or a hit on the owner) ends it.
bool RunGap(Object& o) {
    // counters[0] is the closing flag, set here or by the eye. A hit on the owner before the gap
    // is fully open sends it to part 1 without an eye ever being spawned.
    if (o.counters[0] == 0) {
        if (o.Owner().IsInHitStun()) {
            o.counters[0] = 1;
            o.GotoPart(1);
            return false;
        }
        if (o.part == 0) {
            o.scaleX += 0.1f;
            if (o.scaleX >= 1.0f) {
                o.scaleX = 1.0f;
                o.GotoPart(1);
                SpawnEyePart(o, kEyePart, true, 0.0f, 0.0f);
                return false;
            }
        }
        return true;
    }
    // From full width it takes 29 updates to shrink to 0.01 or less.
    o.scaleX *= 0.85f;
    if (o.scaleX > 0.01f) return true;
    Die(o);
    return false;
}

// Whether the target is open to this eye's shot.
bool TargetOpen(const Object& o) {
    if (!o.target) return false;
    if (EyeKind(o) != 0.0f) return o.target->IsGuarding();
    return o.target->IsInHitStun() && !o.target->IsKnockedDown();
}

bool RunEye(Object& o) {
    auto* gap = o.parent;
    // An eye whose gap closed (its owner was hit) fades with it rather than staying forever.
    if (!gap && o.counters[0] == 0) o.counters[0] = 1;
    if (gap && o.counters[0] == 0) {
        SetAlpha(o, std::min(255, Alpha(o) + 25));
        if (o.CheckOwnerHit(0, 2, 5)) {
            gap->counters[0] = 1;
            Die(o);
            return false;
        }
        // Level 0 waits 180 ticks and level 4 waits 540. The flag set here also keeps the eye from
        // firing further down in the same update.
        if (o.partTicks >= (EyeLevel(o) + 2) * 90) {
            gap->counters[0] = 1;
            o.counters[0] = 1;
        }
        // Alpha gains 25 per update, so from 0 it reaches 255 on the eleventh, and the eye cannot
        // fire before that.
        if (o.counters[0] == 0 && Alpha(o) == 255 && TargetOpen(o)) {
            SpawnEyePart(o, kEyeShotPart, false, AimAtTarget(o),
                         2.0f * static_cast<float>(EyeLevel(o)) + 20.0f);
            o.PlayCharacterSound(kOwnSoundEyeShot);
            o.GotoPart(kEyeFiredPart);
            return false;
        }
    }
    // Refreshed on each update because the pupil reads it to look towards the target.
    o.params[0] = AimAtTarget(o);
    if (o.counters[0] > 0) {
        ScaleBy(o, 0.97f);
        if (FadeOut(o, 10)) return false;
    }
    return true;
}

bool RunPupil(Object& o) {
    SetAlpha(o, std::min(255, Alpha(o) + 25));
    auto* eye = o.parent;
    if (!eye || eye->part == kEyeFiredPart || eye->counters[0] > 0) {
        Die(o);
        return false;
    }
    // Undoes the negation of AimAtTarget to get an angle with y upward: an eye heading of 45
    // becomes -45, which puts the pupil about 10.6 ahead of the eye's centre and 10.6 below it.
    const float heading = -eye->params[0];
    o.x = eye->x + o.facing * 15.0f * CosDeg(heading);
    o.y = eye->y + 15.0f * SinDeg(heading);
    SetScale(o, 0.1f * SinDeg(3.0f * static_cast<float>(o.partTicks)) + 0.95f);
    return true;
}

bool RunShot(Object& o) {
    if (o.CheckOwnerHit(0, 2, 3)) {
        Die(o);
        return false;
    }
    return FlyEyeShot(o, kObjectEyeGap, 3);
}

void UpdateEyeGap(Object& o) {
    UpdateEye(o, {RunGap, RunEye, RunPupil, RunShot});
}

constexpr OrvaneObject::Entry kOrvaneEyeObjects[] = {
    {kObjectEyeGap, kObjectEyeGap, EnterEyeGap, UpdateEyeGap},
};

}  // namespace

namespace orvane {

bool ShrinkAway(OrvaneObject& o) {
    ScaleBy(o, 0.97f);
    return !FadeOut(o, 12);
}

bool RunEyeParticle(OrvaneObject& o) {
    if (FadeOut(o, o.part == 6 ? 10 : 5)) return false;
    ScaleBy(o, 0.99f);
    o.params[1] *= 0.98f;
    HeadingMotion(o);
    Move(o);
    return true;
}

bool RunFiredEye(OrvaneObject& o) {
    if (o.counters[0] != 0) return ShrinkAway(o);
    // RunEye no longer runs in this part, so unless the owner is hit, this is what closes the gap:
    // eye and gap get their flags together once partTicks reaches 12.
    if (o.partTicks > 11) {
        o.counters[0] = 1;
        if (o.parent) o.parent->counters[0] = 1;
    }
    return true;
}

bool FlyEyeShot(OrvaneObject& o, std::int16_t pieceId, std::int32_t trailEvery) {
    // The shot enters with hitsLeft at 1, so 0 means its hit is spent. It changes part, stops and
    // scatters eight pieces of part 7; the change of part keeps this from repeating on the next
    // update.
    if (o.hitsLeft == 0) {
        o.GotoPart(kEyeDebrisPart);
        o.vx = o.vy = 0.0f;
        for (int i = 0; i < 8; ++i) {
            const float heading = DrawF(360);
            SpawnAt(o, pieceId, o.x, o.y, heading, DrawF(13) + 5.0f, 7.0f);
        }
        return false;
    }
    // trailEvery is a divisor here and must not be 0.
    if (o.partTicks % trailEvery == 0) {
        const float heading = DrawF(360);
        SpawnAt(o, pieceId, o.x, o.y, heading, DrawF(4) + 2.0f, 6.0f);
    }
    HeadingMotion(o);
    Move(o);
    if (!Outside(o, -200.0f, 1480.0f, -300.0f, 1100.0f)) return true;
    Die(o);
    return false;
}

// A step returns true to let StepOrDie run, and false when the object has died or changed part, so
// a part just begun is not advanced in the same update. The bounds are tested before the step and
// apply to every part, gap and particles included.
void UpdateEye(OrvaneObject& o, const EyeSteps& steps) {
    if (Outside(o, -100.0f, 1380.0f, -120.0f, 1000.0f)) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case 0:
        case 1:
            goesOn = steps.gap(o);
            break;
        case kEyePart:
            goesOn = steps.eye(o);
            break;
        case kEyePupilPart:
            goesOn = steps.pupil(o);
            break;
        case kEyeFiredPart:
            goesOn = RunFiredEye(o);
            break;
        case kEyeShotPart:
            goesOn = steps.shot(o);
            break;
        case 6:
        case 7:
            goesOn = RunEyeParticle(o);
            break;
        default:
            goesOn = ShrinkAway(o);
            break;
    }
    if (goesOn && o.alive) StepOrDie(o);
}

std::span<const OrvaneObject::Entry> EyeObjects() {
    return kOrvaneEyeObjects;
}

}  // namespace orvane
