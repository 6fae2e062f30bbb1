#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"

class CTextRenderer;

// One speech balloon: its rendered text, its tail, its pop-in and resize timing and where it
// is anchored (over a fighter of slots 0 to 3, or at a screen point).
struct Balloon {
    Balloon() = default;
    ~Balloon();
    Balloon(const Balloon&) = delete;
    Balloon& operator=(const Balloon&) = delete;

    TextureHandle texture = 0;
    CSprite sprite;
    std::int32_t tailStyle = 0;  // 1 windowCenter, 2 windowCenterB, else none
    std::int32_t popInDelay = 0;
    std::int32_t resizeFrames = 0;
    std::int32_t fighterSlot = 0;
    std::uint32_t textWidth = 0;
    std::uint32_t textHeight = 0;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    std::uint8_t textAlpha = 0;
    std::int32_t targetWidth = 0;
    std::int32_t currentWidth = 0;
};

// The speech balloon that shows a page over the speaking fighter instead of in the text
// window: two caps, a stretched middle and a tail, placed through the battle camera and kept
// on the screen. Only one balloon is kept; the next page of the same fighter resizes it in
// place, a new speaker's balloon pops in.
class BalloonWindow {
  public:
    static constexpr int kPopInFrames = 10;
    static constexpr int kResizeFrames = 6;

    BalloonWindow() = default;
    ~BalloonWindow();
    BalloonWindow(const BalloonWindow&) = delete;
    BalloonWindow& operator=(const BalloonWindow&) = delete;

    // The five pictures from "data/scenario/effect/".
    void LoadImages();
    void AddBalloon(const std::string& text, CTextRenderer* renderer, std::int32_t tailStyle,
                    std::int32_t fighterSlot, float xOffset, float yOffset);
    void Step();
    void Draw();
    void Clear() { balloons.clear(); }

    TextureHandle windowLeft = 0;
    TextureHandle windowRight = 0;
    TextureHandle windowLoop = 0;
    TextureHandle windowCenter = 0;
    TextureHandle windowCenterB = 0;
    CSprite leftCap;
    CSprite rightCap;
    CSprite middle;
    CSprite tail;
    CSprite secondTail;
    std::list<Balloon> balloons;
    std::uint32_t leftCapWidth = 0;
    std::uint32_t rightCapWidth = 0;
    std::uint32_t tailWidth = 0;
    std::uint32_t middleHeight = 0;

  private:
    void DrawBalloon(Balloon& balloon);
};
