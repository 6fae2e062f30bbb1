#pragma once

#include "battle/stage/background_base.h"

// Stage 34: a climb. A lower set of tiles under an upper set that repeats every 1200 units
// above it as the stage's offset height grows, a ground picture that fades away on the way
// up, an animated object, lights, and a glow band in front; shadows are invisible here.
class BG34 : public BackgroundBase {
  public:
    static constexpr float kRepeatHeight = 1200.0f;
    static constexpr int kSetTiles = 30;

    BG34();

    void Update() override { ++frameCounter; }
    void DrawFront() override;
    void DrawMiddle() override {}
    void DrawBack() override;
    void AddTintedDraws(std::vector<TintedDraw>* draws) const override;
    void SetupShadow(CSpriteEx& shadow) override;

    // The offset height the scenery is drawn at: as it is up to 1200, then folded into
    // 1200..2400 so the upper set keeps repeating.
    static float WrappedHeight(float offsetY);
    // The ground picture's alpha at a wrapped height.
    static std::uint32_t GroundAlpha(float wrappedHeight);

    std::int32_t frameCounter = 0;

  private:
    // Draws tiles 0 to count - 1 moved by (offset x, shiftY) that touch the screen; false
    // once a tile lies below the screen, which ends all tile drawing.
    bool DrawTilePass(int count, float shiftY);
};
