#pragma once

#include <cstdint>

#include "engine/scene/iscene.h"

// Watches the game loop from the game thread (drivers and tests): called before each
// tick polls the devices and after its frame was drawn (the drawing thread, so it may read
// the frame back). It may end the game through the application.
class IFrameObserver {
  public:
    virtual ~IFrameObserver() = default;
    virtual void BeforeFrame(int64_t frame) = 0;
    // The scene that is current once the tick has run.
    virtual void AfterFrame(int64_t frame, SceneId scene) = 0;
};
