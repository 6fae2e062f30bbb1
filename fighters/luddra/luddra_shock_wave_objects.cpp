// The shock wave 855 of giant mode (spell card 205, and the story's giant blows): a burst
// (0), bouncing (1) and flying (2) debris, the wave rolling along the floor that may hit
// once a frame (3) and its dust (4), an emitter of blasts (5) with its blasts (6), flashes
// (7) and embers (8); and the story giant's debris 920, its burst and flying debris.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace shock_wave_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

enum Part : std::int16_t {
    kBurst = 0,
    kBouncingDebris = 1,
    kFlyingDebris = 2,
    kWave = 3,
    kWaveDust = 4,
    kEmitter = 5,
    kBlast = 6,
    kFlash = 7,
    kEmber = 8,
};

constexpr float kWaveRightEnd = 1480.0f;
constexpr float kWaveLeftEnd = -200.0f;
constexpr std::int32_t kEmitEvery = 5;

void EnterFlyingDebris(Object& o) {
    o.rotationZ = Roll(360);
    o.values[0] = Roll(10) - 5.0f;
}

void EnterShockWave(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kBouncingDebris: {
            o.rotationZ = Roll(360);
            SetScale(o, 1.0f + Roll(15) * 0.1f);
            const float spin = Roll(10);
            o.values[0] = Roll(100) < 51 ? -spin : spin;
            o.counters[0] = static_cast<std::int16_t>(Roll(35) + 45.0f);
            PolarFromParams(o);
            break;
        }
        case kFlyingDebris:
            EnterFlyingDebris(o);
            break;
        case kWave:
            o.hitsLeft = 1;
            PolarFromParams(o);
            break;
        case kEmitter:
            PolarFromParams(o);
            break;
        case kBlast:
            o.hitsLeft = 1;
            for (int i = 0; i < 4; ++i) {
                const float heading = Roll(360);
                const float speed = Roll(8) + 4.0f;
                SpawnHere(o, kObjectShockWave, heading, speed, kEmber);
            }
            break;
        case kFlash:
            o.rotationX = Roll(360);
            o.rotationY = Roll(360);
            break;
        case kEmber:
            o.values[0] = Roll(100) * 0.1f - 5.0f;
            o.rotationZ = Roll(360);
            SetScale(o, 1.0f + Roll(10) * 0.1f);
            break;
        default:
            break;
    }
}

// On the first tick of each frame the wave is armed again and sheds dust and debris.
void Shed(Object& o) {
    if (o.hitsLeft < 1) {
        o.hitResult = 0;
        o.hitsLeft = 1;
    }
    SpawnHere(o, kObjectShockWave, 0.0f, 0.0f, kWaveDust);
    std::int8_t layer = kLayerFront;
    for (int i = 0; i < 6; ++i) {
        const float heading = 60.0f * static_cast<float>(i) - 30.0f + Roll(60);
        layer = heading < 0.0f || heading > 180.0f ? kLayerBack : kLayerFront;
        o.counters[0] = layer;
        Spawn(o, kObjectShockWave, o.x, o.y, o.facing, layer, heading, 30.0f, kFlyingDebris);
    }
    for (int i = 0; i < 6; ++i) {
        const float heading = Roll(60) - 120.0f;
        const float speed = Roll(10) + 10.0f;
        const float x = o.x - 150.0f + Roll(300);
        Spawn(o, kObjectShockWave, x, o.y, o.facing, layer, heading, speed, kBouncingDebris);
    }
}

// The wave; false when it ended (off the stage's ends, or off the flat floor).
bool RollAlong(Object& o) {
    if (o.frameTimer == 0) Shed(o);
    if (o.x > kWaveRightEnd || o.x < kWaveLeftEnd || o.y != FloorUnder(o)) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

bool Emit(Object& o) {
    PolarFromParams(o);
    if (o.Owner().hp < 1) {
        Die(o);
        return false;
    }
    if (o.partTicks % kEmitEvery == 0) {
        SpawnHere(o, kObjectShockWave, 0.0f, 0.0f, kBlast);
        SpawnHere(o, kObjectShockWave, 0.0f, 0.0f, kFlash);
    }
    if (o.partTicks >= o.params[3]) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

bool Bounce(Object& o) {
    o.vy -= 0.5f;
    o.rotationZ += o.values[0];
    if (o.vy < 0.0f && o.y + o.vy <= FloorUnder(o)) o.vy *= -0.75f;
    if (o.partTicks >= o.counters[0] && Fade(o, 10, 10, kAlphaOnly)) return false;
    Move(o);
    return true;
}

bool Fly(Object& o) {
    o.params[1] *= 0.95f;
    PolarFromParams(o);
    if (Fade(o, 4, 4, kAlphaOnly)) return false;
    o.rotationZ += o.values[0];
    o.values[0] *= 0.9f;
    ScaleUp(o, 0.005f);
    DriftFlat(o);
    return true;
}

bool Ember(Object& o) {
    o.params[1] *= 0.95f;
    o.values[0] *= 0.995f;
    o.rotationZ += o.values[0];
    ScaleUp(o, 0.01f);
    if (Fade(o, 10, 11, kFadeToRed)) return false;
    PolarFromParams(o);
    return true;
}

// The part's frame; false when the object ended.
bool ShockWavePart(Object& o) {
    switch (o.part) {
        case kBurst:
            ScaleUp(o, 0.6f);
            return !Fade(o, 15, 15, kAlphaOnly);
        case kBouncingDebris:
            return Bounce(o);
        case kFlyingDebris:
            return Fly(o);
        case kWave:
            return RollAlong(o);
        case kWaveDust:
            o.scaleX += 0.025f;
            o.scaleY *= 0.99f;
            return !Fade(o, 6, 6, kAlphaOnly);
        case kEmitter:
            return Emit(o);
        case kBlast:
            ScaleUp(o, -0.05f);
            return !Fade(o, 20, 21, kFadeToRed);
        case kFlash:
            ScaleUp(o, 0.4f);
            return !Fade(o, 15, 16, kFadeToRed);
        case kEmber:
            return Ember(o);
        default:
            return true;
    }
}

void UpdateShockWave(Object& o) {
    if (EndedByResult(o) || !ShockWavePart(o)) return;
    StepOrDie(o);
}

// The story giant's debris 920: the burst (0) and the flying debris (2) of the shock wave,
// each ended by its fade; any other part only plays (the giant makes none).
void EnterStoryDebris(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kFlyingDebris) EnterFlyingDebris(o);
}

void UpdateStoryDebris(Object& o) {
    if (EndedByResult(o)) return;
    if ((o.part == kBurst || o.part == kFlyingDebris) && !ShockWavePart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kShockWaveEntries[] = {
    {kObjectShockWave, kObjectShockWave, EnterShockWave, UpdateShockWave},
    {kObjectStoryDebris, kObjectStoryDebris, EnterStoryDebris, UpdateStoryDebris},
};

}  // namespace shock_wave_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> ShockWaveObjects() {
    return shock_wave_objects_local::kShockWaveEntries;
}

}  // namespace luddra
