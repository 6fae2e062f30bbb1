#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/object/common_object_ids.h"

// Action ids, object ids, effects and sounds that more than one of Heltor's files use.
namespace heltor {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kBackDash = 201;
inline constexpr std::int16_t kFlight = 214;
inline constexpr std::int16_t kFlightLanding = 215;
inline constexpr std::int16_t kSpellGrid = 610;

// Object actions.
inline constexpr std::int16_t kObjectStreak = 950;
inline constexpr std::int16_t kObjectCooldownGauge = 996;

// The guard sparks stand 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// Battle effects.
inline constexpr std::int32_t kEffectDust = 124;
inline constexpr std::int32_t kEffectPuffAhead = 125;
inline constexpr std::int32_t kEffectPuffBelow = 126;

// Shared sounds.
using common_action::kSoundDash;

}  // namespace heltor
