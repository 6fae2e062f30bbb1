/*
 * Creates guard sparks in front of a guarding fighter and keeps them there. StartGuardSpark makes
 * them once per guard, held back by the fighter's flag, and FollowGuardingOwner then moves a spark
 * with its owner; both look up the offset by guard action, so a change of stance moves the spark.
 */
#include "battle/character/guard_spark.h"

#include "battle/character/character_ex.h"
#include "battle/object/character_object.h"
#include "battle/object/common_object_ids.h"

namespace {

constexpr std::int16_t kFirstGuardAction = 150;
constexpr std::int16_t kFirstCrouchingGuard = 154;
constexpr std::int16_t kAirGuard = 158;
constexpr std::int8_t kFrontLayer = 1;

}  // namespace

bool IsGuardAction(std::int16_t action) {
    return action >= kFirstGuardAction && action <= kAirGuard;
}

GuardSparkPlacement::Offset GuardSparkOffset(const GuardSparkPlacement& placement,
                                             std::int16_t guardAction) {
    if (guardAction == kAirGuard) return placement.air;
    // The upper bound matters for actions above 158, which fall through to the standing offset.
    if (guardAction >= kFirstCrouchingGuard && guardAction < kAirGuard) return placement.crouching;
    return placement.standing;
}

// With an ahead of 57 and a spacing of 20, spark 2 stands at 97.
float GuardSparkAhead(const GuardSparkPlacement& placement, std::int16_t guardAction, int index) {
    return GuardSparkOffset(placement, guardAction).ahead +
           placement.spacing * static_cast<float>(index);
}

bool StartGuardSpark(CharacterEx& fighter, const GuardSparkPlacement& placement) {
    if (!IsGuardAction(fighter.action) || fighter.guardSparkFlag()) return false;
    // The flag is set before the sparks are made, so later frames of the same guard stop at the
    // test above.
    fighter.guardSparkFlag() = 1;
    const GuardSparkPlacement::Offset at = GuardSparkOffset(placement, fighter.action);
    for (int i = 0; i < placement.count; ++i) {
        const float ahead = GuardSparkAhead(placement, fighter.action, i);
        fighter.CreateObject(kObjectGuardSpark, fighter.x + ahead * fighter.facing,
                             fighter.y + at.up, fighter.facing, kFrontLayer, nullptr, 0);
    }
    return true;
}

bool FollowGuardingOwner(CharacterObject& spark, const Character& owner,
                         const GuardSparkPlacement& placement) {
    if (!IsGuardAction(owner.action)) return false;
    const GuardSparkPlacement::Offset at = GuardSparkOffset(placement, owner.action);
    spark.x = owner.x + at.ahead * spark.facing;
    spark.y = owner.y + at.up;
    return true;
}
