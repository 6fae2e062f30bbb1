/*
 * Gives the actions one way to the shared weather and frame count. Writing through a returned
 * reference changes only that value, whereas StartWeather sets forecast and active weather
 * together.
 */
#include "battle/character/actions/battle_state_access.h"

#include "battle/battle_frame_counter.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace common_action {

namespace {

constexpr std::int32_t kRandomWeather = 19;
constexpr std::uint32_t kRandomWeatherChoices = 19;  // 0-18

}  // namespace

std::int32_t& ActiveWeatherRef() {
    return ActiveWeather;
}

std::int32_t& ForecastWeatherRef() {
    return ::ForecastWeather;
}

std::int16_t& WeatherTimerRef() {
    return WeatherTimer;
}

std::uint32_t BattleFrame() {
    return BattleFrameCounter;
}

void ShowForecast(std::int32_t weather) {
    if (weather == kNoWeather) return;
    ::ForecastWeather = weather;
}

// For 19 the forecast and display keep 19 while the active weather becomes the drawn one.
// WeatherTimer is left to the caller.
void StartWeather(std::int32_t weather, bool show) {
    if (show) DisplayedWeather = weather;
    ::ForecastWeather = weather;
    ActiveWeather = weather == kRandomWeather
                        ? static_cast<std::int32_t>(RandomInt(kRandomWeatherChoices))
                        : weather;
}

}  // namespace common_action
