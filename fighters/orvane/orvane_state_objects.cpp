// The objects of Orvane's movement and common states: the trail 849 that carries the back
// dash through the wall, the roll effect 981, the guard effect 998, the hit effect 999 of
// its hit reactions, and the drift particle 980 (the framework's program).
#include "battle/object/actions/object_program_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

// Effects that shadow the fighter: an enter function sets start values, and the update reads the
// owner's action, part and frame to decide whether to follow, change part or die. The drift
// particle is the exception and leaves everything to shared helpers. Influence also runs back to
// the owner: the dash trail moves it on to its next part, and the guard and hit effects clear a
// flag on it when they finish, so their exits must keep doing so.
constexpr float kTrailFall = 0.1f;
constexpr std::int32_t kTrailFadeFrom = 60;
constexpr std::int16_t kBackDashOutPart = 6;

// The owner is out of its hit and down states (below 50, or in 200-700).
bool OwnerRecovered(const Object& o) {
    const std::int16_t a = o.Owner().action;
    // Get-up actions 197 to 199 fall in the gap between the ranges and 771 and 796 lie above them,
    // so an owner still rising does not count as recovered.
    return a < 50 || (a >= 200 && a <= 700);
}

// 849 ---------------------------------------------------------------------------------
void EnterDashTrail(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 0) {
        o.vx = -6.0f;
        o.vy = 4.0f;
    } else {
        o.vx = 6.0f;
    }
}

// Part 1 falls back to the floor and brings the owner out of the wall as it lands.
void UpdateDashTrail(Object& o) {
    if (o.part == 0) {
        o.vy -= kTrailFall;
        // Starting at 4 and losing 0.1 a frame, vy reaches zero after about 40 frames, so the
        // trail is already sinking when the fade begins at tick 60.
        if (o.partTicks >= kTrailFadeFrom && FadeOut(o, 10)) return;
    } else {
        Orvane& owner = o.Owner();
        // If the back dash was interrupted, the trail must go without touching the owner, or it
        // would force part 6 on an unrelated action.
        if (owner.action != kBackDash) {
            Die(o);
            return;
        }
        o.vy -= kTrailFall;
        // Tests the position the coming Move would reach, so the trail ends before it sinks below
        // the floor.
        if (o.y + o.vy <= FloorUnder(o)) {
            Die(o);
            owner.GotoPart(kBackDashOutPart);
            owner.facing = o.facing;
            return;
        }
    }
    Move(o);
    StepOrDie(o);
}

// 981 ---------------------------------------------------------------------------------
constexpr float kRollEffectHeight = 228.0f;

void EnterRollEffect(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 6) {
        o.rotationX = 85.0f;
        o.rotationZ = DrawF(360);
        o.values[0] = static_cast<float>(fighter_kit::RollSigned(20) - 10);
    }
}

// Parts 0 to 2, 3 to 5 and 6 are separate runs: the first holds to the owner's position, the
// second hangs 228 above it, and the last spins and grows in place while it fades.
void UpdateRollEffect(Object& o) {
    if (OwnerRecovered(o)) {
        Die(o);
        return;
    }
    const Orvane& owner = o.Owner();
    const bool rolling = OwnerIn(o, 197, 199);
    if (o.part == 0 || o.part == 1) {
        if (rolling && owner.frame < 9) {
            o.x = owner.x;
            o.y = owner.y;
        }
        if (o.part == 1 && rolling && owner.frame > 8) {
            o.NextPart();
            return;
        }
    } else if (o.part == 3 || o.part == 4) {
        if (rolling && owner.frame >= 10 && owner.frame <= 22) {
            o.x = owner.x;
            o.y = owner.y + kRollEffectHeight;
        }
        if (o.part == 4 && owner.frame > 21) {
            o.NextPart();
            return;
        }
    } else if (o.part == 6) {
        o.rotationZ += o.values[0];
        // Spin and growth each lose 5% a frame, so both ease off instead of stopping abruptly.
        o.values[0] *= 0.95f;
        ScaleUp(o, o.params[1]);
        o.params[1] *= 0.95f;
        if (FadeOut(o, 5)) return;
    }
    if (StepOrDie(o)) return;
    // Playing on into part 3 or 6 means this run is over; without this check the object would
    // continue as the next one.
    if (PartJustBegun(o, 3) || PartJustBegun(o, 6)) Die(o);
}

