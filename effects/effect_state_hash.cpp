#include "effects/effect_state_hash.h"

#include "effects/battle_camera.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

void HashEffects(StateHash& hash, const CEffectManager<EffectObject>& effects) {
    // The order of these fields is part of the pinned hashes of the effect replays.
    for (const EffectObject* e : effects.live) {
        hash.AddAll(e->alive, e->action, e->part, e->frame, e->frameTimer, e->partTicks, e->x, e->y,
                    e->vx, e->vy, e->facing, e->color, e->scaleX, e->scaleY, e->rotationX,
                    e->rotationY, e->rotationZ, e->layer, e->effectParamA, e->effectParamB,
                    e->parent != nullptr);
    }
}

void HashCamera(StateHash& hash, const BattleCamera& c) {
    hash.AddAll(c.targetX, c.targetY, c.targetZoom, c.viewX, c.viewY, c.zoom, c.currentX,
                c.currentY, c.lockXValue, c.lockYValue, c.lockZoomValue, c.shakeX, c.shakeY,
                c.shakePhaseX, c.shakePhaseY, c.shakeAmplitude, c.lockX, c.lockY, c.lockZoom);
}

void HashWeather(StateHash& hash, const WeatherGlobals& weather) {
    hash.AddAll(weather.ActiveWeather, weather.ForecastWeather, weather.DisplayedWeather,
                weather.WeatherTimer);
}

void HashRandomGenerator(StateHash& hash) {
    // The next word tells the generator's position without moving it (nor copying its
    // 2.5 kB of state).
    hash.Add(GetMersenneTwister().Peek());
}

std::uint64_t HashEffectState(const CEffectManager<EffectObject>& effects) {
    StateHash hash;
    HashEffects(hash, effects);
    hash.Add(GetWeatherGlobals().ActiveWeather);
    hash.Add(GetWeatherGlobals().WeatherTimer);
    HashRandomGenerator(hash);
    return hash.Value();
}
