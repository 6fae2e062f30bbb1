#pragma once

#include <cstdint>

// Names one screen of the game; -1 ends the game (from Update) or means "no scene"
// (the previous id given to the first scene's Enter).
using SceneId = int32_t;

// One screen of the game, driven by the application frame.
class IScene {
  public:
    // Runs on the scene-deleter thread, or on the window thread at shutdown.
    virtual ~IScene() = default;
    // Once per tick on the game thread while no scene change is pending. Returns the
    // scene's own id to stay, another id to change scene, -1 to end the game.
    virtual SceneId Update() = 0;
    // Once per drawn frame; false keeps the frame from being presented.
    virtual bool Render() = 0;
    // On the game thread right after the scene became current; -1 for the first scene.
    virtual void Enter(SceneId previous) = 0;
    // On the game thread right after the scene was replaced, before it is deleted.
    virtual void Leave(SceneId next) = 0;
};
