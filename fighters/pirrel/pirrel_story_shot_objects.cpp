// The story opponent's shots: the homing missile 900 of the volleys 710 (its burst flash,
// sparks, puffs, ring, blink, debris and dust) and the shot 910 of the rain around the
// opponent, harmless and dim until the mirror hold runs.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"
#include "fighters/pirrel/pirrel_story.h"

namespace {
namespace pirrel_story_shot_objects_local {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

bool OwnerDown(const Object& o) {
    return o.Owner().hp < 1;
}

// 900 ---------------------------------------------------------------------------------
constexpr float kMissileBlink = 5.0f;
// These values are the part a spawned piece starts in, handed over as the third parameter and
// matched by the cases of UpdateMissile. They are floats because object parameters are.
constexpr float kMissileRing = 4.0f;
constexpr float kMissilePuff = 3.0f;
constexpr float kMissileFlash = 1.0f;
constexpr float kMissileSpark = 2.0f;
constexpr std::int16_t kShotDown = -600;
constexpr std::int32_t kMissileLife = 300;

// The missile and its pieces share one object id, so the starting part decides the set-up.
// Parameters are filled up first because the code below reads them. Only part 0 gets a hit to deal
// and spawns the blink.
void EnterMissile(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 0) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
        SpawnHere(o, kObjectStoryMissile, 0.0f, 0.0f, kMissileBlink);
    } else if (o.part == 8) {
        o.rotationZ = DrawF(360);
        // A spin between -5 and 5 degrees a tick, which Dust applies and slows.
        o.values[0] = DrawF(10) - 5.0f;
    } else {
        EnterBurstPiece(o);
    }
}

// The missile bursts: its sound, a flash, three sparks and two pieces along the last spark.
void BurstMissile(Object& o) {
    o.Owner().PlayCharacterSound(6);
    SpawnHere(o, kObjectStoryMissile, 0.0f, 0.0f, kMissileFlash);
    // Declared outside the loop so that the last spark's heading and speed outlive it; both debris
    // pieces reuse them.
    float heading = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 3; ++i) {
        heading = DrawF(360);
        speed = 15.0f + DrawF(50) * 0.1f;
        SpawnHere(o, kObjectStoryMissile, heading, speed, kMissileSpark);
    }
    SpawnHere(o, kObjectStoryMissile, heading, speed, 6.0f);
    SpawnHere(o, kObjectStoryMissile, heading, speed, 6.0f);
    Die(o);
}

// False when the missile ended.
bool FlyMissile(Object& o) {
    if (OwnerDown(o)) {
        Die(o);
        return false;
    }
    if (o.partTicks == 0) SpawnHere(o, kObjectStoryMissile, o.params[0], 0.0f, kMissileRing);
    if (o.partTicks % 4 == 0) DropTrailPuff(o, o.params[0], kMissilePuff);
    // The speed loses 1 a tick down to a floor of 4: launched at 20, the missile reaches it on the
    // 16th tick and then homes at that pace.
    o.params[1] = std::max(4.0f, o.params[1] - 1.0f);
    o.TurnTowardTarget(0.0f, 1.0f, 100.0f);
    // Rotation and velocity are taken from the heading after the turn, so the picture and the
    // course agree within the same tick.
    o.rotationZ = o.params[0];
    HeadAlongParams(o);
    Move(o);
    o.CheckGrazed(0);
    o.CheckBulletClash(4);
    // Shot down, the missile leaves only two pieces of debris, without the burst's sound, flash or
    // sparks. Being tested first, this ending wins when a hit falls on the same tick.
    if (o.hp <= kShotDown) {
        SpawnHere(o, kObjectStoryMissile, 0.0f, 0.0f, 6.0f);
        SpawnHere(o, kObjectStoryMissile, 0.0f, 0.0f, 7.0f);
        Die(o);
        return false;
    }
    if (o.hitResult != 0 || o.partTicks >= kMissileLife) {
        BurstMissile(o);
        return false;
    }
    return true;
}

// The dust drifts on, slowing, spinning down, growing and fading; it sinks at a quarter of
// its speed.
bool Dust(Object& o) {
    // The velocity is rebuilt from the parameters each tick, so the slowing must be applied to the
    // speed parameter; a change to vx or vy alone would be overwritten.
    o.params[1] *= 0.95f;
    HeadAlongParams(o);
    if (FadeOut(o, 4)) return false;
    o.rotationZ += o.values[0];
    o.values[0] *= 0.9f;
    ScaleUp(o, 0.005f);
    o.x += o.vx * o.facing;
    o.y += o.vy * 0.25f;
    return true;
}

