#include "frontend/scenes/loading_scene.h"

#include "engine/render/renderer.h"
#include "frontend/scenes/battle_draw_states.h"
#include "frontend/scenes/loaded_battle_draw_states.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"

CLoading::CLoading() : CLoading(kSceneLoading, kSceneBattle) {}

CLoading::CLoading(SceneId stay, SceneId next) : stay_(stay), next_(next) {
    StartLoaderJob(kLoaderBattle);
}

SceneId CLoading::Update() {
    ++counter_;
    return IsLoaderBusy() ? stay_ : next_;
}

bool CLoading::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->Clear();
    art_.Draw(counter_);
    if (!draw_states_prepared_) {
        const auto states = BattleDrawStates();
        renderer->PrepareDrawStates(states.data(), states.size());
        draw_states_prepared_ = true;
    }
    // These mixes depend on the pictures the job loads: prepared once it has ended (the
    // screen is still drawn while the battle scene is made).
    if (!loaded_states_prepared_ && !IsLoaderBusy()) {
        const auto states = LoadedBattleDrawStates();
        renderer->PrepareDrawStates(states.data(), states.size());
        loaded_states_prepared_ = true;
    }
    renderer->EndScene();
    return true;
}
