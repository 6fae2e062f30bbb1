#pragma once

#include <cstdint>

#include "frontend/scenes/scene_picture.h"

// The loading screen's picture with its two meshing gears, shared by every loading scene.
class LoadingArt {
  public:
    LoadingArt();
    // Draws inside the caller's BeginScene/EndScene; the gears turn a degree per frame.
    void Draw(int32_t frame);

  private:
    ScenePicture picture_;
    ScenePicture gear_;
};
