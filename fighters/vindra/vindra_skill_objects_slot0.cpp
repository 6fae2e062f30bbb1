// The knives of the skills of slot 0 built so far: the orbit knives 810 that circle the
// rising spin, and the circling knives 820 of 510 that the attacks launch one by one (or
// 511 all at once) and that a new skill or a spell scatters.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

// 810: parameters (angle, radius, part 2 or 3). It widens to its radius on a flat ellipse
// round the fighter's next position, behind the fighter on the far half; it fades once the
// spin has passed its spinning part.
constexpr std::int16_t kSpinFirst = 500;
constexpr std::int16_t kSpinLast = 503;
constexpr std::int16_t kSpinLastFullPart = 2;

void EnterOrbitKnife(Object& o) {
    o.skillSlot = kCardSpin;
    o.freezeExempt = 1;
    GotoStartPart(o);
}

void UpdateOrbitKnife(Object& o) {
    const Vindra& owner = o.Owner();
    EnsureParams(o, 3);
    o.rotationZ -= o.part == 2 ? 40.0f : 20.0f;
    float& radius = o.values[0];
    radius = std::min(radius + 15.0f, o.params[1]);
    float& angle = o.params[0];
    angle += 10.0f;
    if (angle > 360.0f) angle -= 360.0f;
    o.x = owner.x + owner.facing * owner.vx + o.facing * radius * CosDeg(angle);
    o.y = owner.y + owner.vy + 125.0f + radius * SinDeg(angle) * 0.25f;
    o.layer = angle >= 0.0f && angle <= 180.0f ? kLayerBehind : kLayerFront;
    const bool spinning =
        owner.action >= kSpinFirst && owner.action <= kSpinLast && owner.part <= kSpinLastFullPart;
    if (!spinning && FadeBelow(o, 20, 21)) return;
    StepOrDie(o);
}

// 820: parameters (angle, radius, part, index from 1). Part 0 circles the fighter, part 4
// is its glow; launched it flies in part 1, 5, 6 or 7 (heading and speed in parameters 0
// and 1), part 2 being the launched knife's trail copy.
constexpr std::int16_t kCircling = 0;
constexpr std::int16_t kLaunchTrail = 2;
constexpr std::int16_t kGlow = 4;
constexpr float kRadiusGrowth = 7.0f;
constexpr std::int16_t kLaunchAll = 4;
constexpr std::int16_t kFirstSkill = 500;
constexpr std::int16_t kLastSpell = 699;

struct Launch {
    float speed;
    std::int16_t part;
    bool trailCopy;
    std::int32_t ribbonLength;
};
// By the launch value of the fighter's frame (1-4).
constexpr Launch kLaunches[] = {
    {15.0f, 1, false, 4}, {20.0f, 5, true, 8}, {25.0f, 6, true, 8}, {30.0f, 7, true, 8}};

void PlaceOnCircle(Object& o) {
    const Vindra& owner = o.Owner();
    o.x = owner.x + o.facing * o.params[1] * CosDeg(o.params[0]);
    o.y = owner.y + 100.0f + o.params[1] * SinDeg(o.params[0]);
}

void EnterCirclingKnife(Object& o) {
    o.skillSlot = kCardOrbit;
    o.hitsLeft = 1;
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kCircling) {
        o.values[0] = kRadiusGrowth;
        o.freezeExempt = 1;
        PlaceOnCircle(o);
        const float params[3] = {o.rotationZ, 0.0f, static_cast<float>(kGlow)};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
    } else if (o.part == kLaunchTrail) {
        o.rotationZ = o.params[0];
        o.Owner().PlayCharacterSound(kOwnSoundThrow);
    } else if (o.part == kGlow) {
        o.freezeExempt = 1;
    }
}

void LaunchKnife(Object& o, std::int16_t launchValue, float heading) {
    const Launch& launch = kLaunches[launchValue - 1];
    Vindra& owner = o.Owner();
    o.params[0] = heading;
    o.params[1] = launch.speed;
    o.GotoPart(launch.part);
    --owner.orbitCount;
    owner.orbitLaunchRequest = 0;
    o.freezeExempt = 0;
    o.rotationZ = heading;
    if (launch.trailCopy) {
        const float params[3] = {heading, 0.0f, static_cast<float>(kLaunchTrail)};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
    }
    o.AttachRibbonTrail(kObjectBladeRibbon, 4.0f, launch.ribbonLength, 2, 2);
}

