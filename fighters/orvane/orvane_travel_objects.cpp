// The objects of the slot-3 skills: the gap 825 the fighter sinks into and comes out of
// (masking the fighter as it passes), the gaps and pieces 826 of the travel under the
// floor, and the warp-mark markers 827.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

// 825 ---------------------------------------------------------------------------------
void EnterSinkGap(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 3;
    GotoStartPart(o);
    Orvane& owner = o.Owner();
    if (o.part == 0) {
        o.scaleX = 0.0f;
        // RunGapAtFighter adds this to the width and then cuts it by a tenth, so the width
        // approaches but never passes 0.2 / (1 - 0.9) = 2.
        o.values[0] = 0.2f;
    } else if (o.part == 1) {
        o.scaleX = 0.0f;
        o.values[0] = 0.1f;
        // The mask sits on the fighter, not on the gap, so UpdateSinkGap has to release it through
        // the owner, here and in part 2.
        PutMask(owner, kObjectMaskGap, o.x, o.y, 2.0f, 2.0f, o.facing);
    } else if (o.part == 2) {
        PutMask(owner, kObjectMaskSlit, o.x, o.y, 4.0f, 2.0f, o.facing);
    }
}

// The gap at the fighter opens while the figure shrinks into it and goes at its frame 6.
bool RunGapAtFighter(Object& o) {
    const Orvane& owner = o.Owner();
    // counters[0] latches the closing: once the owner has left these actions the gap stops
    // following it and loses a fifth of its width an update. From a width of 1 it takes 21 updates
    // to get below 0.01 and die.
    if (o.counters[0] == 0) {
        if (!OwnerIn(o, 560, 563)) {
            o.counters[0] = 1;
        } else {
            o.FollowOwner(0, 100);
            if (owner.part == 0 && owner.frame < 5) {
                o.scaleX += o.values[0];
                o.values[0] *= 0.9f;
            }
            if (owner.part == 0 && owner.frame == 5) o.scaleX *= 0.8f;
            if (owner.part == 0 && owner.frame == 6) {
                Die(o);
                return false;
            }
        }
    }
    if (o.counters[0] != 1) return true;
    o.scaleX *= 0.8f;
    if (o.scaleX > 0.01f) return true;
    Die(o);
    return false;
}

void UpdateSinkGap(Object& o) {
    Orvane& owner = o.Owner();
    bool goesOn = true;
    if (o.part == 0) {
        goesOn = RunGapAtFighter(o);
    } else if (o.part == 1) {
        o.scaleX += o.values[0];
        o.values[0] *= 0.9f;
        // The widening starts at 0.1 and reaches 0.01 on update 22, with the gap about 0.9 wide.
        // Leaving 560 and 562 starts the fade sooner; either way the fighter's mask is released
        // before the gap has faded.
        if (o.values[0] <= 0.01f || (owner.action != 560 && owner.action != 562)) {
            owner.ReleaseMaskSprite();
            goesOn = !FadeOut(o, 5);
        }
    } else if (o.part == 2) {
        if (o.partTicks >= 10) owner.ReleaseMaskSprite();
        if (owner.action != 561 && owner.action != 563) {
            owner.ReleaseMaskSprite();
            // A gap cut short jumps to frame 21, and the return keeps StepOrDie from advancing it
            // in the same update. From 21 on it plays out normally.
            if (o.frame < 21) {
                o.SetFrame(21);
                return;
            }
        }
    }
    if (goesOn && o.alive) StepOrDie(o);
}

// 826 ---------------------------------------------------------------------------------
constexpr float kTravelHeadGap = 130.0f;
constexpr float kDropPivot = 135.0f;
constexpr std::int16_t kDropPart = 9;
constexpr std::int16_t kRisePart = 10;
// Has to come directly after kRisePart, because RunRisingDrop reaches it with NextPart.
constexpr std::int16_t kFallPart = 11;
constexpr float kTravelSpin = -40.0f;

bool OwnerTravels(const Object& o) {
    return OwnerIn(o, 565, 566);
}

void MaskOnTheFloor(Object& o) {
    // The drop moves while its cut has to stay on the floor line, so the mask is placed anew at
    // each call.
    if (!o.mask) return;
    o.mask->x = o.x;
    o.mask->y = FloorUnder(o);
}

