#pragma once

#include <cstdint>

#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"

// A button-guide strip along the bottom 16 pixels of the screen ("data/guide/NN.bmp"),
// fading in while its owner keeps it shown and out otherwise. Owners set shown directly.
class GuideBar {
  public:
    static constexpr int kFadeStep = 15;

    GuideBar() = default;
    ~GuideBar();
    GuideBar(const GuideBar&) = delete;
    GuideBar& operator=(const GuideBar&) = delete;

    // Loads guide picture n (pivot top-left); transparent and not shown.
    void Load(int n);
    // Once per frame: alpha 15 nearer to 255 while shown, to 0 otherwise.
    void UpdateFade();
    // Nothing while fully transparent.
    void Draw();

    uint8_t shown = 0;
    TextureHandle texture = 0;
    CSprite sprite;
    float left = 0.0f;   // 0 once loaded
    float right = 0.0f;  // the picture's width once loaded
    uint8_t alpha = 0;
};
