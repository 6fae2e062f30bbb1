#pragma once

#include <cstdint>

// The weather cycle of a versus or arcade battle and the operations that show and switch
// weathers. They act on the battle's weather globals; the banners go through the HUD and
// the sky through the weather manager, each only when it exists.

// The first of the ten information-effect ids of a weather's banners (weathers 0 to 21; 0
// for any other id): the name banner; + 2 the activation banner, + 4 the forecast banner.
std::int32_t GetWeatherBannerEffect(std::int32_t weather);

// Announces the weather that comes next (21: nothing).
void ShowWeatherForecast(std::int32_t weather);
// Shows a weather's name banner and sky (21 too).
void ShowWeather(std::int32_t weather);
// Puts a weather in force (19 draws one of 0 to 18); with show, ShowWeather first. The
// timer is left to the caller.
void ActivateWeather(std::int32_t weather, bool show);

// The weather step of the battle's post-update, once per frame; it acts only in the fight
// phase. The timer counts down on odd battle frames while a weather holds and up every
// frame while none does; at 999 the forecast comes into force, shortened for some weathers.
void StepWeatherCycle(bool fightPhase);
