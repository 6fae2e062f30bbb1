// The objects of Pirrel's spell cards 602-607: the timed bomb 852 (its explosion, sparks,
// puffs, ring and blink), the spell lance 854 (its glow and growing aura), the shield 855 and
// the card-burning orbs 856 and 857 (857 also the beam of 607), whose burst burns the struck
// opponent's card gauge.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"

namespace {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

// Each object number here covers several visual and hitting pieces, told apart by part: the third
// spawn parameter picks the part a new object starts in, and the entry and update functions switch
// on it. Main pieces spawn their own effects as further objects of the same number, while the
// owner's action and part decide how long the lance is held and where the attached pieces stand.
// Updates run the part's own logic first and step the animation only if the object is still alive.
constexpr int kSoundBombBurst = 2;
constexpr int kSoundOrbStrike = 55;

// 852 ---------------------------------------------------------------------------------
void EnterTimedBomb(Object& o) {
    // Four parameters are needed because the bomb reads its fuse from the last one. The start part
    // must be chosen before the switch, which sets up only that part.
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            o.rotationZ = o.params[0];
            break;
        case 1:
            SetScale(o, 0.2f);
            break;
        case 2:
            SetScale(o, 1.0f + DrawF(100) * 0.01f);
            break;
        case 3:
            EnterPuff(o);
            break;
        case 4:
            EnterRingPiece(o);
            break;
        case 5:
            o.rotationZ = DrawF(360);
            break;
        default:
            break;
    }
}

// The bomb drifts out, slowing, until its fuse (p3) runs out; false when it burst.
bool FuseBomb(Object& o) {
    o.rotationZ = o.params[0];
    if (o.partTicks % 2 == 0) DropTrailPuff(o, o.params[0], 3.0f);
    // The speed loses 5% a tick, so it is about halved after 14 ticks. HeadAlongParams has to come
    // after this and before Move, because it turns heading and speed into the velocity that Move
    // uses.
    o.params[1] *= 0.95f;
    HeadAlongParams(o);
    Move(o);
    o.CheckGrazed(0);
    if (o.partTicks < static_cast<std::int32_t>(o.params[3])) return true;
    o.Owner().PlayCharacterSound(kSoundBombBurst);
    // The explosion is a new object starting in part 1, and the four below start in part 2 as
    // sparks. The bomb itself can then die at once.
    SpawnHere(o, kObjectTimedBomb, 0.0f, 0.0f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        const float heading = DrawF(360);
        const float speed = 15.0f + DrawF(50) * 0.1f;
        SpawnHere(o, kObjectTimedBomb, heading, speed, 2.0f);
    }
    Die(o);
    return false;
}

// The explosion hits once at full size and holds 120 ticks before it shrinks away.
bool Explode(Object& o) {
    // Frame 0 is growth and hold, frame 1 the shrinking, which takes about ten ticks from full
    // size.
    if (o.frame == 1) {
        ScaleUp(o, -0.1f);
        if (o.scaleX > 0.0f) return true;
        Die(o);
        return false;
    }
    if (o.scaleX < 1.0f) {
        ScaleUp(o, 0.2f);
        if (o.scaleX >= 1.0f) {
            // Starting from 0.2, full size comes after about four ticks. Setting the scale to
            // exactly 1 closes this branch, so the single hit is granted once and not again on
            // every tick of the hold.
            SetScale(o, 1.0f);
            o.hitsLeft = 1;
        }
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    if (o.partTicks > 119) o.NextFrame();
    return true;
}

void UpdateTimedBomb(Object& o) {
    // FuseBomb, Explode and FlySpark return true while the object lives, whereas SmokePuff, Ring
    // and Blink return true when it has ended, hence the negations. Once goesOn is false nothing
    // further may touch the object.
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = FuseBomb(o);
            break;
        case 1:
            goesOn = Explode(o);
            break;
        case 2:
            goesOn = FlySpark(o, 0.5f, 15);
            break;
        case 3:
            goesOn = !SmokePuff(o, 1.0f, 20, 21);
            break;
        case 4:
            goesOn = !Ring(o);
            break;
        case 5:
            goesOn = !Blink(o, 1);
            break;
        default:
            break;
    }
    if (!goesOn || EndsOffStage(o) || StepOrDie(o)) return;
    if (PartJustBegun(o, 1)) Die(o);
}

