// The objects of the normal attacks: the bullet 800 of the B volleys (its flash, sparks and
// glow), the rising shot 801 of the C shots (its bursts and debris) and the shot 802 bound
// to the fighter and its images during 412.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"

namespace {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

// 800 ---------------------------------------------------------------------------------

void EnterBullet(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 4:
            o.hitsLeft = 1;
            // The third parameter is the start part, so this child is the same action entered at
            // part 3. It takes the default branch, becomes the glow, and reads this bullet through
            // its parent pointer in FollowBullet.
            SpawnChild(o, kObjectBullet, o.x, o.y, o.facing, kLayerBack, o.rotationZ, 0.0f, 3.0f);
            o.AttachRibbonTrail(kObjectTrail, 10.0f, 5, 1, 2);
            break;
        default:
            EnterBulletPiece(o);
            break;
    }
}

// False when the bullet ended.
bool FlyBullet(Object& o) {
    if (o.CheckOwnerHit(0, 0, 3)) {
        Die(o);
        return false;
    }
    // Speed drops by 0.5 a tick to a floor of 3, so a bullet fired at 20 gets there after 34
    // ticks. It has to change before HeadAlongParams, which turns it into this tick's velocity.
    o.params[1] = std::max(3.0f, o.params[1] - 0.5f);
    HeadAlongParams(o);
    if (EndsOffStage(o)) return false;
    o.CheckBulletClash(2);
    // Contact is tested before Move, so the sparks start where the bullet stood when the contact
    // was found. The two exits above leave no sparks.
    if (o.partTicks > 120 || o.hitResult != 0) {
        SprayBulletSparks(o, kObjectBullet, 5);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

void UpdateBullet(Object& o) {
    // The vanish result is non-zero too, so it must be caught first; FlyBullet would take it for a
    // contact and spray sparks.
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
        case 4:
            goesOn = FlyBullet(o);
            break;
        default:
            goesOn = RunBulletPiece(o);
            break;
    }
    // False from a part's step means the object has already ended, and the short circuit keeps
    // StepOrDie from running on it.
    if (!goesOn || StepOrDie(o)) return;
    // The pieces are parts of the bullet's own action, so an animation that steps on into part 1
    // or 2 would carry on as a flash or a spark; it ends there instead.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2)) Die(o);
}

// 801 ---------------------------------------------------------------------------------
bool IsShotPart(std::int16_t part) {
    return part == 0 || part == 7 || part == 8 || part == 9;
}
bool IsFlashPart(std::int16_t part) {
    // Part 1 and parts 10 to 12 are the flashes that BurstOf picks for the four shot forms.
    return part == 1 || part >= 10;
}

void EnterRisingShot(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (IsShotPart(o.part)) o.hitsLeft = 1;
    // BurstFlash grows the flash from this size. The smoke's values[0] below is its first growth
    // step, which UpdateRisingShot then shrinks.
    if (IsFlashPart(o.part)) SetScale(o, 0.2f);
    if (o.part == 2) o.values[0] = 0.4f;
    if (o.part == 3) SetScale(o, 1.0f + DrawF(100) * 0.01f);
    if (o.part == 5 || o.part == 6) EnterSpinningDebris(o, 0.04f, 8);
}

// The burst a shot leaves: its flash part first, then two smoke and two debris pieces.
struct ShotBurst {
    std::int16_t flashPart;
    int sound;
    bool quarterOnHit;
};
ShotBurst BurstOf(std::int16_t part) {
    switch (part) {
        case 7:
            return {12, 2, false};
        case 8:
            return {10, 4, true};
        case 9:
            return {11, 2, false};
        default:
            return {1, 4, true};
    }
}

// False when the shot ended.
bool FlyRisingShot(Object& o) {
    const bool secondForm = o.part == 7 || o.part == 9;
    if (o.part == 0 || secondForm) {
        // All three must be zero so that the trail is attached on the first tick alone. Part 8
        // gets no trail.
        if (o.partTicks == 0 && o.frameTimer == 0 && o.frame == 0) {
            if (secondForm) {
                o.AttachRibbonTrail(kObjectTrail, 20.0f, 15, 1, 2);
            } else {
                o.AttachRibbonTrail(kObjectTrail, 15.0f, 10, 1, 2);
            }
        }
    }
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return false;
    }
    // The shot gains 0.75 a tick, so one launched at 10 reaches 25 after 20 ticks.
    o.params[1] += 0.75f;
    o.rotationZ = o.params[0];
    HeadAlongParams(o);
    // Dropped before Move, with speed 0, so the part 3 piece stays at the place the shot is
    // leaving.
    if (o.partTicks % 4 == 0) SpawnHere(o, kObjectRisingShot, o.rotationZ, 0.0f, 3.0f);
    Move(o);
    o.CheckGrazed(0);
    if (o.hitResult != 0 || o.partTicks >= 30) {
        const ShotBurst burst = BurstOf(o.part);
        o.Owner().PlayCharacterSound(burst.sound);
        // The pieces inherit the shot's speed. At 20, a hit by part 0 or 8 sends them off at 5,
        // while a shot that merely ran out of time, or part 7 or 9, passes on the full 20.
        const float speed =
            burst.quarterOnHit && o.hitResult != 0 ? o.params[1] * 0.25f : o.params[1];
        const float heading = o.params[0];
        // Parts 5 and 6 both run SpinningDebris but turn opposite ways, so each burst throws two
        // pieces spinning each way.
        for (const float part : {static_cast<float>(burst.flashPart), 5.0f, 5.0f, 6.0f, 6.0f}) {
            SpawnHere(o, kObjectRisingShot, heading, speed, part);
        }
        Die(o);
        return false;
    }
    if (EndsOffStage(o, -300.0f)) return false;
    return true;
}

