// The cross unit 857 of spell 607 (657 in the air): it drifts up, plants an orb and four
// beams at right angles at its hand and turns them faster and faster for up to 300 frames,
// or until the beams and the orb have earned 95 points (1 a graze, 5 for every five frames
// of contact); then it poses 30 frames and flies home.
#include <algorithm>

#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kCrossRise = 0;
constexpr std::int16_t kCrossSpinning = 1;
constexpr std::int16_t kCrossBeam = 2;
constexpr std::int16_t kCrossOrb = 3;
constexpr std::int16_t kCrossRipple = 4;
constexpr std::int16_t kCrossKnockedAway = 5;
constexpr std::int16_t kCrossHome = 6;
constexpr std::int16_t kCrossLink = 7;
constexpr std::int16_t kCrossPose = 8;
constexpr std::int16_t kCrossPointsToEnd = 95;
constexpr std::int32_t kCrossSpinTicks = 300;
constexpr std::int32_t kCrossFade = 8;
constexpr int kOwnSoundCrossBeam = 30;
constexpr float kCrossHand = 40.0f;

// The unit, its link, beams, orb and ripples all share one action, so the start part alone tells
// them apart. GotoStartPart must therefore run before the tests on part. Four parameters are
// ensured because the spinning part reads params[3] as the first beam's angle.
void EnterSpellCross(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kCrossRise) {
        SpawnChild(o, kObjectSpellCrossUnit, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f,
                   kCrossLink);
    } else if (o.part == kCrossOrb) {
        o.values[0] = 1.0f;
        SetScale(o, 0.25f);
    } else if (o.part == kCrossBeam) {
        o.rotationZ = o.params[0];
        o.scaleY = 0.0f;
        o.scaleX = 1.5f;
    }
}

// The angle reaches the beam as its params[0], a fixed offset to which the beam adds the unit's
// running turn.
void PlantBeam(Object& o, float angle) {
    o.PlayCharacterSound(kOwnSoundCrossBeam);
    SpawnChild(o, kObjectSpellCrossUnit, o.x + kCrossHand * o.facing, o.y + 5.0f, o.facing,
               kLayerBack, angle, 0.0f, kCrossBeam);
}

// Leaving the spinning part is also the signal to the children: beams and orb watch the unit's
// part and begin to fade once it changes.
void Pose(Object& o) {
    o.GotoPart(kCrossPose);
    o.values[0] = 0.0f;
}

// Parts 0 and 1; true when the frame stops.
bool CrossUnit(Object& o) {
    if (o.Owner().hp <= 0) {
        o.GotoPart(kCrossKnockedAway);
        return true;
    }
    if (o.part == kCrossRise) {
        // The speed drops by 2 a frame and is clamped to 0 before the part changes. A start of 20
        // reaches 0 on the tenth frame and moves on at the eleventh. The spinning part reuses this
        // speed, so the zero keeps the unit hanging in place.
        o.params[1] -= 2.0f;
        if (o.params[1] < 0.0f) {
            o.params[1] = 0.0f;
            o.NextPart();
            return true;
        }
    } else {
        const std::int32_t t = o.partTicks;
        if (t == 10) {
            o.values[0] = o.params[3];
            SpawnChild(o, kObjectSpellCrossUnit, o.x + kCrossHand * o.facing, o.y + 5.0f, o.facing,
                       kLayerFront, 0.0f, 0.0f, kCrossOrb);
            PlantBeam(o, o.values[0]);
        } else if (t == 20 || t == 30 || t == 40) {
            // With a base angle of 0, ticks 20, 30 and 40 give -90, -180 and -270.
            PlantBeam(o, o.values[0] - 90.0f * static_cast<float>(t / 10 - 1));
        }
        // values[1] is the turn shared by all the beams and values[2] its speed in degrees a
        // frame. Counting from zero, 100 frames bring the speed to 1 and the turn to 49.5 degrees.
        // Since the beams read the same turn, they stay at right angles although planted ten
        // frames apart.
        o.values[1] += o.values[2];
        o.values[2] += 0.01f;
        // The points are compared with >= because an award of 5 can jump past the limit, as from
        // 93 to 98.
        if (t >= kCrossSpinTicks || o.counters[0] >= kCrossPointsToEnd) {
            Pose(o);
            return true;
        }
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return false;
}

// Contact earns the unit 5 points every fifth frame, a graze 1; the orb also clashes.
void EarnPoints(Object& o, bool clashes) {
    if (o.hitResult == 6 && o.parent) o.parent->counters[0] += 1;
    o.CheckGrazed(0);
    if (clashes) o.CheckBulletClash(0);
    // counters[1] advances only on frames with a result and is kept through the others, so the
    // five frames need not be consecutive. The fifth clears the result and restores hitsLeft for
    // another hit.
    if (o.hitResult == 0 || ++o.counters[1] <= 4) return;
    o.hitResult = 0;
    o.hitsLeft = 1;
    o.counters[1] = 0;
    if (o.parent) o.parent->counters[0] += 5;
}

// Testing before subtracting keeps the alpha from going below zero: 255 falls to 7 in 31 calls and
// the next one ends the object.
bool FadeAway(Object& o) {
    if (Alpha(o) < kCrossFade) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - kCrossFade);
    LowerGreenBlue(o, kCrossFade);
    return false;
}

