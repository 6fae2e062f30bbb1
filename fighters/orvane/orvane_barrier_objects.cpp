// The objects of the slot-2 skills: the barrier 820 that stores the shots it survives and
// its release form that throws them back, and the two line ends 821 that pull together
// into a vortex.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

constexpr std::int16_t kMostStoredShots = 13;
constexpr int kOwnSoundShotReleased = 1;

// The index is the same number the Enter functions store in skillSlot: 2 for the barrier, 6 for
// the line ends.
int GapLevel(const Object& o, int cardIndex) {
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(cardIndex)];
}

// 820 ---------------------------------------------------------------------------------
void EnterBarrier(Object& o) {
    // The three parameters are heading, speed and start part, so they must exist before
    // GotoStartPart and the part tests below read them.
    EnsureParams(o, 3);
    o.skillSlot = 2;
    o.hitsLeft = 1;
    GotoStartPart(o);
    // These parts begin by opening, and Opens adds to the width, so they have to start from 0.
    if (o.part == 0 || o.part == 3 || o.part == 9) o.scaleX = 0.0f;
    if (o.part == 7) o.rotationZ = o.params[0];
    if (o.part == 8) {
        o.rotationX = DrawF(360);
        o.rotationY = DrawF(360);
        o.rotationZ = DrawF(360);
    }
}

// Opening to full width; true once open (the frame ends).
bool Opens(Object& o) {
    // Only the width grows, so opening from 0 takes about ten frames. Clamping to 1 keeps rounding
    // in the repeated additions from leaving the barrier slightly too wide.
    o.scaleX += 0.1f;
    if (o.scaleX < 1.0f) return false;
    o.scaleX = 1.0f;
    return true;
}

// The barrier: opens, stores each shot it survives (twice at level 4) for (level + 4) x 15
// frames, then closes. False when the frame's program stops.
bool RunBarrier(Object& o) {
    const int phase = o.part % 9;  // 0 open, 1 absorb, 2 close (parts 9-11 alike)
    // A closing barrier skips this check and finishes its animation. Shots already stored stay
    // with the owner here, unlike in RunRelease.
    if (phase <= 1 && o.CheckOwnerHit(0, 2, 8)) {
        Die(o);
        return false;
    }
    if (phase == 0) {
        if (Opens(o)) {
            o.NextPart();
            return false;
        }
        return true;
    }
    if (phase == 1) {
        // Both fields are reset so that the next shot can clash again. If the result were left
        // standing, this one clash would add to the stock on every following frame.
        if (o.hitResult == kClashSurvived) {
            o.hitResult = 0;
            o.hitsLeft = 1;
            Orvane& owner = o.Owner();
            const int gain = GapLevel(o, 2) >= 4 ? 2 : 1;
            // The cap applies after the gain: 12 stored shots plus 2 make 14, which is held at 13.
            owner.storedShotCount = static_cast<std::int16_t>(
                std::min<int>(kMostStoredShots, owner.storedShotCount + gain));
        }
        // At level 1 this allows 75 frames, at level 4 it allows 120.
        if (o.partTicks >= (GapLevel(o, 2) + 4) * 15) {
            o.NextPart();
            return false;
        }
        return true;
    }
    // Multiplying never brings the width to 0, so a threshold ends the closing. From full width
    // that takes 29 frames.
    o.scaleX *= 0.85f;
    if (o.scaleX > 0.01f) return true;
    Die(o);
    return false;
}

// The release form throws one stored shot every five frames until the stock is empty.
bool RunRelease(Object& o) {
    // counters[0] is the stage: 0 opens, 1 throws, 2 closes. The stock lives on the owner, so what
    // the barrier gathered is still there when this separate object starts.
    Orvane& owner = o.Owner();
    // A hit on the owner while opening or throwing also forfeits the shots not yet thrown. Once
    // closing has begun, the check no longer applies.
    if (o.counters[0] < 2 && o.CheckOwnerHit(0, 2, 8)) {
        owner.storedShotCount = 0;
        Die(o);
        return false;
    }
    if (o.counters[0] == 0) {
        if (Opens(o)) {
            o.counters[0] = 1;
            // Restarting the clock makes the multiples of five below count from the moment the
            // form is fully open.
            o.partTicks = 0;
            return false;
        }
        return true;
    }
    if (o.counters[0] == 1) {
        // The test for an empty stock sits behind this gate too, so closing starts on the next
        // five-frame beat after the last shot.
        if (o.partTicks % 5 != 0) return true;
        if (owner.storedShotCount < 1) {
            o.counters[0] = 2;
            return false;
        }
        o.PlayCharacterSound(kOwnSoundShotReleased);
        // The thrown shot is this same object type in part 7, with a random heading and a starting
        // speed of 12.
        SpawnAt(o, kObjectBarrier, o.x, o.y, DrawF(360), 12.0f, 7.0f);
        --owner.storedShotCount;
        return true;
    }
    o.scaleX *= 0.85f;
    if (o.scaleX > 0.01f) return true;
    Die(o);
    return false;
}

