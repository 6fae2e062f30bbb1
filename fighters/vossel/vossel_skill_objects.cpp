// The skills' objects built so far: the suns 810 of 500/501 (the orbiting suns, parts 0, 4 and
// 5, their glows, sparks, the floor mark and the big sun) and the sky beam 815 of 520-523 (the
// beam, its ends, the flames and glows where it meets the ground).
#include <algorithm>
#include <cmath>

#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_skill_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// The suns' work fields.
constexpr int kRehit = 0;   // counters; the big sun's fading switch
constexpr int kFading = 1;  // counters; the big sun's re-arm count
constexpr int kSpin = 0;    // values: the spiral's rise step; a spark's spin
constexpr int kRise = 1;    // values: the rise; a spark's growth
constexpr int kReach = 2;   // values: the orbit's extra reach
constexpr std::int16_t kGlowPart = 1;
constexpr std::int16_t kSparkPart = 2;
constexpr std::int16_t kFloorMark = 3;
constexpr std::int16_t kBigSun = 6;
constexpr std::int8_t kSunHits = 99;

// The orbiting suns, the floor mark and the big sun poll this on each update, so they end by
// themselves whenever the owner leaves 500 or 501, whatever the cause.
bool OwnerCastsSuns(const Vossel& owner) {
    return owner.action == 500 || owner.action == 501;
}
bool IsOrbitingSun(std::int16_t part) {
    return part == 0 || part == 4 || part == 5;
}