// 854 ---------------------------------------------------------------------------------
void EnterSpellLance(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 99;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    // Only part 0 spawns the glow (part 3) and the aura (part 4). These pass through this same
    // entry function, so spawning without the check would go on without end.
    if (o.part == 0) {
        SpawnChild(o, kObjectSpellLance, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
        SpawnChild(o, kObjectSpellLance, o.x, o.y, o.facing, kLayerFront, o.params[0], 0.2f, 4.0f);
    }
    if (o.part == 3) SetScale(o, 2.0f);
    if (o.part == 4) SetScale(o, 0.5f);
}

// Asked on every tick, so the lance is let go both when 604 reaches part 2 and when the owner is
// knocked into some other action.
bool OwnerHoldsLance(const Object& o) {
    return o.Owner().action == 604 && o.Owner().part < 2;
}

// False when the tick ends here.
bool ThrustSpellLance(Object& o) {
    o.rotationZ += o.params[1];
    if (!OwnerHoldsLance(o)) {
        o.GotoPart(2);
        return false;
    }
    o.CheckGrazed(0);
    ReHit(o, 3);
    // Either 90 ticks or spent hits move the lance on. Part 1 runs this same function, so with no
    // hits left it passes through part 1 to part 2 as well.
    if (o.partTicks > 89 || o.hitsLeft < 1) o.NextPart();
    return true;
}

// The aura swells at the owner's hand while the lance is held, then fades.
bool SwellAura(Object& o) {
    ScaleUp(o, o.params[1]);
    // Growth starts at 0.2 a tick and loses 3% each time, so it adds up to at most 0.2 / 0.03,
    // about 6.7. Starting from 0.5, the aura stays below a scale of about 7.2.
    o.params[1] *= 0.97f;
    if (o.counters[0] != 0) return !FadeOut(o, 25);
    const Pirrel& owner = o.Owner();
    if (owner.action == 604) {
        o.x = owner.x + 35.0f * o.facing;
        o.y = owner.y + 160.0f;
    }
    // Counter 0 is a latch: once set, the aura keeps fading where it is and no longer follows the
    // owner, even if the lance is held again.
    if (!OwnerHoldsLance(o)) o.counters[0] = 1;
    return true;
}

void UpdateSpellLance(Object& o) {
    if (EndsOnVanish(o)) return;
    const Pirrel& owner = o.Owner();
    // The lance and its glow follow the owner through the whole of 604, including part 2 when the
    // lance is already let go. In any other action they stay where they last were.
    if (o.part <= 3 && owner.action == 604) {
        o.x = owner.x + 20.0f * o.facing;
        o.y = owner.y + 145.0f;
    }
    bool goesOn = true;
    if (o.part <= 1) {
        goesOn = ThrustSpellLance(o);
    } else if (o.part == 3 && (!o.parent || o.parent->part == 2)) {
        Die(o);
        goesOn = false;
    } else if (o.part == 4) {
        goesOn = SwellAura(o);
    }
    if (!goesOn || StepOrDie(o)) return;
    // A lance whose part 2 runs out would step into part 3, which belongs to the glow, so it ends
    // here instead.
    if (PartJustBegun(o, 3)) Die(o);
}

// 855 ---------------------------------------------------------------------------------
void EnterShield(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
}

void UpdateShield(Object& o) {
    if (o.part <= 1) {
        ScaleUp(o, 0.8f);
        // Growth goes on during the fade, which starts at frame 2. A true result means the fade
        // ended the object, so the tick must stop.
        if (o.frame >= 2 && FadeOutDarkening(o, 30, 0x0000FFFF)) return;
        const Pirrel& owner = o.Owner();
        if (owner.action == 605) {
            o.x = owner.x;
            o.y = owner.y + 130.0f;
        }
        o.CheckGrazed(0);
        // A survived clash is absorbed twice at the most.
        if (o.hitResult == kHitSurvivedClash && o.counters[0] < 2) {
            // The spent hit is given back and the result cleared, so one clash is not counted
            // again on the next tick. With the counter at 2, a third survived clash keeps its
            // result and its hit stays spent.
            ++o.counters[0];
            ++o.hitsLeft;
            o.hitResult = kHitNone;
        }
    }
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1)) Die(o);
}

// 856, 857 ----------------------------------------------------------------------------
bool IsBeam(const Object& o) {
    // Both numbers share one entry and update function. Pieces are spawned with o.action, so they
    // keep the variant of the object that made them.
    return o.action == kObjectBurningBeam;
}

