// The story objects: the chain 900 of the chain volleys, the bullets 902 of the fading
// barrage (accelerating ones, ones that fade in before they can hit, straight ones) with their
// flash, sparks and burst, and the orb storm's gathered shot 903 (orbs, the big shot, bullets,
// motes, flashes and the glow).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/dovrak/dovrak_object_steps.h"

namespace {

using namespace dovrak;
using namespace object_kit;
using Object = DovrakObject;

// Runs the projectiles and effects of the story attacks, with one enter and one update function
// for each object id. The enter function goes to the part given in parameter 2, so a part here is
// a kind of object; parameter 0 is usually a heading and parameter 1 a speed. The update runs that
// part's step and animates the object only if it goes on. Many parts read the owner's health,
// action, part or counters to know when to stop, so these numbers must agree with the fighter's
// actions.
constexpr std::int16_t kStoryBullet = 902;
constexpr float kTrailWidth = 20.0f;
constexpr std::int32_t kTrailLength = 10;

void EnterStoryBullet(Object& o) {
    // Parts 0 and 5 can hit from the start, part 1 only after its fade-in, and parts 2 to 4 are
    // given no hit here.
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    switch (o.part) {
        case 0:
        case 5:
            o.hitsLeft = 1;
            o.rotationZ = o.Param(0);
            HeadingMotion(o);
            break;
        case 1:
            SetAlpha(o, 0);
            o.hitsLeft = 0;
            o.rotationZ = o.Param(0);
            HeadingMotion(o);
            break;
        case 2:
            // Holds what is left of the flash's growth: the update multiplies it by 0.95 and
            // scales by four times the difference from 1, so the flash opens from nothing.
            o.values[0] = 1.0f;
            o.rotationZ = DrawF(360);
            o.rotationX = DrawF(140) - 70.0f;
            o.rotationY = DrawF(140) - 70.0f;
            break;
        case 3:
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

void BurstStoryBullet(Object& o) {
    // Part 4 only shrinks and fades and never comes back here, so one burst can't set off another.
    SpawnHere(o, kStoryBullet, 0.0f, 0.0f, 4.0f);
    Die(o);
}

bool OwnerDown(const Object& o) {
    return o.Owner().hp <= 0;
}

// The flying bullets; false when they ended.
bool Accelerating(Object& o) {
    if (OwnerDown(o) || o.partTicks >= 120) {
        BurstStoryBullet(o);
        return false;
    }
    // True only at the very start of the part, so the trail is attached once.
    if (o.partTicks == 0 && o.frameTimer == 0 && o.frame == 0) {
        o.AttachRibbonTrail(kObjectTrail, kTrailWidth, kTrailLength, 1, 2);
    }
    o.CheckGrazed(0);
    // The parameter list must hold two values before the speed at index 1 is changed in place.
    EnsureParams(o, 2);
    // Over its 120 ticks the bullet gains 30: one fired at 4 ends near 34. The heading motion has
    // to be worked out again after each change.
    o.params[1] += 0.25f;
    HeadingMotion(o);
    return true;
}

bool FadingIn(Object& o) {
    if (OwnerDown(o) || o.partTicks >= 60) {
        BurstStoryBullet(o);
        return false;
    }
    if (o.counters[0] == 0) {
        // From 0 the alpha climbs by 10 to 240 in 24 updates; the next would pass 245, so the 25th
        // makes the bullet opaque and gives it its hit. The counter keeps this from happening
        // twice, and the velocity set on entry carries the bullet throughout.
        if (Alpha(o) + 10 > 245) {
            SetAlpha(o, 255);
            o.hitsLeft = 1;
            o.counters[0] = 1;
            o.AttachRibbonTrail(kObjectTrail, kTrailWidth, kTrailLength, 1, 2);
        } else {
            SetAlpha(o, Alpha(o) + 10);
        }
    }
    o.CheckGrazed(0);
    return true;
}

bool Straight(Object& o) {
    o.CheckGrazed(10);
    // Age, a spent hit or the owner's defeat ends the bullet with a burst; leaving the field below
    // removes it without one.
    if (OwnerDown(o) || o.partTicks >= 240 || o.hitsLeft <= 0) {
        BurstStoryBullet(o);
        return false;
    }
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    if (o.x > 1380.0f || o.x < -100.0f || o.y < -200.0f || o.y > 960.0f) {
        Die(o);
        return false;
    }
    return true;
}

void UpdateStoryBullet(Object& o) {
    if (EndedByResult(o)) return;
    switch (o.part) {
        case 0:
            if (!Accelerating(o)) return;
            break;
        case 1:
            if (!FadingIn(o)) return;
            break;
        case 2:
            // After 15 updates the remainder is about 0.46 and the scale about 2.15; from then on
            // the flash fades while still growing.
            SetScale(o, (1.0f - o.values[0]) * 4.0f);
            o.values[0] *= 0.95f;
            if (o.partTicks >= 15 && FadeOut(o, 5)) return;
            break;
        case 3:
            HeadingMotion(o);
            EnsureParams(o, 2);
            // The speed drops after it was used, so the change shows on the next tick; after 15
            // ticks less than half of it is left.
            o.params[1] *= 0.95f;
            if (o.partTicks >= 15) {
                ScaleBy(o, 0.99f);
                if (FadeOut(o, 5)) return;
            }
            break;
        case 4:
            ScaleBy(o, 0.95f);
            if (FadeOut(o, 10)) return;
            break;
        default:
            if (!Straight(o)) return;
            break;
    }
    // Reached only by bullets that go on: the steps above return first when the object has died or
    // faded out.
    Move(o);
    StepOrDie(o);
}

// 901 ---------------------------------------------------------------------------------------
constexpr std::int16_t kChasePiece = 901;

void EnterChasePiece(Object& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    switch (o.part) {
        case 0:
            SetUpFlash(o);
            break;
        case 1:
            SetUpDebris(o);
            break;
        case 2:
        case 8:
        case 9:
            o.rotationZ = o.Param(0);
            break;
        case 3:
            SetUpSpark(o);
            break;
        case 4:
            o.hitsLeft = 1;
            break;
        case 5:
            SetUpDust(o);
            break;
        case 6:
            SetScale(o, 3.0f);
            SetAlpha(o, 0);
            // Tilts the mark almost flat, so that it lies on the floor; it starts invisible and
            // GroundMark brings it up.
            o.rotationX = 85.0f;
            break;
        case 7:
            o.hitsLeft = 1;
            HeadingMotion(o);
            break;
        default:
            // Part 10, the dash's trail: a random turn, a flip about half the time and a scale of
            // 0.8 to about 1.2 make the pieces differ.
            o.rotationZ = DrawF(360);
            o.rotationY = DrawF(20) + 50.0f;
            if (Draw(100) < 50) o.rotationX = 180.0f;
            SetScale(o, DrawF(40) * 0.01f + 0.8f);
            break;
    }
}

// A ground wave re-armed 5 frames after each contact; off the floor's band it is removed,
// still finishing its frame with its dust.
void ChaseWave(Object& o) {
    o.CheckGrazed(0);
    // The counter advances only while a contact is recorded, because the second test is skipped
    // otherwise; clearing the result afterwards lets the wave hit again.
    if (o.hitResult != 0 && ++o.counters[0] >= 5) {
        o.hitResult = 0;
        o.hitsLeft = 1;
        o.counters[0] = 0;
    }
    const float height = o.y - o.GetFloorHeight();
    if (height > 10.0f || height < -10.0f) Die(o);
    HeadingMotion(o);
    EnsureParams(o, 2);
    // Keeps the stored speed at 0.5 or more for the next frame's motion, so the wave can't come to
    // a standstill.
    o.params[1] = std::max(0.5f, o.params[1]);
    Move(o);
    object_kit::Spawn(o, kChasePiece, o.x + DrawF(40) - 20.0f, o.y, o.facing, kLayerFront, 0.0f,
                      0.0f, 5.0f);
}

// The mark under the fighter during the drop; false when it faded.
bool GroundMark(Object& o) {
    const Dovrak& owner = o.Owner();
    o.rotationZ += 3.0f;
    // Once set, the counter stays set: the mark keeps fading even if the owner starts another drop
    // meanwhile.
    if (owner.action != 720 || owner.part >= 4) o.counters[0] = 1;
    if (o.counters[0] == 0) {
        // Alpha gains 5 a tick, so with the 15 ticks of warning at difficulty 3 it has reached
        // only about 75 when the fall begins.
        SetAlpha(o, Alpha(o) >= 250 ? 255 : Alpha(o) + 5);
        ScaleUp(o, 0.05f);
        o.x = owner.x;
        return true;
    }
    return !FadeDarkeningInclusive(o, 15);
}

bool FallingShot(Object& o) {
    o.CheckGrazed(10);
    // Every fifth tick leaves a fading copy that takes over the shot's current rotation.
    if (o.partTicks % 5 == 0) SpawnHere(o, kChasePiece, o.rotationZ, 0.0f, 8.0f);
    if (o.hitResult != 0) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

void UpdateChasePiece(Object& o) {
    // The upper limit of 1360 lies above the 1280 from which the drop falls, so the piece spawned
    // on the fighter there isn't removed at once.
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1360.0f || o.y < -100.0f) {
        Die(o);
        return;
    }
    if (EndedByResult(o)) return;
    const Dovrak& owner = o.Owner();
    bool goesOn = true;
    switch (o.part) {
        case 0:
            ScaleUp(o, 0.2f);
            goesOn = !FadeDarkening(o, 15);
            break;
        case 1:
            goesOn = RunDebris(o);
            break;
        case 2:
            // Lasts for the fall alone, part 3 of the drop; the default case below ties its piece
            // to the dash, part 4 of the backflip, in the same way.
            goesOn = RideOwner(o, owner.action == 720 && owner.part == 3);
            break;
        case 3:
        case 10:
            goesOn = RunSpark(o);
            break;
        case 4:
            ChaseWave(o);
            break;
        case 5:
            goesOn = RunDust(o);
            break;
        case 6:
            goesOn = GroundMark(o);
            break;
        case 7:
            goesOn = FallingShot(o);
            break;
        case 8:
            goesOn = !FadeDarkeningInclusive(o, 15);
            break;
        default:
            goesOn = RideOwner(o, owner.action == 721 && owner.part == 4);
            break;
    }
    // ChaseWave returns nothing, so its removal shows only in the alive flag. There is no shared
    // Move here: the parts that travel do it in their own steps.
    if (!goesOn || !o.alive) return;
    StepAndRelease(o, 6);
}

// 900 ---------------------------------------------------------------------------------------
constexpr std::int16_t kStoryChainAction = 710;

void EnterStoryChain(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
}

void UpdateStoryChain(Object& o) {
    if (EndedByResult(o)) return;
    const Dovrak& owner = o.Owner();
    // The chain holds only during the first two parts of the owner's action 710; a hit or the next
    // action releases it.
    const bool casting = owner.action == kStoryChainAction && owner.part <= 1;
    switch (o.part) {
        case 0:
            if (casting) {
                o.FollowOwner(20, 100);
            } else {
                ScaleBy(o, 0.9f);
                if (FadeOut(o, 30)) return;
            }
            break;
        case 1:
        case 2:
            if (OwnerDown(o)) {
                Die(o);
                return;
            }
            // True means the link has ended, the reverse of the step functions that return false
            // for it.
            if (RunChainLink(o, casting, {7.0f, 45, 4})) return;
            break;
        default:
            ScaleBy(o, 0.9f);
            if (o.partTicks >= 4) {
                // Part 4 keeps its hit for its first four ticks and loses it as the fade begins.
                if (o.part == 4) o.hitsLeft = 0;
                if (FadeOut(o, 30)) return;
            }
            break;
    }
    StepOrDie(o);
}

// 903 ---------------------------------------------------------------------------------------
constexpr std::int16_t kStoryOrbAction = 903;
constexpr std::int16_t kOrbStorm = 741;
constexpr float kStoryOrbHeight = 230.0f;

void EnterStoryOrb(Object& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    switch (o.part) {
        case 0:
            o.rotationZ = o.Param(0);
            break;
        case 1:
            o.hitsLeft = 1;
            break;
        case 2:
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case 3:
            o.hitsLeft = 1;
            o.rotationZ = o.Param(0);
            HeadingMotion(o);
            break;
        case 5:
            SetScale(o, DrawF(15) * 0.1f + 0.25f);
            break;
        case 6:
            o.values[0] = 1.0f;
            o.rotationZ = DrawF(360);
            o.rotationX = DrawF(140) - 70.0f;
            o.rotationY = DrawF(140) - 70.0f;
            break;
        case 7:
            o.values[0] = 1.0f;
            SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

bool OutsideShotField(const Object& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y < -200.0f || o.y > 960.0f;
}

// The gathering orb: it stretches out over the fighter until the owner fires it (its action
// counter 1 at 2) as the big shot, once; then it fades. The orb storm sustains it: once the
// owner has left it (hit, or its pattern moved on) the orb fades unfired, as the motes and the
// glow do, rather than hanging over the fighter for the rest of the round.
bool GatheringOrb(Object& o) {
    const Dovrak& owner = o.Owner();
    if (o.counters[0] == 0) {
        o.scaleX = std::min(10.0f, o.scaleX + 0.3f);
        o.scaleY = (1.0f - o.values[0]) * 0.8f + 0.2f;
        o.values[0] *= 0.95f;
        if (owner.hp <= 0) o.counters[0] = 1;
        // Setting the counter both stops the growth and guards the shot: the owner's counter may
        // stay at 2 for many ticks, but this branch isn't entered again.
        if (owner.action != kOrbStorm) {
            o.counters[0] = 1;
        } else if (owner.actionCounters[0] == 2) {
            o.counters[0] = 1;
            SpawnHere(o, kStoryOrbAction, o.Param(0), 40.0f, 1.0f);
        }
        o.x = owner.x;
        o.y = owner.y + kStoryOrbHeight;
        return true;
    }
    return !FadeDarkening(o, 5);
}

bool BigShot(Object& o) {
    if (o.partTicks == 0 && o.frame == 0 && o.frameTimer == 0) {
        o.AttachRibbonTrail(kObjectTrail, 60.0f, 10, 1, 2);
    }
    if (OwnerDown(o)) {
        // A defeated owner's shot can no longer hit; it fades while drifting on at its last
        // velocity.
        o.hitsLeft = 0;
        return !FadeDarkening(o, 25);
    }
    if (o.partTicks % 2 == 0) {
        const float heading = DrawF(360);
        const float speed = DrawF(11) + 4.0f;
        SpawnHere(o, kStoryOrbAction, heading, speed, 2.0f);
    }
    HeadingMotion(o);
    // No age limit applies: at speed 40 the shot crosses the field's width of 1480 in about 37
    // ticks and is removed outside it.
    if (OutsideShotField(o)) {
        Die(o);
        return false;
    }
    return true;
}

bool StormBullet(Object& o) {
    o.CheckGrazed(2);
    // The bullet becomes its own burst by changing to part 4, where the 902 bullets spawn a
    // separate object. It still moves this frame and shrinks from the next.
    if (OwnerDown(o) || o.partTicks >= 240 || o.hitsLeft <= 0) o.GotoPart(4);
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    if (OutsideShotField(o)) {
        Die(o);
        return false;
    }
    return true;
}

bool Mote(Object& o) {
    const Dovrak& owner = o.Owner();
    if (o.counters[0] == 0) {
        EnsureParams(o, 2);
        // Here parameter 1 is a distance from the gathering point rather than a speed. It shrinks
        // by a tenth each tick, so after 20 ticks about 12% is left: a mote starting 200 away is
        // then some 24 away.
        o.x = owner.x + o.facing * CosDeg(-o.Param(0)) * o.params[1];
        o.y = owner.y + kStoryOrbHeight + SinDeg(-o.Param(0)) * o.params[1];
        o.params[1] *= 0.9f;
        ScaleBy(o, 0.99f);
        if (owner.action != kOrbStorm) o.counters[0] = 1;
        // FadeDarkening isn't called before tick 20, so the mote keeps its full alpha while it
        // closes in.
        return o.partTicks < 20 || !FadeDarkening(o, 5);
    }
    ScaleBy(o, 0.99f);
    return !FadeDarkening(o, 5);
}

bool Glow(Object& o) {
    const Dovrak& owner = o.Owner();
    SetScale(o, 1.0f - o.values[0]);
    o.values[0] *= 0.95f;
    // The owner's counter must already be 1 at the glow's first update, or the glow starts fading
    // at once and never lights up.
    if (owner.actionCounters[0] != 1 || owner.action != kOrbStorm) o.counters[0] = 1;
    if (o.counters[0] == 0) {
        SetAlpha(o, Alpha(o) > 235 ? 255 : Alpha(o) + 20);
        o.x = owner.x;
        o.y = owner.y + kStoryOrbHeight;
        return true;
    }
    return !FadeOut(o, 5);
}

void UpdateStoryOrb(Object& o) {
    if (EndedByResult(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = GatheringOrb(o);
            break;
        case 1:
            goesOn = BigShot(o);
            break;
        case 2:
            HeadingMotion(o);
            EnsureParams(o, 2);
            o.params[1] *= 0.95f;
            ScaleBy(o, 0.99f);
            goesOn = !FadeDarkening(o, 15);
            break;
        case 3:
            goesOn = StormBullet(o);
            break;
        case 4:
            ScaleBy(o, 0.95f);
            goesOn = !FadeOut(o, 10);
            break;
        case 5:
            goesOn = Mote(o);
            break;
        case 6:
            SetScale(o, (1.0f - o.values[0]) * 4.0f);
            o.values[0] *= 0.95f;
            goesOn = o.partTicks < 15 || !FadeOut(o, 5);
            break;
        default:
            goesOn = Glow(o);
            break;
    }
    // The steps report their end through goesOn; the alive test also stops an object that died
    // without reporting it, so that nothing dead is moved or animated.
    if (!goesOn || !o.alive) return;
    Move(o);
    StepOrDie(o);
}

// Each entry covers a range of ids, here a single one; the fighter's actions spawn by these
// numbers, so both sides must change together.
constexpr Object::Entry kDovrakStoryObjects[] = {
    {900, 900, EnterStoryChain, UpdateStoryChain},
    {kChasePiece, kChasePiece, EnterChasePiece, UpdateChasePiece},
    {kStoryBullet, kStoryBullet, EnterStoryBullet, UpdateStoryBullet},
    {kStoryOrbAction, kStoryOrbAction, EnterStoryOrb, UpdateStoryOrb},
};

}  // namespace

namespace dovrak {

// The table has static storage, so the span stays valid for the whole run.
std::span<const DovrakObject::Entry> StoryObjects() {
    return kDovrakStoryObjects;
}

}  // namespace dovrak
