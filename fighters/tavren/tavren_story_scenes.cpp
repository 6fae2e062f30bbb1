// The scene actions the scenario events start: the drop from the sky 780, the scene with
// debris 788 and the entrances 795, 797 and 798. They end in the story stand 700, which the
// scenario's wait events look for.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_story.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

// 780: falls (sequence 0), lands hard and bounces at half its landing speed (2-3), lands
// again (4) and plays the scene until sequence 10.
constexpr std::int16_t kDropLandedPart = 1;
constexpr std::int16_t kDropBouncePart = 2;
constexpr std::int16_t kDropSettledPart = 4;
constexpr std::int16_t kDropEndPart = 10;
constexpr float kSceneDropShake = 2.0f;
constexpr float kBounceFactor = 0.005f;
constexpr float kBounceGravity = 2.0f;

void LandFromDrop(Tavren& t) {
    // Whole parts of the landing speed, kept for the bounce.
    t.actionCounter() = static_cast<std::int16_t>(static_cast<std::int32_t>(t.vx) * 100);
    t.actionTimer() = static_cast<std::int16_t>(static_cast<std::int32_t>(t.vy) * 100);
    t.StopMotion();
    PutOnFloor(t);
    t.GotoPart(kDropLandedPart);
    ShakeCamera(kSceneDropShake);
    PlayCommonSound(kSoundStoryDrop);
    Effect(t, kEffectStoryDrop, t.x, t.y, t.facing, kLayerBack);
}

void UpdateDrop(Tavren& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            LandFromDrop(t);
            return;
        }
    }
    if (t.part == kDropBouncePart || t.part == kDropBouncePart + 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.y = 0.0f;
            t.StopMotion();
            t.GotoPart(kDropSettledPart);
            return;
        }
    }
    if (t.StepAnimation() || PartStarted(t, kDropEndPart)) {
        t.SetAction(kStoryStand);
        return;
    }
    if (PartStarted(t, kDropBouncePart)) {
        t.vx = t.actionCounter() * kBounceFactor;
        t.vy = -t.actionTimer() * kBounceFactor;
        t.gravity = kBounceGravity;
    }
}

// 788: the scene's parts 0-4 end in the stand at sequence 5; sequences 6-9 are reached by
// events only, and sequence 9 shakes the ground and throws up debris.
constexpr std::int16_t kDebrisStandPart = 5;
constexpr std::int16_t kDebrisPart = 9;
constexpr float kDebrisShake = 2.0f;
constexpr std::uint32_t kDebrisFrontChance = 75;

void ThrowDebris(Tavren& t) {
    const float heading = -(Roll(90) + 45.0f);
    const float speed = Roll(10) + 6.0f;
    const float x = t.x + Roll(150) - 75.0f;
    const float y = t.y + Roll(50) - 25.0f;
    const std::int8_t layer = RandomInt(100) <= kDebrisFrontChance ? kLayerBack : kLayerFront;
    Spawn(t, kObjectDebris, x, y, layer, {heading, speed, 0.0f});
    const float driftHeading = -Roll(360);
    const float driftSpeed = Roll(10) + 6.0f;
    const float driftX = t.x + Roll(150) - 75.0f;
    Spawn(t, kObjectDebris, driftX, t.y, kLayerFront, {driftHeading, driftSpeed, 1.0f});
}

void UpdateDebrisScene(Tavren& t) {
    if (t.part == kDebrisPart) {
        ShakeCamera(kDebrisShake);
        if (t.partTicks % 2 == 0) ThrowDebris(t);
    }
    if (t.StepAnimation() || PartStarted(t, kDebrisStandPart)) t.SetAction(kStoryStand);
}

// 795, 797, 798: fall in (sequence 0), land (1) and stand.
constexpr float kEntranceFall = 0.3f;

void EnterLandLeft(Tavren& t) {
    t.actionCounter() = 0;
}

void EnterLandRight(Tavren& t) {
    t.StopMotion();
    t.vx = 12.0f;
    t.actionCounter() = 0;
    t.vy = 0.0f;
    t.gravity = 0.5f;
}

// `landX` < 0: the fighter lands where it comes down, without a sound.
void FallIn(Tavren& t, float fall, float landX) {
    if (t.part == 0) {
        t.vy -= fall;
        if (t.IsLanding()) {
            t.GotoPart(1);
            if (landX >= 0.0f) {
                PlayCommonSound(kSoundStoryLanding);
                t.x = landX;
            }
            PutOnFloor(t);
            t.StopMotion();
            return;
        }
    }
    if (t.StepAnimation()) t.SetAction(kStoryStand);
}

void UpdateEntrance(Tavren& t) {
    FallIn(t, kEntranceFall, -1.0f);
}
void UpdateLandLeft(Tavren& t) {
    FallIn(t, t.gravity, 480.0f);
}
void UpdateLandRight(Tavren& t) {
    FallIn(t, t.gravity, 800.0f);
}

constexpr Tavren::Entry kStoryScenesEntries[] = {
    {kStoryDrop, kStoryDrop, nullptr, UpdateDrop},
    {kStoryDebrisScene, kStoryDebrisScene, nullptr, UpdateDebrisScene},
    {kStoryEntrance, kStoryEntrance, nullptr, UpdateEntrance},
    {kStoryLandLeft, kStoryLandLeft, EnterLandLeft, UpdateLandLeft},
    {kStoryLandRight, kStoryLandRight, EnterLandRight, UpdateLandRight},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> StorySceneActions() {
    return kStoryScenesEntries;
}

}  // namespace tavren
