// The objects of the system cards that need no floor: the time-stop backdrop (1002), the
// follower (1006), the homing shots with their particles (1007) and the growing mark (1010).
#include "battle/character/character_ex.h"
#include "battle/collision/hit_result.h"
#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kShotPart = 1;
constexpr std::int16_t kTrailPart = 2;
constexpr std::int16_t kBurstPart = 3;
// Grazes 1 to 4 are undone in UpdateShot; the fifth fails the "less than" test and bursts the
// shot.
constexpr std::int16_t kGrazesThatBurst = 5;
constexpr int kBurstParticles = 6;
constexpr std::int32_t kFollowerFrames = 360;

// A part-1 shot's random size, drawn again every fourth tick.
void DrawShotScale(CharacterObjectExBase& object) {
    SetScale(object, 0.9f + DrawF(20) * 0.01f);
}

// Outside the area a shot may fly in.
bool OutOfArea(const CharacterObjectExBase& object) {
    return object.x > 1580.0f || object.x < -300.0f || object.y > 1280.0f || object.y < -300.0f;
}

// Runs in two phases kept in `counters[0]`: 0 brakes the shot while it turns, 1 speeds it up
// again. `heading` and `speed` refer into `params`, so changes last to the next tick, and `params`
// must not be resized while they are in use.
void UpdateShot(CharacterObjectExBase& object) {
    float& heading = object.params[0];
    float& speed = object.params[1];
    if (object.counters[0] == 0) {
        object.TurnTowardTarget(0.0f, 2.0f, 100.0f);
        speed *= 0.95f;
        // A shot starting at speed 10 loses 5% a tick and gets here after 45 ticks, at about
        // 0.995. The phase 1 block below is not an else, so it runs in this same tick and lifts
        // the speed to about 1.245.
        if (speed <= 1.0f) {
            object.counters[0] = 1;
            object.TurnTowardTarget(0.0f, 180.0f, 100.0f);
        }
    }
    if (object.counters[0] == 1) {
        object.TurnTowardTarget(0.0f, 1.0f, 100.0f);
        speed += 0.25f;
    }
    if (object.partTicks % 3 == 0) {
        // The draws are separate statements because C++ leaves the evaluation order of call
        // arguments open; inside the call, which draw fed which argument could differ between
        // compilers.
        const float r1 = DrawF(30);
        const float r2 = DrawF(40);
        const float r3 = DrawF(40);
        Spawn(object, kObjectHomingShot, object.x + 20.0f - r3, object.y + 20.0f - r2,
              object.facing, 1, 0.0f, 4.0f + r1 * 0.1f, kTrailPart);
    }
    object.SetVelocityPolar(heading, speed);
    if (object.hitResult == kHitGrazed) {
        ++object.grazedCount;
        // Giving the hit back and clearing the result keeps the burst below from running, so this
        // has to come before that test.
        if (object.grazedCount < kGrazesThatBurst) {
            ++object.hitsLeft;
            object.hitResult = kHitNone;
        }
    }
    // Reached with a result still set by any contact other than a forgiven graze, the fifth graze
    // included.
    if (object.hitResult != kHitNone) {
        for (int i = 0; i < kBurstParticles; ++i) {
            const float angle = DrawF(360);
            const float burstSpeed = 4.0f + DrawF(7);
            Spawn(object, kObjectHomingShot, object.x, object.y, object.facing, 1, angle,
                  burstSpeed, kBurstPart);
        }
        Die(object);
    }
}

}  // namespace

