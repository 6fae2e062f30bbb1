// The rings and debris of Grubbar's story attacks: 900 (rings 0-1, small debris 2-3, big
// debris 4-5) and 981 as 900 but ending at parts 2 and 3; the final pattern's stage objects
// 940-942 (rings, small debris, and the rain rocks 4-5 that rise off the top of the stage and
// fall back at a random x) and 943 (the last stand's rings and debris, its big pieces rising);
// the flash ring 944 of a stage change.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/grubbar/grubbar_object_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_debris_local {

using namespace grubbar;
using namespace object_kit;
using Object = GrubbarObject;

constexpr std::int32_t kRingHurtTicks = 2;
constexpr float kRainTop = 1280.0f;
constexpr float kMaskScale = 10.0f;

// The falls of a rain rock and of a stage's small debris.
struct RainNumbers {
    float fallGravity;
    std::uint32_t bounceSpread;
    float bounceBase;
    float fadeGravity;
};
constexpr RainNumbers kRainA = {0.1f, 50, 3.0f, 0.2f};
constexpr RainNumbers kRainB = {0.075f, 30, 2.0f, 0.1f};
constexpr RainNumbers kRainC = {0.05f, 20, 2.0f, 0.075f};

float& Spin(Object& o) {
    return o.values[0];
}

void EnterRingOrDebris(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (Kind(o) < 2) return;
    o.hitsLeft = 1;
    PolarVelocity(o);
    o.rotationZ = DrawF(360);
    SetScale(o, DrawF(20) * 0.01f + 0.9f);
    Spin(o) = DrawF(10) - 5.0f;
}

// True when the ring faded away.
bool Ring(Object& o) {
    if (Kind(o) == 0) {
        o.scaleX += o.params[1];
        o.params[1] *= 0.97f;
        o.scaleY *= 0.98f;
        return FadeOut(o, 5);
    }
    o.scaleX += o.params[1];
    o.scaleY += o.params[1];
    return FadeOut(o, 3);
}

// Falling at or below the floor it bounces back up at three quarters; true then.
bool Bounce(Object& o) {
    if (o.vy >= 0.0f || o.y > FloorUnder(o)) return false;
    o.vy *= -0.75f;
    return true;
}

// True when the debris faded away.
bool SmallDebris(Object& o, float gravity) {
    if (FadeOut(o, 6)) return true;
    o.rotationZ += Spin(o);
    o.vy -= gravity;
    Bounce(o);
    return false;
}

// Big debris: harmless and fading once the boss is hit or it bounced.
bool BigDebris(Object& o) {
    if (o.counters[0] == 0 && o.Owner().IsInHitStun()) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    o.rotationZ += Spin(o);
    o.vy -= 0.25f;
    if (Bounce(o)) o.counters[0] = 1;
    return o.counters[0] != 0 && FadeOut(o, 13);
}

// One frame of 900's kinds; true when the object died.
bool RingOrDebris(Object& o) {
    const int kind = Kind(o);
    if (kind < 2) return Ring(o);
    if (kind < 4) return SmallDebris(o, 0.25f);
    return BigDebris(o);
}

void UpdateShockDebris(Object& o) {
    if (RingOrDebris(o)) return;
    Move(o);
    StepOrDie(o);
}

void UpdateSkyDebris(Object& o) {
    if (RingOrDebris(o)) return;
    Move(o);
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 2) || PartJustBegun(o, 3)) Die(o);
}

void MaskFollows(Object& o) {
    if (o.mask) o.mask->x = o.x;
}

// The stage objects' set-up: the debris pieces are cut off at the floor line.
void EnterStageObject(Object& o) {
    EnterRingOrDebris(o);
    if (Kind(o) < 2) return;
    o.CreateMaskSprite(kObjectFloorMask);
    if (!o.mask) return;
    o.mask->x = o.x;
    o.mask->y = FloorUnder(o);
    o.mask->facing = o.facing;
    o.mask->scaleX = kMaskScale;
    o.mask->scaleY = kMaskScale;
}

// The back ring of a stage hurts only in its first two ticks.
bool StageRing(Object& o) {
    if (Kind(o) == 1 && o.partTicks >= kRingHurtTicks) o.hitsLeft = 0;
    return Ring(o);
}

// A rain rock: rises off the top, falls at a random x, bounces once off the floor line and
// fades; a hit on the boss sends it straight to its fade.
bool RainRock(Object& o, const RainNumbers& rain) {
    if (o.Owner().IsInHitStun()) {
        o.hitsLeft = 0;
        o.counters[0] = 2;
    }
    if (o.counters[0] == 0 && o.y > kRainTop) {
        o.vy = 0.0f;
        o.x = DrawF(1280);
        MaskFollows(o);
        o.counters[0] = 1;
    } else if (o.counters[0] == 1) {
        o.vy -= rain.fallGravity;
        o.CheckGrazed(0);
        if (o.y <= 0.0f) {
            o.hitsLeft = 0;
            o.vy = DrawF(rain.bounceSpread) * 0.1f + rain.bounceBase;
            o.vx = DrawF(7) - 3.0f;
            o.counters[0] = 2;
        } else if (o.hitsLeft <= 0) {
            o.counters[0] = 2;
        }
    }
    o.rotationZ += Spin(o);
    if (o.counters[0] != 2) return false;
    o.hitsLeft = 0;
    MaskFollows(o);
    o.vy -= rain.fadeGravity;
    return FadeOut(o, 13);
}

bool StageObject(Object& o, const RainNumbers& rain) {
    const int kind = Kind(o);
    if (kind < 2) return StageRing(o);
    if (kind < 4) return SmallDebris(o, 0.25f);
    return RainRock(o, rain);
}

template <const RainNumbers& kRain>
void UpdateRainObject(Object& o) {
    if (StageObject(o, kRain)) return;
    Move(o);
    StepOrDie(o);
}

void UpdateLastStandDebris(Object& o) {
    const int kind = Kind(o);
    bool died = false;
    if (kind < 2) {
        died = StageRing(o);
    } else if (kind < 4) {
        died = SmallDebris(o, 0.1f);
    } else {
        o.vy += 0.25f;
        o.rotationZ += Spin(o);
    }
    if (died) return;
    Move(o);
    StepOrDie(o);
}

void UpdateFlashRing(Object& o) {
    ScaleUp(o, 0.2f);
    if (FadeOut(o, 15)) return;
    StepOrDie(o);
}

constexpr Object::Entry kStoryDebrisEntries[] = {
    {kObjectShockDebris, kObjectShockDebris, EnterRingOrDebris, UpdateShockDebris},
    {kObjectRainA, kObjectRainA, EnterStageObject, UpdateRainObject<kRainA>},
    {kObjectRainB, kObjectRainB, EnterStageObject, UpdateRainObject<kRainB>},
    {kObjectRainC, kObjectRainC, EnterStageObject, UpdateRainObject<kRainC>},
    {kObjectLastStandDebris, kObjectLastStandDebris, EnterStageObject, UpdateLastStandDebris},
    {kObjectFlashRing, kObjectFlashRing, EnterRingOrDebris, UpdateFlashRing},
    {kObjectSkyDebris, kObjectSkyDebris, EnterRingOrDebris, UpdateSkyDebris},
};

}  // namespace grubbar_story_debris_local
using namespace grubbar_story_debris_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> StoryDebrisObjects() {
    return kStoryDebrisEntries;
}

}  // namespace grubbar
