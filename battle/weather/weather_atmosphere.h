#pragma once

#include <cstdint>

#include "battle/atmosphere_state.h"

// The weather's presence on the stage: once per battle frame it sets the atmosphere targets
// of the weather manager, plays the weather's sound when it begins, and spawns weather
// effect objects on a fixed schedule (by the stage's atmosphere class).

AtmosphereState& GetAtmosphereState();
void ResetAtmosphereState();

// The stage's class for the atmosphere program: 1 for stages 4, 6, 14, 16, 33, 34 and 35,
// 2 for stage 5, 3 for 17, 4 for 32, 0 otherwise.
int AtmosphereStageClass(std::int8_t stage);
// The stage's class for the effect objects: 1 for stages 4, 6, 14 and 16, 2 for stage 5,
// 0 otherwise.
int EffectStageClass(std::int8_t stage);

// Runs the program for the weather the sky shows (21 while a spell card darkens the stage).
void UpdateWeatherAtmosphere(std::int32_t weather);
