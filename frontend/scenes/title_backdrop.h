#pragma once

#include <cstdint>

#include "frontend/scenes/scene_picture.h"

class CDesignBase;

// The title's layered backdrop: five pictures from the far sky (layer 0) to the near
// ground (layer 4). Layers 1, 3 and 4 scroll at growing speeds and repeat sideways, layer
// 2 bobs and sways about the middle of its bottom edge.
class TitleBackdrop {
  public:
    static constexpr int kLayerCount = 5;

    // Layer k shows "data/scene/title/NN_back.bmp" with NN = 15 - k.
    void Load();
    void Release();
    // One frame at the title's frame counter.
    void Step(int32_t frame);
    // Each layer at its anchor of the layout (objects 150 to 110 for layers 0 to 4).
    void Draw(const CDesignBase& layout);

    float Scroll(int layer) const { return scroll_[layer]; }

  private:
    ScenePicture layers_[kLayerCount];
    float scroll_[kLayerCount] = {};
    float bob_ = 0.0f;  // layer 2's vertical offset
};