// A released shot slows to a stop, turns straight at the opponent, then speeds after it,
// turning half a degree a frame; on a hit it bursts.
bool RunReleasedShot(Object& o) {
    if (o.CheckOwnerHit(0, 0, 3)) {
        Die(o);
        return false;
    }
    if (o.partTicks == 0) o.AttachRibbonTrail(kObjectTrail, 20.0f, 10, 1, 2);
    if (o.counters[0] == 0) {
        // From speed 12 the value is exactly 0 after 24 frames, and the 25th takes it below 0 and
        // starts the chase. The turn limit of 180 degrees lets that one call face any direction.
        o.params[1] -= 0.5f;
        if (o.params[1] < 0.0f) {
            o.params[1] = 0.0f;
            o.counters[0] = 1;
            o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
        }
    } else {
        // Starting from 0, the chase gains 1 a frame and reaches its top speed of 30 after 30
        // frames.
        o.params[1] = std::min(30.0f, o.params[1] + 1.0f);
        o.TurnTowardTarget(0.0f, 0.5f, 100.0f);
    }
    // Tested before the shot moves, so the burst (part 8) appears where the shot stood when its
    // hit was used up.
    if (o.hitsLeft == 0) {
        Die(o);
        SpawnAt(o, kObjectBarrier, o.x, o.y, 0.0f, 0.0f, 8.0f);
        return false;
    }
    HeadingMotion(o);
    Move(o);
    return true;
}

// Alpha is tested before 30 is taken off, so it can't wrap below 0. The colour subtraction takes
// the same 30 (0x1E) from red and green in one step, which relies on neither being lower than
// alpha; otherwise a borrow would spill into the neighbouring byte.
bool RunBurst(Object& o) {
    if (Alpha(o) < 30) {
        Die(o);
        return false;
    }
    ScaleUp(o, 0.2f);
    SetAlpha(o, Alpha(o) - 30);
    o.color -= 0x001E1E00u;
    return true;
}

// One object type serves as barrier, release form, thrown shot and burst, told apart by part. Each
// helper returns false when the frame must end without an animation step. After a step, running on
// into part 3 or part 6 would enter another form, so the object is removed there.
void UpdateBarrier(Object& o) {
    if (Outside(o, -100.0f, 1380.0f, -120.0f, 1000.0f)) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part <= 2 || o.part >= 9) {
        goesOn = RunBarrier(o);
    } else if (o.part == 3) {
        goesOn = RunRelease(o);
    } else if (o.part == 5) {
        o.scaleX *= 0.85f;
    } else if (o.part == 7) {
        goesOn = RunReleasedShot(o);
    } else if (o.part == 8) {
        goesOn = RunBurst(o);
    }
    if (!goesOn || !o.alive) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 3) || PartJustBegun(o, 6)) Die(o);
}

// 821 ---------------------------------------------------------------------------------
constexpr std::int16_t kVortexPart = 2;
// The square of 25, compared with a squared distance so that no root is needed.
constexpr float kMeetDistanceSquared = 625.0f;
constexpr int kOwnSoundVortex = 20;

// The third parameter selects the part, and the second changes meaning with it: which end this is
// in part 0, the speed of debris in part 5, the turn per frame in parts 4 and 6. The vortex starts
// with no hits, because RunVortex grants them only once it is fully open.
void EnterLineEnd(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 6;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            SetScale(o, 0.0f);
            break;
        case kVortexPart:
            o.hitsLeft = 0;
            break;
        case 4:
            o.rotationZ = o.params[0];
            SetScale(o, 0.25f);
            break;
        case 5:
            o.rotationZ = o.params[0];
            SetScale(o, static_cast<float>(Object::RandomBetween(5, 15)) * 0.1f);
            break;
        case 6:
            o.values[0] = 0.25f;
            o.rotationZ = o.params[0];
            SetScale(o, 0.5f);
            break;
        default:
            break;
    }
}

