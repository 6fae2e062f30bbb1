#pragma once

#include <cstdint>
#include <vector>

#include "effects/animation_object.h"
#include "engine/sprite/effect_sprite.h"

// Where a background stands in its crossfade.
enum BackgroundFadeMode : std::int32_t {
    kBackgroundFadingIn = 0,
    kBackgroundShown = 1,
    kBackgroundFadingOut = 2,
    kBackgroundHidden = 3,
};

// The scenery of one stage: a grid of up to 30 tiles of 256 by 256 placed in stage space and
// seen through the battle camera, plus whatever pictures a stage class adds. The background
// manager owns it, fades it, tints it with the weather's mask colour and draws its layers.
class BackgroundBase : public Environment {
  public:
    static constexpr int kTileCount = 30;
    static constexpr int kTileColumns = 6;
    static constexpr int kTileSize = 256;

    BackgroundBase() = default;
    // Releases the pictures, then the tiles.
    virtual ~BackgroundBase();
    BackgroundBase(const BackgroundBase&) = delete;
    BackgroundBase& operator=(const BackgroundBase&) = delete;

    virtual void Update() = 0;
    virtual void DrawFront() = 0;
    virtual void DrawMiddle() = 0;
    virtual void DrawBack() = 0;
    virtual void SetupShadow(CSpriteEx& shadow) = 0;

    // Tiles "data/background/BGss/0000_ii.bmp" (naming 0 or less) or, with naming 1 or more,
    // "data/background/BGss/0000[rr][cc].bmp"; there a first picture larger than a tile is
    // the whole scenery on its own.
    void LoadTiles(std::int32_t stage, std::int32_t yOffset, std::int32_t naming);
    void SetFade(std::int32_t mode, float step);
    void StepFade();

    // The shared bodies that stage classes put into their slots.
    void DrawTiles();
    static void DefaultShadowStyle(CSpriteEx& shadow);

    std::vector<TextureHandle> tileTextures;
    std::vector<CEffectSprite> tileSprites;
    std::vector<TextureHandle> pictureTextures;
    std::vector<CEffectSprite> pictureSprites;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float alpha = 0.0f;
    float maskColor[3] = {0.0f, 0.0f, 0.0f};
    std::int32_t fadeMode = kBackgroundShown;
    float fadeStep = 0.0f;

  private:
    // White with the current alpha on every picture and tile sprite.
    void ApplyFadeColor();
};

// Places a stage-space sprite on screen through the offset and the camera, and tells
// whether its rectangle touches the screen (edges on the border count).
bool PlaceBackgroundSprite(CSpriteEx& sprite, float offsetX, float offsetY);
