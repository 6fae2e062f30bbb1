#include "battle/character/actions/weather_start.h"

#include "battle/battle_globals.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace common_action {

namespace {

constexpr std::int32_t kRandomWeather = 19;
constexpr std::uint32_t kRandomWeatherChoices = 19;  // 0-18

}  // namespace

void ShowForecast(std::int32_t weather) {
    if (weather == kNoWeather) return;
    GetWeatherGlobals().ForecastWeather = weather;
}

void StartWeather(std::int32_t weather, bool show) {
    WeatherGlobals& globals = GetWeatherGlobals();
    if (show) globals.DisplayedWeather = weather;
    globals.ForecastWeather = weather;
    globals.ActiveWeather = weather == kRandomWeather
                                ? static_cast<std::int32_t>(RandomInt(kRandomWeatherChoices))
                                : weather;
}

}  // namespace common_action
