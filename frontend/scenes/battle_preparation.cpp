#include "frontend/scenes/battle_preparation.h"

#include "engine/render/renderer.h"
#include "frontend/scenes/battle_draw_states.h"
#include "frontend/scenes/loaded_battle_draw_states.h"
#include "frontend/system/loader_jobs.h"

void BattlePreparation::Prepare(CRenderer& renderer) {
    if (!fixed_prepared_) {
        const auto states = BattleDrawStates();
        renderer.PrepareDrawStates(states.data(), states.size());
        fixed_prepared_ = true;
    }
    if (!loaded_prepared_ && !IsLoaderBusy()) {
        const auto states = LoadedBattleDrawStates();
        renderer.PrepareDrawStates(states.data(), states.size());
        loaded_prepared_ = true;
    }
}
