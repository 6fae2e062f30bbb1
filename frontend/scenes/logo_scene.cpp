/*
 * Shows the logo while polling the loader and the start-up steps, and moves on once both are done
 * and enough updates have passed.
 */
#include "frontend/scenes/logo_scene.h"

#include "engine/render/renderer.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/startup_steps.h"

namespace {
constexpr char kLogoPath[] = "data/scene/logo/0000.bmp";
}

CLogo::CLogo() {
    logo_.Load(kLogoPath);
}

SceneId CLogo::Update() {
    ++counter_;
    // Waiting frames count too: work done by update 50 still holds the logo until 180.
    if (IsLoaderBusy() || IsStartupPending()) return kSceneLogo;
    return counter_ < kMinimumFrames ? kSceneLogo : kSceneTitle;
}

bool CLogo::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->Clear();
    logo_.Draw(0.0f, 0.0f);
    renderer->EndScene();
    return true;
}
