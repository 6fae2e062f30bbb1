#pragma once

#include "battle/stage/background_base.h"

// Stage 4: the tile grid with a band of cloud in front of the fighters, drifting sideways
// and scrolling slower than the camera.
class BG04 : public BackgroundBase {
  public:
    BG04();

    void Update() override { ++frameCounter; }
    void DrawFront() override;
    void AddTintedDraws(std::vector<TintedDraw>* draws) const override;
    void DrawMiddle() override {}
    void DrawBack() override { DrawTiles(); }
    void SetupShadow(CSpriteEx& shadow) override { DefaultShadowStyle(shadow); }

    std::int32_t frameCounter = 0;
};
