#pragma once

#include "battle/stage/background_base.h"

// Stage 12: the tile grid with two props at right angles spinning together; the weather
// sets how fast they turn, and one weather stills them.
class BG12 : public BackgroundBase {
  public:
    BG12();

    void Update() override;
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void AddTintedDraws(std::vector<TintedDraw>* draws) const override;
    void SetupShadow(CSpriteEx& shadow) override { DefaultShadowStyle(shadow); }

    std::int32_t frameCounter = 0;
};
