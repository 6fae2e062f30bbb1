// The bombs: the thrown bomb 853 of card 203, which bursts with one of four outcomes (blasts,
// rings of fragments, homing stars, smoke); and the falling bomb 863 of cards 212 and 213,
// which lands and raises rows of pillars to both sides.
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spell_object_kit.h"
#include "fighters/heltor/heltor_spells_objects.h"

namespace {

using namespace heltor;
using namespace object_kit;

// Red, green and blue bytes lowered by the steps, not below 0.
void Darken(HeltorObject& o, std::int32_t red, std::int32_t green, std::int32_t blue) {
    // Each byte is lowered as a signed number and clamped before it is put back, so it can't
    // borrow from its neighbour: 16 less 30 gives 0. The top byte, above red, stays as it was.
    const auto lower = [&](int shift, std::int32_t step) {
        const std::int32_t value = static_cast<std::int32_t>((o.color >> shift) & 0xFFu);
        const auto next = static_cast<std::uint32_t>(std::max(0, value - step));
        o.color = (o.color & ~(0xFFu << shift)) | (next << shift);
    };
    lower(16, red);
    lower(8, green);
    lower(0, blue);
}

// 853 ----------------------------------------------------------------------------------
enum BombPart : std::int16_t {
    // Parts 1 to 4 have no name here; they are the smoke of the four outcomes, chosen by number in
    // kOutcomes.
    kBomb = 0,
    kLongBlast = 5,
    kShortBlast = 6,
    kDarkBlast = 7,
    kClashBlast = 8,
    kShockRing = 9,
    kFragment = 10,
    kGlow = 11,
    kShockRing2 = 12,
    kFragment2 = 13,
    kHomingStar = 14,
    kStarSparkle = 15,
    kClashBlast2 = 16,
};

// Sets up the bomb and all its pieces, which share one object id and differ by start part. The
// part must be chosen before the switch reads it.
void EnterThrownBomb(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kBomb:
            o.hitsLeft = 1;
            // For the bomb the first two parameters are velocity components; the fragments, stars
            // and sparkles read them as heading and speed.
            o.vx = o.params[0];
            o.vy = o.params[1];
            break;
        case kLongBlast:
            // Hits for the re-arming in RunBlast: 14 hits at four frames each fill the 56 ticks of
            // the hitting phase.
            o.hitsLeft = 14;
            break;
        case kDarkBlast:
        case kClashBlast:
        case kClashBlast2:
            o.hitsLeft = 1;
            break;
        case kShockRing:
        case kShockRing2:
            // First growth step of the ring, cut to 0.9 of itself each frame, so the total growth
            // stays below 5.0.
            o.values[0] = 0.5f;
            break;
        case kFragment:
        case kFragment2:
            o.rotationZ = static_cast<float>(RandomInt(360));
            o.values[0] = static_cast<float>(RandomInt(10)) - 5.0f;
            break;
        case kGlow:
            o.rotationZ = static_cast<float>(RandomInt(360));
            o.values[0] = 0.2f;
            break;
        case kHomingStar:
            // Starts tiny and without a hit of its own; RunHomingStar grants one when the star is
            // full grown.
            SetScale(o, 0.1f);
            break;
        default:
            break;
    }
}

// One outcome of the burst: sound, two or three blasts, a ring, homing stars, the smoke.
struct BombOutcome {
    // Highest roll, inclusive, that picks this outcome. The rows must stay in rising order,
    // because ExplodeBomb takes the first that fits.
    int lastRoll;
    int sound;
    std::int16_t blasts[3];
    int ringCount;
    float ringSpeed;
    std::int16_t ringPart;
    bool homingStars;
    std::int16_t smokePart;
};
constexpr std::int16_t kNoBlast = -1;
constexpr BombOutcome kOutcomes[] = {
    {25, kVoiceBombBlast, {kLongBlast, kShockRing2, kNoBlast}, 10, 30.0f, kFragment2, false, 1},
    {50, kVoiceBombBlast + 1, {kShortBlast, kShockRing2, kNoBlast}, 8, 15.0f, kFragment2, true, 2},
    {75, kVoiceBombBlast + 2, {kDarkBlast, kShockRing, kNoBlast}, 8, 15.0f, kFragment, false, 3},
    {100, kVoiceBombBlast + 3, {kClashBlast2, kShockRing, kGlow}, 10, 30.0f, kFragment, false, 4},
};