// Which end: 0 for end A (p1 1), 1 for end B.
int EndIndex(const Object& o) {
    return o.params[1] == 1.0f ? 0 : 1;
}

// The owner's count closes both ends: every end that sees it at 0 closes.
bool CloseEnd(Object& o) {
    o.NextPart();
    return false;
}

// An end pulses, sparks, aims at the other end and, once both are placed, drifts to the
// midpoint; where they meet end B opens the vortex. False when the frame's program stops.
bool RunLineEnd(Object& o) {
    // The two ends never address each other directly. They meet through the owner's gapPointX,
    // gapPointY and gapPointCount, so each end must publish its own position every frame for the
    // other to aim at and measure from.
    Orvane& owner = o.Owner();
    const int self = EndIndex(o);
    const int other = 1 - self;
    const float t = static_cast<float>(o.partTicks);
    // The sine would reach 1 at 15 ticks (6 x 15 = 90 degrees), so switching to a constant there
    // causes no jump.
    o.values[2] = o.partTicks >= 15 ? 1.0f : SinDeg(6.0f * t);
    // Width and height each swing between 0.5 and 1, but 135 degrees apart, which makes the end
    // wobble instead of simply growing and shrinking.
    o.scaleX = (0.25f * CosDeg(5.0f * t) + 0.75f) * o.values[2];
    o.scaleY = (0.25f * CosDeg(5.0f * t + 135.0f) + 0.75f) * o.values[2];
    o.rotationZ += self == 0 ? 0.5f : -0.5f;
    if (o.partTicks % 60 == 0) {
        const float heading = DrawF(360);
        SpawnChildAt(o, kObjectLineEnd, o.x, o.y, heading,
                     static_cast<float>(fighter_kit::RollSigned(10) - 5) * 0.2f, 4.0f);
    }
    if (owner.gapPointCount == 0) return CloseEnd(o);
    // Setting the shared count to 0 also closes the other end, through the test just above, when
    // its turn comes.
    if (owner.hp < 1 || (o.target && o.target->hp < 1)) {
        owner.gapPointCount = 0;
        return CloseEnd(o);
    }
    o.params[0] =
        -Atan2Deg(owner.gapPointY[other] - o.y, o.facing * (owner.gapPointX[other] - o.x));
    owner.gapPointX[self] = o.x;
    owner.gapPointY[self] = o.y;
    // Counting starts when both ends are placed and then goes on even if the count falls, which is
    // how the test for fewer than two below can be reached. Until it reaches 5 the end neither
    // drifts nor reacts to a hit on the owner.
    if (o.counters[4] > 0 || owner.gapPointCount > 1) ++o.counters[4];
    if (o.counters[4] < 5) return true;
    if (o.CheckOwnerHit(0, 2, 4)) {
        owner.gapPointCount = 0;
        Die(o);
        return false;
    }
    if (owner.gapPointCount < 2) {
        owner.gapPointCount = 0;
        return CloseEnd(o);
    }
    const float mx = (owner.gapPointX[0] + owner.gapPointX[1]) * 0.5f;
    const float my = (owner.gapPointY[0] + owner.gapPointY[1]) * 0.5f;
    const float dx = owner.gapPointX[0] - owner.gapPointX[1];
    const float dy = owner.gapPointY[0] - owner.gapPointY[1];
    // Both ends reach this result from the shared points, so both close, while only end B spawns
    // and a single vortex appears. The count stays at 2 until that vortex ends.
    if (dx * dx + dy * dy <= kMeetDistanceSquared) {
        if (self == 1) {
            SpawnAt(o, kObjectLineEnd, mx, my, 0.0f, 0.0f, static_cast<float>(kVortexPart));
            o.PlayCharacterSound(kOwnSoundVortex);
        }
        return CloseEnd(o);
    }
    // Each frame removes a tenth of the distance to the midpoint: with the midpoint at 200, an end
    // at 300 moves to 290. The new position is published on the next frame.
    o.x = mx + 0.9f * (o.x - mx);
    o.y = my + 0.9f * (o.y - my);
    return true;
}

