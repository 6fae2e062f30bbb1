// The charge 821 of skills 545-548: the orb (part 0) held before the fighter while it
// charges, shedding sparks (2) and rings (1); the blast (3) it lets go when the fighter
// releases, flying ahead with its particles (5); the flashes (4, 6), floor sparks (7), and
// from level 3 the wave (8) with its rings (9) that a blast meeting a projectile sends on;
// the circle (10) under an airborne fighter.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_charge_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// Plays a charged shot from holding to impact, with each stage an object of its own. HoldOrb
// watches the owner's part and on release replaces the orb with a blast. FlyBlast ends in a flash
// or, after a clash at level 3 and up, also starts a wave that RollWave keeps going. EnterCharge
// sets the starting look, RunChargePart picks the routine, and UpdateCharge then applies the
// bounds and the animation step. The first two parameters change meaning with the part: angle and
// speed for flying pieces, growth and speed for the flashes on release, life and speed for the
// wave.
constexpr std::int8_t kChargeSkillIndex = 7;
constexpr int kSoundBlast = 15;
// This and the next value are parts of the owner's action, not of the object, whose parts are in
// ChargePart.
constexpr std::int16_t kReleasePart = 2;
constexpr std::int16_t kCalledOffPart = 3;

enum ChargePart : std::int16_t {
    kOrb = 0,
    kRing = 1,
    kSpark = 2,
    kBlast = 3,
    kFlash = 4,
    kParticle = 5,
    kHitFlash = 6,
    kFloorSpark = 7,
    kWave = 8,
    kWaveRing = 9,
    kCircle = 10,
};

void Piece(Object& o, float x, float p0, float p1, ChargePart part) {
    Spawn(o, kObjectCharge, x, o.y, o.facing, kLayerFront, p0, p1, part);
}

// Eight sparks along the floor under the object, the far half behind the fighters.
void FloorSparks(Object& o) {
    const float floor = FloorUnder(o);
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(45 * i) + DrawF(20);
        Spawn(o, kObjectCharge, o.x, floor, o.facing, angle > 180.0f ? kLayerBack : kLayerFront,
              angle, 15.0f, kFloorSpark);
    }
}

