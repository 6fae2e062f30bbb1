// Objects that follow the fighter's own states: the knock-down effect 951, the drift
// particle 980 (the framework's programs) and the guard effect 998. None of them hits.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_object.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr float kKnockDownPivot = 45.0f;
constexpr float kKnockDownSpin = 35.0f;
constexpr float kGuardSpin = 5.0f;
constexpr float kGuardTilt = 60.0f;
constexpr float kGuardAhead = 57.0f;
constexpr std::int32_t kGuardFade = 10;

bool OwnerAtFirstFrame(const Tavren& owner) {
    return owner.part == 0 && owner.frame == 0;
}

bool OwnerActionIn(const Tavren& owner, std::int16_t first, std::int16_t last) {
    return owner.action >= first && owner.action <= last;
}

// Rule R: released by its own rules, the fighter may have a new one.
void ReleaseKnockDownEffect(TavrenObject& object) {
    // UpdateKnockDownEffect sets this flag again on each tick before it can call here, so the zero
    // has to come afterwards to last.
    Die(object);
    object.Owner().reactionObjectActive = 0;
}

// The owner has got up, started acting or turned to a state the effect does not follow.
bool OwnerLeftTheFloor(const Tavren& owner) {
    const std::int16_t a = owner.action;
    // These actions end the effect at any frame, whereas the reactions below count only on their
    // first frame; an effect that is already running during the same reaction is therefore kept.
    if (a < 50 || (a >= 200 && a <= 700)) return true;
    if (a == 780 && owner.part == 9) return true;
    const bool reaction = OwnerActionIn(owner, 70, 88) || a == 145 || a == 149 || a == 180 ||
                          a == 181 || OwnerActionIn(owner, 100, 111);
    return reaction && OwnerAtFirstFrame(owner);
}

void EnterKnockDownEffect(TavrenObject& object) {
    object.pivotX = -kKnockDownPivot;
    object.pivotY = kKnockDownPivot;
}

void UpdateKnockDownEffect(TavrenObject& object) {
    Tavren& owner = object.Owner();
    SetAlpha(object, Alpha(owner));
    // In parts 0 and 3 the effect moves with the owner's height; in the others it lies on the
    // floor even if the owner is above it.
    object.y = (object.part == 0 || object.part == 3) ? owner.y : FloorUnder(object);
    object.x = owner.x;
    owner.reactionObjectActive = 1;
    if (OwnerLeftTheFloor(owner)) {
        ReleaseKnockDownEffect(object);
        return;
    }
    const std::int16_t a = owner.action;
    // Clearing the rotation drops the angle left by the spin, so the floor part begins upright.
    // The return skips StepOrDie, so the new part isn't advanced on the tick it begins.
    if (object.part == 0 &&
        (((a == 96 || a == 97) && owner.part == 3) || (a == 780 && owner.part == 4))) {
        object.NextPart();
        object.rotationZ = 0.0f;
        return;
    }
    if (object.part == 1) {
        const bool rising = (a == 197 || a == 198 || a == 199 || a == 771 || a == 796) &&
                            owner.part == 0 && owner.frame == 3;
        if (rising || (a == 780 && owner.part == 8) || (a == 788 && owner.part == 7)) {
            object.NextPart();
            return;
        }
    }
    if (object.part == 3) {
        const bool up = (a == 197 || a == 198 || a == 199 || a == 796) && owner.part == 2;
        if (up || (a == 780 && owner.part == 9) ||
            (a == 788 && owner.part == 7 && owner.frame > 6)) {
            ReleaseKnockDownEffect(object);
            return;
        }
    }
    // Runs only while the effect follows the owner's height: ten ticks of part 0 turn it by -350.
    if (object.part == 0 || object.part == 3) object.rotationZ -= kKnockDownSpin;
    // Holds the animation on frame 4 by skipping StepOrDie, for as long as the owner stays down.
    // The checks for part 1 above are what move it on, so they must stay ahead of this return.
    if (object.part == 1 && object.frame == 4) return;
    StepOrDie(object);
}

void EnterDrift(TavrenObject& object) {
    object.InitDriftParticle();
}

void UpdateDrift(TavrenObject& object) {
    RunDriftParticle(object);
}

void EnterGuardEffect(TavrenObject& object) {
    object.rotationZ = 0.0f;
    object.rotationY = kGuardTilt;
}

void UpdateGuardEffect(TavrenObject& object) {
    Tavren& owner = object.Owner();
    object.rotationZ += kGuardSpin;
    // Position is written only in this part, so once the owner leaves actions 150-158 the effect
    // fades where it last stood. With the owner at x 500 and facing -1, that is x 443.
    if (object.part == 0) {
        const std::int16_t a = owner.action;
        const float ahead = owner.x + kGuardAhead * owner.facing;
        if (a >= 154 && a <= 157) {
            object.x = ahead;
            object.y = owner.y + 60.0f;
        } else if (a >= 150 && a <= 153) {
            object.x = ahead;
            object.y = owner.y + 94.0f;
        } else if (a == 158) {
            object.x = ahead;
            object.y = owner.y + 100.0f;
        } else {
            // The fade is an else branch, so it starts on the next tick; this tick still reaches
            // StepOrDie with the new part.
            object.NextPart();
            owner.guardSparkFlag() = 0;
        }
    } else if (object.part == 1 && FadeOut(object, kGuardFade)) {
        return;
    }
    StepOrDie(object);
}

constexpr TavrenObject::Entry kStateObjectsEntries[] = {
    {kObjectKnockDownEffect, kObjectKnockDownEffect, EnterKnockDownEffect, UpdateKnockDownEffect},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectGuardEffect, kObjectGuardEffect, EnterGuardEffect, UpdateGuardEffect},
};

}  // namespace

namespace tavren {

// The span views a constexpr array with static storage, so callers may keep it.
std::span<const TavrenObject::Entry> StateObjects() {
    return kStateObjectsEntries;
}

}  // namespace tavren
