#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/object/common_object_ids.h"

// Action ids, object ids, effects and sounds that more than one of Vindra's files use.
namespace vindra {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kWalkForward = 4;
inline constexpr std::int16_t kWalkBack = 5;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kBackDash = 201;
inline constexpr std::int16_t kFlight = 214;
inline constexpr std::int16_t kHomingFlight = 217;

// Spell actions: declaring one ends the time stop; the slow runs on through the late parts
// of its own spell 601.
inline constexpr std::int16_t kFirstSpellAction = 600;
inline constexpr std::int16_t kLastSpellAction = 689;
inline constexpr std::int16_t kSpellSlow = 601;
inline constexpr std::int16_t kSpellSlowLastPart = 3;

// The skills whose command depends on the circling objects of 510.
inline constexpr std::int16_t kSkillOrbit = 510;
inline constexpr std::int16_t kSkillOrbitLaunch = 511;

// The guard spark stands 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// Layers.
inline constexpr std::int8_t kLayerFront = 1;

}  // namespace vindra
