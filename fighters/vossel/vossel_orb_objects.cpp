// The orb family 800: the held orb of the volleys (part 5) that fires them (part 6), the
// shots (part 4), their sparks (part 7) and the pulse rings (parts 2 and 3); and the big orb
// 801 of 401 and 405 with its pulse ring and two satellites.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_orb_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// The work fields the orbs use.
constexpr int kState = 0;    // counters: 0 running, 1 fading out
constexpr int kCharged = 1;  // counters: the firing orb was charged
constexpr int kSpent = 2;    // counters: the shot's burst sound played
constexpr int kShots = 0;    // values: shots fired (800 part 6); the ring's step

constexpr float kHeldPart = 5.0f;
constexpr float kShotPart = 4.0f;
constexpr float kSparkPart = 7.0f;
constexpr float kShotSpeed = 17.5f;
constexpr float kBigOrbLife = 240.0f;

// Parts 0 to 2 are the ones with the orb at the hand; from part 3, the landing of the air volleys,
// it is no longer led along.
bool InVolley(const Vossel& owner) {
    const std::int16_t a = owner.action;
    return (a == 400 || a == 402 || a == 404 || a == 406) && owner.part < 3;
}

// Moves by velocity instead of setting the place, closing three quarters of the gap each frame.
// The x speed counts along the facing, hence the factor: with the hand 100 to the left and the orb
// facing left, vx is +75. The move itself happens in MoveAndStep.
void FollowHand(Object& o) {
    const Vossel& owner = o.Owner();
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.facing = owner.facing;
    o.vx = o.facing * (hand.x - o.x) * 0.75f;
    o.vy = (hand.y - o.y) * 0.75f;
}

// Shared by the held and the firing orb once their state is 1. It stops them first, so they shrink
// where they are and do not trail after the hand.
bool FadeAway(Object& o) {
    o.vx = 0.0f;
    o.vy = 0.0f;
    object_kit::ScaleBy(o, 0.9f);
    return Fade(o, 20);
}

void EnterOrb(Object& o) {
    // Comes first because the part, taken from the spawn parameters, decides the set-up below.
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 2:
        case 3:
            o.values[kShots] = 0.1f;
            o.rotationX = DrawF(360);
            o.rotationY = DrawF(360);
            break;
        case 4:
            // One hit spends the shot; RunShot takes zero hits left as the sign to burst.
            o.hitsLeft = 1;
            o.rotationZ = o.Param(0);
            object_kit::SetScale(o, 0.1f);
            PolarVelocity(o);
            break;
        case 5:
            o.AttachRibbonTrail(kObjectThinTrail, 20.0f, 10, 1, 2);
            break;
        case 7:
            object_kit::SetScale(o, 0.5f + DrawF(20) * 0.1f);
            break;
        default:
            break;
    }
}

// Part 5: on the hand until the owner lets it go (part 6) or leaves the volley.
bool RunHeldOrb(Object& o) {
    Vossel& owner = o.Owner();
    // An owner in any other action, for example after being hit, makes the orb drop its trail and
    // fade without having fired.
    if (o.counters[kState] == 0) {
        const std::int16_t a = owner.action;
        if (a != 400 && a != 402 && a != 404 && a != 406) {
            o.DetachRibbonTrail();
            o.counters[kState] = 1;
        } else if (InVolley(owner)) {
            FollowHand(o);
        }
        if (o.counters[kState] == 0 && owner.releaseSignal) {
            // The charge is noted now, because the owner may have left part 2 while the orb is
            // still shooting. The first shot comes on the next update, in part 6.
            o.counters[kCharged] = owner.part == 2 ? 1 : 0;
            o.GotoPart(6);
        }
    }
    if (o.counters[kState] == 1 && FadeAway(o)) return true;
    return MoveAndStep(o);
}

