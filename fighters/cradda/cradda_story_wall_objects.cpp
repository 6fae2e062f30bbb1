// Cradda's water walls 900 of the pillar traps: the pair of 710 that rises on both sides of
// the opponent and closes on it (8, 9), the pair of 711 that runs in from both stage ends
// (10, 11), and their pieces: sprays (5, 6), drops (7) and debris (12, 13). Only the wall
// facing right makes the crash where a pair meets, so a pair splashes once.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_wall_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int16_t kSprayFirst = 5;
constexpr std::int16_t kSprayLast = 6;
constexpr std::int16_t kDrop = 7;
constexpr std::int16_t kTrapWallFirst = 8;
constexpr std::int16_t kTrapWallLast = 9;
constexpr std::int16_t kStageWallFirst = 10;
constexpr std::int16_t kStageWallLast = 11;
constexpr std::int16_t kDebrisFirst = 12;
constexpr std::int16_t kDebrisLast = 13;
constexpr float kStageMiddle = 640.0f;
constexpr int kSoundWallUp = 106;
constexpr int kSoundCrash = 107;
constexpr std::array<std::int16_t, fighter_kit::kStoryDifficultyCount> kDebrisByDifficulty = {
    0, 3, 6, 12};

// The wall's state (counters[0]): rising, closing, falling away.
enum WallState : std::int16_t { kRising = 0, kClosing = 1, kFalling = 2 };

bool InParts(const CraddaObject& o, std::int16_t first, std::int16_t last) {
    return o.part >= first && o.part <= last;
}

// The wall's second form (9, 11) is the taller one.
bool TallWall(const CraddaObject& o) {
    return o.part == kTrapWallLast || o.part == kStageWallLast;
}

void CutAtGround(CraddaObject& o) {
    object_kit::PutMask(o, kObjectMask, o.x, 0.0f, 100.0f, 10.0f, o.facing);
}

void EnterWall(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    o.vx = 0.0f;
    o.vy = 0.0f;
    if (InParts(o, kTrapWallFirst, kTrapWallLast)) {
        o.values[0] = o.target ? o.target->x : o.x;
        CutAtGround(o);
    } else if (InParts(o, kStageWallFirst, kStageWallLast)) {
        o.values[0] = kStageMiddle;
        CutAtGround(o);
        o.hitsLeft = 1;
        o.counters[2] = fighter_kit::ByDifficulty(kDebrisByDifficulty);
    } else if (o.part == kDrop) {
        RandomRotation(o);
        o.values[0] = DrawF(9) - 4.0f;
    } else if (InParts(o, kSprayFirst, kSprayLast) || InParts(o, kDebrisFirst, kDebrisLast)) {
        RandomRotation(o);
        RandomSmallScale(o);
        o.values[0] = DrawF(9) - 4.0f;
        PolarVelocity(o);
        if (o.part >= kDebrisFirst) o.hitsLeft = 1;
    }
}

void SpawnDrop(CraddaObject& o, float angle, float speed, std::int8_t layer) {
    SpawnFrom(o, kObjectWaterWall, o.x, o.y, o.facing, angle, speed, kDrop, layer);
}

// Where a pair meets: the shake, twelve drops in a fan and twelve sprays up the wall, and
// for the stage walls their debris.
void Crash(CraddaObject& o) {
    ShakeCamera(10.0f);
    o.PlayCharacterSound(kSoundCrash);
    const bool tall = TallWall(o);
    for (int i = 0; i < 12; ++i) {
        const float angle = 30.0f * static_cast<float>(i) + DrawF(15);
        const float speed = tall ? 20.0f + 0.1f * DrawF(50) : 15.0f + 0.1f * DrawF(30);
        SpawnDrop(o, angle, speed, SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront);
    }
    const std::uint32_t height = tall ? 300 : 200;
    for (int i = 0; i < 12; ++i) {
        const float angle = -60.0f - DrawF(60);
        const float speed = 5.0f + 0.1f * DrawF(60);
        const float kind = 5.0f + DrawF(2);
        SpawnFrom(o, kObjectWaterWall, o.x, o.y + DrawF(height), o.facing, angle, speed, kind);
    }
    if (!InParts(o, kStageWallFirst, kStageWallLast)) return;
    for (int i = 0; i < o.counters[2]; ++i) {
        const float angle = -70.0f - DrawF(40);
        const float speed = 10.0f + 0.1f * DrawF(70);
        const float kind = 12.0f + DrawF(2);
        SpawnFrom(o, kObjectWaterWall, o.x, o.y + DrawF(300), o.facing, angle, speed, kind);
    }
}

