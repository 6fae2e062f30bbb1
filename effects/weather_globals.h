#pragma once

#include <cstdint>

constexpr std::int32_t kNoWeather = 21;

// The weather state of a battle, read by effect programs, fighters, the HUD and the cycle.
// It lives in the battle's state object (GetWeatherGlobals reaches the current one).
struct WeatherGlobals {
    std::int32_t ActiveWeather = kNoWeather;     // the weather in force; 21 none
    std::int32_t ForecastWeather = kNoWeather;   // the weather that comes next; 21 none
    std::int32_t DisplayedWeather = kNoWeather;  // the weather whose banner and sky are shown
    std::int16_t WeatherTimer = 0;  // up toward 999 without a weather, down while one holds
};

// The weather of the current battle.
WeatherGlobals& GetWeatherGlobals();

// No weather, timer 0: the state at the start of a match.
void ResetWeatherGlobals();