// Part 6: five shots 10 degrees apart about the owner's aim, nine when charged.
bool RunFiringOrb(Object& o) {
    Vossel& owner = o.Owner();
    if (o.counters[kState] == 0) {
        if (InVolley(owner)) {
            FollowHand(o);
        } else {
            // An owner that leaves the volley does not stop the firing: the orb stands still and
            // lets off the rest of its shots.
            o.vx = 0.0f;
            o.vy = 0.0f;
        }
        const bool charged = o.counters[kCharged] != 0;
        const float last = charged ? 8.0f : 4.0f;
        // One shot every second tick. Uncharged, the count runs 0 to 4 and gives -20, -10, 0, 10
        // and 20 degrees; charged it runs 0 to 8, from -40 to 40. The aim is added to each, read
        // anew for every shot.
        if (o.partTicks % 2 == 0 && o.values[kShots] <= last) {
            owner.PlayCharacterSound(kSoundOrbShot);
            const float angle =
                o.values[kShots] * 10.0f - (charged ? 40.0f : 20.0f) + owner.aimAngle();
            SpawnHere(o, kObjectOrb, angle, kShotSpeed, kShotPart);
            o.values[kShots] += 1.0f;
            // After the last shot the trail is let go once and the state moves to fading, which
            // also keeps this block from running again.
            if (o.values[kShots] > last) {
                o.DetachRibbonTrail();
                o.counters[kState] = 1;
            }
        }
    }
    if (o.counters[kState] == 1 && FadeAway(o)) return true;
    return MoveAndStep(o);
}

// Part 4: a shot growing to twice its size, its attack box trailing behind it.
bool RunShot(Object& o) {
    if (EndedByOwnerHit(o, 0, 4)) return true;
    // Below full size both steps apply, 0.125 a frame, so from 0.1 the shot passes 1 on its 8th
    // frame. After that it gains 0.025 a frame up to 2.
    if (o.scaleX < 1.0f) object_kit::ScaleUp(o, 0.1f);
    object_kit::SetScale(o, std::min(2.0f, o.scaleX + 0.025f));
    const float s = o.scaleX;
    // Box and sprite share the scale: at size 2 the four values are -120, 20, 0 and -20, turned to
    // the shot's heading.
    o.SetExtraAttackBox(static_cast<std::int32_t>(-60.0f * s), static_cast<std::int32_t>(10.0f * s),
                        0, static_cast<std::int32_t>(-10.0f * s),
                        static_cast<std::int16_t>(o.Param(0)), 0, 0);
    o.CheckGrazed(5);
    // A spent shot flies on while it shrinks, slows and fades. The mark in the counters keeps the
    // burst sound to one playing, since this branch runs every frame until the end.
    if (o.hitsLeft == 0) {
        if (!o.counters[kSpent]) {
            o.counters[kSpent] = 1;
            o.Owner().PlayCharacterSound(kSoundOrbBurst);
        }
        object_kit::ScaleBy(o, 0.9f);
        object_kit::EnsureParams(o, 3);
        o.params[1] *= 0.98f;
        PolarVelocity(o);
        if (Fade(o, 10)) return true;
    } else if (RandomInt(100) < 26) {
        const float angle = DrawF(360);
        const float speed = DrawF(7) + 3.0f;
        SpawnHere(o, kObjectOrb, angle, speed, kSparkPart);
    }
    if (EndedOutside(o, -200.0f, 1480.0f, -300.0f, 1280.0f)) return true;
    return MoveAndStep(o);
}

bool RunSpark(Object& o) {
    object_kit::EnsureParams(o, 3);
    // The spark loses 8 percent of its speed a frame but never drops under 0.5, so it still drifts
    // while it fades.
    o.params[1] = std::max(0.5f, o.params[1] * 0.92f);
    object_kit::ScaleBy(o, 0.92f);
    PolarVelocity(o);
    if (Fade(o, 10)) return true;
    return MoveAndStep(o);
}

// The clash and the borders are checked for every part before its own step, so a ring or a held
// orb also ends out there. The results of the steps are not needed, as nothing follows them.
void UpdateOrb(Object& o) {
    if (EndedByClash(o)) return;
    if (EndedOutside(o, -100.0f, 1380.0f, -100.0f, 1000.0f)) return;
    switch (o.part) {
        case 2:
            o.rotationX += 3.0f;
            o.rotationY -= 7.0f;
            RunPulseRing(o, 0.94f);
            return;
        case 3:
            // Turns the opposite way to part 2, and its growth slows less, so the two rings drift
            // out of step.
            o.rotationX -= 3.0f;
            o.rotationY += 7.0f;
            RunPulseRing(o, 0.96f);
            return;
        case 4:
            RunShot(o);
            return;
        case 5:
            RunHeldOrb(o);
            return;
        case 6:
            RunFiringOrb(o);
            return;
        case 7:
            RunSpark(o);
            return;
        default:
            MoveAndStep(o);
            return;
    }
}

// 801.
constexpr std::int16_t kBigOrbSatellite = 4;

