// The objects of Zandow's story attacks: the orbs 900 that 710 scatters and 711 fires, the
// slowing field and falling rock 901 of 720, the converging shots 902 of 730 and the swap
// markers 930 of 732. Several grow with the match's CPU difficulty.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object_steps.h"
#include "fighters/zandow/zandow_story.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

// The waiting orb shatters, the homing spark starts to fade and the converging shot bursts as soon
// as this holds, so none of them outlives the fighter who made it by long.
bool OwnerDown(const Object& o) {
    return o.Owner().hp < 1;
}

// Spawns a child at the object's own place and facing. For flying parts p0 is the heading and p1
// the speed that FlyByParams reads back, and p2 is the part the child starts in, so 7.0 on a
// rockfall object makes a piece of debris.
void Here(Object& o, std::int16_t id, std::int8_t layer, float p0, float p1, float p2) {
    Spawn(o, id, o.x, o.y, o.facing, layer, p0, p1, p2);
}

// Up to full alpha by `step` (the object's counters stay its own).
void Appear(Object& o, std::int32_t step) {
    // The cap keeps the sum in range: an alpha of 250 with a step of 10 stops at 255.
    SetAlpha(o, std::min(255, Alpha(o) + step));
}

// Called again each frame after a part has changed params[1], so slowing a piece means shrinking
// that param and not its vx and vy.
void FlyByParams(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

// 900 ----------------------------------------------------------------------------------
// Parts 0 the waiting orb, 1 and 5 debris, 2 the blast, 3 its ring, 4 a homing spark
// (difficulty 3), 6 the flash of 711.
void EnterStoryOrb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0: {
            SetAlpha(o, 0);
            // A roll of 10 gives a bob of 3.0, and the coin toss turns its sign, so neighbouring
            // orbs can start upward or downward.
            const float amplitude = Roll(20) * 0.1f + 2.0f;
            o.values[0] = RandomInt(100) < 50 ? -amplitude : amplitude;
            break;
        }
        case 1:
        case 5:
            SetScale(o, Roll(10) * 0.1f + 0.5f);
            break;
        case 2:
            o.hitsLeft = 1;
            break;
        case 3:
            o.rotationZ = o.params[0];
            break;
        case 4:
            o.hitsLeft = 1;
            o.values[0] = 1.0f;
            break;
        default:
            break;
    }
}

// The debris is spawned before Die because Here reads the orb's own place and facing.
void ShatterOrb(Object& o) {
    for (int i = 0; i < 4; ++i) {
        const float p0 = Roll(360);
        const float p1 = Roll(10) + 6.0f;
        Here(o, kObjectStoryOrb, kLayerFront, p0, p1, 1.0f);
    }
    Die(o);
}

// Turns the waiting orb itself into the blast. It entered as part 0, which sets no hit, so the hit
// is given here; full alpha covers an orb fired before it had finished appearing. Stopping it and
// resetting the scale remove the bob and pulse that RunWaitingOrb left behind.
void FireOrb(Object& o) {
    o.hitsLeft = 1;
    o.GotoPart(2);
    SetAlpha(o, 255);
    Here(o, kObjectStoryOrb, kLayerFront, 0.0f, 0.0f, 3.0f);
    if (StoryCpuDifficulty() == 3) {
        for (int i = 0; i < 4; ++i) {
            const float p0 = Roll(360);
            const float p1 = Roll(16) + 6.0f;
            Here(o, kObjectStoryOrb, kLayerFront, p0, p1, 4.0f);
        }
    }
    o.vx = o.vy = 0.0f;
    SetScale(o, 1.0f);
}

// False when the frame ends without a step.
bool RunWaitingOrb(Object& o) {
    const Zandow& owner = o.Owner();
    if (OwnerDown(o)) {
        ShatterOrb(o);
        return false;
    }
    Appear(o, 10);
    // Both waves run on the part's ticks: the bob repeats every 90 ticks (4 x 90 = 360 degrees),
    // the pulse every 60, swinging the scale between 0.8 and 1.2.
    const float t = static_cast<float>(o.partTicks);
    o.vy = SinDeg(4.0f * t) * o.values[0];
    SetScale(o, 1.0f + 0.2f * SinDeg(6.0f * t));
    Move(o);
    // The owner's signal is latched in the orb's own counter, so the countdown goes on even after
    // the owner has left 711 or changed the counter.
    if (owner.action == kStoryRingBurst && owner.actionCounters[0] == 1) o.counters[0] = 1;
    if (o.counters[0] != 1) return true;
    ++o.counters[1];
    // Here params[1] is a delay and not a speed. With 5 the count must reach 10, and the latching
    // frame already counts as 1, so orbs given different values fire one after another.
    if (o.counters[1] < 2.0f * o.params[1]) return true;
    FireOrb(o);
    return false;
}

