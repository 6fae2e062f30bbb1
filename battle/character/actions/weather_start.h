#pragma once

#include <cstdint>

#include "battle/battle_globals.h"
#include "effects/weather_globals.h"

// How the common actions start a forecast or a weather.
namespace common_action {

// The forecast becomes `weather` (21: nothing).
void ShowForecast(std::int32_t weather);
// `weather` comes into force (19: a random one of 0-18); with `show`, it is displayed too.
void StartWeather(std::int32_t weather, bool show);

}  // namespace common_action
