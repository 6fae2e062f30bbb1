// The counter knives 818 of 565-568: they fly in toward the frozen opponent, hang while the
// counter's freeze runs and then fly on; a guard or graze turns them away, a hit spends
// them. Part 1 is a launched knife's trail copy, part 2 the counter's flash.
#include <algorithm>

#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kCounterTrail = 1;
constexpr std::int16_t kCounterFlash = 2;
constexpr std::int16_t kHangFrame = 1;
constexpr std::int16_t kLaunchedFrame = 2;
constexpr std::int16_t kSpentFrame = 3;
constexpr std::int16_t kDroppedFrame = 4;

// Param(0) is the heading, Param(1) the speed and Param(2) the part to start in, with 0 leaving
// the part alone. Trail copies pass through here too, but get no velocity and create no child.
void EnterCounterKnife(Object& o) {
    o.skillSlot = kCardCounter;
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    o.hitResult = 0;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == 0) {
        o.freezeExempt = 1;
        o.SetVelocityPolar(o.Param(0), o.Param(1));
    } else if (o.part == kCounterFlash) {
        o.freezeExempt = 1;
        SetScale(o, 1.5f);
    }
}

bool CounterKnifeTurnedAway(std::int32_t result) {
    return result == kHitGuarded || result == kHitDestroyedInClash || result == kHitGrazed ||
           result == kHitSurvivedClash;
}

// Frames 1 and 2; false when the frame ends.
bool HangThenFly(Object& o) {
    if (o.frame == kHangFrame) {
        o.vx = o.vy = 0.0f;
        // True lets the caller still move and step the knife, which stays in place because its
        // velocity was just cleared.
        if (o.Owner().freezeTimer > 0) return true;
        o.NextFrame();
        // The knife needed the exemption to fly in and hang during the freeze; from its launch it
        // gives that up.
        o.freezeExempt = 0;
        o.AttachRibbonTrail(kObjectBladeRibbon, 4.0f, 10, 2, 2);
        const float params[3] = {o.Param(0), 0.0f, static_cast<float>(kCounterTrail)};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
        return false;
    }
    // These results are tested before the general non-zero test below, which would otherwise send
    // a guarded or grazed knife to the spent frame.
    if (CounterKnifeTurnedAway(o.hitResult)) {
        TurnAwayFromHover(o, kDroppedFrame);
        return false;
    }
    if (o.hitResult != 0) {
        o.NextFrame();
        o.DetachRibbonTrail();
        return false;
    }
    // The velocity is rebuilt from the parameters every frame, so the flight stays straight and at
    // constant speed.
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    return true;
}

void UpdateCounterKnife(Object& o) {
    if (o.part == kCounterTrail) {
        if (FollowParentAhead(o, kLaunchedFrame)) StepOrDie(o);
        return;
    }
    if (o.part == kCounterFlash) {
        // From 1.5 the scale runs 1.35, 1.2, 1.05 and then rests at 1.0 from the fourth frame.
        SetScale(o, std::max(1.0f, o.scaleX - 0.15f));
        if (o.partTicks > 19) {
            Die(o);
            return;
        }
        StepOrDie(o);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    // The owner check covers only the approach and the hang; a launched knife no longer depends on
    // it.
    if (o.frame <= kHangFrame && o.CheckOwnerHit(kOwnerHitMode, 0, 3)) {
        Die(o);
        return;
    }
    // False means the frame was changed or the knife left its flight, so this update skips the
    // move and the animation step.
    if ((o.frame == kHangFrame || o.frame == kLaunchedFrame) && !HangThenFly(o)) return;
    if (o.frame == kSpentFrame) {
        o.vx = o.vy = 0.0f;
        if (o.partTicks > 19) {
            Die(o);
            return;
        }
    }
    if (o.frame == kDroppedFrame) {
        o.rotationZ -= 5.0f;
        o.vy -= 0.5f;
        if (FadeBelow(o, 10, 11)) return;
    }
    Move(o);
    const bool inside = o.x <= 1580.0f && o.x >= -300.0f && o.y <= 1200.0f && o.y >= -300.0f;
    if (!inside || (o.frame == kSpentFrame && o.frameTimer == 0)) {
        Die(o);
        return;
    }
    if (StepOrDie(o)) return;
    // Part 1 belongs to the trail. A knife whose animation runs on into it must die here, or the
    // next update would treat it as a trail copy.
    if (PartJustBegun(o, kCounterTrail)) Die(o);
}

constexpr VindraObject::Entry kCounterObjects[] = {
    {kObjectCounterKnife, kObjectCounterKnife, EnterCounterKnife, UpdateCounterKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> CounterObjects() {
    return kCounterObjects;
}

}  // namespace vindra
