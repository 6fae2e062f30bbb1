#pragma once

#include "battle/stage/background_base.h"

// Stage 33: four rows of tiles looping upward without end, one unit a frame (the loop is
// 1024 units tall, so the counter's wrap shows no seam), under a fixed platform and its
// light.
class BG33 : public BackgroundBase {
  public:
    static constexpr std::int32_t kLoopHeight = 1024;
    static constexpr int kLoopTiles = 24;

    BG33();

    void Update() override { frameCounter = (frameCounter + 1) % kLoopHeight; }
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void AddTintedDraws(std::vector<TintedDraw>* draws) const override;
    void SetupShadow(CSpriteEx& shadow) override { DefaultShadowStyle(shadow); }

    // Which tile loop slot `slot` shows at `counter`, and how far it is moved down.
    static int SlotTile(int slot, std::int32_t counter);
    static float SlotShift(int slot, std::int32_t counter);

    std::int32_t frameCounter = 0;
};