// Brakes a spark quickly and then lets it creep: the factor in values[0] goes 0.7, 0.49, 0.343 and
// stays at 0.25 from the fourth frame, so a speed of 16 ends at 4.
bool RunHomingSpark(Object& o) {
    o.values[0] = std::max(0.25f, o.values[0] * 0.7f);
    o.TurnTowardTarget(0.0f, 0.5f, 100.0f);
    o.SetVelocityPolar(o.params[0], o.params[1] * o.values[0]);
    o.CheckGrazed(2);
    // A latch: once hits are spent, the owner is down or 180 ticks have passed, the spark fades
    // for good. Its hits are cleared first, so what is still visible no longer strikes.
    if (o.hitsLeft == 0 || OwnerDown(o) || o.partTicks >= 180) o.counters[0] = 1;
    if (o.counters[0] == 1) {
        o.hitsLeft = 0;
        if (FadeOut(o, 10)) return false;
    }
    Move(o);
    if (o.x < -100.0f || o.x > 1380.0f || o.y < -200.0f || o.y > 1060.0f) {
        Die(o);
        return false;
    }
    return true;
}

// True lets UpdateStoryOrb step the animation; false ends the frame at once, because the object is
// gone or has just changed its part.
bool RunStoryOrbPart(Object& o) {
    switch (o.part) {
        case 0:
            return RunWaitingOrb(o);
        case 1:
        case 5:
            // Debris loses 0.5 of speed each frame but keeps at least 0.2, so a piece starting at
            // 10 reaches the floor value after 20 frames.
            o.params[1] = std::max(0.2f, o.params[1] - 0.5f);
            FlyByParams(o);
            if (FadeOut(o, 10)) return false;
            Move(o);
            return true;
        case 2:
            // The blast can hit during its first 60 ticks only; after that its hits are cleared
            // and it shrinks and fades as a mere picture.
            if (o.partTicks < 60) {
                o.CheckGrazed(0);
                return true;
            }
            o.hitsLeft = 0;
            ScaleBy(o, 0.95f);
            return !FadeOut(o, 10);
        case 3:
            ScaleUp(o, 0.3f);
            return !FadeOut(o, 20);
        case 4:
            return RunHomingSpark(o);
        case 6:
            ScaleUp(o, 0.5f);
            return !FadeAway(o, 8, 9);
        default:
            return true;
    }
}

void UpdateStoryOrb(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunStoryOrbPart(o)) StepOrDie(o);
}

// 901 ----------------------------------------------------------------------------------
// Parts 0 the rising flash, 1 the opening, 2 and 3 the field's layers, 4 a flash, 5 still,
// 6 dust, 7 debris, 8 and 9 the impact's marks, 10-13 the rock by difficulty.
constexpr std::int16_t kFirstRockPart = 10;

void EnterRockfall(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 1:
            // The share of the opening still closed, which RunStoryOpening brings down to 0.
            o.values[0] = 1.0f;
            break;
        case 2:
        case 3:
            // The full width of the field. RunField derives both its scroll speed and its slowing
            // reach from this scale.
            o.scaleX = 2.0f;
            break;
        case 4:
            o.values[0] = 0.6f;
            break;
        case 6:
            SetScale(o, Roll(15) * 0.1f + 1.0f);
            o.counters[0] = static_cast<std::int16_t>(RandomInt(20) + 10);
            o.rotationZ = Roll(360);
            // The spin in degrees per frame, either way round: a roll of 6 gives 2, a roll of 1
            // gives -3.
            o.values[1] = Roll(8) - 4.0f;
            break;
        case 7:
            SetScale(o, Roll(25) * 0.1f + 1.0f);
            o.counters[0] = static_cast<std::int16_t>(RandomInt(20) + 10);
            o.rotationZ = Roll(360);
            break;
        default:
            // Parts 0, 5, 8 and 9 also land in this branch and need no setup, so the test keeps
            // the hit and the fall speed to the rocks.
            if (o.part >= kFirstRockPart) {
                o.hitsLeft = 1;
                o.vy = o.params[1];
            }
            break;
    }
}

// Widens the opening by closing a quarter of the remaining gap each frame: scaleX is 0, then 0.5,
// then 0.875. On the 17th frame the rest drops under 0.01, with the width at about 1.98, and the
// two field layers appear at 2.0. The exact 0 stored then marks the second phase, so the layers
// are spawned once and the opening fades from the next frame on.
bool RunStoryOpening(Object& o) {
    if (o.values[0] == 0.0f) return !FadeOut(o, 10);
    o.scaleX = (1.0f - o.values[0]) * 2.0f;
    o.values[0] *= 0.75f;
    if (o.values[0] <= 0.01f) {
        o.values[0] = 0.0f;
        Here(o, kObjectRockfall, kLayerFront, 0.0f, 0.0f, 2.0f);
        Here(o, kObjectRockfall, kLayerFront, 0.0f, 0.0f, 3.0f);
    }
    return true;
}

