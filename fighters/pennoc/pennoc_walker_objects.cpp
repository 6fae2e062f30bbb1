// The objects of the B attacks: the walking unit 803 (also the links of 803 and 801), which
// walks out, brakes and fires a fan of eight shots 804 that burst into fragments, with a
// spark 800 beside each; and the crouching B's sweeping unit 801 with its slash, spokes and
// flash.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;
using fighter_kit::RollSigned;

// Parts from 7 on are the fragment forms: a shot of part p bursts into fragments of part p + 7.
constexpr std::int16_t kFirstFragmentPart = 7;

// Sparks and shots start tilted at random once they are fragments (part 7 on).
void EnterSpinningPiece(Object& o) {
    // The four parameters are the angle, the speed, the start part and the base hue.
    EnsureParams(o, 4);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
}
// Subtracting 45 centres the roll on zero. Only EnterSpark calls this; EnterWalkerShot varies the
// fade and size of its fragments instead.
void TiltAtRandom(Object& o) {
    o.rotationX = static_cast<float>(RollSigned(90) - 45);
    o.rotationY = static_cast<float>(RollSigned(90) - 45);
}

// 800 -------------------------------------------------------------------------------
void EnterSpark(Object& o) {
    EnterSpinningPiece(o);
    if (o.part >= kFirstFragmentPart) TiltAtRandom(o);
}
void UpdateSpark(Object& o) {
    if (ErasedByCollision(o)) return;
    // A spark starts from the same hue as the shot fired with it but turns at half the rate: after
    // 10 ticks it has moved by 40 and the shot by 80.
    o.SetHueColor(static_cast<std::int32_t>(o.params[3]) + 4 * o.partTicks);
    o.scaleX += 0.02f;
    o.scaleY = o.scaleX;
    if (FadeAboveOrEnd(o, 10)) return;
    StepOrDie(o);
}

// 804 -------------------------------------------------------------------------------
void EnterWalkerShot(Object& o) {
    EnterSpinningPiece(o);
    if (o.part < kFirstFragmentPart) return;
    // counters[0] keeps the fade amount that UpdateWalkerShot passes on each tick, so fragments of
    // one burst vanish at different times.
    o.counters[0] = static_cast<std::int16_t>(Draw(15) + 5);
    SetScale(o, DrawF(15) * 0.1f + 0.5f);
}
// A shot fired at 30 slows to 0.5 on its 15th tick. The lower limit keeps it creeping on instead
// of stopping or turning back.
void Brake(Object& o) {
    o.params[1] = std::max(o.params[1] - 2.0f, 0.5f);
}
void FlyOn(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
}
// On contact the shot fades and four fragments fly apart in their own directions.
void Burst(Object& o) {
    // Leaving frame 0 also keeps the shot from bursting twice, since contact is only looked at in
    // that frame.
    o.NextFrame();
    o.params[1] = 0.5f;
    // The fragments count their ticks from the start again, so the hue reached so far becomes
    // their base: a base of 35 after 10 ticks gives 115, and the colour runs on without a jump.
    const float hue = o.params[3] + 8.0f * static_cast<float>(o.partTicks);
    for (int i = 0; i < 4; ++i) {
        const float angle = DrawF(360);
        const float speed = DrawF(30) + 10.0f;
        // The start part of 7 or more sends the fragments into the first branch of
        // UpdateWalkerShot, where contact isn't tested, so they can't burst in turn.
        const float params[4] = {angle, speed, static_cast<float>(o.part + kFirstFragmentPart),
                                 hue};
        o.CreateObject(kObjectWalkerShot, o.x, o.y, o.facing, kLayerFront, params, 4);
    }
}
// There are three courses: fragments brake and fade from the start, a shot in frame 0 flies and
// can hit, and a shot in a later frame drifts while it fades. A branch that ends the object or
// changes its frame returns before StepOrDie.
void UpdateWalkerShot(Object& o) {
    if (ErasedByCollision(o)) return;
    if (o.part >= kFirstFragmentPart) {
        o.SetHueColor(static_cast<std::int32_t>(o.params[3]) + 8 * o.partTicks);
        Brake(o);
        FlyOn(o);
        ScaleBy(o, 0.85f);
        if (FadeAboveOrEnd(o, o.counters[0])) return;
    } else if (o.frame == 0) {
        o.SetHueColor(static_cast<std::int32_t>(o.params[3]) + 8 * o.partTicks);
        Brake(o);
        if (o.CheckOwnerHit(0, 0, 3)) {
            Die(o);
            return;
        }
        // At the starting speed of 30 the shot covers 210 in its first 14 ticks and then nearly
        // hovers until this time is up.
        if (o.partTicks >= 30) {
            o.NextFrame();
            return;
        }
        if (o.hitResult != 0) {
            Burst(o);
            return;
        }
        if (OffStage(o)) {
            Die(o);
            return;
        }
        FlyOn(o);
    } else {
        Brake(o);
        FlyOn(o);
        ScaleBy(o, 0.85f);
        if (FadeAboveOrEnd(o, 20)) return;
    }
    StepOrDie(o);
}