void EnterSun(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kSunsIndex;
    if (IsOrbitingSun(o.part)) {
        object_kit::SetAlpha(o, 0);
        o.hitsLeft = 0;
        // The radius in params[1] decays toward zero, so this fixed part is the orbit that
        // remains. A starting radius of 200 gives 200 * 0.96 + 150 = 342 on the first update and
        // settles at 150; one of 120 settles at 100.
        o.values[kReach] = o.Param(1) > 150.0f ? 150.0f : 100.0f;
        // The glow enters through this same function, but its part is not an orbiting one, so it
        // spawns no child of its own.
        object_kit::SpawnChild(o, kObjectSun, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 1.0f);
        return;
    }
    switch (o.part) {
        case kGlowPart:
        case kFloorMark:
            object_kit::SetAlpha(o, 0);
            break;
        case kSparkPart: {
            o.rotationZ = DrawF(360);
            // A draw of 0 gives -2 degrees per update, 20 gives none and 30 gives +1, so sparks
            // turn either way.
            o.values[kSpin] = DrawF(40) * 0.1f - 2.0f;
            o.values[kRise] = DrawF(5) * 0.01f;
            object_kit::SetScale(o, 0.5f + DrawF(5) * 0.1f);
            break;
        }
        case kBigSun:
            o.hitsLeft = 1;
            object_kit::SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

// The sun spirals in around the owner, rising ever faster, hurting once fully shown (one
// hit per 10 frames) until its lifetime or the owner's skill ends.
void RunOrbitingSun(Object& o) {
    // Once fading, the sun no longer follows the owner or reaches the code that refills hitsLeft,
    // so it stays harmless while it shrinks where it was.
    if (o.counters[kFading]) {
        object_kit::ScaleBy(o, 0.9f);
        if (Fade(o, 10)) return;
        object_kit::StepOrDie(o);
        return;
    }
    const Vossel& owner = o.Owner();
    // From 0, eight updates bring alpha to 240; the ninth sets 255 and gives the first hits.
    // hitsLeft is then refilled on each update until the fade starts.
    if (object_kit::Alpha(o) < 225) {
        object_kit::SetAlpha(o, object_kit::Alpha(o) + 30);
    } else {
        object_kit::SetAlpha(o, 255);
        o.hitsLeft = kSunHits;
    }
    object_kit::EnsureParams(o, 4);
    // The turn quickens as the radius shrinks: 6 degrees per update at radius 240, nearly 12 close
    // to zero. params[0] is the angle, params[1] the radius and params[3] the lifetime in ticks.
    o.params[0] += (2.0f - o.params[1] / 240.0f) * 6.0f;
    o.params[1] *= 0.96f;
    // The step grows before it is added, so the rise after n updates is 0.45 * n * (n + 1) / 2, or
    // 24.75 after ten.
    o.values[kSpin] += 0.45f;
    o.values[kRise] += o.values[kSpin];
    const float angle = o.params[0];
    o.x = owner.x + owner.facing * CosDeg(-angle) * (o.params[1] + o.values[kReach]);
    o.y = owner.y + 100.0f + o.values[kRise];
    // The orbit is flat on screen, so depth is faked: on the half with a positive sine the sun
    // goes behind and shrinks to as little as 0.8, on the other half it passes in front and grows
    // up to 1.2.
    o.layer = SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront;
    object_kit::SetScale(o, 1.0f + 0.2f * SinDeg(-angle));
    o.CheckGrazed(0);
    object_kit::ReArm(o, 9, o.counters[kRehit]);
    if (o.partTicks % 3 == 0) {
        // Separate statements fix the order of the two draws; as call arguments their order would
        // be unspecified.
        const float dx = DrawF(20);
        const float dy = DrawF(20);
        object_kit::Spawn(o, kObjectSun, o.x - 10.0f + dx, o.y - 10.0f + dy, o.facing, o.layer,
                          0.0f, 0.0f, 2.0f);
    }
    // This comes after the refill above, so clearing hitsLeft holds for this step and, through the
    // fading branch, for the rest of the sun's life.
    if (!OwnerCastsSuns(owner) || o.partTicks >= static_cast<std::int32_t>(o.params[3])) {
        o.counters[kFading] = 1;
        o.hitsLeft = 0;
    }
    object_kit::StepOrDie(o);
}

void RunGlow(Object& o) {
    o.rotationZ += 2.0f;
    // The parent must be tested first, since everything below reads through it. The glow does not
    // share the sun's fade but vanishes on the first update that sees it.
    if (ParentGone(o) || o.parent->counters[kFading]) {
        object_kit::Die(o);
        return;
    }
    o.layer = o.parent->layer;
    object_kit::SetAlpha(o, object_kit::Alpha(*o.parent));
    o.x = o.parent->x;
    o.y = o.parent->y;
    // One pulse between 0.7 and 1.3 takes 120 ticks.
    object_kit::SetScale(o, 1.0f + 0.3f * SinDegInt(3 * o.partTicks));
    object_kit::StepOrDie(o);
}

void RunFloorMark(Object& o) {
    const Vossel& owner = o.Owner();
    if (!o.counters[kFading]) {
        o.x = owner.x;
        o.y = FloorHeightAt(owner.x);
        object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 20));
        // The mark follows the owner only through parts 0 and 1. From the next update it fades in
        // place, no longer tied to the owner's x.
        if (!OwnerCastsSuns(owner) || owner.part > 1) o.counters[kFading] = 1;
    } else {
        object_kit::ScaleBy(o, 0.99f);
        if (Fade(o, 10)) return;
    }
    object_kit::StepOrDie(o);
}

// The two counters swap roles here: counters[kRehit] is the fading switch and counters[kFading]
// the re-arm count. Code that reads a sun's kFading as "fading" must not be applied to this part.
void RunBigSun(Object& o) {
    const Vossel& owner = o.Owner();
    if (o.partTicks % 4 == 3) o.rotationZ = DrawF(360);
    if (o.counters[kRehit] == 0) {
        const std::int32_t alpha = object_kit::Alpha(o) + 25;
        // Steps of 25 reach 225 after nine updates; the tenth would give 250 and is raised to
        // full.
        object_kit::SetAlpha(o, alpha > 230 ? 255 : alpha);
        o.CheckGrazed(0);
        if (object_kit::ReArm(o, 9, o.counters[kFading])) o.hitsLeft = 1;
        if (!OwnerCastsSuns(owner)) {
            object_kit::Die(o);
            return;
        }
        // The sun sits on the owner's effect point through part 1. When a later part begins it is
        // left where it was, loses its hit and starts to shrink on the next update.
        if (owner.part <= 1) {
            const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
            o.x = hand.x;
            o.y = hand.y;
        } else {
            o.counters[kRehit] = 1;
            o.hitsLeft = 0;
        }
    } else {
        object_kit::ScaleBy(o, 0.95f);
        if (object_kit::FadeOutDarkening(o, 13, 0x00FFFF00u)) return;
    }
    object_kit::StepOrDie(o);
}

