#pragma once

#include "engine/scene/iscene_manager.h"

// The scene manager the game runs with until the front end's arrives: one scene that
// clears the screen every frame and stays until the window is closed.
class CClearSceneManager : public ISceneManager {
  public:
    bool Init() override { return true; }
    void Fini() override {}
    void Update() override {}
    bool Render() override { return true; }
    IScene* CreateScene(SceneId id) override;
};
