/*
 * Drives a battle's weather from one timer in the weather globals. While no weather is active,
 * StepWeatherCycle draws a forecast and counts up; at the limit ActivateWeather puts that forecast
 * in force, and the same timer then counts down until the weather is cleared. Clearing also
 * empties the forecast, which lets the next draw happen.
 */
#include "battle/weather_cycle.h"

#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "battle/weather_sky.h"
#include "effects/common_sound.h"
#include "effects/effect_sounds.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace {

constexpr std::int32_t kCycleRandomWeather = 19;
constexpr std::uint32_t kForecastChoices = 20;  // 0 to 19; the cycle never forecasts 20
constexpr std::uint32_t kRandomChoices = 19;    // 19 draws 0 to 18
constexpr std::int16_t kActivationTime = 999;

constexpr float kBannerX = 320.0f;
constexpr float kBannerY = 32.0f;
constexpr float kNameBannerY = 42.0f;
constexpr std::int32_t kActivationBanner = 2;
constexpr std::int32_t kForecastBanner = 4;

void CreateBanner(std::int32_t effect, float y) {
    if (IBattleHud* hud = GetBattleHud()) hud->ShowEffectAt(effect, kBannerX, y);
}

// How long a weather lasts, as its factor on the activation timer.
float DurationFactor(std::int32_t weather) {
    switch (weather) {
        case 5:
        case 10:
            return 0.5f;
        case 8:
        case 12:
        case 13:
            return 0.75f;
        default:
            return 1.0f;
    }
}

}  // namespace

std::int32_t GetWeatherBannerEffect(std::int32_t weather) {
    if (weather < 0 || weather > kNoWeather) return 0;
    // The ids skip a block of ten between weathers 9 and 10: weather 9 gives 190, weather 10 gives
    // 210 and weather 21 gives 320.
    return weather < 10 ? 100 + 10 * weather : 210 + 10 * (weather - 10);
}

void ShowWeatherForecast(std::int32_t weather) {
    if (weather == kNoWeather) return;
    GetWeatherGlobals().ForecastWeather = weather;
    CreateBanner(GetWeatherBannerEffect(weather) + kForecastBanner, kBannerY);
}

void ShowWeather(std::int32_t weather) {
    GetWeatherGlobals().DisplayedWeather = weather;
    CreateBanner(GetWeatherBannerEffect(weather), kNameBannerY);
    if (IWeatherSky* sky = GetBattleGlobals().installed.weatherSky) sky->SetWeather(weather);
}

void ActivateWeather(std::int32_t weather, bool show) {
    if (show) ShowWeather(weather);
    if (weather != kNoWeather) {
        PlayCommonSound(effect_sound::kWeatherBegins);
        CreateBanner(GetWeatherBannerEffect(weather) + kActivationBanner, kBannerY);
    }
    WeatherGlobals& state = GetWeatherGlobals();
    state.ForecastWeather = weather;
    state.ActiveWeather = weather;
    if (weather == kCycleRandomWeather) {
        // Only the active weather takes the draw. The forecast stays 19, and so do the name banner
        // and sky if they were shown.
        state.ActiveWeather = static_cast<std::int32_t>(RandomInt(kRandomChoices));
    }
}

void StepWeatherCycle(bool fightPhase) {
    if (!fightPhase) return;
    WeatherGlobals& state = GetWeatherGlobals();
    if (state.ActiveWeather != kNoWeather) {
        if (GetBattleGlobals().BattleFrameCounter % 2 == 1) --state.WeatherTimer;
        if (state.WeatherTimer <= 0) {
            // Leaves the count-up to start from 0 on the next fight frame, since this one returns
            // early.
            state.WeatherTimer = 0;
            ActivateWeather(kNoWeather, true);
        }
        return;
    }
    ++state.WeatherTimer;
    // A negative timer holds the forecast back until it has counted up to 0.
    if (state.ForecastWeather == kNoWeather && state.WeatherTimer >= 0) {
        ShowWeatherForecast(static_cast<std::int32_t>(RandomInt(kForecastChoices)));
    } else if (state.WeatherTimer >= kActivationTime) {
        state.WeatherTimer = kActivationTime;
        ActivateWeather(state.ForecastWeather, true);
        // Must follow ActivateWeather, so that a weather drawn for 19 sets the duration. The
        // fraction is cut off: 999 becomes 499 at factor 0.5 and 749 at 0.75.
        state.WeatherTimer = static_cast<std::int16_t>(static_cast<float>(state.WeatherTimer) *
                                                       DurationFactor(state.ActiveWeather));
    }
}