void ExplodeBomb(HeltorObject& o) {
    const int roll = static_cast<int>(RandomInt(100));
    // The last row is the fallback if no row matches. A roll of 25 still takes the first outcome,
    // 26 the second.
    const BombOutcome* outcome = &kOutcomes[3];
    for (const BombOutcome& candidate : kOutcomes) {
        if (roll <= candidate.lastRoll) {
            outcome = &candidate;
            break;
        }
    }
    o.Owner().PlayCharacterSound(outcome->sound);
    for (std::int16_t blast : outcome->blasts) {
        // The 0.15 is the first growth step of a blast. RunBlast halves it every frame, so a blast
        // gains nearly 0.3 in scale. Rings and the glow grow by values[0] instead.
        if (blast != kNoBlast)
            Child(o, kObjectThrownBomb, kLayerFront, {0.0f, 0.15f, static_cast<float>(blast)});
    }
    // Ten fragments stand 36 degrees apart, eight stand 45 apart.
    const float step = 360.0f / static_cast<float>(outcome->ringCount);
    float angle = 0.0f;
    for (int k = 0; k < outcome->ringCount; ++k) {
        angle = k * step;
        Child(o, kObjectThrownBomb, RingLayer(angle),
              {angle, outcome->ringSpeed, static_cast<float>(outcome->ringPart)});
    }
    if (outcome->homingStars) {
        // One random turn is shared by the three stars, which keeps them 120 degrees apart.
        const float a = static_cast<float>(RandomInt(180));
        for (float turn : {0.0f, 120.0f, 240.0f}) {
            Child(o, kObjectThrownBomb, kLayerFront,
                  {a + turn, 6.0f, static_cast<float>(kHomingStar)});
        }
    }
    // The smoke is a free object with facing 1, so it isn't mirrored with the bomb. The angle left
    // over from the ring plays no part in the smoke's own steps.
    FreeAt(o, kObjectThrownBomb, o.x, o.y, 1, kLayerFront,
           {angle, 0.0f, static_cast<float>(outcome->smokePart)});
    // Comes last, since the pieces above take their position from the bomb.
    Die(o);
}

// 0: the bomb flies, spinning, and bursts on the floor or at a contact.
void RunBomb(HeltorObject& o) {
    o.rotationZ += 16.0f;
    o.vy -= 0.5f;
    // Leaving by the side removes the bomb without a burst. There is no upper limit here, as
    // gravity brings a high throw down again.
    if (o.x > 1380.0f || o.x < -100.0f) {
        Die(o);
        return;
    }
    Move(o);
    Drift(o);
    // Tested after the move, so the burst happens at the position reached in this frame.
    if (FloorUnder(o) >= o.y || o.hitResult != 0) {
        ExplodeBomb(o);
        return;
    }
    StepOrDie(o);
}

// The blasts' three phases: growing and hitting (0), settling (1) and fading (2). False when
// it ended.
struct BlastRule {
    std::int32_t hitUntil;  // phase 0 ends at this tick
    // Counted from the start of the part, not of phase 1. The long blast leaves phase 0 at tick
    // 56, already past 12, so its phase 1 lasts a single frame; the clash blast goes from tick 6
    // to 12.
    std::int32_t fadeFrom;  // phase 1 ends from this tick
    bool rearms;            // a new hit every fourth frame while hits are left
    bool clashes;           // a projectile clash is counted too
    bool darkens;           // phase 2 darkens
};

