// The story burst's holding ring 901 (parts 0-6, the program it shares with the spell ring
// 859): inside it the opponent's hit-stop is held at 2, for 181 frames at most, and the ring
// lets go after 600 frames. Parts 7 and 8 are the jumping fans' knife and its glow.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vindra/vindra_holding_ring_program.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object_steps.h"
#include "fighters/vindra/vindra_story.h"

namespace {
namespace story_ring_objects {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kFanKnife = 7;
constexpr std::int16_t kFanGlow = 8;
constexpr std::int16_t kHeldHitStop = 2;

void HoldOpponent(Object& ring) {
    if (ring.target) ring.target->hitStop = kHeldHitStop;
}

constexpr HoldingRingRules kStoryHoldingRing = {600, 181, 1.5f, HoldOpponent, nullptr};

void EnterStoryHoldingRing(Object& o) {
    EnterHoldingRing(o);
    if (o.part == kFanKnife) {
        o.hitsLeft = 1;
        o.rotationZ = o.Param(0);
        o.SetVelocityPolar(o.Param(0), o.Param(1));
        const float glow[3] = {o.Param(0), 0.0f, static_cast<float>(kFanGlow)};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, glow, 3);
    } else if (o.part == kFanGlow) {
        o.rotationZ = o.Param(0);
    }
}

// Guarded, lost in a clash, grazed ten times or survived a clash: it tumbles away, as it does
// once Vindra is down.
bool FanKnifeTurnedAway(const Object& o) {
    const auto r = o.hitResult;
    return o.Owner().hp <= 0 || r == kHitGuarded || r == kHitDestroyedInClash || r == kHitGrazed ||
           r == kHitSurvivedClash;
}

void UpdateFanKnife(Object& o) {
    if (o.frame <= 1) {
        o.CheckGrazed(10);
        if (FanKnifeTurnedAway(o)) {
            TurnAwayFromHover(o, 2, 0.1f);
            return;
        }
    } else {
        o.rotationZ -= 30.0f;
        o.vy -= 0.5f;
        if (Alpha(o) <= 10) {
            Die(o);
            return;
        }
        SetAlpha(o, Alpha(o) - 10);
    }
    MoveInRingArea(o);
}

void UpdateFanGlow(Object& o) {
    const Object* knife = o.parent;
    if (!knife || knife->frame != 0) {
        Die(o);
        return;
    }
    o.x = knife->x;
    o.y = knife->y;
    o.facing = knife->facing;
    StepOrDie(o);
}

void UpdateStoryHoldingRing(Object& o) {
    if (o.part <= kLastHoldingRingPart) {
        UpdateHoldingRing(o, kStoryHoldingRing);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.part == kFanKnife) {
        UpdateFanKnife(o);
    } else {
        UpdateFanGlow(o);
    }
}

constexpr Object::Entry kStoryRingObjectEntries[] = {
    {kObjectStoryHoldingRing, kObjectStoryHoldingRing, EnterStoryHoldingRing,
     UpdateStoryHoldingRing},
};

}  // namespace story_ring_objects
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> StoryRingObjects() {
    return story_ring_objects::kStoryRingObjectEntries;
}

}  // namespace vindra
