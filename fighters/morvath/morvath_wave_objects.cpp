// The shots 861 of spells 611 and 661: the rising shot (0) bursts at the top of the stage
// into a ceiling wave (3), the falling shot (1) on the floor into a floor wave (2); each wave
// hits once and sends the next 80 ahead after 6 frames, until the stage edge. Sparks (4, 5)
// trail the shots and scatter from the waves.
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_wave_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

enum WavePart : std::int16_t {
    kRisingShot = 0,
    kFallingShot = 1,
    kFloorWave = 2,
    kCeilingWave = 3,
    kSpark = 4,
};

constexpr float kStageTop = 860.0f;
constexpr float kStageRight = 1280.0f;
constexpr float kWaveStep = 80.0f;
constexpr int kSoundImpact = 63;

void Piece(Object& o, float x, float y, float p0, float p1, float part) {
    Spawn(o, kObjectWave, x, y, o.facing, kLayerFront, p0, p1, part);
}

void EnterWavePiece(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kRisingShot:
        case kFallingShot:
            Head(o, o.params[0], o.params[1]);
            o.rotationZ = o.params[0];
            break;
        case kFloorWave:
        case kCeilingWave:
            SetScale(o, 0.9f + 0.01f * DrawF(20));
            o.hitsLeft = 1;
            o.rotationZ = o.params[0];
            for (int i = 0; i < 3; ++i) {
                const float heading = DrawF(360);
                Piece(o, o.x, o.y, heading, 6.0f + DrawF(10), o.part + 2.0f);
            }
            break;
        default:
            o.rotationZ = DrawF(360);
            SetScale(o, 0.5f + 0.1f * DrawF(10));
            o.values[0] = 5.0f - DrawF(10);
            break;
    }
}

void TrailSpark(Object& o) {
    if (o.partTicks % 4 != 0) return;
    const float x = o.x + 20.0f - DrawF(40);
    const float y = o.y + 20.0f - DrawF(40);
    const float heading = DrawF(360);
    Piece(o, x, y, heading, 0.1f * DrawF(30), kSpark);
}

void Impact(Object& o, float y, float p0, float p1, WavePart wave) {
    o.Owner().PlayCharacterSound(kSoundImpact);
    Piece(o, o.x, y, p0, p1, wave);
    ShakeCamera(6.0f);
    Die(o);
}

bool RoomAhead(const Object& o) {
    return (o.facing == 1 && o.x < kStageRight) || (o.facing == -1 && o.x > 0.0f);
}

// False when the object ended.
bool RunWavePart(Object& o) {
    switch (o.part) {
        case kRisingShot:
            TrailSpark(o);
            if (o.y <= kStageTop) return true;
            Impact(o, o.y, 180.0f, 0.0f, kCeilingWave);
            return false;
        case kFallingShot: {
            TrailSpark(o);
            const float floor = FloorUnder(o);
            if (floor <= o.y) return true;
            Impact(o, floor, 0.0f, 0.1f, kFloorWave);
            return false;
        }
        case kFloorWave:
        case kCeilingWave:
            o.CheckGrazed(0);
            ScaleUp(o, o.params[1]);
            o.params[1] *= 0.85f;
            if (o.partTicks == 6 && RoomAhead(o)) {
                Piece(o, o.x + kWaveStep * o.facing, o.y, o.params[0], 0.1f, o.part);
            }
            return true;
        default:
            o.params[1] *= 0.98f;
            Head(o, o.params[0], o.params[1]);
            ScaleUp(o, 0.005f);
            o.values[0] *= 0.98f;
            o.rotationZ += o.values[0];
            return !FadeOut(o, 7);
    }
}

void UpdateWavePiece(Object& o) {
    if (!RunWavePart(o)) return;
    if (MoveAndStep(o)) return;
    // A wave ends as its sequence runs into the next kind's part.
    if (PartJustBegun(o, kCeilingWave) || PartJustBegun(o, kSpark)) Die(o);
}

constexpr MorvathObject::Entry kMorvathWaveObjects[] = {
    {kObjectWave, kObjectWave, EnterWavePiece, UpdateWavePiece},
};

}  // namespace morvath_wave_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> WaveObjects() {
    return morvath_wave_objects_local::kMorvathWaveObjects;
}

}  // namespace morvath
