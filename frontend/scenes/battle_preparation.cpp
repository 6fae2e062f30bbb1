#include "frontend/scenes/battle_preparation.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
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
        // A picture's first draw would otherwise allocate and fill the driver's copy in
        // the battle's frames (the weather's pictures, the spell backdrops); the driver's
        // copy replaces the game's, so this costs no memory.
        GetTextureManager()->UploadWaitingTextures();
        loaded_prepared_ = true;
    }
}
