// The story vortices over Luddra's head: 900 (of 710) grows, draws the opponent in and pulls
// bullets in from all around, each aimed to reach it 60 frames later; 901 (of 711) pushes
// the opponent away and sprays bullets out. Both strike again 15 frames after a contact,
// shed debris (part 1) and shrink away once their owner leaves its move or is knocked out;
// their bullets (2) fade out in part 3.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_vortex_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using fighter_kit::kStoryDifficultyCount;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr float kAboveOwner = 100.0f;
constexpr std::int16_t kRearmFrames = 14;
constexpr std::int32_t kDrawnBulletFlight = 60;
constexpr std::int16_t kTrailSequence = 990;
constexpr float kTrailWidth = 15.0f;
constexpr std::int32_t kTrailLength = 5;

// What differs between the drawing vortex 900 and the spraying one 901.
struct VortexKind {
    std::int16_t id;
    std::int16_t ownerAction;
    float spin;
    std::array<std::int32_t, kStoryDifficultyCount> bulletEvery;
    float pullStep;
    float strongestPull;  // negative: a push away
    bool draws;
};
constexpr VortexKind kDrawing = {
    kObjectDrawingVortex, kStoryDrawingVortex, 40.0f, {20, 10, 4, 2}, 0.05f, 8.0f, true};
constexpr VortexKind kSpraying = {
    kObjectSprayingVortex, kStorySprayingVortex, -40.0f, {12, 7, 3, 1}, 0.25f, 5.0f, false};

const VortexKind& KindOf(const Object& o) {
    return o.action == kObjectDrawingVortex ? kDrawing : kSpraying;
}

bool OwnerDown(const Object& o) {
    return o.Owner().hp < 1;
}

void EnterStoryVortex(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            SetScale(o, 0.0f);
            o.rotationZ = Roll(360);
            break;
        case 1:
            o.rotationZ = Roll(360);
            break;
        case 2:
            o.hitsLeft = 1;
            PolarFromParams(o);
            break;
        default:
            break;
    }
}

void AboveOwner(Object& o) {
    o.x = o.Owner().x;
    o.y = o.Owner().y + kAboveOwner;
}

void FireBullet(Object& o, const VortexKind& kind) {
    const float heading = Roll(360);
    if (!kind.draws) {
        const float speed = Roll(25) + 15.0f;
        SpawnHere(o, kind.id, heading, speed, 2.0f);
        return;
    }
    const float speed = Roll(15) + 20.0f;
    CharacterObject* bullet =
        Spawn(o, kind.id, o.x, o.y, o.facing, kLayerFront, heading, speed, 2.0f);
    if (!bullet) return;
    // Placed where its flight brings it back onto the vortex.
    bullet->x -= bullet->vx * bullet->facing * kDrawnBulletFlight;
    bullet->y -= bullet->vy * kDrawnBulletFlight;
}

// Part 0; false when the frame stops.
bool Swirl(Object& o) {
    const VortexKind& kind = KindOf(o);
    o.rotationZ += kind.spin;
    const Luddra& owner = o.Owner();
    if (OwnerDown(o) || owner.action != kind.ownerAction || owner.part > 1) o.counters[0] = 1;
    if (o.counters[0] != 0) return ShrinkAway(o);
    AboveOwner(o);
    if (o.scaleX < 1.0f) {
        ScaleUp(o, 0.1f);
    }
    if (o.scaleX >= 1.0f) {
        SetScale(o, 1.0f);
        o.hitsLeft = 1;
        if (o.partTicks % ByDifficulty(kind.bulletEvery) == 0) FireBullet(o, kind);
    }
    o.CheckGrazed(0);
    if (o.hitResult != 0 && ++o.counters[1] > kRearmFrames) {
        o.counters[1] = 0;
        o.hitResult = 0;
        o.hitsLeft = 1;
    }
    if (o.partTicks % 10 == 0) SpawnHere(o, kind.id, 0.0f, 0.0f, 1.0f);
    o.values[0] = std::min(o.values[0] + kind.pullStep, kind.strongestPull);
    PullTarget(o, kind.draws ? o.values[0] : -o.values[0]);
    return true;
}

void StopBullet(Object& o) {
    o.NextPart();
    o.vx = 0.0f;
    o.vy = 0.0f;
}

// Part 2; false when the frame stops.
bool FlyBullet(Object& o) {
    const VortexKind& kind = KindOf(o);
    if (o.partTicks == 0) o.AttachRibbonTrail(kTrailSequence, kTrailWidth, kTrailLength, 1, 2);
    const bool spent =
        o.hitResult != 0 || OwnerDown(o) || (kind.draws && o.partTicks >= kDrawnBulletFlight);
    if (spent) {
        StopBullet(o);
        return false;
    }
    if (!kind.draws) {
        if (!OutOfStage(o)) return true;
        Die(o);
        return false;
    }
    const Luddra& owner = o.Owner();
    if (owner.action == kind.ownerAction && owner.part > 1) o.counters[0] = 1;
    if (o.counters[0] == 0) return true;
    o.params[1] *= 0.98f;
    PolarFromParams(o);
    if (o.params[1] > 0.1f) return true;
    StopBullet(o);
    return false;
}

bool StoryVortexPart(Object& o) {
    switch (o.part) {
        case 0:
            return Swirl(o);
        case 1:
            AboveOwner(o);
            o.rotationZ += KindOf(o).spin;
            ScaleUp(o, KindOf(o).draws ? -0.1f : 0.1f);
            return !Fade(o, 20, 21, kAlphaOnly);
        case 2:
            return FlyBullet(o);
        case 3:
            ScaleBy(o, 0.95f);
            return !Fade(o, 10, 10, kAlphaOnly);
        default:
            return true;
    }
}

void UpdateStoryVortex(Object& o) {
    if (!StoryVortexPart(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kStoryVortexObjectEntries[] = {
    {kObjectDrawingVortex, kObjectSprayingVortex, EnterStoryVortex, UpdateStoryVortex},
};

}  // namespace luddra_story_vortex_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> StoryVortexObjects() {
    return luddra_story_vortex_objects_local::kStoryVortexObjectEntries;
}

}  // namespace luddra
