// The orbs of the C attacks. 805 spins along its heading in one of four forms (parts 0-2,
// 3-5, 6-8, 9-11: orbiting twice, then coasting), scattering sparks around a turning ellipse
// and hitting up to three times; the large forms leave afterimages (part 12). 806 homes on
// the opponent under a ribbon trail with a glow riding on it (part 2) and sparkles (part 3),
// and fades (part 1) after its time, its hits or its tenth graze.
#include <algorithm>
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

// 805 -----------------------------------------------------------------------------------
constexpr std::int16_t kOrbForms = 4;
// The first part after the four forms of three parts each, so it has to stay equal to 3 *
// kOrbForms.
constexpr std::int16_t kAfterimage = 12;
constexpr std::int16_t kOrbHits = 3;
constexpr std::int16_t kReArmSteps = 10;
constexpr std::int32_t kOrbitTicks = 44;

// The path of the sparks around the orb: width scales the cosine across and height the sine
// upward, while shift and rise move the centre. The lean takes some of the sine off the horizontal
// as well, which slants the ellipse. With the small one, an angle of 90 gives 0 - 20 - 50 = -70
// across and 95 + 95 = 190 up, before the random scatter.
struct Ellipse {
    float width;
    float shift;
    float lean;
    float rise;
    float height;
};
constexpr Ellipse kSmallEllipse = {60.0f, 20.0f, 50.0f, 95.0f, 95.0f};
constexpr Ellipse kLargeEllipse = {95.0f, 30.0f, 70.0f, 135.0f, 145.0f};

bool Large(const Object& o) {
    return o.part >= 6 && o.part < kAfterimage;
}
bool Coasting(const Object& o) {
    // The last part of each form: 2, 5, 8 and 11.
    return o.part < kAfterimage && o.part % 3 == 2;
}

void EnterOrb(Object& o) {
    // Parameters are heading, speed and starting part, so they must exist before GotoStartPart
    // picks the form.
    EnsureParams(o, 3);
    o.hitsLeft = kOrbHits;
    GotoStartPart(o);
}

