#pragma once

#include <cstdint>

// The battle state the common actions and the status step read and write, in one place.
namespace common_action {

std::int32_t& ActiveWeatherRef();
std::int32_t& ForecastWeatherRef();
std::int16_t& WeatherTimerRef();
std::uint32_t BattleFrame();

// The forecast becomes `weather` (21: nothing).
void ShowForecast(std::int32_t weather);
// `weather` comes into force (19: a random one of 0-18); with `show`, it is displayed too.
void StartWeather(std::int32_t weather, bool show);

}  // namespace common_action