// The velocity is set before the speed decays, so a flash given 5 moves by 5, then 4.5, then 4.05.
// BurstFlash may end the object, hence the return before Move.
bool FlyFlash(Object& o) {
    HeadAlongParams(o);
    o.params[1] *= 0.9f;
    if (BurstFlash(o, 4, 5)) return false;
    Move(o);
    return true;
}

void UpdateRisingShot(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    if (IsShotPart(o.part)) {
        goesOn = FlyRisingShot(o);
    } else if (IsFlashPart(o.part)) {
        goesOn = FlyFlash(o);
    } else if (o.part == 2) {
        // Growth starts at 0.4 and goes on as 0.34, 0.289 and so forth, down to 0.02, so the smoke
        // swells fast and then almost stands. Fading waits for tick 10.
        ScaleUp(o, o.values[0]);
        o.values[0] = std::max(0.02f, o.values[0] * 0.85f);
        if (o.partTicks >= 10) goesOn = !FadeOut(o, 8);
    } else if (o.part == 3) {
        ScaleUp(o, 0.04f);
        goesOn = !FadeOutDarkening(o, 10, 0x0000FFFF);
    } else if (o.part == 4) {
        ScaleUp(o, 0.01f);
        goesOn = !FadeOutDarkening(o, 40, 0x0000FFFF);
    } else if (o.part == 5) {
        goesOn = !SpinningDebris(o, 0.9f, 0.95f, false);
    } else if (o.part == 6) {
        goesOn = !SpinningDebris(o, 0.95f, 0.85f, true);
    }
    if (!goesOn || StepOrDie(o)) return;
    if (PartJustBegun(o, 1)) Die(o);
}

// 802 ---------------------------------------------------------------------------------
constexpr std::int16_t kBoundShotAction = 412;

void EnterBoundShot(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.hitsLeft = 1;
}

// Hit during 412: sparks all along the shot, and it is gone.
void Shatter(Object& o) {
    // The distances 80, 95 and so on up to 290 give 15 sparks. Only this distance is mirrored by
    // the facing; the random offsets are not.
    for (int d = 80; d <= 290; d += 15) {
        // C++ leaves the evaluation order of arguments open, so drawing in separate statements
        // fixes which random number goes to x and which to y.
        const float dx = DrawF(15);
        const float dy = DrawF(60);
        o.CreateEffect(kEffectImpactSpark, o.x + o.facing * static_cast<float>(d) + dx, o.y + dy,
                       o.facing, kLayerFront);
    }
    Die(o);
}

