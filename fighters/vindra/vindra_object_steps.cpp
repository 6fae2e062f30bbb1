/*
 * Holds steps that the update functions of several knife objects call in the middle of their
 * frame. Where a helper can end the object, its result tells the caller to stop, but the sense
 * differs: the follow and tumble steps return false on death, while the fade and clash steps
 * return true.
 */
#include "fighters/vindra/vindra_object_steps.h"

#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"

namespace vindra {

using namespace object_kit;

bool IsTurnedAway(std::int32_t result) {
    return result == kHitGuarded || result == kHitDestroyedInClash || result == kHitGrazed ||
           result == kHitNoStagger || result == kHitSurvivedClash;
}

bool FollowParentOnFrameZero(VindraObject& o) {
    if (!o.parent || o.parent->frame != 0) {
        Die(o);
        return false;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    o.facing = o.parent->facing;
    o.rotationZ = o.parent->rotationZ;
    return true;
}

bool FollowParentAhead(VindraObject& o, std::int16_t parentFrame) {
    const VindraObject* parent = o.parent;
    if (!parent || parent->frame != parentFrame) {
        Die(o);
        return false;
    }
    // Velocity x runs along the facing, velocity y does not: a parent at x 300, facing -1 with vx
    // 15, puts the copy at 285.
    o.x = parent->x + parent->facing * parent->vx;
    o.y = parent->y + parent->vy;
    o.facing = parent->facing;
    o.rotationZ = parent->rotationZ;
    return true;
}

void TurnAwayFromHover(VindraObject& o, std::int16_t frame, float riseStep) {
    o.hitsLeft = 0;
    o.SetFrame(frame);
    o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
    o.DetachRibbonTrail();
    // The draw lowers the factor from 0.5 towards 0.2, so a vx of 20 becomes something between -10
    // and about -4.
    o.vx = -o.vx * (0.5f - DrawF(30) * 0.01f);
    o.vy = DrawF(30) * riseStep + 5.0f;
}

void DropOut(VindraObject& o, float vx, std::int16_t frame) {
    if (frame >= 0) {
        o.SetFrame(frame);
    } else {
        o.NextFrame();
    }
    o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
    // TumbleAway counts its 30 frames before the fade from here.
    o.partTicks = 0;
    o.vx = vx;
    o.vy = DrawF(40) * 0.1f + 6.0f;
    o.DetachRibbonTrail();
}

bool FadeBelow(VindraObject& o, std::int32_t step, std::int32_t floor) {
    const std::int32_t faded = Alpha(o) - step;
    // Tested before it is stored: with step 20 and floor 21, alpha 41 drops to 21 and lives, alpha
    // 40 would reach 20 and dies.
    if (faded < floor) {
        Die(o);
        return true;
    }
    SetAlpha(o, faded);
    return false;
}

bool EndedByClash(VindraObject& o) {
    if (o.hitResult != kHitOverpoweredInClash) return false;
    Die(o);
    return true;
}

float AimAtTarget(const VindraObject& o) {
    if (!o.target) return o.Param(0);
    // Multiplying by the facing makes a distance ahead positive on either side; 100 ahead and 100
    // up gives -45.
    return -Atan2Deg(o.target->y + 100.0f - o.y,
                     static_cast<float>(o.facing) * (o.target->x - o.x));
}

bool InsideKnifeArea(const VindraObject& o) {
    return o.x <= 1680.0f && o.x >= -400.0f && o.y <= 1000.0f && o.y >= -160.0f;
}

bool TumbleAway(VindraObject& o) {
    o.rotationZ += 30.0f;
    o.vy -= 0.5f;
    // Looks at the height the coming move would reach, and only while falling, so a rebound is not
    // turned down again.
    if (o.vy < 0.0f && o.y + o.vy <= 0.0f) o.vy = -o.vy * 0.5f;
    return o.partTicks < 30 || !FadeBelow(o, 20, 21);
}

void MoveAndEndAtPartOne(VindraObject& o) {
    Move(o);
    if (!InsideKnifeArea(o)) {
        Die(o);
        return;
    }
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1)) Die(o);
}

}  // namespace vindra
