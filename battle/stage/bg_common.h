/*
 * Shows a still tile grid, loaded once from the stage number, vertical offset and naming given to
 * the constructor, and drawn as the back layer.
 */
#pragma once

#include "battle/stage/background_base.h"

// The plain stage: its tile grid and nothing else.
class BGCommon : public BackgroundBase {
  public:
    BGCommon(std::int32_t stage, std::int32_t yOffset, std::int32_t naming) {
        LoadTiles(stage, yOffset, naming);
    }

    void Update() override {}
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override { DrawTiles(); }
    void SetupShadow(CSpriteEx& shadow) override { DefaultShadowStyle(shadow); }
};