void UpdateSun(Object& o) {
    const std::int16_t part = o.part;
    switch (part) {
        case kGlowPart:
            RunGlow(o);
            break;
        case kSparkPart:
            o.rotationZ += o.values[kSpin];
            object_kit::ScaleUp(o, o.values[kRise]);
            object_kit::StepOrDie(o);
            break;
        case kFloorMark:
            RunFloorMark(o);
            break;
        case kBigSun:
            RunBigSun(o);
            break;
        default:
            RunOrbitingSun(o);
            break;
    }
    // The part is saved before the update because the step may move an object on to the next part.
    // One that runs on into the floor mark's part, as a finished spark would, dies instead of
    // turning into a mark.
    if (o.alive && part != kFloorMark && o.part == kFloorMark) object_kit::Die(o);
}

// 815: the beam (part 5) turns from 80 degrees below the horizontal toward it, reaching the
// ground at h ahead of its origin.
constexpr int kEnded = 0;   // counters
constexpr int kScroll = 0;  // values
constexpr int kLength = 1;  // values
constexpr std::int16_t kOrigin = 4;
constexpr std::int16_t kBeam = 5;
constexpr std::int16_t kTip = 6;
constexpr std::int16_t kGroundGlow = 8;
constexpr float kBeamTexture = 256.0f;
constexpr float kStageRight = 1280.0f;

// The origin and tip read this through their parent, so the beam's one counter tells all three
// when to close.
bool BeamRuns(const Object& beam) {
    return beam.counters[kEnded] == 0;
}

void EnterSkyBeam(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kBeamIndex;
    o.rotationZ = o.Param(0);
    // Only the beam spawns the origin (4) and the tip (6); they enter here too, so without this
    // test they would spawn in turn.
    if (o.part == kBeam) {
        o.SetSpriteRect(0.0f, 0.0f, 0.0f, kBeamTexture);
        o.scaleX = 1.0f;
        o.scaleY = 0.05f;
        object_kit::SpawnChild(o, kObjectSkyBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                               4.0f);
        object_kit::SpawnChild(o, kObjectSkyBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                               6.0f);
    }
    if (o.part == 7 || o.part == 9) o.hitsLeft = 1;
}

// Where the owner's hand holds the beam, or false once the owner has let it go.
bool HeldAt(const Vossel& owner, float& x, float& y) {
    const bool ground = owner.action == 520 || owner.action == 521;
    const bool air = owner.action == 522 || owner.action == 523;
    if (!(ground || air) || (owner.part != 1 && owner.part != 2)) return false;
    x = owner.x + 137.0f * owner.facing;
    y = owner.y + (air ? 146.0f : 136.0f);
    return true;
}

void RunBeam(Object& o) {
    const Vossel& owner = o.Owner();
    object_kit::EnsureParams(o, 3);
    o.values[kScroll] -= 20.0f;
    // The angle loses a tenth on each update, so the sweep is fast at first and slow near the
    // horizontal. From 80 degrees it falls below 5 on the 27th update, which ends the beam.
    o.params[0] *= 0.9f;
    o.rotationZ = o.params[0];
    // The beam is the long side of a right triangle with height o.y and base h. At height 136, 45
    // degrees gives h = 136 and length 192; near 5 degrees h exceeds 1500.
    const float h = TanDeg(90.0f - o.params[0]) * o.y;
    o.values[kLength] = std::sqrt(h * h + o.y * o.y);
    if (o.params[0] < 5.0f) o.counters[kEnded] = 1;
    if (BeamRuns(o)) {
        float x = 0.0f;
        float y = 0.0f;
        // Letting go only marks the beam as ended; the narrowing begins on the next update.
        if (!HeldAt(owner, x, y)) {
            o.counters[kEnded] = 1;
            return;
        }
        o.x = x;
        o.y = y;
        const float groundX = o.x + o.facing * h;
        object_kit::Spawn(o, kObjectSkyBeam, groundX, 0.0f, o.facing, kLayerFront, 0.0f, 0.0f,
                          8.0f);
        // The glow above appears on each update, the flame only on every third tick and only while
        // h is at most one stage width. Skill level 3 or more selects part 9.
        if (o.partTicks % 3 == 0 && h <= kStageRight) {
            const float part = owner.effectiveSkillLevels[1] >= 3 ? 9.0f : 7.0f;
            object_kit::Spawn(o, kObjectSkyBeam, groundX, 0.0f, o.facing, kLayerFront, 0.0f, 0.2f,
                              part);
        }
        if (owner.IsInHitStun()) {
            object_kit::Die(o);
            return;
        }
    } else if (NarrowsAway(o)) {
        return;
    }
    StepBeam(o, o.values[kScroll], o.values[kLength]);
}

