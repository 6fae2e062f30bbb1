// The curving knife 822 of 550-553: it curves and speeds up while its skill runs, dropping
// grey knives at shortening intervals (more often by level); a dropped knife hangs, arms
// itself as it fades in, and then flies on its heading, faster every frame. The curving
// knife never hits itself. Parts 3 and 4 are the trail copies.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kCurving = 0;
constexpr std::int16_t kDroppedKnife = 2;
constexpr std::int16_t kDroppedTrail = 3;
constexpr std::int16_t kCurvingTrail = 4;
constexpr std::int16_t kCurvingFirst = 550;
constexpr std::int16_t kCurvingLast = 553;
constexpr std::int32_t kArmingAlpha = 253;
constexpr std::uint32_t kGreyMode = 1;
constexpr std::uint32_t kPlainMode = 0;

// Used by a dropped knife: 0 while it fades in, 1 once it can hit and accelerate.
std::int16_t& Armed(Object& o) {
    return o.counters[0];
}
std::int16_t& SinceDrop(Object& o) {
    return o.counters[3];
}
// Extra frames of waiting that build up with each drop of the curving knife.
std::int16_t& DropDelay(Object& o) {
    return o.counters[4];
}

// The parameters are heading, speed, starting part and turn per frame. Only parts 0 and 2 create a
// trail child; the trail parts create nothing, which keeps the chain from going on. No part gets a
// hit here: a dropped knife receives its own when it arms.
void EnterCurvingKnife(Object& o) {
    o.skillSlot = kCardCurving;
    EnsureParams(o, 4);
    o.rotationZ = o.params[0];
    if (o.params[2] > 0.0f) GotoStartPart(o);
    if (o.part == kCurving || o.part == kDroppedKnife) {
        const float trail = static_cast<float>(o.part == kCurving ? kCurvingTrail : kDroppedTrail);
        const float params[3] = {o.params[0], 0.0f, trail};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
    }
    if (o.part == kDroppedKnife) {
        SetAlpha(o, 128);
        o.colorMode = kGreyMode;
    } else if (o.part == kDroppedTrail) {
        SetAlpha(o, 0);
    }
}

// The drop interval by level: 10, 9 from level 2, 8 from 3, 7 at 4.
std::int16_t DropInterval(const Object& o) {
    const int level = fighter_kit::SkillLevel(o.Owner(), kCardCurving);
    return static_cast<std::int16_t>(level >= 4 ? 7 : (level >= 3 ? 8 : (level >= 2 ? 9 : 10)));
}

// The skill's very first frame counts as not running, so starting the skill again ends a knife
// left over from the previous use.
bool SkillGoesOn(const Vindra& owner) {
    const bool inSkill = owner.action >= kCurvingFirst && owner.action <= kCurvingLast;
    return inSkill && !(owner.part == 0 && owner.frame == 0);
}

// Frame 0 of the curving knife; false when it died.
bool Curve(Object& o) {
    if (o.CheckOwnerHit(kOwnerHitMode, 1, 2) || !SkillGoesOn(o.Owner())) {
        Die(o);
        return false;
    }
    // The heading turns by params[3] and the speed grows by 0.25 before the velocity is built, so
    // both take effect in this frame's move.
    o.params[0] += o.params[3];
    o.rotationZ = o.params[0];
    o.params[1] += 0.25f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // With DropDelay at 0 and level 1 the first wait is 0 - 4 + 10 = 6 frames. Each drop adds 2,
    // so the next waits are 8 and 10.
    if (++SinceDrop(o) >= DropDelay(o) - 4 + DropInterval(o)) {
        // The dropped knife takes over the current heading but a speed of 0, so it hangs until it
        // is armed.
        const float params[4] = {o.params[0], 0.0f, static_cast<float>(kDroppedKnife),
                                 static_cast<float>(o.partTicks) * 0.04f};
        o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, params, 4);
        DropDelay(o) += 2;
        SinceDrop(o) = 0;
    }
    return true;
}

// Frame 0 of a dropped knife; false when the frame ends.
bool ArmAndFly(Object& o) {
    if (o.CheckOwnerHit(kOwnerHitMode, 0, 2)) {
        Die(o);
        return false;
    }
    if (Armed(o) == 0) {
        SetAlpha(o, Alpha(o) + 3);
        // From 128, adding 3 a frame gives 254 on the 42nd frame, which arms the knife. Below 253
        // the alpha is at most 252, so the addition cannot pass 255.
        if (Alpha(o) >= kArmingAlpha) {
            o.colorMode = kPlainMode;
            o.AttachRibbonTrail(kObjectBladeRibbon, 4.0f, 8, 2, 2);
            // Exactly 255 matters: the trail copy stays invisible until it reads this value from
            // its parent.
            SetAlpha(o, 255);
            Armed(o) = 1;
            o.hitsLeft = 1;
        }
    }
    const std::int32_t result = o.hitResult;
    if (result == kHitGrazed || result == kHitGuarded || result == kHitDestroyedInClash ||
        result == kHitSurvivedClash) {
        o.DetachRibbonTrail();
        o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
        o.SetFrame(2);
        // A draw of 10 gives a factor of 0.4, so a vx of 10 becomes -4, and the same draw for vy
        // gives an upward 6.
        o.vx = -o.vx * (0.5f - DrawF(30) * 0.01f);
        o.vy = DrawF(30) * 0.1f + 5.0f;
        return false;
    }
    if (result != 0) {
        o.DetachRibbonTrail();
        o.NextFrame();
        return false;
    }
    return true;
}

void UpdateDroppedKnife(Object& o) {
    // Only frames 0 and 1 follow the heading. From frame 2 the rebound velocity set in ArmAndFly
    // has to survive, so it is not rebuilt.
    if (o.frame <= 1) o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.frame >= 2) o.vy -= 0.5f;
    // This runs after the velocity was set, so each gain of 0.5 shows in the movement one frame
    // later.
    if (Armed(o) == 1) o.params[1] += 0.5f;
    if (o.frame == 0 && !ArmAndFly(o)) return;
    if (o.frame == 1 && FadeBelow(o, 15, 16)) return;
    if (o.frame == 2) {
        o.vy -= 0.5f;
        o.rotationZ -= 30.0f;
        if (FadeBelow(o, 10, 11)) return;
    }
    MoveAndEndAtPartOne(o);
}

void UpdateCurvingKnife(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    switch (o.part) {
        case kDroppedTrail:
            if (!FollowParentOnFrameZero(o)) return;
            // The trail gains 20 a frame once its knife is armed and is full after 13 frames, the
            // last step being capped at 255.
            if (Alpha(*o.parent) == 255) SetAlpha(o, std::min(255, Alpha(o) + 20));
            StepOrDie(o);
            return;
        case kCurvingTrail:
            if (FollowParentAhead(o, 0)) StepOrDie(o);
            return;
        case kDroppedKnife:
            UpdateDroppedKnife(o);
            return;
        default:
            break;
    }
    if (o.frame == 0 && !Curve(o)) return;
    if (o.frame == 1 && FadeBelow(o, 10, 10)) return;
    if (o.frame == 2) {
        o.vy -= 0.35f;
        o.rotationZ -= 30.0f;
        if (FadeBelow(o, 10, 11)) return;
    }
    MoveAndEndAtPartOne(o);
}

constexpr VindraObject::Entry kCurvingObjects[] = {
    {kObjectCurvingKnife, kObjectCurvingKnife, EnterCurvingKnife, UpdateCurvingKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> CurvingObjects() {
    return kCurvingObjects;
}

}  // namespace vindra