// The field scrolls while the owner stays in 720; its lower layer holds the opponent's
// steps to a tenth under it.
bool RunField(Object& o) {
    const bool lower = o.part == 2;
    // At the full width of 2.0 the layers scroll by 2 and 8 a frame. As the field narrows they
    // speed up: at 1.5 it is 7 and 23.
    o.values[0] += lower ? 2.0f + (2.0f - o.scaleX) * 10.0f : 8.0f + (2.0f - o.scaleX) * 30.0f;
    o.SetTextureOrigin(0.0f, o.values[0]);
    // Latched, so a field that has begun to close doesn't open again if the owner starts another
    // 720. The early return below also ends the slowing at once, while the field is still visible.
    if (o.Owner().action != kStoryRockfall) o.counters[0] = 1;
    if (o.counters[0] != 0) {
        o.scaleX *= 0.98f;
        return !FadeOut(o, 5);
    }
    Character* opponent = o.target;
    // The reach is 100 per unit of scaleX to each side, so 200 at full width. Only the lower layer
    // sets the factor, and a missing target is passed over.
    if (lower && opponent && std::abs(opponent->x - o.x) <= o.scaleX * 100.0f) {
        opponent->moveFactorX = 0.1f;
    }
    return true;
}

// Leaves one puff of dust each frame, the landing frame included. Until it lands the rock moves by
// adding vy to y directly and never calls Move, so only its height changes here.
bool RunRock(Object& o) {
    const float p0 = Roll(360);
    const float p1 = Roll(50) * 0.01f + 5.0f;
    Here(o, kObjectRockfall, kLayerFront, p0, p1, 6.0f);
    if (!o.IsLanding()) {
        o.y += o.vy;
        return true;
    }
    o.Owner().PlayCharacterSound(54);
    for (int i = 0; i < 8; ++i) {
        // Spreads the eight pieces over a fan from -10 to nearly -170 degrees: a roll of 70 gives
        // -80.
        const float heading = -Roll(160) - 10.0f;
        const float speed = Roll(200) * 0.01f + 20.0f;
        Here(o, kObjectRockfall, kLayerFront, heading, speed, 7.0f);
    }
    Here(o, kObjectRockfall, kLayerBack, 0.0f, 0.0f, 8.0f);
    Here(o, kObjectRockfall, kLayerBack, 0.0f, 0.0f, 9.0f);
    Die(o);
    return false;
}

bool RunRockfallPart(Object& o) {
    switch (o.part) {
        case 0:
            ScaleBy(o, 0.9f);
            // The equality spawns the opening on one tick only, while the fade on the next line
            // begins at that same tick; before it the short circuit keeps FadeOut from running.
            if (o.partTicks == 15) Here(o, kObjectRockfall, kLayerFront, 0.0f, 0.0f, 1.0f);
            return o.partTicks < 15 || !FadeOut(o, 10);
        case 1:
            return RunStoryOpening(o);
        case 2:
        case 3:
            return RunField(o);
        case 4:
            // The growth itself shrinks by 15% a frame: 0.6, then 0.51, then about 0.43.
            ScaleUp(o, o.values[0]);
            o.values[0] *= 0.85f;
            return !FadeAway(o, 5, 6);
        case 5:
            return true;
        case 6:
            o.params[1] *= 0.95f;
            FlyByParams(o);
            o.rotationZ += o.values[1];
            o.values[1] *= 0.95f;
            ScaleUp(o, 0.005f);
            if (FadeOut(o, 5)) return false;
            Move(o);
            return true;
        case 7:
            o.params[1] *= 0.95f;
            FlyByParams(o);
            // Until its random delay is over the debris only slows down; then it also shrinks and
            // fades.
            if (o.partTicks >= o.counters[0]) {
                ScaleBy(o, 0.98f);
                if (FadeOut(o, 5)) return false;
            }
            Move(o);
            return true;
        case 8:
        case 9:
            // Only mark 9 shrinks, from its first frame, while both marks hold their alpha for the
            // first 6 ticks.
            if (o.part == 9) ScaleBy(o, 0.98f);
            return o.partTicks < 6 || !FadeAway(o, 5, 6);
        default:
            return RunRock(o);
    }
}

void UpdateRockfallObject(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunRockfallPart(o)) StepOrDie(o);
}

