#include "frontend/scenes/battle_preparation.h"

#include "battle/manager/character_manager.h"
#include "battle/stage/current_stage_id.h"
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

void NewMatchPreparation::Prepare(CRenderer& renderer) {
    Loaded loaded;
    if (CCharacterManager* characters = GetCharacterManager()) {
        for (int slot = 0; slot < 2; ++slot) loaded.fighters[slot] = characters->GetCharacter(slot);
    }
    loaded.stage = GetCurrentStageId();
    const bool first = !last_.has_value();
    if (!first && *last_ == loaded) return;
    last_ = loaded;
    if (first) return;
    const auto states = LoadedBattleDrawStates();
    renderer.PrepareDrawStates(states.data(), states.size());
}