void OrbSpeed(Object& o) {
    // Loses half a unit a frame down to 2: a start of 16 gets there in 28 frames, a start of 20 in
    // 36, both before the first orbiting part runs out.
    o.params[1] = std::max(2.0f, o.params[1] - 0.5f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

// A spark of the next colour on the ellipse turning 24 degrees a frame around the orb.
void OrbitSpark(Object& o, const Ellipse& e) {
    // Fifteen counts make a full turn, since 15 * 24 = 360.
    const int a = 180 - 24 * o.counters[0];
    const float speed = 2.0f + DrawF(4);
    const float x = o.x + o.facing * (e.width * CosDegInt(a) - e.shift - e.lean * SinDegInt(a)) +
                    DrawF(40) - 20.0f;
    const float y = o.y + e.rise + e.height * SinDegInt(a) + DrawF(40) - 20.0f;
    const int colour = static_cast<int>(o.values[0]);
    // Thrown against the orb's heading, so the sparks trail behind it.
    Spark(o, kObjectShot, colour, x, y, o.params[0] - 180.0f, speed);
    o.values[0] = static_cast<float>((colour + 1) % kShotColours);
}

// The orbiting parts; false when the object was removed.
bool Orbit(Object& o) {
    ++o.counters[0];
    if (Large(o)) {
        OrbSpeed(o);
        OrbitSpark(o, kLargeEllipse);
        // Only the second orbiting part of a large form, 7 or 10, leaves afterimages, one every 15
        // ticks. They are this same object started in part 12, which never reaches this function.
        if (o.part % 3 == 1 && o.partTicks % 15 == 0) {
            Spawn(o, kObjectOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kAfterimage);
        }
    } else {
        OrbitSpark(o, kSmallEllipse);
        OrbSpeed(o);
    }
    o.CheckGrazed(0);
    if (o.hitResult == kDestroyedInClash) {
        o.NextPart();
        return true;
    }
    if (o.hitResult != 0 && ++o.counters[0] >= kReArmSteps) {
        o.counters[0] = 0;
        o.hitResult = 0;
    }
    // With its hits used up the orb skips to the coasting part of its own form: from part 7 that
    // is 7 - 1 + 2 = 8.
    if (o.hitsLeft < 1) o.GotoPart(static_cast<std::int16_t>(o.part - o.part % 3 + 2));
    if (o.CheckOwnerHit(0, 2, 5)) {
        Die(o);
        return false;
    }
    // Each orbiting part lasts until tick 45, then leads to the second orbit or to coasting.
    if (o.partTicks > kOrbitTicks) o.NextPart();
    return true;
}

void UpdateOrb(Object& o) {
    if (o.hitResult == kLostClash) {
        Die(o);
        return;
    }
    if (o.part == kAfterimage) {
        o.vx = -10.0f;
        ScaleUp(o, 0.05f);
        if (FadeOut(o, 10)) return;
    } else if (Coasting(o)) {
        // Only the horizontal speed brakes, down to 1. The vertical speed stays as the last
        // orbiting frame left it, so an orb thrown downward keeps sinking.
        o.vx = std::max(1.0f, o.vx - 0.5f);
    } else if (!Orbit(o)) {
        return;
    }
    Move(o);
    if (StepOrDie(o)) return;
    // Parts of all forms follow each other in one sequence, so an orb whose coasting part ends
    // would run on into the next form: 2 into 3, 5 into 6, 8 into 9, and 11 into the afterimage
    // 12. Reaching such a part by stepping therefore ends it.
    for (std::int16_t form = 1; form <= kOrbForms; ++form) {
        if (PartJustBegun(o, static_cast<std::int16_t>(3 * form))) {
            Die(o);
            return;
        }
    }
}

// 806 -----------------------------------------------------------------------------------
constexpr std::int16_t kHoming = 0;
constexpr std::int16_t kHomingEnd = 1;
constexpr std::int16_t kGlow = 2;
constexpr std::int16_t kSparkle = 3;
constexpr std::int16_t kTrailPattern = 993;
constexpr std::int32_t kGrazeLimit = 10;
constexpr std::int32_t kHomingTicks = 59;

void EnterHomingOrb(Object& o) {
    // The fourth parameter is the turn rate that Home reads; the glow and the sparkles pass 0
    // there.
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kHoming) {
        o.hitsLeft = 3;
        // Made only by the homing part. The glow is the same object id and runs this function too,
        // but starts in part 2 and so makes no glow of its own. It is created as a child because
        // RideParent follows parentObject.
        const float glow[4] = {0.0f, 0.0f, static_cast<float>(kGlow), 0.0f};
        o.CreateChildObject(kObjectHomingOrb, o.x, o.y, o.facing, kLayerFront, glow, 4);
        o.AttachRibbonTrail(kTrailPattern, 40.0f, 20, 2, 2);
    } else if (o.part == kSparkle) {
        SetScale(o, 1.0f + DrawF(10) * 0.1f);
        o.rotationX = DrawF(359);
        o.rotationY = DrawF(359);
        o.rotationZ = DrawF(359);
    }
}

void EndHoming(Object& o) {
    // Steps from part 0 to part 1, which is also the sign for the glow to start fading. The
    // velocity is cleared because UpdateHomingOrb still calls Move during the fade.
    o.NextPart();
    o.DetachRibbonTrail();
    o.vx = 0.0f;
    o.vy = 0.0f;
}

// False when the object was removed.
bool Home(Object& o) {
    if (o.CheckOwnerHit(0, 2, 5)) {
        Die(o);
        return false;
    }
    o.TurnTowardTarget(0.0f, o.params[3], 100.0f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // Pulses between 1.0 and 1.6 once every 30 ticks, starting from 1.3 and shrinking first.
    SetScale(o, 1.3f - 0.3f * SinDeg(12.0f * static_cast<float>(o.partTicks)));
    // Every third tick a sparkle is dropped at the orb's place; it gets no speed and stays behind.
    if (o.partTicks % 3 == 0) {
        const float sparkle[4] = {0.0f, 0.0f, static_cast<float>(kSparkle), 0.0f};
        o.CreateObject(kObjectHomingOrb, o.x, o.y, o.facing, kLayerFront, sparkle, 4);
    }
    if (o.CheckGrazed(kGrazeLimit) || o.hitResult == kDestroyedInClash) {
        EndHoming(o);
        // Leaves at once, because a second EndHoming in the same frame would step on from part 1
        // into the glow's part 2.
        return true;
    }
    ReArm(o, 3, o.counters[0]);
    if (o.partTicks > kHomingTicks || o.hitsLeft < 1) EndHoming(o);
    return true;
}

// The glow on the orb; false when it was removed.
bool RideParent(Object& o) {
    CharacterObjectExBase* parent = o.parentObject;
    if (!parent) {
        Die(o);
        return false;
    }
    o.x = parent->x;
    o.y = parent->y;
    o.rotationZ = DrawF(359);
    // While the orb flies, the glow swells and dims over 60 ticks. The rounded wave is -1, 0 or 1,
    // so alpha takes the steps 64, 128 and 192: tick 15 gives scale 1.5 and alpha 192, tick 45
    // gives 0.9 and 64.
    if (parent->part != kHomingEnd) {
        const float wave = SinDeg(6.0f * static_cast<float>(o.partTicks));
        SetScale(o, 1.2f + 0.3f * wave);
        SetAlpha(o, 64 * (2 + static_cast<std::int32_t>(std::nearbyint(wave))));
        return true;
    }
    ScaleUp(o, 0.1f);
    // The fade returns true on removal, the opposite of what this function reports, hence the
    // negation.
    return !FadeRedGreen(o, 25);
}

void UpdateHomingOrb(Object& o) {
    switch (o.part) {
        case kHoming:
            if (o.hitResult == kLostClash) {
                Die(o);
                return;
            }
            // When homing ends inside this call the result is still true, and the Move below runs
            // with zero velocity.
            if (!Home(o)) return;
            break;
        case kHomingEnd:
            o.rotationZ = DrawF(359);
            ScaleBy(o, 0.9f);
            if (FadeRedGreen(o, 10)) return;
            break;
        case kGlow:
            if (!RideParent(o)) return;
            break;
        // The sparkles, part 3: they spin, grow and fade quickly.
        default:
            o.rotationZ += 5.0f;
            ScaleUp(o, 0.15f);
            if (FadeRedGreen(o, 25)) return;
            break;
    }
    Move(o);
    StepOrDie(o);
}

constexpr JaspetObject::Entry kJaspetOrbObjects[] = {
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
    {kObjectHomingOrb, kObjectHomingOrb, EnterHomingOrb, UpdateHomingOrb},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> OrbObjects() {
    // The array has static storage, so the returned span stays valid for the whole run.
    return kJaspetOrbObjects;
}

}  // namespace jaspet
