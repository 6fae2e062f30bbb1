/*
 * Plays one animation, loaded by the constructor and unloaded by the destructor. Update returns
 * the title's id once the animation's own Update returns false or confirm is pressed, and until
 * then this scene's id.
 */
#include "frontend/scenes/opening_scene.h"

#include "engine/render/renderer.h"
#include "frontend/menus/menu_input.h"
#include "frontend/scenes/scene_ids.h"

Opening::Opening() : animation_(MakeSceneAnimation()) {
    animation_->Load(kOpeningAnimationPath);
}

Opening::~Opening() {
    animation_->Unload();
}

SceneId Opening::Update() {
    if (!animation_->Update()) return kSceneTitle;
    if (IsMenuConfirmPressed()) return kSceneTitle;
    return kSceneOpening;
}

bool Opening::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->Clear();
    animation_->Draw();
    renderer->EndScene();
    return true;
}
