#pragma once

#include <atomic>
#include <cstdint>

#include "engine/scene/iscene_manager.h"

// The front end's scene manager: starts the music and sound services and the game
// system, runs the system step and the next start-up step each tick, draws the overlay
// and the menus, and builds scenes through the factory table.
class CSceneManager : public ISceneManager {
  public:
    // The game system's start-up; false when loader job 1 could not be started.
    bool Init() override;
    void Fini() override;
    void Update() override;
    bool Render() override;
    IScene* CreateScene(SceneId id) override;

  private:
    // Queues the preparation of the mixes of draw states the logo and the title meet.
    static void AddDrawStateSteps();

    // The renderer takes its device on the game thread, after Init: the start-up render
    // states go to it with the first tick.
    std::atomic<bool> renderStatesPending_{false};
    // The start-up steps run one a tick from the second tick on, after the first frame.
    int64_t ticks_ = 0;
};