void UpdateBoundShot(Object& o) {
    if (EndsOnVanish(o)) return;
    const bool bound = o.part == 0 || o.part == 1 || o.part == 4 || o.part == 5;
    if (bound) {
        const Pirrel& owner = o.Owner();
        // Tested before the action, because an owner in hit stun may have left 412 already, and
        // the next test would then send the shot to its closing part instead of shattering it.
        if (owner.IsInHitStun()) {
            Shatter(o);
            return;
        }
        if (owner.action != kBoundShotAction) {
            // There are two runs of parts: 0 and 1 close with 2, while 4 and 5 close with 6.
            o.GotoPart(o.part <= 1 ? 2 : 6);
            return;
        }
        // params[0] is the distance ahead of the owner: 40 with facing -1 puts the shot at owner.x
        // - 40. It is set anew each tick, so the shot needs no velocity.
        o.x = owner.x + o.params[0] * owner.facing;
        o.y = owner.y;
        o.CheckGrazed(0);
        // The holding part lasts 15 ticks at most and then moves on to the same closing part that
        // leaving 412 leads to.
        if ((o.part == 1 || o.part == 5) && o.partTicks >= 15) {
            o.NextPart();
            return;
        }
    }
    if (StepOrDie(o)) return;
    // Part 3 belongs to neither run, so the first run ends here rather than passing on towards
    // part 4.
    if (PartJustBegun(o, 3)) Die(o);
}

constexpr Object::Entry kShotObjectsEntries[] = {
    {kObjectBullet, kObjectBullet, EnterBullet, UpdateBullet},
    {kObjectRisingShot, kObjectRisingShot, EnterRisingShot, UpdateRisingShot},
    {kObjectBoundShot, kObjectBoundShot, EnterBoundShot, UpdateBoundShot},
};

}  // namespace

namespace pirrel {

void SprayBulletSparks(PirrelObject& o, std::int16_t id, int count) {
    constexpr float kSparkPart = 2.0f;
    for (int i = 0; i < count; ++i) {
        const float heading = DrawF(360);
        const float speed = 10.0f + DrawF(15);
        SpawnHere(o, id, heading, speed, kSparkPart);
    }
}

// The sparks are bullet objects in part 2, whose set-up only sizes them, so a flash cannot set off
// further flashes.
void EnterMuzzleFlash(PirrelObject& o) {
    o.Owner().PlayCharacterSound(2);
    o.rotationZ = DrawF(360);
    SetScale(o, 0.8f + DrawF(20) * 0.1f);
    SprayBulletSparks(o, kObjectBullet, 5);
}

void EnterBulletPiece(PirrelObject& o) {
    switch (o.part) {
        case 1:
            EnterMuzzleFlash(o);
            break;
        case 2:
            SetScale(o, 0.5f + DrawF(50) * 0.01f);
            break;
        case 3:
            SetScale(o, 2.0f);
            break;
        default:
            break;
    }
}

bool RunBulletPiece(PirrelObject& o) {
    switch (o.part) {
        case 1:
            // This only shrinks the flash and reports true at whatever size; ending it is left to
            // the caller.
            ScaleUp(o, -0.1f);
            return true;
        case 2:
            return FlyBulletSpark(o);
        case 3:
            return FollowBullet(o);
        default:
            return true;
    }
}

bool FlyBulletSpark(PirrelObject& o) {
    ScaleUp(o, -0.01f);
    // FadeOut runs only once a condition holds. A spark that starts at 0.5 is under the limit on
    // its first tick and fades at once; one that starts at 0.9 waits for tick 11.
    if ((o.scaleX < 0.5f || o.partTicks > 10) && FadeOut(o, 10)) return false;
    if (o.scaleX <= 0.0f || Alpha(o) == 0) {
        Die(o);
        return false;
    }
    o.params[1] = std::max(1.0f, o.params[1] - 1.25f);
    HeadAlongParams(o);
    if (EndsOffStage(o)) return false;
    Move(o);
    return true;
}

// The glow stands a frame ahead of its bullet and goes with it.
bool FollowBullet(PirrelObject& o) {
    // A null parent means the bullet is gone, so this must be tested before the fields below are
    // read.
    const PirrelObject* bullet = o.parent;
    if (!bullet) {
        Die(o);
        return false;
    }
    o.facing = bullet->facing;
    o.rotationZ = bullet->rotationZ;
    SetAlpha(o, Alpha(*bullet));
    // Adding the bullet's velocity puts the glow one move ahead. vx counts along the facing, so a
    // bullet at 100 with vx 12 and facing -1 gives 88; vy is not mirrored.
    o.x = bullet->x + bullet->vx * o.facing;
    o.y = bullet->y + bullet->vy;
    return true;
}

std::span<const PirrelObject::Entry> ShotObjects() {
    return kShotObjectsEntries;
}

}  // namespace pirrel