bool RunBlast(HeltorObject& o, const BlastRule& rule) {
    // counters[0] holds the phase and only moves forward; counters[1] counts the frames since a
    // contact, for the re-arming.
    switch (o.counters[0]) {
        case 0:
            Grow(o, o.params[1]);
            o.params[1] *= 0.5f;
            o.CheckGrazed(0);
            if (rule.clashes) o.CheckBulletClash(0);
            // The contact is left standing for four frames before it is cleared, which spaces the
            // hits of a blast that re-arms.
            if (rule.rearms && o.hitResult != 0 && ++o.counters[1] >= 4) {
                o.hitResult = 0;
                o.counters[1] = 0;
            }
            if (o.partTicks >= rule.hitUntil || (rule.rearms && o.hitsLeft <= 0)) {
                o.counters[0] = 1;
                // Takes away the hits left over, so the settling and fading phases have none to
                // spend.
                o.hitsLeft = 0;
            }
            return true;
        case 1:
            SetScale(o, o.scaleX - 0.005f);
            if (o.partTicks >= rule.fadeFrom) o.counters[0] = 2;
            return true;
        default:
            Shrink(o, 0.95f);
            // Green decides when to stop: from 255 it falls to 15 in twelve frames and the
            // darkening ends. Blue is kept, so the blast turns bluish as it fades.
            if (rule.darkens && ((o.color >> 8) & 0xFFu) >= 20) Darken(o, 20, 20, 0);
            return !FadeOut(o, 10);
    }
}

constexpr BlastRule kLongBlastRule = {56, 12, true, false, false};
constexpr BlastRule kShortBlastRule = {2, 4, false, false, false};
constexpr BlastRule kDarkBlastRule = {60, 12, false, false, true};
constexpr BlastRule kClashBlastRule = {6, 12, false, true, true};

// 14: turns toward the target's body, then scatters when it hits or after 240 ticks.
bool RunHomingStar(HeltorObject& o) {
    // This end comes before the scattering below, so the star vanishes without sparkles.
    if (o.CheckOwnerHit(0, 2, 4)) {
        Die(o);
        return false;
    }
    o.TurnTowardTarget(0.0f, 1.0f, 100.0f);
    // While counters[0] is 0 the star only grows, though it already turns and flies. From 0.1 at
    // 0.075 a frame this takes about a dozen frames; then it gets its one hit.
    if (o.counters[0] == 0) {
        Grow(o, 0.075f);
        if (o.scaleX > 1.0f) {
            SetScale(o, 1.0f);
            o.hitsLeft = 1;
            o.counters[0] = 1;
        }
    } else {
        if (o.partTicks % 3 == 0) {
            Child(o, kObjectThrownBomb, kLayerFront,
                  {static_cast<float>(RandomInt(360)), static_cast<float>(RandomInt(5)) + 5.0f,
                   static_cast<float>(kStarSparkle)});
        }
        o.CheckGrazed(5);
        if (o.hitResult != 0 || o.partTicks >= 240) {
            for (int k = 0; k < 8; ++k) {
                // The random part is smaller than the 45 degree spacing, so the eight sparkles
                // spread all round without changing places.
                const float angle = k * 45.0f + static_cast<float>(RandomInt(20));
                const float speed = static_cast<float>(RandomInt(6)) + 10.0f;
                Child(o, kObjectThrownBomb, kLayerFront,
                      {angle, speed, static_cast<float>(kStarSparkle)});
            }
            Die(o);
            return false;
        }
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    // Leaving the stage also ends the star without scattering. These bounds are narrower than
    // those of OutsideBoundsA.
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1280.0f || o.y < -250.0f) {
        Die(o);
        return false;
    }
    return true;
}

