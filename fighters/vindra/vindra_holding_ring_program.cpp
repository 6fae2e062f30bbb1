/*
 * Steps a ring object and its helper objects one frame at a time, choosing the behaviour by the
 * object's part. Entering part 0 creates three children, which copy the ring's place, size and
 * alpha through their parent pointer. The ring keeps its phase and two frame counts in its
 * counters, and the caller's rules decide how long it holds and what holding does. Bursts share
 * the entry and update functions but take their steps from the burst helpers.
 */
#include "fighters/vindra/vindra_holding_ring_program.h"

#include <algorithm>
#include <cmath>

#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_burst_steps.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace vindra {

namespace {

using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kRing = 0;
constexpr std::int16_t kLastLayer = 3;
constexpr std::int16_t kLastBurst = 6;
constexpr std::int32_t kHalfAlpha = 128;
constexpr float kGrowth = 0.05f;
constexpr float kShrink = 0.025f;
constexpr std::int32_t kFade = 10;
constexpr float kHoldRadius = 90.0f;
constexpr float kSlowing = 0.9f;

enum Phase : std::int16_t { kGrowing = 0, kHolding = 1, kFading = 2 };

bool OpponentInside(const Object& o) {
    if (!o.target) return false;
    const float dx = o.target->x - o.x;
    const float dy = o.target->y + 100.0f - o.y;
    // The radius grows with the ring's scale: 90 at full size. A distance of exactly 90 counts as
    // outside.
    return std::sqrt(dx * dx + dy * dy) < kHoldRadius * o.scaleX;
}

// False when the ring ended.
bool StepRing(Object& o, const HoldingRingRules& rules) {
    o.rotationZ += 1.0f;
    std::int16_t& phase = o.counters[0];
    std::int16_t& holdingFrames = o.counters[1];
    std::int16_t& heldFrames = o.counters[2];
    // Asked before the phase is acted on, so a ring still growing can be cut short and begins to
    // fade in this same frame.
    if (phase != kFading && rules.letsGo && rules.letsGo(o)) phase = kFading;
    if (phase == kGrowing) {
        ScaleUp(o, kGrowth);
        if (o.scaleX >= 1.0f) {
            SetScale(o, 1.0f);
            phase = kHolding;
        }
    } else if (phase == kHolding) {
        ++holdingFrames;
        if (OpponentInside(o)) {
            // Counted only by a ring that has such a limit.
            if (rules.heldFramesLimit > 0) ++heldFrames;
            if (rules.hold) rules.hold(o);
        }
        const bool heldLongEnough =
            rules.heldFramesLimit > 0 && heldFrames >= rules.heldFramesLimit;
        // Frames count with or without the opponent inside. With a limit of 360, the 360th frame
        // still holds and the fade starts on the next.
        if (holdingFrames >= rules.holdFrames || heldLongEnough) phase = kFading;
    } else {
        ScaleUp(o, -kShrink);
        // Testing before subtracting keeps alpha from passing below zero: 128 falls to 8 in twelve
        // frames, and the thirteenth ends the ring.
        if (Alpha(o) <= kFade) {
            Die(o);
            return false;
        }
        SetAlpha(o, Alpha(o) - kFade);
    }
    EnsureParams(o, 2);
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    // Lowered after the velocity is set, so a speed of 10 flies this frame at 10 and the next at
    // 9.
    o.params[1] = std::max(rules.leastSpeed, o.params[1] * kSlowing);
    return true;
}

// The ring's turning layers take its place, size and alpha; false once it is gone.
bool FollowRing(Object& o) {
    static constexpr float kTurns[] = {0.0f, -2.0f, 6.0f, 1.0f};
    if (!o.parent) {
        Die(o);
        return false;
    }
    o.rotationZ += kTurns[o.part];
    o.x = o.parent->x;
    o.y = o.parent->y;
    o.scaleX = o.parent->scaleX;
    o.scaleY = o.parent->scaleY;
    SetAlpha(o, Alpha(*o.parent));
    return true;
}

}  // namespace

void EnterHoldingRing(Object& o) {
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == kRing) {
        SetScale(o, 0.0f);
        SetAlpha(o, kHalfAlpha);
        for (float layer : {1.0f, 2.0f, 3.0f}) {
            const float params[3] = {o.Param(0), 0.0f, layer};
            o.CreateChildObject(o.action, o.x, o.y, 1, kLayerBehind, params, 3);
        }
        o.SetVelocityPolar(o.Param(0), o.Param(1));
    } else if (o.part == 1) {
        SetScale(o, 0.0f);
    } else if (o.part <= kLastLayer) {
        o.rotationZ = DrawF(360);
        SetScale(o, 0.0f);
    } else if (o.part <= kLastBurst) {
        EnterBurstFlash(o);
    }
}

void UpdateHoldingRing(Object& o, const HoldingRingRules& rules) {
    if (EndedByClash(o)) return;
    if (o.part == kRing) {
        // MoveInRingArea already steps the animation, so the ring returns here instead of reaching
        // the StepOrDie below and stepping twice.
        if (StepRing(o, rules)) MoveInRingArea(o);
        return;
    }
    if (o.part <= kLastLayer) {
        if (!FollowRing(o)) return;
    } else if (o.part <= kLastBurst) {
        if (!StepBurstFlash(o)) return;
    }
    StepOrDie(o);
}

void MoveInRingArea(Object& o) {
    Move(o);
    if (o.x > 1480.0f || o.x < -200.0f || o.y > 1000.0f || o.y < -260.0f) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

}  // namespace vindra
