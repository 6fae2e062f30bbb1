// Hit reactions: the common programs, plus the knock-down effect 951 that follows the
// fallen fighter and the few landings and shakes where Tavren differs.
#include "battle/character/actions/common_action_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr std::int16_t kKnockedDown = 97;
constexpr std::int16_t kGroundBounce = 89;
constexpr std::int16_t kSpin = 77;
constexpr float kSparkHeight = 100.0f;
constexpr float kWallSlamShake = 6.0f;
constexpr float kBounceShake = 4.0f;
constexpr int kImpactSparks = 5;

void SpawnKnockDownEffect(Tavren& t) {
    if (t.reactionObjectActive) return;
    t.reactionObjectActive = 1;
    Spawn(t, kObjectKnockDownEffect, t.x, t.y, kLayerFront, {});
}

// The common program of the reaction, then: the knock-down effect when part 1 has just
// begun (also when the common code moved on from it to another part on the same tick),
// the knock-down landing on the floor under the fighter, and the harder bounce of 77.
void RunReaction(Tavren& t, bool followsDown) {
    const std::int16_t before = t.action;
    const std::int16_t partBefore = t.part;
    t.UpdateCommonAction();
    if (t.action == before) {
        const bool leftPartZero =
            partBefore == 0 && t.part >= 1 && t.partTicks == 0 && t.frame == 0;
        if (followsDown && (PartStarted(t, 1) || leftPartZero)) SpawnKnockDownEffect(t);
        return;
    }
    if (t.action == kKnockedDown && (before == 73 || before == kGroundBounce || before == 145)) {
        PutOnFloor(t);
    }
    if (before == kSpin && t.action == kGroundBounce) {
        common_action::ShortenWeather18(t);
        ShakeCamera(kBounceShake);
    }
}

void UpdateReaction(Tavren& t) {
    RunReaction(t, true);
}
// The ground bounce made its knock-down effect at its set-up.
void UpdateGroundBounce(Tavren& t) {
    RunReaction(t, false);
}

void EnterWallSlam(Tavren& t) {
    t.bodyPivotX = 0;
    t.bodyPivotY = kBodyPivotY;
    t.EnterCommonAction();
    ShakeCamera(kWallSlamShake);
}

void EnterWallBounce(Tavren& t) {
    common_action::EnterWallBounceWithSparksAt(t, kSparkHeight);
}

void EnterGroundBounce(Tavren& t) {
    t.stageBound = 1;
    t.snapToFloor = 1;
    t.AdvanceWeatherForecast();
    for (int i = 0; i < kImpactSparks; ++i) Effect(t, kEffectImpactSpark, t.x, t.y + kSparkHeight);
    SpawnKnockDownEffect(t);
    Effect(t, kEffectGroundDust, t.x, 0.0f, t.facing, kLayerBack);
    t.rotationZ = 0.0f;
}

constexpr Tavren::Entry kHitReactionsEntries[] = {
    {71, 71, nullptr, UpdateReaction},
    {73, 75, nullptr, UpdateReaction},
    {76, 76, EnterWallSlam, UpdateReaction},
    {77, 77, nullptr, UpdateReaction},
    {78, 78, EnterWallBounce, UpdateReaction},
    {88, 88, nullptr, UpdateReaction},
    {89, 89, EnterGroundBounce, UpdateGroundBounce},
    {145, 145, nullptr, UpdateReaction},
    {149, 149, nullptr, UpdateReaction},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> HitReactionActions() {
    return kHitReactionsEntries;
}

}  // namespace tavren
