// 859: the holding rings and bursts of spell 609, parameters (angle, speed, part). A ring
// (part 0, with three turning layers in parts 1-3) drifts out, slowing to 1 a frame, grows to
// full size and then, for 360 frames, holds the opponent in hit-stop whenever the opponent's
// middle is inside it; then it shrinks and fades. Another spell of the fighter ends the hold
// at once. Parts 4-6 are the spell's bursts.
#include <algorithm>
#include <cmath>

#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_burst_steps.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {
namespace holding_ring {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kRing = 0;
constexpr std::int16_t kLastLayer = 3;
constexpr std::int16_t kFirstBurst = 4;
constexpr std::int16_t kLastBurst = 6;
constexpr std::int32_t kHalfAlpha = 128;
constexpr float kGrowth = 0.05f;
constexpr float kShrink = 0.025f;
constexpr std::int32_t kFade = 10;
constexpr std::int16_t kHoldFrames = 360;
constexpr float kHoldRadius = 90.0f;
constexpr std::int16_t kHeldHitStop = 2;
constexpr float kSlowing = 0.9f;
constexpr float kLeastSpeed = 1.0f;
constexpr std::int16_t kBurstSpell = 609;

enum Phase : std::int16_t { kGrowing = 0, kHolding = 1, kFading = 2 };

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

// Another spell of the fighter, or 609 started again, ends the hold.
bool OwnerCastsAnew(const Vindra& owner) {
    if (owner.action < 600 || owner.action > 699) return false;
    return owner.action != kBurstSpell || owner.part == 0;
}

bool OpponentInside(const Object& o) {
    if (!o.target) return false;
    const float dx = o.target->x - o.x;
    const float dy = o.target->y + 100.0f - o.y;
    return std::sqrt(dx * dx + dy * dy) < kHoldRadius * o.scaleX;
}

// False when the ring ended.
bool StepRing(Object& o) {
    o.rotationZ += 1.0f;
    std::int16_t& phase = o.counters[0];
    std::int16_t& heldFrames = o.counters[1];
    if (phase != kFading && OwnerCastsAnew(o.Owner())) phase = kFading;
    if (phase == kGrowing) {
        ScaleUp(o, kGrowth);
        if (o.scaleX >= 1.0f) {
            SetScale(o, 1.0f);
            phase = kHolding;
        }
    } else if (phase == kHolding) {
        ++heldFrames;
        if (OpponentInside(o)) o.Owner().holdTimer = kHeldHitStop;
        if (heldFrames >= kHoldFrames) phase = kFading;
    } else {
        ScaleUp(o, -kShrink);
        if (Alpha(o) <= kFade) {
            Die(o);
            return false;
        }
        SetAlpha(o, Alpha(o) - kFade);
    }
    EnsureParams(o, 2);
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    o.params[1] = std::max(kLeastSpeed, o.params[1] * kSlowing);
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

bool InsideRingArea(const Object& o) {
    return o.x <= 1480.0f && o.x >= -200.0f && o.y <= 1000.0f && o.y >= -260.0f;
}

void UpdateHoldingRing(Object& o) {
    if (EndedByClash(o)) return;
    if (o.part == kRing) {
        if (!StepRing(o)) return;
        Move(o);
        if (!InsideRingArea(o)) {
            Die(o);
            return;
        }
    } else if (o.part <= kLastLayer) {
        if (!FollowRing(o)) return;
    } else if (o.part <= kLastBurst) {
        if (!StepBurstFlash(o)) return;
    }
    StepOrDie(o);
}

constexpr VindraObject::Entry kHoldingRingObjects[] = {
    {kObjectHoldingRing, kObjectHoldingRing, EnterHoldingRing, UpdateHoldingRing},
};

}  // namespace holding_ring
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> HoldingRingObjects() {
    return holding_ring::kHoldingRingObjects;
}

}  // namespace vindra
