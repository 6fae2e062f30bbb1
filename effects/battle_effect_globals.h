#pragma once

#include <memory>

#include "effects/battle_camera.h"
#include "effects/battle_effects.h"
#include "effects/effect_manager.h"
#include "effects/effect_object.h"
#include "effects/weather_globals.h"

// The part of a battle's state that effect programs and world drawing reach: the camera,
// the pool of battle effects and the weather. The battle layer's BattleGlobals extends it
// with the rest and installs itself as the current one; code of this layer reaches it only
// through the accessors (GetBattleCamera, GetBattleEffects, GetWeatherGlobals).
class BattleEffectGlobals {
  public:
    BattleEffectGlobals() = default;
    BattleEffectGlobals(BattleEffectGlobals&&) = default;
    BattleEffectGlobals& operator=(BattleEffectGlobals&&) = default;
    virtual ~BattleEffectGlobals() = default;

    BattleCamera camera;
    // The common battle effects that fighters create by id; made and loaded by the battle
    // system's start-up, null until then.
    std::unique_ptr<CEffectManager<EffectObject>> effects;
    WeatherGlobals weather;
};

// The current battle state. Until one is installed, an object of this layer's own stands in
// (programs that play effects without a battle).
BattleEffectGlobals& GetBattleEffectGlobals();
// Makes `globals` current; null returns to the stand-in. The caller keeps ownership.
void SetCurrentBattleEffectGlobals(BattleEffectGlobals* globals);
