// The objects of the normal attacks: the bullet 800 of the B fans (and the hand effect of
// 402 and 406), the turning shot 801 of the C attacks, and the strike effect 848 that rides
// on the A attacks and the dash strikes.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

constexpr std::int32_t kResultVanish = 5;

// 800 ---------------------------------------------------------------------------------
constexpr std::int16_t kHandPart = 3;
constexpr std::int16_t kHandLastFrame = 21;

void EnterBullet(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == 1) PutMask(o, kObjectMaskFloor, o.x, FloorUnder(o) - 3.0f, 1.0f, 1.0f, o.facing);
    if (o.part == 2) PutMask(o, kObjectMaskSlit, o.x, o.y - 10.0f, 1.0f, 1.0f, o.facing);
}

// Flying in frame 0 until a contact, then shrinking away in frame 1. False when the frame's
// program stops.
bool FlyBullet(Object& o) {
    if (o.frame == 0) {
        if (o.part != 0 && o.partTicks == 5) o.ReleaseMaskSprite();
        if (o.CheckOwnerHit(0, 0, 2)) {
            Die(o);
            return false;
        }
        if (o.hitResult != 0) {
            o.NextFrame();
            o.vx = o.vy = 0.0f;
            return false;
        }
        o.rotationZ = o.params[0];
        HeadingMotion(o);
        return true;
    }
    ScaleBy(o, 0.85f);
    return !FadeOut(o, 20);
}

// The hand effect stays at the hand of 402 and 406 while they shoot, then plays out.
bool FollowHand(Object& o) {
    const Orvane& owner = o.Owner();
    if (owner.action == 402 && owner.frame < 11) {
        o.FollowOwner(0, 0);
    } else if (owner.action == 406 && owner.frame < 12) {
        o.FollowOwner(0, 30);
    } else if (o.frame < kHandLastFrame) {
        o.SetFrame(kHandLastFrame);
        return false;
    }
    return true;
}

void UpdateBullet(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    const bool goesOn = o.part == kHandPart ? FollowHand(o) : FlyBullet(o);
    if (!goesOn) return;
    Move(o);
    if (Outside(o, -100.0f, 1380.0f, -120.0f, 800.0f)) {
        Die(o);
        return;
    }
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 4) || PartJustBegun(o, 6)) Die(o);
}

// 801 ---------------------------------------------------------------------------------
constexpr std::int16_t kBurstPart = 2;
constexpr float kTurnedSpeed = 10.0f;
constexpr float kTopSpeed = 30.0f;
constexpr std::int32_t kGrazeLimit = 5;

void EnterTurningShot(Object& o) {
    EnsureParams(o, 4);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    o.values[0] = 255.0f;
    GotoStartPart(o);
    if (o.part == 4) SetScale(o, static_cast<float>(Object::RandomBetween(5, 15)) * 0.1f);
}

void AttachTrail(Object& o) {
    if (o.partTicks == 0) o.AttachRibbonTrail(kObjectTrail, 5.0f, 20, 1, 2);
}

// Turns by `turn` into part `part` once the part has run p3 frames; true then.
bool TurnAfterDelay(Object& o, std::int16_t part, float turn) {
    if (o.partTicks < static_cast<std::int32_t>(o.params[3])) return false;
    o.GotoPart(part);
    SetScale(o, 1.0f);
    o.params[0] += turn;
    o.params[1] = kTurnedSpeed;
    o.counters[0] = 0;
    return true;
}

// A contact (or the fifth graze) bursts the shot into a flash and eight sparks; true then.
bool Bursts(Object& o) {
    o.CheckGrazed(kGrazeLimit);
    if (o.hitResult == 0) return false;
    o.GotoPart(kBurstPart);
    o.vx = o.vy = 0.0f;
    SpawnAt(o, kObjectTurningShot, o.x, o.y, DrawF(360), 0.0f, 3.0f);
    for (int i = 0; i < 8; ++i) {
        const float heading = DrawF(360);
        SpawnAt(o, kObjectTurningShot, o.x, o.y, heading, DrawF(20) + 10.0f, 4.0f);
    }
    return true;
}

