// The sun 850 of the spells 600/650 (a growing sun that speeds up, six hits one per 5 frames,
// with its flash at the hand, trails and a ring) and the shared effect 970 (a burst about the
// hand; the declaration band's scrolling bands, crossing bars and hum timer, drawn on the
// screen and running through the freeze).
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_sun_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// 850 -----------------------------------------------------------------------------------------

constexpr std::int16_t kTrail = 5;
constexpr std::int16_t kFlash = 6;
constexpr std::int16_t kSun = 7;
constexpr std::int16_t kRing = 8;
constexpr int kRehit = 0;   // counters
constexpr int kGrowth = 0;  // values
constexpr std::int8_t kSunHits = 6;

// The third spawn parameter picks the part. The early return matters because the ring pieces
// spawned below carry this same object id: they enter at kRing and leave here, so they never spawn
// rings of their own.
void EnterSpellSun(Object& o) {
    object_kit::GotoStartPart(o);
    if (o.part != kSun) return;
    o.hitsLeft = kSunHits;
    o.rotationZ = o.Param(0);
    o.values[kGrowth] = 0.25f;
    // Must come before the direct reads of params below; RunSpellSun also relies on it when it
    // indexes params[0] and params[1].
    object_kit::EnsureParams(o, 3);
    const float heading = o.params[0];
    for (int i = 0; i < 12; ++i) {
        const float angle = DrawF(360);
        SpawnHere(o, kObjectSpreadShot, angle, heading, 3.0f);
    }
    SpawnHere(o, kObjectSpreadShot, heading, heading, 1.0f);
    // Twenty pieces 18 degrees apart close the circle: 0, 18, up to 342.
    for (int i = 0; i < 20; ++i) {
        SpawnHere(o, kObjectSpellSun, 18.0f * static_cast<float>(i), 20.0f,
                  static_cast<float>(kRing));
    }
}

// Within `spread` of the sun, scaled by its size; the x draw first.
void SpawnNear(Object& o, std::int16_t id, std::uint32_t spread, float p0, float p1, float p2) {
    const float half = static_cast<float>(spread / 2);
    // Separate statements fix the order of the two draws; as call arguments their order would be
    // unspecified. A spread of 200 reaches about 100 either side at scale 1, 200 at scale 2.
    const float dx = (DrawF(spread) - half) * o.scaleX;
    const float dy = (DrawF(spread) - half) * o.scaleY;
    object_kit::Spawn(o, id, o.x + dx, o.y + dy, o.facing, kLayerFront, p0, p1, p2);
}

// Returns true once the sun has ended, so that the caller leaves it alone for the rest of the
// frame.
bool RunSpellSun(Object& o) {
    if (o.x > 1880.0f || o.x < -600.0f || o.y < -600.0f) {
        object_kit::Die(o);
        return true;
    }
    if (o.partTicks % 2 == 0) SpawnNear(o, kObjectSpellSun, 200, 0.0f, 0.0f, kTrail);
    if (o.partTicks % 3 == 0) SpawnNear(o, kObjectSpreadShot, 300, 0.0f, 0.0f, 4.0f);
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        SpawnHere(o, kObjectSpreadShot, angle, o.params[0], 3.0f);
    }
    // The scale is cut to a whole number before it is multiplied, so the box grows in steps: scale
    // 1.9 gives a half width of 48, 2.0 gives 96.
    const auto a = static_cast<std::int32_t>(o.scaleX) * 48;
    const auto b = static_cast<std::int32_t>(o.scaleY) * 48;
    o.SetExtraAttackBox(-a, b, a, -b, 0, 0, 0);
    o.CheckGrazed(0);
    object_kit::ReArm(o, 4, o.counters[kRehit]);
    // Growth starts at 0.25 and loses 0.01 a frame down to 0.005, so the sun swells quickly and
    // then barely grows. With its hits spent it shrinks, slows and fades instead.
    if (o.hitsLeft >= 1) {
        object_kit::ScaleUp(o, o.values[kGrowth]);
        o.values[kGrowth] = std::max(0.005f, o.values[kGrowth] - 0.01f);
        o.params[1] += 0.5f;
    } else {
        object_kit::ScaleBy(o, 0.92f);
        o.params[1] *= 0.9f;
        if (TintFade(o, 10)) return true;
    }
    // Turned into velocity only after params[1] has changed, so the new speed counts in this
    // frame's move.
    PolarVelocity(o);
    object_kit::Move(o);
    return false;
}

void UpdateSpellSun(Object& o) {
    // Kept from before the animation step, which can change o.part; the trail test at the end
    // needs both values.
    const std::int16_t part = o.part;
    bool ended = false;
    switch (part) {
        case kSun:
            ended = RunSpellSun(o);
            break;
        case kFlash:
            object_kit::ScaleUp(o, 0.025f);
            ended = TintFade(o, 10);
            break;
        case kRing:
            object_kit::ScaleBy(o, 0.98f);
            ended = TintFade(o, 4);
            if (!ended) {
                o.params[1] *= 0.99f;
                PolarVelocity(o);
                object_kit::Move(o);
            }
            break;
        default:
            object_kit::ScaleUp(o, 0.05f);
            o.rotationZ += o.values[kGrowth];
            // From rest the trail reaches its top speed of 10 in 20 frames. It shifts x directly
            // and does not call Move.
            o.vx = std::min(10.0f, o.vx + 0.5f);
            o.x += o.facing * o.vx;
            break;
    }
    if (ended || object_kit::StepOrDie(o)) return;
    // A trail whose animation runs on into the next part would turn into the hand's flash, so it
    // dies there.
    if (part == kTrail && o.part == kFlash) object_kit::Die(o);
}