// 803 -------------------------------------------------------------------------------
constexpr std::int16_t kWalkOut = 0;
constexpr std::int16_t kWalkerFiring = 2;
constexpr std::int16_t kWalkerReturn = 4;
constexpr std::int16_t kWalkerKnockedAway = 5;
constexpr std::int16_t kWalkerLink = 6;
constexpr std::int16_t kShortWalk = 7;
constexpr std::int16_t kMostWalkerShots = 8;

// Only the two walking parts get a speed and a link. The link is made from this same kind of
// object and leaves at the part test, so it doesn't create links of its own.
void EnterWalker(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part != kWalkOut && o.part != kShortWalk) return;
    o.vx = o.params[1];
    o.vy = 0.0f;
    SpawnLink(o, kWalkerLink);
}

bool OwnerInWalkerAttack(const Object& o) {
    const std::int16_t action = o.Owner().action;
    return action >= 400 && action <= 409;
}

// Walks out, and brakes once the opponent is near, its time is up or the brake has begun;
// true when it stopped (the next part follows).
bool Walk(Object& o, bool timeUp) {
    // counters[1] is not lowered again, so a brake once begun goes on even if the opponent moves
    // out of the 300 range.
    if (timeUp || (o.target && std::fabs(o.target->x - o.x) < 300.0f)) ++o.counters[1];
    if (o.counters[1] > 0) {
        o.vx -= 4.0f;
        // The test is for less than zero, so a speed of 12 goes through 8, 4 and 0 and the walk
        // ends on the fourth braking tick.
        if (o.vx < 0.0f) {
            o.vx = 0.0f;
            o.NextPart();
            return true;
        }
    }
    Move(o);
    return false;
}

void FireShot(Object& o) {
    o.PlayCharacterSound(kOwnSoundShot);
    ++o.counters[0];
    const float angle = static_cast<float>(RollSigned(60) - 30);
    // The counter was raised just before, so the eight shots run through hues 35 to 280 in steps
    // of 35.
    const float hue = 35.0f * static_cast<float>(o.counters[0]);
    const float x = o.x + 20.0f * o.facing;
    const float y = o.y + 5.0f;
    const float shot[4] = {angle, 30.0f, 0.0f, hue};
    o.CreateObject(kObjectWalkerShot, x, y, o.facing, kLayerFront, shot, 4);
    // The spark gets the shot's angle and hue so that the two match, and part 7 makes EnterSpark
    // tilt it.
    const float spark[4] = {angle, 30.0f, static_cast<float>(kFirstFragmentPart), hue};
    o.CreateObject(kObjectSpark, x, y, o.facing, kLayerFront, spark, 4);
    o.PlayCharacterSound(kOwnSoundShot);
}