// A new 510, any other skill or any spell scatters the circle (511 and the rest leave it).
bool Scatters(const Vindra& owner) {
    if (owner.action < kFirstSkill || owner.action > kLastSpell) return false;
    if (owner.action == kSkillOrbitLaunch) return false;
    if (owner.action == kSkillOrbit) return owner.part == 0 && owner.frame == 0;
    return true;
}

// Frame 0 of part 0; false when the frame ends.
bool Circle(Object& o) {
    Vindra& owner = o.Owner();
    if (o.CheckOwnerHit(kOwnerHitMode, 0, 5)) {
        --owner.orbitCount;
        Die(o);
        return false;
    }
    o.facing = owner.facing;
    o.params[0] += 1.0f;
    o.params[1] += o.values[0];
    o.values[0] = std::max(0.0f, o.values[0] - 0.5f);
    PlaceOnCircle(o);
    const CharacterFrameData* frame = owner.characterFrame;
    const std::int16_t launchValue = frame ? frame->frameParams[0] : 0;
    const float launchAngle = frame ? static_cast<float>(frame->frameParams[1]) : 0.0f;
    if (launchValue == kLaunchAll) {
        LaunchKnife(o, kLaunchAll, 0.0f);
        return false;
    }
    const bool myTurn = owner.orbitCount == static_cast<std::int16_t>(o.params[3]);
    if (myTurn && owner.orbitLaunchRequest && launchValue >= 1 && launchValue <= 3) {
        LaunchKnife(o, launchValue, launchAngle);
        return false;
    }
    if (Scatters(owner)) {
        --owner.orbitCount;
        o.NextFrame();
        return false;
    }
    return true;
}

bool Launched(std::int16_t part) {
    return part == 1 || part == 5 || part == 6 || part == 7;
}

// Frame 0 of a launched knife; false when the frame ends.
bool FlyLaunched(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.CheckOwnerHit(kOwnerHitMode, 0, 4)) {
        Die(o);
        return false;
    }
    if (IsTurnedAway(o.hitResult)) {
        DropOut(o, o.vx * 0.5f);
        return false;
    }
    if (o.hitsLeft <= 0) {
        o.DetachRibbonTrail();
        o.scaleX += 0.1f;
        o.scaleY *= 0.98f;
        if (FadeBelow(o, 10, 11)) return false;
    }
    return true;
}

void UpdateCirclingKnife(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.part == kLaunchTrail) {
        if (FollowParentOnFrameZero(o)) StepOrDie(o);
        return;
    }
    if (o.part == kGlow) {
        if (!o.parent || o.parent->part != kCircling || o.parent->frame != 0) {
            Die(o);
            return;
        }
        o.x = o.parent->x;
        o.y = o.parent->y;
        o.rotationZ -= 10.0f;
        StepOrDie(o);
        return;
    }
    if (o.part == kCircling) {
        o.rotationZ -= 30.0f;
        if (o.frame == 0 && !Circle(o)) return;
        if (o.frame > 0) {
            o.vy -= 0.35f;
            if (FadeBelow(o, 10, 11)) return;
        }
    } else if (Launched(o.part)) {
        if (o.frame == 0 && !FlyLaunched(o)) return;
        if (o.frame > 0) {
            o.rotationZ -= 30.0f;
            o.vy -= 0.35f;
            if (FadeBelow(o, 10, 11)) return;
        }
    }
    MoveAndEndAtPartOne(o);
}

constexpr VindraObject::Entry kSkillObjectsSlot0[] = {
    {kObjectOrbitKnife, kObjectOrbitKnife, EnterOrbitKnife, UpdateOrbitKnife},
    {kObjectCirclingKnife, kObjectCirclingKnife, EnterCirclingKnife, UpdateCirclingKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> SkillObjectsSlot0() {
    return kSkillObjectsSlot0;
}

}  // namespace vindra