// 970 -----------------------------------------------------------------------------------------

constexpr int kFalling = 0;        // counters: the burst's alpha falls
constexpr int kSpinOrScroll = 0;   // values: the burst's spin; a band's texture scroll
constexpr int kCentreXOrWave = 1;  // values: the burst's centre x; a band's wave angle
constexpr int kCentreY = 2;        // values
constexpr int kSoundHum = 13;

void EnterBand(Object& o) {
    object_kit::GotoStartPart(o);
    if (o.part <= 1) {
        o.rotationZ = DrawF(360);
        o.values[kSpinOrScroll] = DrawF(12) - 6.0f;
        object_kit::SetScale(o, 0.5f + DrawF(15) * 0.1f);
        // The centre is taken once on entry, so the burst does not follow the hand if the owner
        // moves.
        const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
        o.values[kCentreXOrWave] = hand.x;
        o.values[kCentreY] = hand.y;
        return;
    }
    o.screenSpace = true;
    o.freezeExempt = 1;
    // Bands and bars fade in from nothing; RunCrossingBar adds to the current alpha and so needs
    // this zero.
    if (o.part <= 5) object_kit::SetAlpha(o, 0);
}

// The burst closes on the hand, brightening and then fading (at once when the owner is hit).
bool RunBurst(Object& o) {
    // params[0] is the angle and params[1] the radius, which halves in about 14 frames.
    o.params[1] *= 0.95f;
    object_kit::ScaleBy(o, 0.98f);
    o.rotationZ += o.values[kSpinOrScroll];
    o.x = o.values[kCentreXOrWave] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[kCentreY] + SinDeg(-o.params[0]) * o.params[1];
    const std::int16_t ownerAction = o.Owner().action;
    // The flag is never cleared here, so the burst keeps fading even if the owner recovers.
    if (ownerAction >= 50 && ownerAction <= 149) o.counters[kFalling] = 1;
    if (!o.counters[kFalling]) {
        const std::int32_t alpha = object_kit::Alpha(o) + 15;
        if (alpha <= 240) {
            object_kit::SetAlpha(o, alpha);
            return false;
        }
        // Falls through to the fade in the same frame: from 240 the alpha is set to 255 and leaves
        // at 250. It then loses 5 a frame and the burst dies on reaching 5.
        object_kit::SetAlpha(o, 255);
        o.counters[kFalling] = 1;
    }
    const std::int32_t alpha = object_kit::Alpha(o) - 5;
    object_kit::SetAlpha(o, std::max(0, alpha));
    if (alpha > 5) return false;
    object_kit::Die(o);
    return true;
}

bool RunScrollingBand(Object& o) {
    o.x = 0.0f;
    o.values[kSpinOrScroll] += o.params[1];
    o.values[kCentreXOrWave] += 6.0f;
    // Six degrees a frame make a pulse of 60 frames, with alpha between 1 at the trough and 255 at
    // the peak.
    const auto alpha =
        static_cast<std::int32_t>(std::lround(128.0f - 127.0f * CosDeg(o.values[kCentreXOrWave])));
    object_kit::SetAlpha(o, alpha);
    // The time limit alone does not end the band; it waits for the next trough so that it never
    // vanishes while bright. A limit reached at a peak adds nearly half a pulse.
    if (o.partTicks >= static_cast<std::int32_t>(o.params[3]) && alpha <= 5) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

// params hold the height, the speed across and the frames before fading. From 0 the alpha is full
// after 11 frames, and the bar keeps moving while it fades.
bool RunCrossingBar(Object& o) {
    o.x += o.params[1];
    o.y = o.params[0];
    if (o.partTicks < static_cast<std::int32_t>(o.params[3])) {
        object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 25));
        return false;
    }
    return Fade(o, 15);
}

bool RunHumTimer(Object& o) {
    // Tested before the time limit, so a limit that is a multiple of 60 still sounds on its last
    // tick.
    if (o.partTicks % 60 == 0) o.Owner().PlayCharacterSound(kSoundHum);
    if (o.partTicks < static_cast<std::int32_t>(o.params[3])) return false;
    object_kit::Die(o);
    return true;
}

// The part chooses the role: 0-1 burst, 2-3 scrolling band, 4-5 crossing bar, above that the hum
// timer. Four params are ensured first because the timed roles read params[3].
void UpdateBand(Object& o) {
    object_kit::EnsureParams(o, 4);
    bool ended = false;
    if (o.part <= 1) {
        ended = RunBurst(o);
    } else if (o.part <= 3) {
        ended = RunScrollingBand(o);
    } else if (o.part <= 5) {
        ended = RunCrossingBar(o);
    } else {
        ended = RunHumTimer(o);
    }
    if (ended || object_kit::StepOrDie(o)) return;
    // Slides a 1024 by 64 window along the texture by the scroll that RunScrollingBand built up.
    if (o.part == 2 || o.part == 3) o.SetSpriteRect(o.values[kSpinOrScroll], 0.0f, 1024.0f, 64.0f);
}

constexpr Object::Entry kVosselSunObjects[] = {
    {kObjectSpellSun, kObjectSpellSun, EnterSpellSun, UpdateSpellSun},
    {kObjectBand, kObjectBand, EnterBand, UpdateBand},
};

}  // namespace vossel_sun_objects_local
using namespace vossel_sun_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> SunObjects() {
    return kVosselSunObjects;
}

}  // namespace vossel