void UpdateWalker(Object& o) {
    if (OwnerHit(o) && o.part <= kWalkerReturn) o.GotoPart(kWalkerKnockedAway);
    // The limit of 3 leaves alone a unit that is already returning or knocked away, as well as the
    // link and the short walk.
    if (!OwnerInWalkerAttack(o) && o.part <= 3) {
        o.GotoPart(kWalkerReturn);
        PrepareReturn(o);
    } else if (o.Owner().part >= 8) {
        o.GotoPart(kWalkerReturn);
        PrepareReturn(o);
    }
    switch (o.part) {
        case kWalkOut:
            if (Walk(o, o.partTicks > 60)) return;
            break;
        case kShortWalk:
            if (Walk(o, o.partTicks >= 6)) return;
            break;
        case kWalkerFiring:
            // Shots fall on ticks divisible by 3, so all eight are out in about 24 of the part's
            // 30 ticks.
            if (o.partTicks % 3 == 0 && o.counters[0] < kMostWalkerShots) FireShot(o);
            if (o.partTicks >= 30) o.NextPart();
            break;
        case kWalkerReturn:
            if (ReturnPart(o)) return;
            break;
        case kWalkerKnockedAway:
            if (KnockedAway(o, kKnockedAwayFade)) return;
            break;
        case kWalkerLink:
            if (o.LinkToTarget(kWalkerKnockedAway)) return;
            break;
        default:
            break;
    }
    if (StepOrDie(o)) return;
    // Part 4 can also begin by the frames running on from the part before. The return has to be
    // prepared then as well, as it is beside the direct jumps above.
    if (PartJustBegun(o, kWalkerReturn)) PrepareReturn(o);
}

// 801 -------------------------------------------------------------------------------
constexpr std::int16_t kSweepReturn = 5;
constexpr std::int16_t kSweepKnockedAway = 6;
constexpr std::int16_t kSweepDash = 7;
constexpr std::int16_t kSweepBraking = 9;
constexpr std::int16_t kSlash = 10;
constexpr std::int16_t kSpokes = 11;
constexpr std::int16_t kSweepFlash = 12;
constexpr std::int16_t kCrouchingB = 402;

void EnterWalkerSweeper(Object& o) {
    EnsureParams(o, 3);
    // A start part below 2 isn't applied, and the switch then works on the part the object already
    // has.
    if (o.params[2] >= 2.0f) GotoStartPart(o);
    switch (o.part) {
        case kSweepDash:
            SpawnChild(o, kObjectWalkingUnit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                       kWalkerLink);
            break;
        case kSlash:
            // hitsLeft also serves as a signal: the spokes, children of the slash, stay open while
            // it is above zero and fold once UpdateSlash clears it.
            o.hitsLeft = 8;
            SpawnChild(o, kObjectSweepUnit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                       kSweepFlash);
            for (int i = 0; i < 4; ++i) {
                // The four spokes stand at 0, 90, 180 and 270 degrees. The angle travels in
                // params[1], which the kSpokes case copies to the rotation.
                SpawnChild(o, kObjectSweepUnit, o.x, o.y, o.facing, kLayerFront, 0.0f,
                           90.0f * static_cast<float>(i), kSpokes);
            }
            break;
        case kSpokes:
            o.rotationZ = o.params[1];
            o.scaleX = 1.0f;
            o.scaleY = 0.0f;
            break;
        case kSweepFlash:
            SetScale(o, 0.0f);
            break;
        default:
            break;
    }
}

