#include "effects/effect_state_hash.h"

#include "effects/battle_camera.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

void HashAnimationObject(StateHash& hash, const AnimationObject& o) {
    hash.Add(o.action);
    hash.Add(o.part);
    hash.Add(o.frame);
    hash.Add(o.frameTimer);
    hash.Add(o.partTicks);
    hash.Add(o.x);
    hash.Add(o.y);
    hash.Add(o.vx);
    hash.Add(o.vy);
    hash.Add(o.motionAux);
    hash.Add(o.gravity);
    hash.Add(o.facing);
    hash.Add(o.color);
    hash.Add(o.scaleX);
    hash.Add(o.scaleY);
    hash.Add(o.rotationX);
    hash.Add(o.rotationY);
    hash.Add(o.rotationZ);
}

void HashEffects(StateHash& hash, const CEffectManager<EffectObject>& effects) {
    // The order of these fields is part of the pinned hashes of the effect replays.
    for (const EffectObject* e : effects.live) {
        hash.Add(e->alive);
        hash.Add(e->action);
        hash.Add(e->part);
        hash.Add(e->frame);
        hash.Add(e->frameTimer);
        hash.Add(e->partTicks);
        hash.Add(e->x);
        hash.Add(e->y);
        hash.Add(e->vx);
        hash.Add(e->vy);
        hash.Add(e->facing);
        hash.Add(e->color);
        hash.Add(e->scaleX);
        hash.Add(e->scaleY);
        hash.Add(e->rotationX);
        hash.Add(e->rotationY);
        hash.Add(e->rotationZ);
        hash.Add(e->layer);
        hash.Add(e->effectParamA);
        hash.Add(e->effectParamB);
        hash.Add(e->parent != nullptr);
    }
}

void HashCamera(StateHash& hash, const BattleCamera& c) {
    for (float value : {c.targetX, c.targetY, c.targetZoom, c.viewX, c.viewY, c.zoom, c.currentX,
                        c.currentY, c.lockXValue, c.lockYValue, c.lockZoomValue, c.shakeX, c.shakeY,
                        c.shakePhaseX, c.shakePhaseY, c.shakeAmplitude}) {
        hash.Add(value);
    }
    hash.Add(c.lockX);
    hash.Add(c.lockY);
    hash.Add(c.lockZoom);
}

void HashWeather(StateHash& hash, const WeatherGlobals& weather) {
    hash.Add(weather.ActiveWeather);
    hash.Add(weather.ForecastWeather);
    hash.Add(weather.DisplayedWeather);
    hash.Add(weather.WeatherTimer);
}

void HashRandomGenerator(StateHash& hash) {
    // The next word tells the generator's position without moving the shared one.
    MersenneTwister generator = GetMersenneTwister();
    hash.Add(generator.Next());
}

std::uint64_t HashEffectState(const CEffectManager<EffectObject>& effects) {
    StateHash hash;
    HashEffects(hash, effects);
    hash.Add(GetWeatherGlobals().ActiveWeather);
    hash.Add(GetWeatherGlobals().WeatherTimer);
    HashRandomGenerator(hash);
    return hash.Value();
}
