// The curtain knife 817 of 545-548: it appears (frame 0), hangs grey (frame 1) until its
// hover runs out or the fighter throws the next curtain, then flies on its heading (frame
// 2) with a trail (part 3); turned away it drops (frame 4), and its flight ends with frame 3.
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kCurtainTrail = 3;
constexpr std::int16_t kHover = 1;
constexpr std::int16_t kCurtainFlight = 2;
constexpr std::int16_t kFlightOver = 3;
constexpr std::int16_t kCurtainDropped = 4;
constexpr std::int16_t kCurtainFirst = 545;
constexpr std::int16_t kCurtainLast = 548;
constexpr std::int16_t kNextCurtainFrame = 8;
constexpr std::uint32_t kPlainColour = 0;
constexpr std::uint32_t kGreyColour = 1;

// Trail copies share this set-up but get no velocity, since they take their place from the parent
// knife.
void EnterCurtainKnife(Object& o) {
    o.skillSlot = kCardCurtain;
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part < kCurtainTrail) o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool CurtainTurnedAway(std::int32_t result) {
    return result == kHitGuarded || result == kHitDestroyedInClash || result == kHitGrazed ||
           result == kHitSurvivedClash;
}

// Only knives in the hover frame ask this, so one that is still appearing is not launched by the
// same throw.
bool NextCurtainThrown(const Vindra& owner) {
    return owner.action >= kCurtainFirst && owner.action <= kCurtainLast && owner.part == 0 &&
           owner.frame == kNextCurtainFrame;
}

// Frames 0-2; false when the frame ends.
bool CurtainHangsThenFlies(Object& o) {
    // Once the knife is in flight this check is skipped, and it flies on whatever happens to the
    // fighter.
    if (o.frame <= kHover && o.CheckOwnerHit(kOwnerHitMode, 2, 5)) {
        Die(o);
        return false;
    }
    // The flight can begin by the animation running on or by the next curtain's throw. Testing the
    // first tick of the frame here serves both ways and makes the ribbon and the trail copy once.
    if (o.frame == kCurtainFlight && o.frameTimer == 0) {
        o.AttachRibbonTrail(kObjectBladeRibbon, 4.0f, 10, 2, 2);
        const float params[3] = {o.Param(0), 0.0f, static_cast<float>(kCurtainTrail)};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
    }
    if (CurtainTurnedAway(o.hitResult)) {
        TurnAwayFromHover(o, kCurtainDropped);
        return true;  // the dropped frame's program and the move follow
    }
    if (o.frame == kHover) {
        o.colorMode = kGreyColour;
        // The stop is repeated each hover frame; heading and speed stay in the parameters, from
        // which the flight restores them.
        o.vx = o.vy = 0.0f;
        if (NextCurtainThrown(o.Owner())) {
            o.colorMode = kPlainColour;
            o.NextFrame();
            // The launch uses up this update, so the ribbon, the trail and the first movement come
            // with the next one.
            return false;
        }
        return true;
    }
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    return true;
}

void UpdateCurtainKnife(Object& o) {
    if (o.part == kCurtainTrail) {
        if (FollowParentAhead(o, kCurtainFlight)) StepOrDie(o);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    // A turned-away knife comes back true with its frame already changed, so the tumble below
    // starts in the same update.
    if (o.frame <= kCurtainFlight && !CurtainHangsThenFlies(o)) return;
    if (o.frame == kCurtainDropped) {
        // At 30 degrees a frame the knife turns once round in 12 frames, while its fall gains 0.5
        // a frame.
        o.rotationZ -= 30.0f;
        o.vy -= 0.5f;
        if (FadeBelow(o, 10, 11)) return;
    }
    Move(o);
    const bool inside = o.x <= 1380.0f && o.x >= -100.0f && o.y <= 1000.0f && o.y >= -160.0f;
    // A knife outside the area is not stepped at all and is ended explicitly. Inside it, a true
    // result from StepOrDie means it is already dead, so Die is not called a second time.
    if (!inside || StepOrDie(o)) {
        if (!inside) Die(o);
        return;
    }
    // This follows the step, so the knife ends in the very update in which its animation reaches
    // frame 3.
    if (o.frame == kFlightOver && o.frameTimer == 0) Die(o);
}

constexpr VindraObject::Entry kCurtainObjects[] = {
    {kObjectCurtainKnife, kObjectCurtainKnife, EnterCurtainKnife, UpdateCurtainKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> CurtainObjects() {
    return kCurtainObjects;
}

}  // namespace vindra
