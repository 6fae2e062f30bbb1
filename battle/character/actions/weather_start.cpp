/*
 * Passes forecast and weather requests from the common actions straight on to the weather cycle.
 */
#include "battle/character/actions/weather_start.h"

#include "battle/weather_cycle.h"

namespace common_action {

void ShowForecast(std::int32_t weather) {
    ShowWeatherForecast(weather);
}

void StartWeather(std::int32_t weather, bool show) {
    ActivateWeather(weather, show);
}

}  // namespace common_action
