/*
 * Reaches the weather inside the battle globals; a reset overwrites it in place.
 */
#include "effects/weather_globals.h"

#include "effects/battle_effect_globals.h"

WeatherGlobals& GetWeatherGlobals() {
    return GetBattleEffectGlobals().weather;
}

void ResetWeatherGlobals() {
    GetWeatherGlobals() = WeatherGlobals{};
}
