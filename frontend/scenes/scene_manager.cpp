#include "frontend/scenes/scene_manager.h"

#include <cstdio>

#include "engine/render/renderer.h"
#include "engine/render/startup_render_states.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/se_manager.h"
#include "frontend/character_select/select_draw_states.h"
#include "frontend/scenes/scene_factory.h"
#include "frontend/scenes/startup_draw_states.h"
#include "frontend/scenes/title_draw_states.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/startup_steps.h"
#include "frontend/system/system_startup.h"
#include "frontend/system/system_step.h"

bool CSceneManager::Init() {
    renderStatesPending_ = true;
    ticks_ = 0;
    GetBgmManager().Start();
    GetSEManager().CreateTempBuffers();
    InitSystem();
    AddDrawStateSteps();
    return StartLoaderJob(kLoaderSystemData);
}

// One compile a step: the copy to the window, then each mix of states. The title's first
// frame prepares its menus' mixes again, then at no cost, and the select its own at its first.
void CSceneManager::AddDrawStateSteps() {
    AddStartupStep([] { GetRenderer()->PreparePresent(); });
    for (auto sets : {StartupDrawStates(), TitleDrawStates(), SelectDrawStates()}) {
        for (const platform::DrawStateSet& set : sets) {
            AddStartupStep([set] { GetRenderer()->PrepareDrawStates(&set, 1); });
        }
    }
}

void CSceneManager::Fini() {
    ShutdownSystem();
    GetSEManager().ReleaseTempBuffers();
    GetBgmManager().Stop();
}

void CSceneManager::Update() {
    if (renderStatesPending_.exchange(false)) ApplyStartupRenderStates();
    if (ticks_ > 0) RunStartupStep();
    ++ticks_;
    UpdateSystem();
}

bool CSceneManager::Render() {
    return RenderOverlay();
}

IScene* CSceneManager::CreateScene(SceneId id) {
    IScene* scene = CreateSceneById(id);
    if (!scene) std::fprintf(stderr, "scene manager: no scene %d is built yet\n", id);
    return scene;
}
