/*
 * Routes access to the camera and effects through the installed battle state, or through a
 * fallback built on first use and kept afterwards.
 */
#include "effects/battle_effect_globals.h"

namespace {

BattleEffectGlobals* current = nullptr;

BattleEffectGlobals& StandIn() {
    static BattleEffectGlobals standIn;
    return standIn;
}

}  // namespace

BattleEffectGlobals& GetBattleEffectGlobals() {
    return current ? *current : StandIn();
}

void SetCurrentBattleEffectGlobals(BattleEffectGlobals* globals) {
    current = globals;
}

BattleCamera& GetBattleCamera() {
    return GetBattleEffectGlobals().camera;
}

CEffectManager<EffectObject>* GetBattleEffects() {
    return GetBattleEffectGlobals().effects.get();
}

// Ownership goes to the state current at this call; installing another state does not move it.
void SetBattleEffects(std::unique_ptr<CEffectManager<EffectObject>> effects) {
    GetBattleEffectGlobals().effects = std::move(effects);
}