// 566's drop rises with the fighter under the opponent until the fighter's frame 2 lets
// it fall.
bool RunRisingDrop(Object& o) {
    const Orvane& owner = o.Owner();
    o.x = owner.x;
    o.y = owner.y + o.values[0];
    MaskOnTheFloor(o);
    // The offset starts at -250 and is used before it is raised, so the drop first stands 250
    // below the fighter. Seven raises bring it to the cap of -115, where it waits.
    o.values[0] = std::min(o.values[0] + 20.0f, -115.0f);
    if (owner.hitStop == 0) o.rotationZ += kTravelSpin;
    if (owner.action != 566) {
        Die(o);
        return false;
    }
    if (owner.part == 1 && owner.frame == 2) {
        // Positive vy is upward here: from -115 the offset gains 17, 16.5, 16 and so on, and
        // passes 0 on the eighth update, at 7, where DropStep hands the fighter a vy of 13.5.
        o.NextPart();
        o.vy = 17.5f;
    }
    return true;
}

bool RunFallingDrop(Object& o) {
    o.x = o.Owner().x;
    // Part 11's mask follows in x as well; part 9's keeps the x it was given and has just its
    // height set.
    if (o.part == kFallPart) {
        MaskOnTheFloor(o);
    } else if (o.mask) {
        o.mask->y = FloorUnder(o);
    }
    o.vy -= 0.5f;
    o.rotationZ += kTravelSpin;
    return !DropStep(o, 1.0f);
}

// The gap over the travelling fighter's head, cut off below the floor.
bool RunHeadGap(Object& o) {
    const Orvane& owner = o.Owner();
    if (owner.hitStop == 0) o.rotationZ += 20.0f;
    if (!OwnerIn(o, 565, 569)) {
        Die(o);
        return false;
    }
    // Adding the owner's velocity puts the gap where the fighter's next step at that speed would
    // take it.
    o.x = owner.x + owner.facing * owner.vx;
    o.y = owner.y + kTravelHeadGap + owner.vy;
    const bool under =
        (owner.action == 565 && owner.part == 1) || (owner.action == 566 && owner.frame == 0);
    if (under) {
        if (o.mask) o.mask->y = FloorUnder(o);
        return true;
    }
    return !FadeOut(o, 20);
}

// The gap at the feet follows the fighter on the floor; 566's opens again under the
// opponent as the fighter comes up there.
bool RunFloorGap(Object& o) {
    const Orvane& owner = o.Owner();
    if (OwnerTravels(o)) {
        // Going to part 8 by number lets a gap still in part 6 skip part 7. The false result keeps
        // UpdateTravelGap from stepping the new part at once.
        if (owner.action == 566 && owner.part == 1 && owner.frame == 0) {
            o.GotoPart(8);
            return false;
        }
        o.x = owner.x;
        o.y = FloorUnder(o);
    }
    if (o.part == 7 && (!OwnerTravels(o) || owner.part > 1)) {
        o.NextPart();
        return false;
    }
    return true;
}

// The start part decides which piece this object is. The helpers return false when the piece has
// died, faded out or changed part, and the frame step is then skipped.
void UpdateTravelGap(Object& o) {
    const Orvane& owner = o.Owner();
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = RunHeadGap(o);
            break;
        case 1:
            if (OwnerTravels(o)) {
                o.x = owner.x;
                o.y = FloorUnder(o);
            }
            break;
        case 2:
            o.x = owner.x;
            o.y = FloorUnder(o);
            if (!(OwnerTravels(o) && owner.part == 0)) {
                // Part 3 has no case above, so it plays out where the gap was last put.
                o.NextPart();
                return;
            }
            break;
        case 4:
            goesOn = RunGapParticle(o);
            break;
        case 5:
            goesOn = SinkBelowTheFighter(o);
            break;
        case 6:
        case 7:
            goesOn = RunFloorGap(o);
            break;
        case kDropPart:
        case kFallPart:
            goesOn = RunFallingDrop(o);
            break;
        case kRisePart:
            goesOn = RunRisingDrop(o);
            break;
        default:
            break;
    }
    if (!goesOn || !o.alive) return;
    if (StepOrDie(o)) return;
    // The parts are separate pieces under consecutive numbers. Without this, part 3 would run on
    // into a particle (4) and part 8 into a drop (9).
    if (PartJustBegun(o, 4) || PartJustBegun(o, 9)) Die(o);
}

// 827 ---------------------------------------------------------------------------------
constexpr float kTravelMarkerHeight = 228.0f;

void EnterMarker(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = 11;
    GotoStartPart(o);
}

