#pragma once

#include "battle/stage/background_base.h"

// Stage 2: the tile grid behind an animated triptych of three lit panels, sixteen frames
// each, a new frame every six ticks.
class BG02 : public BackgroundBase {
  public:
    BG02();

    void Update() override { ++frameCounter; }
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void AddTintedDraws(std::vector<TintedDraw>* draws) const override;
    void SetupShadow(CSpriteEx& shadow) override { DefaultShadowStyle(shadow); }

    std::int32_t frameCounter = 0;
};
