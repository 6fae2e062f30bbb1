#pragma once

#include <atomic>

#include "engine/scene/iscene_manager.h"

// The front end's scene manager: starts the music and sound services and the game
// system, runs the system step each tick, draws the overlay and the menus, and builds
// scenes through the factory table.
class CSceneManager : public ISceneManager {
  public:
    // The game system's start-up; false when loader job 1 could not be started.
    bool Init() override;
    void Fini() override;
    void Update() override;
    bool Render() override;
    IScene* CreateScene(SceneId id) override;

  private:
    // The renderer takes its device on the game thread, after Init: the start-up render
    // states go to it with the first tick.
    std::atomic<bool> renderStatesPending_{false};
};