// True means the object has died and the caller must return without stepping it. From scale 1, a
// factor of 0.85 takes 29 updates and 0.8 takes 21.
bool Shrinks(Object& o, float factor) {
    object_kit::ScaleBy(o, factor);
    if (o.scaleX > 0.01f) return false;
    object_kit::Die(o);
    return true;
}

void RunOrigin(Object& o) {
    o.rotationZ = DrawF(360);
    if (EndedByOwnerHit(o, 4, 5)) return;
    // Losing the beam and seeing it end are treated alike: the origin shrinks where it last stood.
    if (ParentGone(o) || !BeamRuns(*o.parent)) {
        if (Shrinks(o, 0.85f)) return;
    } else {
        o.x = o.parent->x;
        o.y = o.parent->y;
    }
    object_kit::StepOrDie(o);
}

void RunTip(Object& o) {
    if (o.Owner().IsInHitStun() || ParentGone(o)) {
        object_kit::Die(o);
        return;
    }
    const Object& beam = *o.parent;
    o.rotationZ = DrawF(360);
    const float length = beam.values[kLength];
    // Negating the angle points the offset downward: with the beam at height 136, 45 degrees and
    // length 192, the tip lands 136 ahead at height 0.
    o.x = beam.x + o.facing * length * CosDeg(-beam.rotationZ);
    o.y = beam.y + length * SinDeg(-beam.rotationZ);
    if (BeamRuns(beam)) {
        // Two sparks per update, the second with a higher least speed.
        for (const float least : {10.0f, 15.0f}) {
            const float angle = DrawF(360);
            const float speed = DrawF(15) + least;
            object_kit::Spawn(o, kObjectLaser, o.x, o.y, o.facing, kLayerFront, angle, speed, 3.0f);
        }
    } else if (Shrinks(o, 0.8f)) {
        return;
    }
    object_kit::StepOrDie(o);
}

void RunGroundFlame(Object& o) {
    o.CheckGrazed(0);
    if (o.frame >= 1) object_kit::ScaleUp(o, 0.01f);
    // The flame can strike through frame 11; after that it only plays out.
    if (o.frame <= 11 && o.CheckOwnerHit(0, 1, 2)) {
        object_kit::Die(o);
        return;
    }
    // The first tick of frame 1 occurs once, so the shake and sparks are not repeated while the
    // frame is held.
    if (o.frame == 1 && o.frameTimer == 0) {
        ShakeCamera(8.0f);
        SpawnGroundSparks(o, FloorHeightAt(o.x), 25.0f);
    }
    object_kit::StepOrDie(o);
}

void UpdateSkyBeam(Object& o) {
    const std::int16_t part = o.part;
    switch (part) {
        case kOrigin:
            RunOrigin(o);
            break;
        case kBeam:
            RunBeam(o);
            break;
        case kTip:
            RunTip(o);
            break;
        case kGroundGlow:
            object_kit::ScaleUp(o, 0.025f);
            if (TintFade(o, 8)) return;
            object_kit::StepOrDie(o);
            break;
        default:
            RunGroundFlame(o);
            break;
    }
    // As with the suns, an object that steps on into the ground glow's part from another part is
    // removed.
    if (o.alive && part != kGroundGlow && o.part == kGroundGlow) object_kit::Die(o);
}

// Each row holds the first and last id it serves, then the enter and update functions.
constexpr Object::Entry kVosselSkillObjects[] = {
    {kObjectSun, kObjectSun, EnterSun, UpdateSun},
    {kObjectSkyBeam, kObjectSkyBeam, EnterSkyBeam, UpdateSkyBeam},
};

}  // namespace vossel_skill_objects_local
using namespace vossel_skill_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> SkillObjects() {
    return kVosselSkillObjects;
}

}  // namespace vossel