void EnterCharge(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kChargeSkillIndex;
    GotoStartPart(o);
    switch (o.part) {
        case kRing:
            // Starts unseen at three times its size; RunChargePart fades it in while it shrinks
            // onto the orb.
            SetAlpha(o, 0);
            SetScale(o, 3.0f);
            break;
        case kSpark:
            o.rotationZ = o.params[0];
            break;
        case kBlast:
        case kWave:
            o.hitsLeft = 1;
            break;
        case kParticle:
            SetScale(o, 0.5f + 0.01f * DrawF(100));
            break;
        case kFloorSpark:
            o.rotationZ = DrawF(360);
            SetScale(o, 1.0f + 0.01f * DrawF(50));
            break;
        case kWaveRing:
            o.rotationZ = DrawF(360);
            o.rotationY = static_cast<float>(fighter_kit::RollSigned(150) - 75);
            o.rotationX = static_cast<float>(fighter_kit::RollSigned(150) - 75);
            break;
        case kCircle:
            o.rotationX = 80.0f;
            SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

bool InCharge(const Morvath& owner) {
    // 549 counts as well, so an owner in that action keeps its orb.
    return owner.action >= 545 && owner.action <= 549;
}

// False when the orb ended.
bool HoldOrb(Object& o) {
    o.FollowOwner(100, 110);
    o.rotationZ += 5.0f;
    if (o.partTicks % 5 == 0) {
        // Sparks fly on by themselves once the orb is gone, while the rings below look for their
        // parent and vanish with it.
        SpawnChild(o, kObjectCharge, o.x, o.y, o.facing, kLayerFront, DrawF(360), 15.0f, kSpark);
    }
    if (o.partTicks % 20 == 0) {
        SpawnChild(o, kObjectCharge, o.x, o.y, o.facing, kLayerFront,
                   static_cast<float>(o.partTicks), 0.0f, kRing);
    }
    const Morvath& owner = o.Owner();
    // The orb does not turn into the blast: a new object starts at its place with heading 0 and
    // speed 100. The spawns read the orb's position, so they come before Die.
    if (InCharge(owner) && owner.part == kReleasePart) {
        Piece(o, o.x, 0.2f, 5.0f, kFlash);
        Piece(o, o.x, 0.4f, 7.0f, kFlash);
        Piece(o, o.x, 0.6f, 9.0f, kFlash);
        Piece(o, o.x, 0.0f, 100.0f, kBlast);
        o.Owner().PlayCharacterSound(kSoundBlast);
        FloorSparks(o);
        Die(o);
        return false;
    }
    // Covers both ends without a shot, the owner leaving the charge or reaching part 3. The single
    // flash has speed 0 and stays where the orb was.
    if (!InCharge(owner) || owner.part == kCalledOffPart) {
        Piece(o, o.x, 0.2f, 0.0f, kFlash);
        Die(o);
        return false;
    }
    return true;
}

// False when the blast ended.
bool FlyBlast(Object& o) {
    Head(o, o.params[0], o.params[1]);
    if (o.CheckOwnerHit(0, 3, 7)) {
        Die(o);
        return false;
    }
    Piece(o, o.x, DrawF(360), 2.0f, kParticle);
    // At 100 units a frame, a second particle 50 units back falls halfway between this position
    // and the last one, which keeps the trail dense.
    Piece(o, o.x - 50.0f * o.facing, DrawF(360), 1.0f, kParticle);
    const bool metProjectile =
        o.hitResult == kHitDestroyedInClash || o.hitResult == kHitSurvivedClash;
    const int level = OwnerSkillLevel(o, kChargeSkillIndex);
    // Has to come before the plain contact test below, which a clash would also satisfy. Under
    // level 3 a clash does end there, like an ordinary hit.
    if (level >= 3 && metProjectile) {
        Piece(o, o.x, 0.0f, 0.5f, kHitFlash);
        // The wave gets a life of 40 ticks, and its starting speed doubles at level 4.
        Piece(o, o.x, 40.0f, level == 4 ? 30.0f : 15.0f, kWave);
        for (int i = 0; i < 3; ++i) Piece(o, o.x, 40.0f, 3.0f, kWaveRing);
        FloorSparks(o);
        Die(o);
        return false;
    }
    if (o.hitResult != 0) {
        Piece(o, o.x, 0.0f, 0.5f, kHitFlash);
        FloorSparks(o);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// False when the wave ended or its frame ends early.
bool RollWave(Object& o) {
    o.x += o.facing * o.params[1];
    // A starting speed of 30 carries the wave about 200 units and one of 15 about 100, since the
    // speeds add up to roughly 6.7 times the first. After that it creeps on at 0.5 a frame.
    o.params[1] = std::max(0.85f * o.params[1], 0.5f);
    // Frame 0 is the wave's whole life. When its ticks run out, NextFrame below takes it off that
    // frame and the next update removes it here.
    if (o.frame >= 1) {
        Die(o);
        return false;
    }
    if (static_cast<float>(o.partTicks) >= o.params[0]) {
        o.NextFrame();
        return false;
    }
    if (o.partTicks % 15 == 0) Piece(o, o.x, 0.0f, 3.0f, kWaveRing);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    return true;
}

// The circle follows an airborne charge until its release has played 8 frames.
void FollowAirCharge(Object& o) {
    o.rotationZ += 2.0f;
    if (o.counters[0] == 0) {
        SetAlpha(o, Alpha(o) > 235 ? 255 : Alpha(o) + 20);
        const Morvath& owner = o.Owner();
        const bool airForm = owner.action == 547 || owner.action == 548;
        if (airForm && (owner.part <= 1 || (owner.part == kReleasePart && owner.frame <= 8))) {
            o.x = owner.x;
            o.y = owner.y;
        } else {
            // Nothing resets this, so the circle stops following for good and fades at the place
            // where it was left.
            o.counters[0] = 1;
        }
    }
}

// False when the object ended or its frame ends early.
bool RunChargePart(Object& o) {
    switch (o.part) {
        case kOrb:
            return HoldOrb(o);
        case kRing: {
            if (!o.parent) {
                Die(o);
                return false;
            }
            o.x = o.parent->x;
            o.y = o.parent->y;
            o.rotationZ -= 5.0f;
            ScaleUp(o, -0.1f);
            // Adding 10 up to 245 ends at 250, so the alpha cannot pass 255.
            if (Alpha(o) <= 245) SetAlpha(o, Alpha(o) + 10);
            // Losing 0.1 a frame from 3.0 takes about 30 frames; the ring must go before its scale
            // turns negative.
            if (o.scaleX < 0.1f) {
                Die(o);
                return false;
            }
            return true;
        }
        case kSpark:
            Head(o, o.params[0], o.params[1]);
            if (FadeOut(o, 15)) return false;
            Move(o);
            return true;
        case kBlast:
            return FlyBlast(o);
        case kFlash:
            Head(o, 0.0f, o.params[1]);
            ScaleUp(o, o.params[0]);
            // Growth and speed both lose a tenth a frame and so add up to at most ten times their
            // first value: a flash given 0.2 and 5 grows by up to 2 and drifts up to 50 units.
            o.params[0] *= 0.9f;
            o.params[1] *= 0.9f;
            if (FadeOut(o, 5)) return false;
            Move(o);
            return true;
        case kParticle:
            Head(o, o.params[0], o.params[1]);
            o.params[1] *= 0.98f;
            if (FadeOut(o, 5)) return false;
            Move(o);
            return true;
        case kHitFlash:
            o.rotationZ += 20.0f;
            ScaleUp(o, o.params[1]);
            o.params[1] *= 0.9f;
            if (FadeOut(o, 10)) return false;
            Move(o);
            return true;
        case kFloorSpark:
            Head(o, o.params[0], o.params[1]);
            o.params[1] *= 0.95f;
            ScaleUp(o, 0.005f);
            if (o.partTicks >= 10 && FadeOut(o, 5)) return false;
            o.x += o.facing * o.vx;
            // A fifth of the vertical speed flattens the circle of sparks into an ellipse lying on
            // the floor. Move would apply the full speed, which is why the position is changed by
            // hand.
            o.y += 0.2f * o.vy;
            return true;
        case kWave:
            return RollWave(o);
        case kWaveRing:
            // params[1] starts at 3 and loses 5% a frame, so the ring opens through scales 1, 1.15
            // and 1.29 towards 4.
            SetScale(o, 4.0f - o.params[1]);
            o.params[1] *= 0.95f;
            o.rotationZ -= 27.0f;
            return o.partTicks < 5 || !FadeOut(o, 10);
        case kCircle:
            FollowAirCharge(o);
            return o.counters[0] == 0 || !FadeOut(o, 15);
        default:
            return true;
    }
}

void UpdateCharge(Object& o) {
    if (RemovedByContact(o) || !RunChargePart(o)) return;
    // Tested after the routine has moved the piece, and for all parts alike.
    if (RemovedOutside(o, -100.0f, 1380.0f, -100.0f, 1060.0f)) return;
    if (StepAndRelease(o)) return;
    // Part 1 comes after the orb's part 0, so an orb whose animation ran on would become a ring;
    // it is removed instead.
    if (PartJustBegun(o, kRing)) Die(o);
}

constexpr MorvathObject::Entry kMorvathChargeObjects[] = {
    {kObjectCharge, kObjectCharge, EnterCharge, UpdateCharge},
};

}  // namespace morvath_charge_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> ChargeObjects() {
    return morvath_charge_objects_local::kMorvathChargeObjects;
}

}  // namespace morvath