void EnterBurningOrb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            SpawnHere(o, o.action, 0.0f, 0.0f, 2.0f);
            if (IsBeam(o)) {
                for (int i = 0; i < 6; ++i) SpawnHere(o, o.action, DrawF(360), 0.0f, 12.0f);
            }
            break;
        case 2:
            o.values[0] = IsBeam(o) ? 0.4f : 0.3f;
            break;
        case 3:
        case 4:
        case 5:
        case 6: {
            o.rotationZ = DrawF(360);
            // The spin lies between 3 and about -3 degrees a tick, so pieces turn either way.
            o.values[0] = 3.0f - DrawF(6);
            SetScale(o, 0.5f + DrawF(10) * 0.1f);
            // Velocity is set once for these parts, because their update bends vx and vy directly
            // and a fresh call would wipe that out. Parts 7, 8, 9 and 12 change the speed
            // parameter instead and call this every tick.
            HeadAlongParams(o);
            break;
        }
        case 7:
            SetScale(o, 0.5f + DrawF(10) * 0.1f);
            break;
        case 8: {
            SetScale(o, 0.8f + DrawF(4) * 0.1f);
            o.rotationZ = DrawF(360);
            o.values[1] = Draw(100) > 49 ? -1.0f : 1.0f;
            break;
        }
        case 9:
            o.hitsLeft = 1;
            break;
        case 10:
            o.rotationZ = o.params[0];
            o.rotationY = 75.0f;
            break;
        case 11:
            o.rotationZ = DrawF(360);
            break;
        case 12: {
            o.rotationZ = o.params[0];
            o.scaleX = 1.0f + DrawF(5) * 0.1f;
            o.scaleY = 1.0f + DrawF(10) * 0.1f;
            break;
        }
        default:
            break;
    }
}

// Fades by `step`, ending below `below` (the colour kept); true when it ended.
bool FadeBelow(Object& o, std::int32_t step, std::int32_t below) {
    // The floor is tested before subtracting, and callers pass one more than the step, so alpha
    // cannot drop below zero. With step 10 and floor 11, an alpha of 15 becomes 5 and the next
    // tick ends the object.
    if (Alpha(o) >= below) return FadeOut(o, step);
    Die(o);
    return true;
}

