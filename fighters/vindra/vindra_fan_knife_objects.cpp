// The fan knife 812 of 540-543 and the effects 813 of the passing jump 560-563.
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

// 812: parameters (heading, speed, part); part 1 is its trail copy. Grazes re-arm it until
// its tenth.
constexpr std::int16_t kFanKnifeTrail = 1;
constexpr std::int32_t kFanKnifeGrazes = 10;

void EnterFanKnife(Object& o) {
    o.skillSlot = kCardFan;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    o.rotationZ = o.Param(0);
    // A trail copy leaves before it would get a hit or create another trail of its own.
    if (o.part == kFanKnifeTrail) return;
    o.hitsLeft = 1;
    const float params[3] = {o.Param(0), 0.0f, static_cast<float>(kFanKnifeTrail)};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
}

void UpdateFanKnife(Object& o) {
    if (o.part == kFanKnifeTrail) {
        if (FollowParentOnFrameZero(o)) StepOrDie(o);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.partTicks == 0) o.AttachRibbonTrail(kObjectBladeRibbon, 6.0f, 30, 2, 2);
    if (o.frame == 0) {
        // Only a flying knife is tied to its owner this way; one that is already falling finishes
        // its tumble.
        if (o.CheckOwnerHit(kOwnerHitMode, 2, 2)) {
            Die(o);
            return;
        }
        o.SetVelocityPolar(o.Param(0), o.Param(1));
        if (o.hitResult == kHitGrazed) o.CheckGrazed(kFanKnifeGrazes);
        // A graze is left out here, so it does not drop the knife by itself; its count is kept by
        // CheckGrazed above. The other turned-away results end the flight at once, passing on a
        // quarter of the speed reversed: 20 gives -5.
        if (o.hitResult != kHitGrazed && IsTurnedAway(o.hitResult)) {
            DropOut(o, -o.vx * 0.25f);
            return;
        }
    } else {
        o.vy -= 0.35f;
        o.rotationZ -= 30.0f;
        if (FadeBelow(o, 10, 11)) return;
    }
    // The flight and the tumble both end here, but a knife that has just dropped out returned
    // earlier and makes no move this frame.
    MoveAndEndAtPartOne(o);
}

// 813: parameters (velocity x, velocity y, part): the take-off's six sparks (parts 0-5), its
// after-images (6, 7), the landing's flash (8) and after-images (9, 10). No hits.
constexpr std::int16_t kLastSpark = 5;
constexpr std::int16_t kTakeOffImageLast = 7;
constexpr std::int16_t kLandingFlash = 8;

void EnterPassingEffect(Object& o) {
    o.skillSlot = kCardPass;
    o.values[0] = 1.0f;
    o.freezeExempt = 1;
    // The part has to be settled first, because it decides below whether the effect draws random
    // values, reads its velocity from the parameters or stays still.
    GotoStartPart(o);
    if (o.part <= kLastSpark) {
        o.rotationZ = static_cast<float>(static_cast<std::int32_t>(Draw(90)) - 45);
        // Counters 0-2 are the coins that choose the direction on each axis. Counters 3 and 4 are
        // the degrees per frame, 0 to 4, and a 0 means no spin.
        for (int i = 0; i < 3; ++i) o.counters[i] = static_cast<std::int16_t>(Draw(11));
        for (int i = 3; i < 5; ++i) o.counters[i] = static_cast<std::int16_t>(Draw(5));
        o.vx = static_cast<float>(static_cast<std::int32_t>(Draw(9)) - 4);
        o.vy = -(DrawF(10) * 0.1f);
    } else if (o.part != kLandingFlash) {
        o.vx = o.Param(0);
        o.vy = o.Param(1);
    }
}

// A spin one way or the other, by a coin of 0-10.
float Turn(std::int16_t coin, std::int16_t step) {
    // A coin of 0-4 turns forward and 5-10 backward: with a step of 4, coin 3 gives +4 and coin 5
    // gives -4.
    return static_cast<float>(coin < 5 ? step : -step);
}

void UpdatePassingEffect(Object& o) {
    if (o.part <= kLastSpark) {
        o.vy -= 0.1f;
        Move(o);
        o.rotationZ += Turn(o.counters[0], o.counters[3]);
        // The x and y spins share one step, counter 4, but each has its own coin, so they may turn
        // opposite ways at equal speed.
        o.rotationX += Turn(o.counters[1], o.counters[4]);
        o.rotationY += Turn(o.counters[2], o.counters[4]);
        if (FadeBelow(o, 8, 9)) return;
    } else if (o.part <= kTakeOffImageLast) {
        // Only the sideways speed decays, 10 becoming 9 and then 8.1; the vertical speed stays as
        // given.
        o.vx *= 0.9f;
        Move(o);
        if (o.frame >= 1 && FadeBelow(o, 10, 11)) return;
    } else if (o.part == kLandingFlash) {
        // The growth shrinks before it is used, so the scale gains 0.8, 0.6, 0.4 and 0.2, then
        // about 0.01 a frame while the flash fades.
        o.values[0] = std::max(0.01f, o.values[0] - 0.2f);
        SetScale(o, o.scaleX + o.values[0]);
        if (o.partTicks >= 5 && FadeBelow(o, 10, 11)) return;
    } else {
        o.vx *= 0.9f;
        Move(o);
        if (FadeBelow(o, 20, 21)) return;
    }
    // Effects that faded out have returned by now, so a dead object is not stepped.
    StepOrDie(o);
}

constexpr VindraObject::Entry kFanKnifeObjects[] = {
    {kObjectFanKnife, kObjectFanKnife, EnterFanKnife, UpdateFanKnife},
    {kObjectPassingEffect, kObjectPassingEffect, EnterPassingEffect, UpdatePassingEffect},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> FanKnifeObjects() {
    return kFanKnifeObjects;
}

}  // namespace vindra