namespace common_objects {

void EnterTimeStopBackdrop(CharacterObjectExBase& object) {
    GotoStartPart(object);
    object.freezeExempt = 1;
    SetAlpha(object, 0);
}

void UpdateTimeStopBackdrop(CharacterObjectExBase& object) {
    // `counters[0]` latches the fade-out: once the timer has run out, a new time stop does not
    // bring this backdrop back.
    if (Owner(object).timeStopTimer > 0 && object.counters[0] == 0) {
        // Alpha climbs 0, 25, up to 225, then jumps to 255. The limit of 220 keeps the sum at 244
        // or less, so it cannot pass 255.
        SetAlpha(object, Alpha(object) < 220 ? Alpha(object) + 25 : 255);
    } else {
        object.counters[0] = 1;
    }
    if (object.counters[0] == 1) {
        // Testing before subtracting keeps alpha above zero: from 255 it falls to 5 in 25 ticks,
        // and the next tick removes the object.
        if (Alpha(object) <= 10) {
            Die(object);
            return;
        }
        SetAlpha(object, Alpha(object) - 10);
    }
}

void EnterFollower(CharacterObjectExBase& object) {
    GotoStartPart(object);
    if (object.part == 1) object.hitsLeft = 1;
}

void UpdateFollower(CharacterObjectExBase& object) {
    if (object.part == 1) {
        if (object.counters[0] == 0) {
            // Armed again after every contact.
            if (object.hitResult != kHitNone) {
                object.hitResult = kHitNone;
                object.hitsLeft = 1;
            }
            // The position is still copied in this tick, and the fade below starts in it too. From
            // the next tick on the copying stops, so the object fades where it was left.
            if (object.partTicks >= kFollowerFrames) object.counters[0] = 1;
            const CharacterEx& owner = Owner(object);
            object.x = owner.x;
            object.y = owner.y;
            object.facing = owner.facing;
        }
        if (object.counters[0] == 1) {
            // Overrides the re-arming above, so the fading object has no hit left.
            object.hitsLeft = 0;
            // From 255, alpha reaches 0 after 17 ticks and the 18th removes the object, before a
            // subtraction could go below zero.
            if (Alpha(object) < 15) {
                Die(object);
                return;
            }
            // It turns red as it fades.
            SetAlpha(object, Alpha(object) - 15);
            LowerGreenBlue(object, 15);
        }
    }
    object.StepAnimation();
}

void EnterHomingShot(CharacterObjectExBase& object) {
    GotoStartPart(object);
    if (object.part == kShotPart) {
        object.rotationZ = DrawF(360);
        object.hitsLeft = 1;
        DrawShotScale(object);
    } else if (object.part == kTrailPart || object.part == kBurstPart) {
        object.rotationZ = DrawF(360);
        SetScale(object, 0.75f + DrawF(50) * 0.01f);
    }
}

void UpdateHomingShot(CharacterObjectExBase& object) {
    if (object.part == kShotPart) {
        UpdateShot(object);
        // A burst shot has already ended inside UpdateShot; going on would move and animate it
        // after its end.
        if (object.alive == 0) return;
    } else if (object.part == kTrailPart) {
        object.vy += 0.5f;
        ScaleBy(object, 0.98f);
        if (FadeOut(object, 10)) return;
    } else if (object.part == kBurstPart) {
        object.params[1] *= 0.97f;
        // SetVelocityPolar rebuilds the velocity each tick, which would wipe out a pull added to
        // `vy` alone. The pull is therefore summed in `values[0]`, which starts at 0, and added
        // afterwards: 0.25, 0.5, 0.75 and so on.
        object.values[0] += 0.25f;
        object.SetVelocityPolar(object.params[0], object.params[1]);
        object.vy += object.values[0];
        ScaleBy(object, 0.98f);
        if (FadeOut(object, 10)) return;
    }
    // Applies to shots and particles alike, and looks at the position before this tick's move, so
    // an object that crosses the edge is removed one tick later.
    if (OutOfArea(object)) {
        Die(object);
        return;
    }
    Move(object);
    object.StepAnimation();
    if (object.part == kShotPart && object.partTicks % 4 == 0) DrawShotScale(object);
}

void EnterGrowingMark(CharacterObjectExBase& object) {
    GotoStartPart(object);
}

void UpdateGrowingMark(CharacterObjectExBase& object) {
    // Only part 1 grows; the end of the mark is left to StepOrDie, as no timer is kept here.
    if (object.part == 1) ScaleUp(object, 0.15f);
    StepOrDie(object);
}

}  // namespace common_objects
