/*
 * Holds one effect manager in a function-local static, empty at first; setting takes ownership,
 * while reading only lends a raw pointer.
 */
#include "effects/battle_effects.h"

#include <utility>

namespace {

std::unique_ptr<CEffectManager<EffectObject>>& Instance() {
    static std::unique_ptr<CEffectManager<EffectObject>> instance;
    return instance;
}

}  // namespace

CEffectManager<EffectObject>* GetBattleEffects() {
    return Instance().get();
}

void SetBattleEffects(std::unique_ptr<CEffectManager<EffectObject>> effects) {
    Instance() = std::move(effects);
}
