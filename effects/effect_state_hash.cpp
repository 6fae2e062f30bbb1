#include "effects/effect_state_hash.h"

#include "effects/battle_camera.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

void HashEffects(StateHash& hash, const CEffectManager<EffectObject>& effects) {
    // The order of these fields is part of the pinned hashes of the effect replays.
    for (const EffectObject* e : effects.live) {
        HashAnimationObject(hash, *e);
        hash.AddPacked(e->effectParamA, e->effectParamB);
        hash.AddPacked(e->alive, e->layer, e->parent != nullptr);
    }
}

void HashCamera(StateHash& hash, const BattleCamera& c) {
    hash.AddPacked(c.targetX, c.targetY);
    hash.AddPacked(c.targetZoom, c.zoom);
    hash.AddPacked(c.viewX, c.viewY);
    hash.AddPacked(c.currentX, c.currentY);
    hash.AddPacked(c.lockXValue, c.lockYValue);
    hash.AddPacked(c.lockZoomValue, c.shakeAmplitude);
    hash.AddPacked(c.shakeX, c.shakeY);
    hash.AddPacked(c.shakePhaseX, c.shakePhaseY);
    hash.AddPacked(c.lockX, c.lockY, c.lockZoom);
}

void HashWeather(StateHash& hash, const WeatherGlobals& weather) {
    hash.AddPacked(weather.ActiveWeather, weather.ForecastWeather);
    hash.AddPacked(weather.DisplayedWeather, weather.WeatherTimer);
}

void HashRandomGenerator(StateHash& hash) {
    // The next word tells the generator's position without moving it (nor copying its
    // 2.5 kB of state).
    hash.Add(GetMersenneTwister().Peek());
}

std::uint64_t HashEffectState(const CEffectManager<EffectObject>& effects) {
    StateHash hash;
    HashEffects(hash, effects);
    hash.AddPacked(GetWeatherGlobals().ActiveWeather, GetWeatherGlobals().WeatherTimer);
    HashRandomGenerator(hash);
    return hash.Value();
}
