// The objects of the fighter's own state: the mirror images 847 that copy its frame, the
// still images 848 it leaves where it vanished (and the chips its attacks shed), the attack
// flashes 849 bound to its strikes, the drift particle 980 and the guard effects 998.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"

namespace {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

// 847 ---------------------------------------------------------------------------------
constexpr std::int16_t kImageFading = 2;

void ShowOwnerFrame(Object& o) {
    const Pirrel& owner = o.Owner();
    // An owner without a frame leaves the last picture standing, and an unchanged frame is not
    // applied again.
    if (owner.characterFrame && owner.characterFrame != o.characterFrame) {
        o.characterFrame = owner.characterFrame;
        o.currentFrame = o.characterFrame;
        o.ApplyFrameToSprite();
    }
    o.facing = owner.facing;
    // params[1] is the distance ahead of the fighter. It is multiplied by the facing copied just
    // above, so the image changes sides when the fighter turns.
    o.x = owner.x + o.params[1] * o.facing;
    o.y = owner.y;
}

void EnterMirrorImage(Object& o) {
    EnsureParams(o, 3);
    Pirrel& owner = o.Owner();
    SetAlpha(o, 0);
    o.freezeExempt = 1;
    // Takes the owner's picture and place at once, so the image is right from its first tick,
    // though its alpha is still 0.
    ShowOwnerFrame(o);
    o.JoinObjectList(&owner);
}

// The image shows whatever the fighter shows; it fades in, and out once the mirror period
// is over.
void UpdateMirrorImage(Object& o) {
    const Pirrel& owner = o.Owner();
    o.pivotX = owner.pivotX;
    o.pivotY = owner.pivotY;
    o.rotationZ = owner.rotationZ;
    ShowOwnerFrame(o);
    if (o.counters[0] == 0) {
        SetAlpha(o, std::min(255, Alpha(o) + 10));
        // Once set, the fade is not undone, even if mirrorCount rises again.
        if (owner.mirrorCount <= 0) o.counters[0] = kImageFading;
        // There is no StepOrDie in this update: the picture comes from the owner, so the image's
        // own animation must not advance.
        return;
    }
    // Tested before the subtraction, so alpha does not go below 0. From 255 it falls to 5 in 25
    // ticks and the image dies on the next.
    if (Alpha(o) < 10) {
        Die(o);
        return;
    }
    SetAlpha(o, Alpha(o) - 10);
}

// 848 ---------------------------------------------------------------------------------
void EnterStillImage(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    // For these parts the second number is a frame number, the pose to leave behind; for part 5 it
    // is an upward speed and for parts 9 and 10 a forward one.
    if (o.part <= 2) o.SetFrame(static_cast<std::int16_t>(o.params[1]));
    if (o.part == 3) {
        o.vx = 12.0f;
        o.vy = 7.0f;
    }
    if (o.part == 5) {
        o.vx = o.params[0];
        o.vy = o.params[1];
    }
}

// Fades by `step`, ending below `step` + 1. True when it ended.
bool FadeAway(Object& o, std::int32_t step) {
    // From 255 with a step of 15, alpha is 15 after 16 ticks and the object ends on the 17th.
    if (Alpha(o) <= step) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    return false;
}

void UpdateStillImage(Object& o) {
    // These parts stand still on the frame set at entry; they are not stepped, so only the fade
    // ends them.
    if (o.part <= 2 || o.part == 4) {
        o.vx = o.vy = 0.0f;
        FadeAway(o, 15);
        return;
    }
    if (o.part == 3) {
        o.vy -= 0.3f;
        // Moves only if the fade has not just ended the object.
        if (!FadeAway(o, 15)) Move(o);
        return;
    }
    if (o.part == 5 || o.part == 6) {
        o.vy -= 0.5f;
        // The next height is tested before moving, and a chip that would reach the floor is set
        // exactly on it. It then rests in part 7, where no more gravity is added.
        if (FloorUnder(o) >= o.y + o.vy) {
            o.vx = o.vy = 0.0f;
            o.y = FloorUnder(o);
            o.GotoPart(7);
        } else {
            Move(o);
        }
    }
    // Tested again after the fall because GotoPart may just have changed the part; a chip that
    // landed fades and steps as part 7 on the same tick.
    if (o.part >= 5 && o.part <= 7) {
        if (!FadeOut(o, 10)) StepOrDie(o);
        return;
    }
    if (o.part == 9 || o.part == 10) {
        // Part 9 loops and has no end of its own: it ends far off the stage or old.
        if (o.part == 9 && DiesFarOffStageOrOld(o)) return;
        if (o.part == 10 && FadeOut(o, 10)) return;
        o.vx = o.params[1];
        // The forward speed comes from params[1] on each tick and is turned by the facing here,
        // without Move.
        o.x += o.facing * o.params[1];
        o.y += o.vy;
        StepOrDie(o);
    }
}

// 849 ---------------------------------------------------------------------------------
// Whether the owner's action is the strike a flash part belongs to (two for some parts).
bool BelongsTo(const Object& o, std::int16_t action) {
    switch (o.part) {
        case 1:
        case 2:
            return action == 301 || action == 321;
        case 3:
        case 4:
            return action == 307;
        case 5:
        case 6:
            return action == 305 || action == 322;
        case 7:
            return action == 309;
        // Parts outside 1 to 7 are bound to no strike, so a change of the owner's action does not
        // end them.
        default:
            return true;
    }
}

void EnterAttackFlash(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
}

void UpdateAttackFlash(Object& o) {
    const Pirrel& owner = o.Owner();
    // Tested first, so a flash goes as soon as its strike is cancelled or over, whatever is left
    // of its animation.
    if (!BelongsTo(o, owner.action)) {
        Die(o);
        return;
    }
    if (o.part >= 1 && o.part <= 7) {
        o.FollowOwner(0, 0);
        const bool dims = o.part == 2 || o.part == 4 || o.part == 6 || o.part == 7;
        // Keeps alpha from going below 0. From 255 it stops at 3 after 21 ticks; dimming alone
        // does not end the flash, StepOrDie does.
        if (dims && Alpha(o) > 11) {
            SetAlpha(o, Alpha(o) - 12);
            LowerGreenBlue(o, 12);
        }
        if (o.part == 6 || o.part == 7) ScaleBy(o, 0.98f);
        // While the owner is held in hit stop the flash holds its frame too, so the two stay in
        // step. Following, dimming and shrinking go on.
        if (owner.hitStop != 0) return;
    }
    StepOrDie(o);
}

// 998 ---------------------------------------------------------------------------------
void EnterGuardEffect(Object& o) {
    EnsureParams(o, 3);
}

void UpdateGuardEffect(Object& o) {
    Pirrel& owner = o.Owner();
    // Guard effects come as two kinds told apart by the second number; it picks the distance ahead
    // and decides who clears the owner's flag.
    const bool second = o.params[1] != 0.0f;
    const bool guarding = IsGuardAction(owner.action);
    if (guarding) {
        const float ahead = GuardSparkAhead(kGuardEffectPlacement, owner.action, second ? 1 : 0);
        const float up = GuardSparkOffset(kGuardEffectPlacement, owner.action).up;
        o.FollowOwner(static_cast<std::int32_t>(ahead), static_cast<std::int32_t>(up));
    }
    ScaleUp(o, 0.4f);
    // The size pulses: from 1.0 it grows by 0.4 a tick, and the eighth step, to 4.2, sets it back
    // to 1.0.
    if (o.scaleX > 4.0f) o.scaleX = 1.0f;
    o.scaleY = o.scaleX;
    // The end of the guard is noted once, and the first kind then clears the owner's flag.
    // Guarding again does not stop the fade, though the effect follows the fighter again.
    if (!guarding && o.counters[0] == 0) {
        o.counters[0] = 1;
        if (!second) owner.guardSparkFlag() = 0;
    }
    if (o.counters[0] == 1 && FadeOut(o, 10)) return;
    StepOrDie(o);
}

void EnterDriftParticle(Object& o) {
    o.InitDriftParticle();
}
void UpdateDriftParticle(Object& o) {
    RunDriftParticle(o);
}

constexpr Object::Entry kStateObjectsEntries[] = {
    {kObjectMirrorImage, kObjectMirrorImage, EnterMirrorImage, UpdateMirrorImage},
    {kObjectStillImage, kObjectStillImage, EnterStillImage, UpdateStillImage},
    {kObjectAttackFlash, kObjectAttackFlash, EnterAttackFlash, UpdateAttackFlash},
    {980, 980, EnterDriftParticle, UpdateDriftParticle},
    {kObjectGuardEffect, kObjectGuardEffect, EnterGuardEffect, UpdateGuardEffect},
};

}  // namespace

namespace pirrel {

// The span views a constant table with static storage, so the caller may keep it.
std::span<const PirrelObject::Entry> StateObjects() {
    return kStateObjectsEntries;
}

}  // namespace pirrel