// False when the part ended the object.
bool RunThrownBombPart(HeltorObject& o) {
    switch (o.part) {
        case 1:
        case 2:
        case 3:
        case 4:
            o.scaleX += 0.005f;
            o.scaleY += 0.005f;
            if (o.partTicks >= 30 && FadeOut(o, 10)) return false;
            o.y += 1.0f;
            return true;
        case kLongBlast:
            return RunBlast(o, kLongBlastRule);
        case kShortBlast:
            return RunBlast(o, kShortBlastRule);
        case kDarkBlast:
            return RunBlast(o, kDarkBlastRule);
        case kClashBlast:
        case kClashBlast2:
            return RunBlast(o, kClashBlastRule);
        case kShockRing:
        case kShockRing2:
            Grow(o, o.values[0]);
            o.values[0] *= 0.9f;
            if (FadeOut(o, 30)) return false;
            // Red and green fall while blue stays, so the ring shifts toward blue; the fragments
            // below lose green and blue and shift toward red.
            Darken(o, 30, 30, 0);
            return true;
        case kFragment:
        case kFragment2:
            // The velocity is taken before SlowDown, so the lower speed counts from the next
            // frame.
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SlowDown(o, 0.5f, 0.5f);
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            o.values[1] += 0.1f;
            // Moves by hand in place of Move, to flatten the ring to a quarter of its height and
            // add a growing lift. After ten frames values[1] is 1.0 and has raised the fragment by
            // 5.5 in all.
            o.x += o.facing * o.vx;
            o.y += o.vy * 0.25f + o.values[1];
            o.scaleX += 0.01f;
            o.scaleY += 0.01f;
            if (FadeOut(o, 6)) return false;
            Darken(o, 0, 6, 6);
            return true;
        case kGlow:
            Grow(o, o.values[0]);
            o.values[0] *= 0.85f;
            // FadeOut isn't called before tick 30, so the glow keeps its full alpha until then.
            return o.partTicks < 30 || !FadeOut(o, 8);
        case kHomingStar:
            return RunHomingStar(o);
        case kStarSparkle:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] = std::max(0.5f, o.params[1] * 0.9f);
            o.scaleX += 0.01f;
            o.scaleY += 0.01f;
            if (FadeOut(o, 6)) return false;
            Move(o);
            return true;
        default:
            return true;
    }
}

void UpdateThrownBomb(HeltorObject& o) {
    // Checked ahead of the parts, so a bomb with this result disappears without bursting and any
    // piece without its last effects.
    if (o.hitResult == 5) {
        Die(o);
        return;
    }
    // RunBomb steps the animation itself and may already have removed the bomb, so it must not
    // reach the common step below.
    if (o.part == kBomb) {
        RunBomb(o);
        return;
    }
    if (RunThrownBombPart(o)) StepOrDie(o);
}

// 863 ----------------------------------------------------------------------------------
enum FallingBombPart : std::int16_t {
    kFallingBomb = 0,
    kImpact = 2,
    kRowPillar = 3,
    kImpactRing = 4,
    kTrailPuff = 6,
};

// The bomb itself starts in part 0 whatever its creator passes; what it raises starts in the
// part named by its third parameter, and its pillars hit.
void EnterFallingBomb(HeltorObject& o) {
    EnsureParams(o, 4);
    if (o.params[2] >= static_cast<float>(kImpact)) GotoStartPart(o);
    // Has to follow the choice of the start part, as it tests the part just set.
    if (o.part == kRowPillar) o.hitsLeft = 1;
}

void LandFallingBomb(HeltorObject& o) {
    // From the next frame on RunImpact takes over and raises the pillars.
    o.GotoPart(kImpact);
    o.vx = o.vy = 0.0f;
    // Set before the effects and the ring are made, because they appear at o.y, as the pillars do
    // later.
    o.y = 0.0f;
    o.CreateEffect(kEffectGroundBurst, o.x, o.y, o.facing, static_cast<std::uint8_t>(kLayerBack));
    // The second burst has the opposite facing, so the two mirror each other.
    o.CreateEffect(kEffectGroundBurst, o.x, o.y, static_cast<std::int8_t>(-o.facing),
                   static_cast<std::uint8_t>(kLayerBack));
    Child(o, kObjectFallingBomb, kLayerFront, {0.0f, 0.0f, static_cast<float>(kImpactRing)});
    o.Owner().PlayCharacterSound(kVoiceBombLand);
}

// False when the bomb left or landed (the frame ends there).
bool RunFallingBomb(HeltorObject& o) {
    o.rotationZ += 8.0f;
    if (o.x > 1380.0f || o.x < -100.0f) {
        Die(o);
        return false;
    }
    if (o.partTicks % 5 == 0) {
        Child(o, kObjectFallingBomb, kLayerBack,
              {0.0f, 0.0f, static_cast<float>(kTrailPuff), 0.0f});
    }
    // Gravity and the floor test belong to part 0 alone. The test sees the position before this
    // frame's move, so a bomb that passes the floor lands one frame later.
    if (o.part == kFallingBomb) {
        o.vy -= 0.5f;
        if (FloorUnder(o) >= o.y) {
            LandFallingBomb(o);
            return false;
        }
    }
    Move(o);
    return true;
}

constexpr float kRowLeft = -100.0f;
constexpr float kRowRight = 1380.0f;

