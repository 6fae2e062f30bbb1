// 861: the knives of the short time stop 611, parameters (angle, speed, part, turn). A thrower
// (part 3) flies on through the stop, curving by its turn and speeding up, and every fifth
// frame leaves a grey knife (part 1) that hangs until the opponent's freeze ends, turns solid
// and armed as it fades in, then flies ever faster. Part 2 is a left knife's glow.
#include <algorithm>

#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kLeftKnife = 1;
constexpr std::int16_t kLeftKnifeGlow = 2;
constexpr std::int16_t kThrower = 3;
constexpr std::int16_t kKnifeFades = 1;
constexpr std::int16_t kLeftKnifeTumbles = 2;
constexpr std::uint32_t kLeftKnifeSolid = 0;
constexpr std::uint32_t kLeftKnifeGrey = 1;
constexpr std::int32_t kLeaveKnifeEvery = 5;

void EnterStoppedTimeKnife(Object& o) {
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == kLeftKnife) {
        o.colorMode = kLeftKnifeGrey;
        SetAlpha(o, 128);
        const float glow[3] = {o.Param(0), 0.0f, static_cast<float>(kLeftKnifeGlow)};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, glow, 3);
    } else if (o.part == kLeftKnifeGlow) {
        SetAlpha(o, 0);
    } else if (o.part == kThrower) {
        o.freezeExempt = 1;
        SetAlpha(o, 128);
    }
}

// The results that knock a left knife down: guarded, lost a clash, grazed, survived a clash.
bool LeftKnifeKnockedDown(std::int32_t result) {
    return result == kHitGuarded || result == kHitDestroyedInClash || result == kHitGrazed ||
           result == kHitSurvivedClash;
}

// False when the knife ended.
bool ThrowOnThroughStop(Object& o) {
    if (o.frame == 0) {
        if (o.Owner().hp <= 0) {
            Die(o);
            return false;
        }
        EnsureParams(o, 2);
        o.params[0] += o.Param(3);
        o.rotationZ = o.params[0];
        o.params[1] += 0.25f;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        if (o.partTicks % kLeaveKnifeEvery == 0) {
            const float left[4] = {o.params[0], 0.0f, static_cast<float>(kLeftKnife),
                                   0.04f * static_cast<float>(o.partTicks)};
            o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, left, 4);
        }
        return true;
    }
    if (o.frame == kKnifeFades) return !FadeBelow(o, 10, 10);
    o.vy -= 0.35f;
    o.rotationZ -= 30.0f;
    return !FadeBelow(o, 10, 11);
}

// False when the knife ended or its frame ends here.
bool FlyLeftKnife(Object& o) {
    if (o.frame > kKnifeFades) o.vy -= 0.5f;
    if (o.frame == 0) {
        std::int16_t& solid = o.counters[0];
        if (solid == 0) {
            if (Alpha(o) > 250) {
                SetAlpha(o, 255);
                solid = 1;
                o.colorMode = kLeftKnifeSolid;
                o.hitsLeft = 1;
            } else {
                SetAlpha(o, Alpha(o) + 5);
            }
        } else {
            EnsureParams(o, 2);
            o.params[1] += 0.25f;
            o.SetVelocityPolar(o.Param(0), o.params[1]);
        }
        if (LeftKnifeKnockedDown(o.hitResult)) {
            DropOut(o, -0.5f * o.vx, kLeftKnifeTumbles);
            return false;
        }
        if (o.hitResult != 0) {
            o.DetachRibbonTrail();
            o.NextFrame();
            return false;
        }
        return true;
    }
    if (o.frame == kKnifeFades) return !FadeBelow(o, 15, 16);
    o.rotationZ -= 30.0f;
    o.vy -= 0.5f;
    return !FadeBelow(o, 10, 11);
}

// A step ahead of its knife while that flies on frame 0, brightening once the knife is solid.
bool GlowOnLeftKnife(Object& o) {
    if (!FollowParentAhead(o, 0)) return false;
    if (Alpha(*o.parent) == 255) SetAlpha(o, std::min(255, Alpha(o) + 20));
    return true;
}

void UpdateStoppedTimeKnife(Object& o) {
    // Held through the opponent's freeze, then part of the world again.
    if (o.freezeExempt != 0 && o.Owner().freezeTimer == 0) o.freezeExempt = 0;
    if (!InsideKnifeArea(o)) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part == kThrower) {
        goesOn = ThrowOnThroughStop(o);
    } else if (o.part == kLeftKnife) {
        goesOn = FlyLeftKnife(o);
    } else {
        goesOn = GlowOnLeftKnife(o);
    }
    if (!goesOn) return;
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kStoppedTimeKnifeObjects[] = {
    {kObjectStoppedTimeKnife, kObjectStoppedTimeKnife, EnterStoppedTimeKnife,
     UpdateStoppedTimeKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> StoppedTimeKnifeObjects() {
    return kStoppedTimeKnifeObjects;
}

}  // namespace vindra
