#pragma once

#include <memory>

#include "effects/effect_manager.h"
#include "effects/effect_object.h"

// The common battle effects of the current battle (BattleEffectGlobals) that fighters create
// by id. The battle system's start-up makes and loads it; null until then.
CEffectManager<EffectObject>* GetBattleEffects();
// Replaces the current battle's manager (null removes it); the old one is destroyed.
void SetBattleEffects(std::unique_ptr<CEffectManager<EffectObject>> effects);