void EnterBigOrb(Object& o) {
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            // The children come back through this same function, but as parts 2, 4 and 5, so they
            // do not spawn more. They are bound to this orb as their parent and follow it.
            for (const float part : {2.0f, 4.0f, 5.0f}) {
                object_kit::SpawnChild(o, kObjectBigOrb, o.x, o.y, o.facing, kLayerFront, 0.0f,
                                       0.0f, part);
            }
            break;
        case 2:
            o.values[kShots] = 0.1f;
            break;
        case 4:
        case 5:
            o.AttachRibbonTrail(kObjectTrail, 20.0f, 30, 2, 2);
            o.hitsLeft = 3;
            // The radius is 150 minus this value, so the satellites start at the centre and spiral
            // outward as it decays.
            o.values[0] = 150.0f;
            o.values[1] = o.part == kBigOrbSatellite ? 45.0f : 135.0f;
            break;
        default:
            break;
    }
}

// The owner starts a big orb again (its first tick): the orb out there bursts.
bool OwnerRestartsBigOrb(const Vossel& owner) {
    // True only on the very first tick of a new 401 or 405. The new orb is not spawned before
    // frame 7, so it cannot be burst by its own attack.
    return (owner.action == 401 || owner.action == 405) && owner.part == 0 && owner.frame == 0 &&
           owner.frameTimer == 0;
}

void RunBigOrb(Object& o) {
    if (EndedByOwnerHit(o, 0, 4)) return;
    // The size swings between 0.7 and 1.3 over 60 ticks: tick 15 gives 90 degrees and 1.3, tick 45
    // gives 0.7.
    object_kit::SetScale(o, 1.0f + 0.3f * SinDegInt(6 * o.partTicks));
    o.rotationZ = DrawF(360);
    PolarVelocity(o);
    object_kit::EnsureParams(o, 3);
    // From the speed of 16 it was spawned with, the orb is down to the floor of 2 after 25 frames
    // and creeps on at that pace.
    o.params[1] = std::max(2.0f, o.params[1] * 0.92f);
    o.CheckGrazed(15);
    o.CheckBulletClash(5);
    if (static_cast<float>(o.partTicks) >= kBigOrbLife || o.hitResult != 0 ||
        OwnerRestartsBigOrb(o.Owner())) {
        o.Owner().PlayCharacterSound(kSoundOrbBurst);
        // Leaving part 0 is also what ends the ring and both satellites, which check their
        // parent's part every frame.
        o.GotoPart(1);
        return;
    }
    MoveAndStep(o);
}

void RunSatellite(Object& o) {
    if (ParentGone(o) || o.parent->part != 0) {
        object_kit::Die(o);
        return;
    }
    const float side = o.part == kBigOrbSatellite ? 1.0f : -1.0f;
    // The first frame gives a radius of 7.5, later ones close in on 150. A lap takes 60 ticks at 6
    // degrees each, while the tilt turns one degree a tick; `side` makes the two satellites run
    // opposite ways on crossed paths.
    o.values[0] *= 0.95f;
    o.values[1] += side;
    o.PlaceOnEllipse(150.0f - o.values[0], side * 6.0f * static_cast<float>(o.partTicks),
                     o.values[1], o.parent->x, o.parent->y, 1.0f, 0.5f);
    // The counter slot that is a state in the orbs of 800 serves here as the working counter for
    // arming the satellite again.
    object_kit::ReArm(o, 30, o.counters[kState]);
    object_kit::StepOrDie(o);
}

void UpdateBigOrb(Object& o) {
    switch (o.part) {
        case 0:
            RunBigOrb(o);
            return;
        case 1:
            object_kit::ScaleBy(o, 0.9f);
            // The burst orb shrinks from its first tick but keeps its alpha until after tick 3,
            // then fades by 12 a frame.
            if (o.partTicks > 3 && Fade(o, 12)) return;
            MoveAndStep(o);
            return;
        case 2:
            RunPulseRing(o, 0.94f);
            return;
        case 4:
        case 5:
            RunSatellite(o);
            return;
        default:
            MoveAndStep(o);
            return;
    }
}

constexpr Object::Entry kVosselOrbObjects[] = {
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
    {kObjectBigOrb, kObjectBigOrb, EnterBigOrb, UpdateBigOrb},
};

}  // namespace vossel_orb_objects_local
using namespace vossel_orb_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> OrbObjects() {
    return kVosselOrbObjects;
}

}  // namespace vossel