// The distance left (params[1]) has run out: the pair has met.
void Meet(CraddaObject& o) {
    o.params[1] = 0.0f;
    o.counters[0] = kFalling;
    o.partTicks = 0;
    if (o.facing > 0) Crash(o);
}

// Standing at its distance from the middle (values[0]), dropping water on even ticks.
void StandClosing(CraddaObject& o) {
    o.x = o.values[0] - static_cast<float>(o.facing) * o.params[1];
    o.y = 0.0f;
    if (o.partTicks % 2 != 0) return;
    // Two named draws: the order of a call's arguments differs between compilers.
    const float angle = DrawF(360);
    const float speed = DrawF(4);
    SpawnDrop(o, angle, speed, kLayerFront);
}

// True when it fell out of sight.
bool FallAway(CraddaObject& o, float bottom) {
    o.hitsLeft = 0;
    o.y += o.vy;
    o.vy -= 0.35f;
    if (o.y >= bottom) return false;
    object_kit::Die(o);
    return true;
}

// 710's walls: rise from below for params[3] ticks, then close in faster and faster.
bool RunTrapWall(CraddaObject& o) {
    if (o.counters[0] == kRising) {
        o.x = o.values[0] - static_cast<float>(o.facing) * o.params[1];
        o.y *= 0.9f;
        if (o.partTicks >= static_cast<std::int32_t>(o.params[3])) {
            o.y = 0.0f;
            o.counters[0] = kClosing;
            o.PlayCharacterSound(kSoundWallUp);
            o.hitsLeft = 1;
        }
        return false;
    }
    if (o.counters[0] == kClosing) {
        o.params[1] -= o.values[2];
        o.values[2] = std::min(o.values[2] + 0.5f, 12.5f);
        if (o.params[1] <= 0.0f) Meet(o);
        StandClosing(o);
        return false;
    }
    return FallAway(o, TallWall(o) ? -300.0f : -200.0f);
}

// 711's walls: in from the stage ends at params[3] a frame, striking again every 10 frames.
bool RunStageWall(CraddaObject& o) {
    if (o.counters[0] == kFalling) return FallAway(o, -600.0f);
    ShakeCamera(3.0f);
    if (object_kit::ReArm(o, 10, o.counters[1])) o.hitsLeft = 1;
    o.params[1] -= o.params[3];
    if (o.params[1] <= 0.0f) Meet(o);
    StandClosing(o);
    return false;
}

void RunDrop(CraddaObject& o) {
    object_kit::ScaleUp(o, 0.015f);
    o.rotationZ += o.values[0];
    o.values[0] *= 0.92f;
    o.params[1] *= 0.94f;
    PolarVelocity(o);
}

// A spray or a piece of debris bouncing off the floor; once it bounced (or, for the spray, it
// is 30 ticks old) it strikes no more and fades.
bool RunPiece(CraddaObject& o, bool debris) {
    if (debris && (o.Owner().IsInHitStun() || o.hitResult != 0)) o.counters[0] = 1;
    o.rotationZ += o.values[0];
    o.vy -= 0.35f;
    if (o.IsLanding()) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
        o.vy *= -0.85f;
        if (debris) o.vx *= 0.75f;
    }
    if (!debris && o.partTicks > 29) o.counters[0] = 1;
    if (o.counters[0] == 0) return false;
    o.hitsLeft = 0;
    return object_kit::FadeOut(o, 7);
}

void UpdateWall(CraddaObject& o) {
    if (InParts(o, kTrapWallFirst, kStageWallLast)) {
        if (o.Owner().IsInHitStun()) o.counters[0] = kFalling;
        const bool ended = o.part <= kTrapWallLast ? RunTrapWall(o) : RunStageWall(o);
        if (!ended) object_kit::StepOrDie(o);
        return;
    }
    if (o.part == kDrop) {
        if (object_kit::FadeOut(o, 5)) return;
        RunDrop(o);
    } else if (InParts(o, kSprayFirst, kSprayLast)) {
        if (RunPiece(o, false)) return;
    } else if (InParts(o, kDebrisFirst, kDebrisLast)) {
        if (RunPiece(o, true)) return;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kStoryWallEntries[] = {
    {kObjectWaterWall, kObjectWaterWall, EnterWall, UpdateWall},
};

}  // namespace cradda_story_wall_objects_local
using namespace cradda_story_wall_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> StoryWallObjects() {
    return kStoryWallEntries;
}

}  // namespace cradda