// Speeding up along the heading; false when it left the wide field.
bool Accelerate(Object& o) {
    o.params[1] = std::min(kTopSpeed, o.params[1] + 1.0f);
    HeadingMotion(o);
    if (!Outside(o, -400.0f, 1680.0f, -520.0f, 1400.0f)) return true;
    Die(o);
    return false;
}

// False when the frame's program stops before the step.
bool RunTurningShot(Object& o) {
    switch (o.part) {
        case 0:
            if (o.CheckOwnerHit(0, 0, 5)) break;
            HeadingMotion(o);
            if (TurnAfterDelay(o, 1, -90.0f)) return false;
            return true;
        case 1:
            AttachTrail(o);
            if (o.CheckOwnerHit(0, 0, 5)) break;
            if (Bursts(o)) return false;
            return Accelerate(o);
        case kBurstPart:
            ScaleBy(o, 0.98f);
            if (o.partTicks < 10) {
                o.values[0] = std::max(0.0f, o.values[0] - 25.0f);
                o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.values[0]));
                return true;
            }
            o.DetachRibbonTrail();
            return !FadeOutDarkening(o, 15, 0x00FFFF00u);
        case 3:
            ScaleUp(o, 0.3f);
            return !FadeOutDarkening(o, 10, 0x00FFFF00u);
        case 4:
            if (o.partTicks >= 20 && FadeOutDarkening(o, 10, 0x00FFFF00u)) return false;
            o.params[1] *= 0.9f;
            HeadingMotion(o);
            return true;
        case 5:
        case 6:
            AttachTrail(o);
            if (o.CheckOwnerHit(0, 0, 5)) break;
            HeadingMotion(o);
            if (TurnAfterDelay(o, o.part == 5 ? 7 : 8, o.part == 5 ? 90.0f : -90.0f)) return false;
            return true;
        default:
            if (o.CheckOwnerHit(0, 0, 5)) break;
            if (Bursts(o)) return false;
            if (o.counters[0] == 0 && o.partTicks >= static_cast<std::int32_t>(o.params[3])) {
                o.params[0] += o.part == 7 ? 45.0f : -45.0f;
                o.counters[0] = 1;
            }
            return Accelerate(o);
    }
    Die(o);
    return false;
}

void UpdateTurningShot(Object& o) {
    if (!RunTurningShot(o)) return;
    Move(o);
    StepOrDie(o);
}

// 848 ---------------------------------------------------------------------------------
// The owner attacks each part of the strike effect rides with.
bool RidesWith(std::int16_t part, std::int16_t action) {
    switch (part) {
        case 0:
            return action == 301;
        case 1:
            return action == 306 || action == 408;
        case 2:
            return action == 305 || action == 309;
        case 3:
            return action == 307;
        case 5:
            return action == 321 || action == 322;
        case 6:
            return action == 304 || action == 418;
        default:
            return false;
    }
}

void EnterStrikeEffect(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
}

void UpdateStrikeEffect(Object& o) {
    if (o.part != 4) {
        o.FollowOwner(0, 0);
        if (!RidesWith(o.part, o.Owner().action)) {
            Die(o);
            return;
        }
    }
    if (o.Owner().hitStop == 0 && StepOrDie(o)) return;
    // It ends as its animation moves on into the next part.
    if (o.frame == 0 && o.frameTimer == 0) Die(o);
}

constexpr OrvaneObject::Entry kOrvaneShotObjects[] = {
    {kObjectBullet, kObjectBullet, EnterBullet, UpdateBullet},
    {kObjectTurningShot, kObjectTurningShot, EnterTurningShot, UpdateTurningShot},
    {kObjectStrikeEffect, kObjectStrikeEffect, EnterStrikeEffect, UpdateStrikeEffect},
};

}  // namespace

namespace orvane {

std::span<const OrvaneObject::Entry> ShotObjects() {
    return kOrvaneShotObjects;
}

}  // namespace orvane