// The beam head of 607: it speeds up, trailing sparks, and leaves an orb where it strikes.
bool FlyBeamHead(Object& o) {
    // All three counters are zero only on the first tick, so a single ribbon is attached.
    if (o.partTicks == 0 && o.frameTimer == 0 && o.frame == 0) {
        o.AttachRibbonTrail(kObjectTrail, 15.0f, 5, 1, 2);
    }
    HeadAlongParams(o);
    // From rest the head would reach its top speed of 40 in 16 ticks.
    o.params[1] = std::min(40.0f, o.params[1] + 2.5f);
    // One trailing piece is left every tick, each turned 10 degrees further than the last.
    Spawn(o, o.action, o.x + 20.0f * o.facing, o.y, o.facing, kLayerFront,
          10.0f * static_cast<float>(o.partTicks), 0.0f, 10.0f);
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    if (o.hitResult != 0) {
        // The new object starts in part 0 with a hit of its own. It is that orb, not the head,
        // which later bursts and can burn the card gauge.
        SpawnHere(o, o.action, 0.0f, 0.0f, 0.0f);
        o.Owner().PlayCharacterSound(kSoundOrbStrike);
        Die(o);
        return false;
    }
    if (o.x < -100.0f || o.x > 1380.0f || o.y < -200.0f || o.y > 1280.0f) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// One part's tick of the orbs; false when the object ended.
bool RunBurningOrb(Object& o) {
    switch (o.part) {
        case 0:
            if (o.partTicks % 2 == 0) o.rotationZ = DrawF(360);
            o.CheckGrazed(0);
            return true;
        case 1:
            o.rotationZ = DrawF(360);
            ScaleBy(o, 0.85f);
            // The fade waits for ten ticks, by which time the scale is down to about a fifth (0.85
            // to the tenth power).
            return o.partTicks < 10 || !FadeOutDarkening(o, 10, 0x0000FFFF);
        case 2:
            ScaleUp(o, o.values[0]);
            o.values[0] = std::max(0.01f, o.values[0] * 0.85f);
            return !FadeOutDarkening(o, 5, 0x0000FFFF);
        case 3:
        case 4:
        case 5:
        case 6:
            o.rotationZ += o.values[0];
            o.values[0] *= 0.97f;
            if (FadeOutDarkening(o, 5, 0x0000FFFF)) return false;
            // Horizontal velocity counts along the facing, so the debris is pushed steadily
            // forward while its vertical motion dies away.
            o.vx += IsBeam(o) ? 0.35f : 0.25f;
            o.vy *= 0.98f;
            Move(o);
            return true;
        case 7:
            HeadAlongParams(o);
            o.params[1] *= 0.95f;
            if (FadeOutDarkening(o, 8, 0x0000FFFF)) return false;
            Move(o);
            return true;
        case 8:
            HeadAlongParams(o);
            o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
            // Moved by hand rather than through Move, so that only a quarter of the vertical speed
            // counts and the cloud spreads flat.
            o.x += o.vx * o.facing;
            o.y += o.vy * 0.25f;
            o.rotationZ += o.values[1];
            ScaleUp(o, 0.02f);
            return !FadeBelow(o, 5, 6);
        case 9:
            return FlyBeamHead(o);
        case 10:
            ScaleUp(o, 0.1f);
            o.rotationZ += 1.0f;
            return !FadeBelow(o, 10, 11);
        case 11:
            return !Blink(o, 2);
        case 12:
            HeadAlongParams(o);
            o.params[1] *= 0.95f;
            Move(o);
            o.scaleX += 0.01f;
            o.scaleY *= 0.95f;
            return !FadeBelow(o, 5, 6);
        default:
            return true;
    }
}

// The orb's animation ran into its burst: sparks and debris, and a struck opponent (not a
// story opponent) loses card gauge and has its cards sealed.
void BurstOrb(Object& o) {
    const bool beam = IsBeam(o);
    const int sparks = beam ? 15 : 10;
    for (int i = 0; i < sparks; ++i) {
        const float a = DrawF(360);
        const float s = 4.0f + DrawF(60) * 0.1f;
        // With draws from 0 up to one less than the argument, the orb's pieces use parts 3 to 6
        // and the beam's 4 to 8, so only the beam gets the slow cloud of part 8.
        const float part = beam ? 4.0f + DrawF(5) : 3.0f + DrawF(4);
        // Each spark starts 10 times its speed away along its own heading, so slow ones begin
        // about 40 units out and fast ones about 100.
        const float x = o.x + o.facing * 10.0f * s * CosDeg(-a);
        const float y = o.y + 10.0f * s * SinDeg(-a);
        Spawn(o, o.action, x, y, o.facing, kLayerFront, a, s, part);
    }
    for (int i = 0; i < 10; ++i) {
        const float heading = DrawF(360);
        const float speed = 6.0f + DrawF(100) * 0.1f;
        SpawnHere(o, o.action, heading, speed, 7.0f);
    }
    // The result left from part 0 is still read here. Other results, such as a clash, give the
    // sparks and debris but cost the opponent nothing.
    const bool struck = o.hitResult == kHitStaggered || o.hitResult == kHitNoStagger;
    if (!struck || !o.target || o.target->IsStoryOpponent()) return;
    // The orb makes one call for 500 and locks for 360 ticks; the beam makes two, 1000 in all, and
    // locks for 600.
    for (int i = 0; i < (beam ? 2 : 1); ++i) o.target->SpendCardGauge(500);
    o.target->lockTimer = static_cast<std::int16_t>(beam ? 600 : 360);
}

void UpdateBurningOrb(Object& o) {
    if (!RunBurningOrb(o) || StepOrDie(o)) return;
    // Runs only on the tick the animation passes from part 0 to part 1. The orb then lives on
    // through part 1, shrinking and fading.
    if (PartJustBegun(o, 1)) BurstOrb(o);
}

// A row gives the first and last object number it serves, so the last one covers both 856 and 857.
constexpr Object::Entry kSpellCardObjectsEntries[] = {
    {kObjectTimedBomb, kObjectTimedBomb, EnterTimedBomb, UpdateTimedBomb},
    {kObjectSpellLance, kObjectSpellLance, EnterSpellLance, UpdateSpellLance},
    {kObjectShield, kObjectShield, EnterShield, UpdateShield},
    {kObjectBurningOrb, kObjectBurningBeam, EnterBurningOrb, UpdateBurningOrb},
};

}  // namespace

namespace pirrel {

std::span<const PirrelObject::Entry> SpellCardObjects() {
    return kSpellCardObjectsEntries;
}

}  // namespace pirrel