// States: 0 widens at the hand, 1 earns points, 2 thins away. A beam that loses its unit dies at
// once, without fading.
bool CrossBeam(Object& o) {
    if (!o.parent) {
        Die(o);
        return true;
    }
    o.rotationZ = o.params[0] + o.parent->values[1];
    std::int16_t& state = o.counters[0];
    if (state == 0) {
        o.x = o.parent->x + kCrossHand * o.facing;
        o.y = o.parent->y + 5.0f;
        // If the unit stops spinning while the beam is still widening, control falls through to
        // the fade in this same frame.
        if (o.parent->part != kCrossSpinning) {
            state = 2;
        } else {
            o.scaleY += 0.05f;
            if (o.scaleY >= 1.0f) {
                o.scaleY = 1.0f;
                o.hitsLeft = 1;
                state = 1;
            }
            return false;
        }
    }
    if (state == 1) {
        EarnPoints(o, false);
        if (!o.parent || o.parent->part != kCrossSpinning) state = 2;
        return false;
    }
    o.hitsLeft = 0;
    o.scaleY *= 0.85f;
    return FadeAway(o);
}

bool CrossOrb(Object& o) {
    if (o.counters[0] == 0) {
        // A short delay before the orb earns anything: from 1.0, the sixth frame gives about
        // 0.735, the first value under 0.75.
        o.values[0] *= 0.95f;
        if (o.values[0] <= 0.75f) {
            if (o.hitResult == 0) o.hitsLeft = 1;
            EarnPoints(o, true);
        }
        if (o.partTicks % 15 == 0) {
            SpawnChild(o, kObjectSpellCrossUnit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                       kCrossRipple);
        }
        // Unlike a beam, an orb without its unit still fades out.
        if (!o.parent) {
            o.counters[0] = 1;
        } else {
            o.x = o.parent->x + kCrossHand * o.facing;
            o.y = o.parent->y + 5.0f;
            SetScale(o, 1.0f + 0.1f * static_cast<float>(o.partTicks % 2));
            const std::int16_t p = o.parent->part;
            if (p == kCrossKnockedAway || p == kCrossHome || p == kCrossPose) o.counters[0] = 1;
        }
        return false;
    }
    ScaleBy(o, 0.97f);
    return FadeAway(o);
}

// The parent here is the orb, not the unit, so a ripple follows the orb and dies when it is gone.
bool Ripple(Object& o) {
    if (!o.parent) {
        Die(o);
        return true;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    ScaleUp(o, 0.2f);
    return FadeOut(o, kCrossFade);
}

bool UpdateSpellCrossPart(Object& o) {
    switch (o.part) {
        case kCrossRise:
        case kCrossSpinning:
            return CrossUnit(o);
        case kCrossBeam:
            return CrossBeam(o);
        case kCrossOrb:
            return CrossOrb(o);
        case kCrossRipple:
            return Ripple(o);
        case kCrossKnockedAway:
            return KnockedAway(o, 20);
        case kCrossHome:
            return ReturnPart(o);
        case kCrossLink:
            return o.LinkToTarget(kCrossKnockedAway);
        case kCrossPose:
            if (o.Owner().hp <= 0) {
                o.GotoPart(kCrossKnockedAway);
                return true;
            }
            if (o.partTicks < 30) return false;
            o.GotoPart(kCrossHome);
            PrepareReturn(o);
            return true;
        default:
            return false;
    }
}

// True means the part has already ended the object or changed its part, so the animation is not
// stepped again this frame.
void UpdateSpellCross(Object& o) {
    if (!UpdateSpellCrossPart(o)) StepOrDie(o);
}

constexpr Object::Entry kSpellCrossObjectsEntries[] = {
    {kObjectSpellCrossUnit, kObjectSpellCrossUnit, EnterSpellCross, UpdateSpellCross},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SpellCrossObjects() {
    return kSpellCrossObjectsEntries;
}

}  // namespace pennoc