// Standing on the parent; false (the object ended) without one.
bool OnParent(Object& o) {
    // Callers read the parent right after this, so they must stop when it returns false.
    if (!o.parent) {
        Die(o);
        return false;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    return true;
}

bool UpdateSlash(Object& o) {
    if (!o.parent) {
        Die(o);
        return true;
    }
    // The slash lives by its parent's part: it stays 45 ahead while the unit brakes, and shrinks
    // away once the unit returns or is knocked away.
    if (o.parent->part == kSweepBraking) {
        // Seven ticks count up and the eighth clears hitResult, so that a new contact can
        // register. A brake of 40 ticks clears it about five times.
        if (o.counters[0] < 7) {
            ++o.counters[0];
        } else {
            o.counters[0] = 0;
            o.hitResult = 0;
        }
        o.x = o.parent->x + 45.0f * o.facing;
        o.y = o.parent->y + 5.0f;
        return false;
    }
    o.hitsLeft = 0;
    ScaleBy(o, 0.85f);
    if (o.scaleX <= 0.01f) {
        Die(o);
        return true;
    }
    return false;
}

bool UpdateSpokes(Object& o) {
    o.rotationZ += 15.0f;
    if (!OnParent(o)) return true;
    if (o.parent->hitsLeft > 0) {
        // A spoke grows from 0 to its full length of 3 in ten ticks. When the slash is spent it
        // loses 35 percent a tick and ends after 14 ticks from full length.
        o.scaleY = std::min(o.scaleY + 0.3f, 3.0f);
        return false;
    }
    o.scaleY *= 0.65f;
    if (o.scaleY <= 0.01f) {
        Die(o);
        return true;
    }
    return false;
}

bool UpdateSweepFlash(Object& o) {
    if (!OnParent(o)) return true;
    // The sine would bring the size to its peak of 6 at tick 30, where the angle is 90.
    SetScale(o, SinDegInt(3 * o.partTicks) * 6.0f);
    return FadeOut(o, 9);
}

// The dash and brake of the unit itself (parts 7-9); true when the frame stops.
bool UpdateSweepRun(Object& o) {
    if (o.part == kSweepDash) {
        if (FirstTick(o)) {
            o.vx = 27.5f;
            o.vy = 0.0f;
        }
        if (o.partTicks >= 4) {
            o.NextPart();
            return true;
        }
        Move(o);
        return false;
    }
    // From 27.5 the speed falls through 23.5, 19.5, 15.5, 11.5 and 7.5 to 4 and stays there, so
    // the unit keeps sliding forward while the slash is out.
    o.vx = std::max(o.vx - 4.0f, 4.0f);
    if (o.part == kSweepBraking && FirstTick(o)) {
        SpawnChild(o, kObjectSweepUnit, o.x + 45.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront,
                   0.0f, 0.0f, kSlash);
    }
    if (o.part == kSweepBraking && o.partTicks >= 40) {
        o.GotoPart(kSweepReturn);
        PrepareReturn(o);
    }
    Move(o);
    return false;
}

bool UpdateSweepPart(Object& o) {
    // These two parts are settled first, so the tests below can't restart a return or a knock-away
    // already under way.
    if (o.part == kSweepReturn || o.part == kSweepKnockedAway) {
        if (OwnerHit(o) && o.part <= kSweepReturn) o.GotoPart(kSweepKnockedAway);
        if (o.part == kSweepReturn) return ReturnPart(o);
        return KnockedAway(o, kKnockedAwayFade);
    }
    // The limit at kSweepBraking leaves out the slash, spokes and flash, which end through their
    // parent or their own fade.
    if ((OwnerHit(o) || o.hp <= -500) && o.part <= kSweepBraking) {
        o.GotoPart(kSweepKnockedAway);
        return true;
    }
    // The unit turns back as soon as the fighter leaves action 402, whatever stage of the run it
    // has reached.
    if (o.Owner().action != kCrouchingB && o.part <= kSweepBraking) {
        o.GotoPart(kSweepReturn);
        PrepareReturn(o);
    }
    switch (o.part) {
        case kSlash:
            return UpdateSlash(o);
        case kSpokes:
            return UpdateSpokes(o);
        case kSweepFlash:
            return UpdateSweepFlash(o);
        case kSweepReturn:
            return ReturnPart(o);
        default:
            return UpdateSweepRun(o);
    }
}

void UpdateWalkerSweeper(Object& o) {
    if (UpdateSweepPart(o)) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kSweepReturn)) PrepareReturn(o);
}

constexpr Object::Entry kWalkerObjectsEntries[] = {
    {kObjectSpark, kObjectSpark, EnterSpark, UpdateSpark},
    {kObjectSweepUnit, kObjectSweepUnit, EnterWalkerSweeper, UpdateWalkerSweeper},
    {kObjectWalkingUnit, kObjectWalkingUnit, EnterWalker, UpdateWalker},
    {kObjectWalkerShot, kObjectWalkerShot, EnterWalkerShot, UpdateWalkerShot},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> WalkerObjects() {
    return kWalkerObjectsEntries;
}

}  // namespace pennoc
