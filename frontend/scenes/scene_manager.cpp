#include "frontend/scenes/scene_manager.h"

#include <cstdio>

#include "engine/render/startup_render_states.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/se_manager.h"
#include "frontend/scenes/scene_factory.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/system_startup.h"
#include "frontend/system/system_step.h"

bool CSceneManager::Init() {
    renderStatesPending_ = true;
    GetBgmManager().Start();
    GetSEManager().CreateTempBuffers();
    InitSystem();
    return StartLoaderJob(kLoaderSystemData);
}

void CSceneManager::Fini() {
    ShutdownSystem();
    GetSEManager().ReleaseTempBuffers();
    GetBgmManager().Stop();
}

void CSceneManager::Update() {
    if (renderStatesPending_.exchange(false)) ApplyStartupRenderStates();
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