// Some helpers return true when the piece has ended and are negated here, while FlyMissile,
// FlySpark and Dust return true to go on. An ended piece must skip the frame step.
void UpdateMissile(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = FlyMissile(o);
            break;
        case 1:
            goesOn = !BurstFlash(o, 4, 5, FlashClash::kRearmsNextFrame);
            break;
        case 2:
            goesOn = FlySpark(o, 0.5f, 15);
            break;
        case 3:
            goesOn = !SmokePuff(o, 1.0f, 15, 16, 0.25f);
            break;
        case 4:
            goesOn = !Ring(o);
            break;
        case 5:
            goesOn = !Blink(o, 1);
            break;
        case 6:
            goesOn = !SpinningDebris(o, 0.9f, 0.95f, false);
            break;
        case 7:
            goesOn = !SpinningDebris(o, 0.95f, 0.85f, true);
            break;
        case 8:
            goesOn = Dust(o);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

// 910 ---------------------------------------------------------------------------------
constexpr float kShotFlash = 1.0f;
constexpr float kShotGlow = 3.0f;
constexpr std::int32_t kDimAlpha = 64;
constexpr std::int32_t kHalfAlpha = 128;
constexpr std::int32_t kShotLife = 420;

// Part 4 is the shot itself; other parts are its pieces. It starts unarmed at half brightness,
// with the glow attached as a child and the flash spawned on its own.
void EnterStoryShot(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    switch (o.part) {
        case 4:
            o.hitsLeft = 0;
            SpawnChild(o, kObjectStoryShot, o.x, o.y, o.facing, kLayerBack, o.rotationZ, 0.0f,
                       kShotGlow);
            Spawn(o, kObjectStoryShot, o.x, o.y, o.facing, kLayerBack, o.rotationZ, 0.0f,
                  kShotFlash);
            SetAlpha(o, kHalfAlpha);
            break;
        default:
            EnterBulletPiece(o);
            break;
    }
}

// Armed and bright while the owner's mirror hold runs, else harmless and dim.
void FollowMirrorHold(Object& o) {
    // Arming switches at once while brightness follows by 10 a tick. From 128 the shot dims
    // through 118 and 108 to 78, and the next step, 68, is under 69 and snaps to 64. Rising from
    // 64 to 255 takes 20 ticks.
    if (o.Owner().mirrorHold <= 0) {
        o.hitsLeft = 0;
        const std::int32_t alpha = Alpha(o) - 10;
        SetAlpha(o, alpha < kDimAlpha + 5 ? kDimAlpha : alpha);
    } else {
        o.hitsLeft = 1;
        SetAlpha(o, std::min(255, Alpha(o) + 10));
    }
}

// False when the shot ended.
bool FlyStoryShot(Object& o) {
    if (OwnerDown(o)) {
        Die(o);
        return false;
    }
    FollowMirrorHold(o);
    o.params[1] = std::max(4.0f, o.params[1] - 0.5f);
    HeadAlongParams(o);
    // Checked before the lifetime and hit test, so a shot that leaves the stage ends without
    // sparks.
    if (EndsOffStage(o)) return false;
    if (o.partTicks >= kShotLife || o.hitResult != 0) {
        SprayBulletSparks(o, kObjectStoryShot, 3);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

void UpdateStoryShot(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 4:
            goesOn = FlyStoryShot(o);
            break;
        default:
            goesOn = RunBulletPiece(o);
            break;
    }
    if (!goesOn || StepOrDie(o)) return;
    // A piece whose frames run on into part 1 or 2 has played out and dies there instead of
    // turning into the next piece.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2)) Die(o);
}

constexpr Object::Entry kStoryShotObjectsEntries[] = {
    {kObjectStoryMissile, kObjectStoryMissile, EnterMissile, UpdateMissile},
    {kObjectStoryShot, kObjectStoryShot, EnterStoryShot, UpdateStoryShot},
};

}  // namespace pirrel_story_shot_objects_local
}  // namespace

namespace pirrel {

std::span<const PirrelObject::Entry> StoryShotObjects() {
    return pirrel_story_shot_objects_local::kStoryShotObjectsEntries;
}

}  // namespace pirrel
