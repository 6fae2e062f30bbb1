#pragma once

#include <cstdint>

// The weather state of a battle, read by effect programs, fighters, the HUD and the cycle.
constexpr std::int32_t kNoWeather = 21;

extern std::int32_t ActiveWeather;     // the weather in force; 21 none
extern std::int32_t ForecastWeather;   // the weather that comes next; 21 none
extern std::int32_t DisplayedWeather;  // the weather whose banner and sky are shown
extern std::int16_t WeatherTimer;      // up toward 999 without a weather, down while one holds

// No weather, timer 0: the state at the start of a match.
void ResetWeatherGlobals();