void RaiseRowPillar(HeltorObject& o, float x) {
    // A row that runs off the stage just loses its outer pillars; those inside still rise.
    if (x < kRowLeft || x > kRowRight) return;
    // Pillars are free objects of the owner rather than children of the bomb, which removes itself
    // after tick 59.
    FreeAt(o, kObjectFallingBomb, x, o.y, o.facing, kLayerFront,
           {0.0f, 0.0f, static_cast<float>(kRowPillar), 0.0f});
}

bool RunImpact(HeltorObject& o) {
    // Every third tick up to 15 puts a pillar on each side, 20 units out per tick: 60 at tick 3,
    // 300 at tick 15. Facing only decides which side is raised first.
    if (o.partTicks <= 15 && o.partTicks % 3 == 0) {
        const float d = static_cast<float>(o.facing * o.partTicks * 20);
        RaiseRowPillar(o, o.x + d);
        RaiseRowPillar(o, o.x - d);
    }
    if (o.partTicks > 59) {
        Die(o);
        return false;
    }
    return true;
}

bool RunRowPillar(HeltorObject& o) {
    if (o.frame == 0) {
        // Result 6 is cleared at once and the hit count goes up by one. Any other result stands
        // until its eleventh counted frame and is then cleared without adding a hit.
        if (o.hitResult == 6) {
            o.hitResult = 0;
            ++o.hitsLeft;
        } else if (o.hitResult != 0 && ++o.counters[2] > 10) {
            o.counters[2] = 0;
            o.hitResult = 0;
        }
        // Flickers between scale 1.0 and 1.1 on even and odd ticks.
        SetScale(o, 1.0f + 0.1f * static_cast<float>(o.partTicks % 2));
    } else if (o.frame == 1) {
        // A factor above 1 makes Shrink enlarge, here by 5 percent a frame.
        Shrink(o, 1.05f);
        // Tested before 30 is taken off, so alpha can't fall below 0. From 255, eight steps leave
        // 15 and the next frame removes the pillar.
        if (Alpha(o) < 30) {
            Die(o);
            return false;
        }
        if (o.partTicks > 10) SetAlpha(o, Alpha(o) - 30);
    }
    return true;
}

void UpdateFallingBomb(HeltorObject& o) {
    if (o.hitResult == 5) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case kFallingBomb:
        case 1:
            goesOn = RunFallingBomb(o);
            break;
        case kImpact:
            goesOn = RunImpact(o);
            break;
        case kRowPillar:
            goesOn = RunRowPillar(o);
            break;
        case kImpactRing:
            Grow(o, o.values[0]);
            // The growth step drops by 0.15 a frame but is held at 0.05 or more, so the ring keeps
            // widening until it has faded.
            o.values[0] = std::max(0.05f, o.values[0] - 0.15f);
            goesOn = !FadeOut(o, 5);
            if (goesOn) Darken(o, 5, 5, 0);
            break;
        case kTrailPuff:
            // The puff stays on the flying bomb; without a parent it fades where it is.
            if (o.parent) {
                o.x = o.parent->x;
                o.y = o.parent->y;
            }
            Grow(o, 0.3f);
            goesOn = !FadeOut(o, 30);
            if (goesOn) Darken(o, 30, 30, 0);
            break;
        default:
            break;
    }
    // The order matters: when goesOn is false the object is gone or has just landed, and the step
    // is skipped.
    if (!goesOn || StepOrDie(o)) return;
    // Ends an object whose animation has run on into one of these parts. The landing frame has
    // already returned above, so the jump to the impact in LandFallingBomb is not caught here.
    if (PartJustBegun(o, 1) || PartJustBegun(o, kImpact)) Die(o);
}

// Each id covers a bomb with everything it raises, so a new piece needs a part and a case in the
// Enter and Update functions, not an entry of its own.
constexpr HeltorObject::Entry kBombObjectEntries[] = {
    {kObjectThrownBomb, kObjectThrownBomb, EnterThrownBomb, UpdateThrownBomb},
    {kObjectFallingBomb, kObjectFallingBomb, EnterFallingBomb, UpdateFallingBomb},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> BombSpellObjects() {
    return kBombObjectEntries;
}

}  // namespace heltor