// 998 ---------------------------------------------------------------------------------
void EnterGuardEffect(Object& o) {
    EnsureParams(o, 1);
    o.rotationX = -30.0f * o.facing;
    o.rotationY = 65.0f;
}

// At the owner's guard stance; once the guard ends it frees the owner's flag and fades.
void UpdateGuardEffect(Object& o) {
    o.rotationZ += o.params[0];
    if (o.part == 0) {
        // Leaving part 0 here means the owner's flag is cleared once, and the fade starts on the
        // next update.
        if (!FollowGuardingOwner(o, o.Owner(), kGuardEffectPlacement)) {
            o.NextPart();
            o.Owner().guardSparkFlag() = 0;
        }
    } else if (FadeOut(o, 10)) {
        return;
    }
    StepOrDie(o);
}

// 999 ---------------------------------------------------------------------------------
void EnterHitEffect(Object& o) {
    o.screenSpace = false;
    o.pivotX = 60.0f;
    o.pivotY = 135.0f;
}

// Every exit of the hit effect goes through here, so the owner's flag never outlives the object.
void EndHitEffect(Object& o) {
    Die(o);
    o.Owner().hitEffectActive = 0;
}

// A new hit state as it begins (its part 0, frame 0) takes over from this effect.
bool OwnerStartsAnotherHit(const Orvane& owner) {
    if (owner.part != 0 || owner.frame != 0) return false;
    const std::int16_t a = owner.action;
    return (a >= 70 && a <= 88) || a == 145 || a == 180 || a == 181 || (a >= 100 && a <= 111);
}
bool OwnerGetsUp(const Orvane& owner) {
    const std::int16_t a = owner.action;
    const bool rising = a == 197 || a == 198 || a == 199 || a == 796 || a == 771;
    return rising && owner.part == 0 && owner.frame == 1;
}

// Part 0 spins on the owner, parts 1 and 2 keep their height and follow x alone, and from part 3
// the effect stays where it is.
void UpdateHitEffect(Object& o) {
    Orvane& owner = o.Owner();
    SetAlpha(o, Alpha(owner));
    if (OwnerRecovered(o)) {
        EndHitEffect(o);
        return;
    }
    if (o.part == 0) o.y = owner.y;
    if (o.part <= 2) o.x = owner.x;
    // Set again each frame before the exits below, which then clear it; setting it after them
    // would leave it raised for a dead effect.
    owner.hitEffectActive = 1;
    if (OwnerStartsAnotherHit(owner)) {
        EndHitEffect(o);
        return;
    }
    // Part 3 of actions 96 and 97 ends the spin, and the angle is zeroed so that the next part is
    // drawn upright.
    if (o.part == 0 && (owner.action == 96 || owner.action == 97) && owner.part == 3) {
        o.NextPart();
        o.rotationZ = 0.0f;
        return;
    }
    if ((o.part == 1 || o.part == 2) && OwnerGetsUp(owner)) {
        o.GotoPart(3);
        return;
    }
    if (o.part == 0) o.rotationZ -= 35.0f;
    // Steps the animation directly rather than through StepOrDie, because the end must also clear
    // the owner's flag.
    if (o.StepAnimation()) EndHitEffect(o);
}

// 980 ---------------------------------------------------------------------------------
void EnterDrift(Object& o) {
    o.InitDriftParticle();
}
void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

constexpr OrvaneObject::Entry kOrvaneStateObjects[] = {
    {kObjectDashTrail, kObjectDashTrail, EnterDashTrail, UpdateDashTrail},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectRollEffect, kObjectRollEffect, EnterRollEffect, UpdateRollEffect},
    {kObjectGuardEffect, kObjectGuardEffect, EnterGuardEffect, UpdateGuardEffect},
    {kObjectHitEffect, kObjectHitEffect, EnterHitEffect, UpdateHitEffect},
};

}  // namespace

namespace orvane {

std::span<const OrvaneObject::Entry> StateObjects() {
    // The span views a constant array with static storage, so it stays valid after the return.
    return kOrvaneStateObjects;
}

}  // namespace orvane
