// The runner 857 of spell 607: it runs along the floor for 180 ticks, raising a pillar every
// ten; each pillar's base flares, then a burning column rises from it (one hit, holding
// through clashes three times) and bursts as the base dies down, with its glow, a flash and
// embers that rise faster and faster.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_runner_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// Parts 0 to 2 are the life of a base and 3 to 4 that of a column. NextPart and the frame step
// move on by number, so the order matters.
constexpr std::int16_t kBase = 0;
constexpr std::int16_t kBaseHold = 1;
constexpr std::int16_t kBaseFading = 2;
constexpr std::int16_t kColumn = 3;
constexpr std::int16_t kColumnBurst = 4;
constexpr std::int16_t kColumnGlow = 5;
constexpr std::int16_t kFlash = 6;
constexpr std::int16_t kEmbers = 7;
constexpr std::int16_t kRunner = 8;
constexpr int kGrowth = 0;  // values: the base's growth; a column's scroll; an ember's spin
constexpr int kWidth = 1;   // values: a column's width; an ember's rise
constexpr int kSoundPillar = 109;
constexpr std::int32_t kRunTicks = 180;

void EnterRunnerPiece(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    switch (o.part) {
        case kBase:
            o.values[kGrowth] = 0.3f;
            break;
        case kColumn:
            o.values[kWidth] = 0.3f;
            o.scaleX = 0.0f;
            object_kit::SpawnChild(o, kObjectRunner, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   kColumnGlow);
            o.hitsLeft = 1;
            break;
        case kEmbers:
            o.rotationZ = DrawF(360);
            object_kit::SetScale(o, 0.8f + 0.1f * DrawF(4));
            o.values[kGrowth] = DrawF(6) - 3.0f;
            break;
        default:
            break;
    }
}

// A base is set down before the move, whenever partTicks divides by 10; at 17.5 units a frame the
// bases stand 175 units apart. Passing either edge ends the run just as the tick limit does.
bool RunRunner(Object& o) {
    if (o.partTicks % 10 == 0) {
        o.Owner().PlayCharacterSound(kSoundPillar);
        object_kit::Spawn(o, kObjectRunner, o.x, object_kit::FloorUnder(o), o.facing, kLayerFront,
                          0.0f, 0.0f, kBase);
    }
    o.x += 17.5f * o.facing;
    if (o.partTicks >= kRunTicks || o.x > 1380.0f || o.x < -100.0f) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

// The base flared: the column over it, a flash and eight embers.
void RaiseColumn(Object& o) {
    object_kit::SpawnChild(o, kObjectRunner, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kColumn);
    SpawnHere(o, kObjectRunner, 0.0f, 0.0f, kFlash);
    ShakeCamera(5.0f);
    for (int i = 0; i < 8; ++i) {
        // Eight sectors of 45 degrees with up to 25 degrees of jitter go round the base without
        // overlap: ember 1 gets 45 to 70, ember 2 gets 90 to 115.
        const float angle = DrawF(25) + 45.0f * static_cast<float>(i);
        const std::int8_t layer = SinDeg(-angle) >= 0.0f ? kLayerBack : kLayerFront;
        object_kit::Spawn(o, kObjectRunner, o.x, o.y, o.facing, layer, angle, 25.5f, kEmbers);
    }
}

// The column's texture scrolls up it by `step` a frame.
void Scroll(Object& o, float step) {
    o.values[kGrowth] += step;
    o.SetTextureOrigin(o.values[kGrowth], 0.0f);
}

// True means that the column is done for this frame, dead or just turned into the burst, and
// UpdateRunnerPiece then returns without stepping it.
bool RunColumn(Object& o) {
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    Scroll(o, 20.0f);
    // The width goes 0.3, 0.5, 0.7, 0.9, 1 over the first five frames, while odd ticks draw it a
    // tenth wider for a flicker.
    o.scaleX = (1.0f + 0.1f * static_cast<float>(o.partTicks % 2)) * o.values[kWidth];
    o.values[kWidth] = std::min(1.0f, o.values[kWidth] + 0.2f);
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    // The base leaves part 1 once it has held for ten ticks, and that sets how long the column
    // burns. The jump to scale 4 starts the burst, which narrows from there.
    if (o.parent->part >= kBaseFading) {
        object_kit::SetScale(o, 4.0f);
        o.values[kGrowth] = DrawF(256);
        o.NextPart();
        return true;
    }
    return false;
}

bool RunColumnBurst(Object& o) {
    Scroll(o, 15.0f);
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    o.scaleX *= 0.9f;
    o.scaleY += 0.1f;
    if (o.partTicks < 5) {
        o.scaleX -= 0.005f;
    } else {
        o.hitsLeft = 0;
    }
    // The hit stays live for the first five ticks, and the && keeps TintFade from being called
    // before tick 15. By then the width has fallen from 4 to about 0.8 while the column has grown
    // taller.
    return o.partTicks >= 15 && TintFade(o, 20);
}

bool RunColumnGlow(Object& o) {
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    // Here the parent is the column, not the base: the glow holds until the column is ten ticks
    // into its burst, five before the column itself begins to fade.
    if (o.parent->part != kColumnBurst || o.parent->partTicks < 10) return false;
    object_kit::ScaleBy(o, 0.95f);
    return TintFade(o, 10);
}

bool RunEmber(Object& o) {
    o.rotationZ += o.values[kGrowth];
    o.values[kGrowth] *= 0.95f;
    object_kit::ScaleUp(o, 0.01f);
    PolarVelocity(o);
    o.params[1] *= 0.95f;
    o.values[kWidth] += 0.1f;
    o.vy += o.values[kWidth];
    if (TintFade(o, 5)) return true;
    o.x += o.facing * o.vx;
    o.y += 0.25f * o.vy;
    return false;
}

void UpdateRunnerPiece(Object& o) {
    const std::int16_t part = o.part;
    bool ended = false;
    switch (part) {
        case kRunner:
            ended = RunRunner(o);
            break;
        case kBase:
            object_kit::ScaleUp(o, o.values[kGrowth]);
            o.values[kGrowth] *= 0.8f;
            break;
        case kBaseHold:
            if (o.partTicks >= 10) o.NextPart();
            break;
        case kColumn:
            if (RunColumn(o)) return;
            break;
        case kColumnBurst:
            ended = RunColumnBurst(o);
            break;
        case kColumnGlow:
            ended = RunColumnGlow(o);
            break;
        case kFlash:
            object_kit::ScaleUp(o, 0.4f);
            ended = TintFade(o, 15);
            break;
        case kEmbers:
            ended = RunEmber(o);
            break;
        default:
            break;
    }
    if (ended || object_kit::StepOrDie(o)) return;
    // Compared after the step, so the column rises once, on the frame the base passes from part 0
    // to 1. A base that runs past part 2 is ended below, or it would turn into a column itself.
    if (part == kBase && o.part == kBaseHold) RaiseColumn(o);
    if (part == kBaseFading && o.part == kColumn) object_kit::Die(o);
}

constexpr Object::Entry kVosselRunnerObjects[] = {
    {kObjectRunner, kObjectRunner, EnterRunnerPiece, UpdateRunnerPiece},
};

}  // namespace vossel_runner_objects_local
using namespace vossel_runner_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> RunnerObjects() {
    return kVosselRunnerObjects;
}

}  // namespace vossel
