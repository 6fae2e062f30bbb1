#pragma once

#include "battle/stage/background_base.h"

// Stage 16: the tile grid with two flattened discs turning against each other and four
// pulsing lights between the layers, beams of light in front that show only over what is
// nearer than them, and pale shadows.
class BG16 : public BackgroundBase {
  public:
    BG16();

    void Update() override { ++frameCounter; }
    void DrawFront() override;
    void DrawMiddle() override;
    void DrawBack() override { DrawTiles(); }
    void SetupShadow(CSpriteEx& shadow) override;
    // The discs, lights and beams, never tinted.
    void AddPlainDraws(std::vector<TintedDraw>* draws) const override;

    std::int32_t frameCounter = 0;
};
