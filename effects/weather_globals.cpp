#include "effects/weather_globals.h"

std::int32_t ActiveWeather = kNoWeather;
std::int32_t ForecastWeather = kNoWeather;
std::int32_t DisplayedWeather = kNoWeather;
std::int16_t WeatherTimer = 0;

void ResetWeatherGlobals() {
    ActiveWeather = kNoWeather;
    ForecastWeather = kNoWeather;
    DisplayedWeather = kNoWeather;
    WeatherTimer = 0;
}