// 902 ----------------------------------------------------------------------------------
// Parts 0 the shot, 1 its sparks, 2 and 3 the flashes where it appears.
void EnterConvergeShot(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 0) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
        // Only part 0 spawns the flashes. They enter through this same function as parts 2 and 3,
        // which take neither branch, so the spawning doesn't repeat itself.
        Here(o, kObjectConvergeShot, kLayerFront, 0.0f, 0.0f, 2.0f);
        Here(o, kObjectConvergeShot, kLayerFront, 0.0f, 0.0f, 3.0f);
        // The shot's longest life in part ticks, compared in RunConvergeShot; the last two
        // difficulties share 480.
        o.counters[0] = static_cast<std::int16_t>(ByDifficulty<int>({240, 300, 480, 480}));
    } else if (o.part == 1) {
        SetScale(o, Roll(15) * 0.1f + 1.0f);
        o.counters[0] = static_cast<std::int16_t>(RandomInt(20) + 10);
        o.rotationZ = Roll(360);
    }
}

// Flies straight on its fixed heading until its hits are spent, its owner is down or its time is
// up; each of these ends in the same burst of four sparks.
bool RunConvergeShot(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(1);
    if (o.hitsLeft == 0 || OwnerDown(o) || o.partTicks >= o.counters[0]) {
        for (int i = 0; i < 4; ++i) {
            // One spark to each quarter turn, with up to 40 degrees of scatter: the third (i = 2)
            // with a roll of 15 leaves at 195.
            const float heading = Roll(40) + 90.0f * static_cast<float>(i);
            const float speed = Roll(150) * 0.01f + 15.0f;
            Here(o, kObjectConvergeShot, kLayerFront, heading, speed, 1.0f);
        }
        Die(o);
        return false;
    }
    FlyByParams(o);
    Move(o);
    return true;
}

bool RunConvergePart(Object& o) {
    switch (o.part) {
        case 0:
            return RunConvergeShot(o);
        case 1:
            o.params[1] *= 0.9f;
            FlyByParams(o);
            if (o.partTicks >= o.counters[0]) {
                ScaleBy(o, 0.98f);
                if (FadeOut(o, 5)) return false;
            }
            Move(o);
            return true;
        case 2:
            ScaleUp(o, 0.15f);
            return !FadeOut(o, 10);
        case 3:
            ScaleBy(o, 0.95f);
            return !FadeOut(o, 5);
        default:
            return true;
    }
}

void UpdateConvergeShot(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunConvergePart(o)) StepOrDie(o);
}

// 930 ----------------------------------------------------------------------------------
// The swap's markers of 732: released by the owner's leaving 732 or its swap signal, when
// the frame ends without a step.
bool RunSwapMark(Object& o) {
    o.rotationZ += 2.0f;
    if (o.counters[0] == 0) {
        Appear(o, 20);
        // Steps of 20 don't meet 255 exactly, so an alpha such as 240 is raised to 255 and the
        // appearing ends.
        if (Alpha(o) > 235) {
            SetAlpha(o, 255);
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 2) {
        ScaleUp(o, 0.05f);
        return !FadeOut(o, 10);
    }
    ScaleUp(o, 0.005f);
    const Zandow& owner = o.Owner();
    if (owner.action != kStorySwap || owner.actionCounters[4] == 1) {
        o.counters[0] = 2;
        return false;
    }
    // params[1] of 0 ties the mark to the owner, any other value to the target. It follows that
    // fighter each frame, 100 off in y, and stays where it is when there is no target.
    const Character* marked = o.params[1] == 0.0f ? &owner : o.target;
    if (marked) {
        o.x = marked->x;
        o.y = marked->y + 100.0f;
    }
    return true;
}

void UpdateSwapMarker(Object& o) {
    const bool goesOn = o.part == 0 ? RunSwapMark(o) : RunMarkerFlashOrSparks(o);
    if (goesOn) StepOrDie(o);
}

constexpr Object::Entry kStoryObjectEntries[] = {
    {kObjectStoryOrb, kObjectStoryOrb, EnterStoryOrb, UpdateStoryOrb},
    {kObjectRockfall, kObjectRockfall, EnterRockfall, UpdateRockfallObject},
    {kObjectConvergeShot, kObjectConvergeShot, EnterConvergeShot, UpdateConvergeShot},
    {kObjectSwapMarker, kObjectSwapMarker, EnterMarkerOrb, UpdateSwapMarker},
};

}  // namespace

namespace zandow {

// The span points into a constant table that lives as long as the program, so the caller may keep
// it. An object id missing from the table isn't offered here.
std::span<const ZandowObject::Entry> StoryObjects() {
    return kStoryObjectEntries;
}

}  // namespace zandow
