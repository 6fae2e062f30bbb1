// 740, the orbiting volleys of patterns 12-15: the fighter drifts about the centre while
// charge particles gather at its hand; each cycle holds orbs 930 there and fires them at
// the opponent, and when the story AI's timer has run out a great orb 931-933 instead.
// The action runs until the fighter is hit.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_story.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr std::int32_t kSprayStopsBeforeEnd = 60;
constexpr std::int16_t kStoryFiringPart = 3;
constexpr std::int16_t kHoldPart = 4;
constexpr std::int16_t kGreatShotPart = 2;
constexpr std::int16_t kGreatShotTimer = 480;

struct GreatShot {
    std::int16_t charge, hold;
    std::int16_t object;
};
constexpr std::array<GreatShot, kDifficultyCount> kGreatShots = {
    {{270, 180, kObjectGreatOrbEasy},
     {240, 150, kObjectGreatOrbEasy},
     {210, 120, kObjectGreatOrbHard},
     {180, 120, kObjectGreatOrbLunatic}}};

struct Cycle {
    std::int16_t charge;
    float volleys;
    std::int16_t betweenVolleys, afterLast;
};
constexpr std::array<Cycle, kDifficultyCount> kCycles = {
    {{180, 3.0f, 14, 210}, {180, 3.0f, 14, 180}, {120, 3.0f, 9, 120}, {120, 4.0f, 4, 120}}};

void SpawnAtHand(Tavren& t, std::int16_t object) {
    const Point e = EmissionPoint(t);
    Spawn(t, object, e.x, e.y, kLayerFront, {0.0f, 0.0f, 0.0f});
}

void StoryVolley(Tavren& t) {
    SpawnAtHand(t, kObjectAnchoredOrb);
    t.actionParam() -= 1.0f;
}

void GreatShotStep(Tavren& t) {
    const GreatShot& shot = ByDifficulty(kGreatShots);
    t.actionCounter() = shot.charge;
    t.actionStep() = shot.hold;
    t.GotoPart(kGreatShotPart);
    SpawnAtHand(t, shot.object);
    AiTimer(t) = kGreatShotTimer;
}

void NewCycle(Tavren& t) {
    const Cycle& cycle = ByDifficulty(kCycles);
    t.actionCounter() = cycle.charge;
    t.actionParam() = cycle.volleys;
    t.actionTimer() = cycle.betweenVolleys;
    t.actionStep() = cycle.afterLast;
    StoryVolley(t);
}

// The hold after a shot: shorter while volleys are left.
bool HoldOver(Tavren& t) {
    const std::int16_t hold = t.actionParam() > 0.0f ? t.actionTimer() : t.actionStep();
    return t.partTicks >= hold;
}

}  // namespace

namespace tavren {

void EnterOrbitVolleys(Tavren& t) {
    t.StopMotion();
    t.actionCounter() = 0;
}

void UpdateOrbitVolleys(Tavren& t) {
    DriftToStageCentre(t);
    if (t.StepAnimation()) {
        t.GotoPart(1);
        if (t.actionParam() > 0.0f) {
            StoryVolley(t);
        } else if (AiTimer(t) < 1) {
            GreatShotStep(t);
        } else {
            NewCycle(t);
        }
        return;
    }
    if (PartStarted(t, 1)) {
        if (AiTimer(t) < 1 && StoryCpuDifficulty() > 0) {
            GreatShotStep(t);
        } else {
            NewCycle(t);
        }
    }
    if (t.part == 1 || t.part == 2) {
        SprayChargeParticles(t, t.actionCounter() - kSprayStopsBeforeEnd);
        if (t.partTicks >= t.actionCounter()) t.GotoPart(kStoryFiringPart);
    }
    if (t.part == kHoldPart && HoldOver(t)) t.NextPart();
}

}  // namespace tavren
