#pragma once

#include "engine/scene/iscene.h"

// The scene manager the application frame drives: system step, overlay drawing and the
// scene factory. The application owns it and deletes it after Fini.
class ISceneManager {
  public:
    virtual ~ISceneManager() = default;
    // Once at start-up on the window thread after every device service is up; the
    // result is ignored.
    virtual bool Init() = 0;
    // Once at shutdown, after every thread of the frame has ended.
    virtual void Fini() = 0;
    // Once per tick on the game thread, before the scene.
    virtual void Update() = 0;
    // Once per drawn frame after the scene; false keeps the frame from being presented.
    virtual bool Render() = 0;
    // A newly allocated scene for the id, or null when the id names no scene. Called on
    // the window thread for the first scene and on a scene-loader thread afterwards.
    virtual IScene* CreateScene(SceneId id) = 0;
};
