// Orvane's airborne hit reactions 70-78, 88, 89 and 145: the common programs step for step,
// but they leave a hit effect 999 behind the fighter, leave the position flags to the frame
// duties, spin 76, 77 and 89 about a lower pivot, shake harder at the wall slam 76, and land
// on the floor under the fighter.
#include "battle/character/actions/common_action_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"

namespace {

using namespace orvane;
using namespace fighter_kit;

constexpr std::int16_t kWallSlam = 76;
constexpr std::int16_t kSpin = 77;
constexpr float kWallSlamShake = 6.0f;
constexpr float kWallSlamLandingShake = 4.0f;
constexpr std::int32_t kEffectFloorCrack = 58;

void SpawnHitEffect(Orvane& t, std::int8_t layer) {
    if (t.hitEffectActive) return;
    t.hitEffectActive = 1;
    Spawn(t, kObjectHitEffect, t.x, t.y, layer, {});
}

// 76, 77 and 89 turn about the lower pivot.
bool SpinsLow(std::int16_t action) {
    return action == kWallSlam || action == kSpin || action == kGroundBounce;
}

// The common set-up, with the position flags as they were.
void EnterReaction(Orvane& t) {
    const std::uint8_t stageBound = t.stageBound;
    const std::uint8_t snapToFloor = t.snapToFloor;
    if (SpinsLow(t.action)) t.bodyPivotY = kSpinPivotY;
    t.EnterCommonAction();
    t.stageBound = stageBound;
    t.snapToFloor = snapToFloor;
    if (t.action == kWallSlam) ShakeCamera(kWallSlamShake);
    if (t.action == kGroundBounce) {
        SpawnHitEffect(t, kLayerFront);
        Effect(t, kEffectFloorCrack, t.x, 0.0f, t.facing, kLayerBack);
    }
}

// The common program, then the hit effect as part 1 begins (also when the common code moved
// on from it on the same tick), and every landing on the floor under the fighter.
void UpdateReaction(Orvane& t) {
    const std::int16_t before = t.action;
    const std::int16_t partBefore = t.part;
    if (SpinsLow(before)) t.bodyPivotY = kSpinPivotY;
    t.UpdateCommonAction();
    if (t.action == before) {
        const bool leftPartZero =
            partBefore == 0 && t.part >= 1 && t.partTicks == 0 && t.frame == 0;
        if (before != kGroundBounce && (PartStarted(t, 1) || leftPartZero)) {
            SpawnHitEffect(t, kLayerBack);
        }
        return;
    }
    if (t.action == kKnockedDown || t.action == kGroundBounce || t.action == kLanding) {
        PutOnFloor(t);
    }
    if (before == kWallSlam && t.action == kKnockedDown) ShakeCamera(kWallSlamLandingShake);
}

constexpr Orvane::Entry kHitReactionsEntries[] = {
    {70, 70, EnterReaction, nullptr},
    {71, 78, EnterReaction, UpdateReaction},
    {88, 89, EnterReaction, UpdateReaction},
    {145, 145, EnterReaction, UpdateReaction},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> HitReactionActions() {
    return kHitReactionsEntries;
}

}  // namespace orvane
