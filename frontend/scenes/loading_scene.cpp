/*
 * Starts the battle load on construction, then polls the loader once per update and hands over to
 * the next scene when it is idle.
 */
#include "frontend/scenes/loading_scene.h"

#include "engine/render/renderer.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"

CLoading::CLoading() : CLoading(kSceneLoading, kSceneBattle) {}

CLoading::CLoading(SceneId stay, SceneId next) : stay_(stay), next_(next) {
    StartLoaderJob(kLoaderBattle);
}

SceneId CLoading::Update() {
    // Only turns the gears; no minimum time is kept.
    ++counter_;
    return IsLoaderBusy() ? stay_ : next_;
}

bool CLoading::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->Clear();
    art_.Draw(counter_);
    preparation_.Prepare(*renderer);
    renderer->EndScene();
    return true;
}