void UpdateMarker(Object& o) {
    const Orvane& owner = o.Owner();
    if (o.part <= 1) {
        // params[3] counts the marks from 1, so marker 1 reads index 0. The check comes before the
        // arrays are read, and again on each update: when the owner's count falls from 3 to 2,
        // marker 3 goes to part 2.
        const int k = static_cast<int>(o.params[3]);
        if (k < 1 || k > kMaxWarpMarks || owner.warpMarkCount < k) {
            o.GotoPart(2);
            return;
        }
        o.x = owner.warpMarkX[k - 1];
        o.y = owner.warpMarkY[k - 1] + kTravelMarkerHeight;
    } else if (o.part == 3 && (owner.action == 571 || owner.action == 573) && owner.part == 0) {
        o.x = owner.x;
        o.y = owner.y;
    }
    if (StepOrDie(o)) return;
    // Part 2 would otherwise run on into part 3, the piece that follows the fighter in 571 and
    // 573.
    if (PartJustBegun(o, 3)) Die(o);
}

constexpr OrvaneObject::Entry kOrvaneTravelObjects[] = {
    {kObjectSinkGap, kObjectSinkGap, EnterSinkGap, UpdateSinkGap},
    {kObjectTravelGap, kObjectTravelGap, EnterTravelGap, UpdateTravelGap},
    {kObjectWarpMarker, kObjectWarpMarker, EnterMarker, UpdateMarker},
};

}  // namespace

namespace orvane {

void EnterTravelGap(OrvaneObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    const Orvane& owner = o.Owner();
    if (o.part == 0) {
        PutMask(o, kObjectMaskFloor, o.x, owner.y, 10.0f, 2.0f, o.facing);
    } else if (o.part == 4) {
        o.rotationX = 85.0f;
        o.rotationZ = DrawF(360);
        o.values[0] = static_cast<float>(fighter_kit::RollSigned(20) - 10);
    } else if (o.part == 5) {
        PutMask(o, kObjectMaskFloor, o.x, o.y, 2.0f, 2.0f, o.facing);
    } else if (o.part == kDropPart || o.part == kRisePart) {
        o.pivotX = 0.0f;
        o.pivotY = kDropPivot;
        o.hitsLeft = 1;
        if (o.part == kDropPart) {
            o.vx = 6.0f;
            o.vy = 30.0f;
        }
        // Start offset from the fighter's height. RunFallingDrop takes 0.5 off vy before each
        // move, so part 9 gains 29.5, 29, 28.5 and so on, and passes 0 on its ninth update, at
        // 17.5 with a vy of 25.5.
        o.values[0] = o.part == kDropPart ? -230.0f : -250.0f;
        PutMask(o, kObjectMaskFloor, o.x, owner.y, 10.0f, 2.0f, o.facing);
        // The child has the same action with start part 0, the head gap. Part 0 spawns nothing, so
        // the chain ends there.
        SpawnChildAt(o, o.action, o.x, o.y + kTravelHeadGap, 0.0f, 0.0f, 0.0f);
    }
}

// Moves the drop by its offset from the fighter, who copies its spin meanwhile. Once the offset is
// above 0 the fighter enters part 2 with the drop's position and speed, the drop dies and the
// result is true, so callers must not step it further.
bool DropStep(OrvaneObject& o, float ownerGravity) {
    Orvane& owner = o.Owner();
    o.values[0] += o.vy;
    o.y = owner.y + o.values[0];
    owner.rotationZ = o.rotationZ;
    if (o.values[0] <= 0.0f) return false;
    owner.GotoPart(2);
    owner.x = o.x;
    owner.y = o.y;
    owner.vy = o.vy;
    owner.gravity = ownerGravity;
    Die(o);
    return true;
}

// Spin and growth both lose 5% an update, so the total turn stays within 20 times the first one: a
// start of 8 degrees adds up to less than 160.
bool RunGapParticle(OrvaneObject& o) {
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    ScaleUp(o, o.params[1]);
    o.params[1] *= 0.95f;
    return !FadeOut(o, 5);
}

bool SinkBelowTheFighter(OrvaneObject& o) {
    const Orvane& owner = o.Owner();
    o.vy = -20.0f;
    o.x = owner.x;
    // Tested before the move, so the piece can end an update a little past 230 below the fighter
    // and dies on the next.
    if (o.y <= owner.y - 230.0f) {
        Die(o);
        return false;
    }
    o.y += o.vy;
    return true;
}

std::span<const OrvaneObject::Entry> TravelObjects() {
    return kOrvaneTravelObjects;
}

}  // namespace orvane