// The vortex opens, then grinds up to ten hits, one every five frames, for (level + 1) x 20
// frames, throwing debris and swirls.
bool RunVortex(Object& o) {
    Orvane& owner = o.Owner();
    o.CheckGrazed(0);
    const float t = static_cast<float>(o.partTicks);
    if (o.values[0] < 1.0f) {
        // The sine reaches 1 at part time 6. Only then are the ten hits granted and the clock
        // restarted, so the opening doesn't use up the grinding time.
        o.values[0] = SinDeg(15.0f * t);
        if (o.values[0] >= 1.0f) {
            o.hitsLeft = 10;
            o.partTicks = 0;
        }
    } else {
        // Whichever runs out first ends it. At level 1 there are 40 frames, room for about eight
        // hits at one every five frames, so time runs out before all ten are used.
        if (o.hitsLeft < 1 || o.partTicks >= (GapLevel(o, 6) + 1) * 20) {
            owner.gapPointCount = 0;
            o.NextPart();
            return false;
        }
        ReArm(o, 4, o.counters[0]);
        if (o.partTicks % 3 == 0) {
            const float heading = DrawF(360);
            SpawnAt(o, kObjectLineEnd, o.x, o.y, heading, DrawF(20) + 10.0f, 5.0f);
        }
        if (o.partTicks % 7 == 0) {
            const float heading = DrawF(360);
            SpawnChildAt(o, kObjectLineEnd, o.x, o.y, heading,
                         static_cast<float>(fighter_kit::RollSigned(20) - 10), 6.0f);
        }
    }
    // Read again because partTicks may have been reset to 0 above, after t was taken.
    const float turn = static_cast<float>(o.partTicks);
    o.scaleX = (0.5f * CosDeg(50.0f * turn) + 1.5f) * o.values[0];
    o.scaleY = (0.5f * CosDeg(50.0f * turn + 135.0f) + 1.5f) * o.values[0];
    return true;
}

// A spark stays on the end that spawned it. The parent test must come before its position is read,
// and a spark whose parent is gone dies with it.
bool RunSpark(Object& o) {
    ScaleUp(o, 0.01f);
    o.rotationZ += o.params[1];
    if (!o.parent) {
        Die(o);
        return false;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    if (Alpha(o) < 3) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - 2);
    return true;
}

// Part 0 is a line end and 1 its closing, 2 the vortex and 3 its closing, 4 the sparks, 5 the
// debris and the rest the swirls. Helpers that kill the object skip the animation step at the
// bottom.
void UpdateLineEnd(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = RunLineEnd(o);
            break;
        case 1:
            o.rotationZ += EndIndex(o) == 0 ? 10.0f : -10.0f;
            goesOn = !CloseUp(o);
            break;
        case kVortexPart:
            goesOn = RunVortex(o);
            break;
        case 3:
            goesOn = !CloseUp(o);
            break;
        case 4:
            goesOn = RunSpark(o);
            break;
        case 5:
            // Debris flies for 20 ticks before it starts to fade, slowing by 15 percent a frame
            // while it stretches into a thin streak.
            if (o.partTicks >= 20 && FadeOutDarkening(o, 10, kRedGreen)) return;
            o.params[1] *= 0.85f;
            o.scaleX *= 0.9f;
            o.scaleY += 0.2f;
            HeadingMotion(o);
            Move(o);
            break;
        default:
            ScaleUp(o, o.values[0]);
            o.values[0] *= 0.95f;
            o.rotationZ += o.params[1];
            if (Alpha(o) < 11) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 10);
            break;
    }
    if (goesOn && o.alive) StepOrDie(o);
}

constexpr OrvaneObject::Entry kOrvaneBarrierObjects[] = {
    {kObjectBarrier, kObjectBarrier, EnterBarrier, UpdateBarrier},
    {kObjectLineEnd, kObjectLineEnd, EnterLineEnd, UpdateLineEnd},
};

}  // namespace

namespace orvane {

// The returned span only views the table, which has static storage and so stays valid for the
// whole run.
std::span<const OrvaneObject::Entry> BarrierObjects() {
    return kOrvaneBarrierObjects;
}

}  // namespace orvane
