#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "effects/animation_object.h"
#include "engine/render/renderer.h"
#include "engine/sprite/effect_sprite.h"

// Where a stage picture's origin lies in it: a multiple of half its width and height
// (integer halves, as the picture size is whole) plus a fixed point.
struct PictureAnchor {
    int halfWidths = 0;
    int halfHeights = 0;
    int x = 0;
    int y = 0;
};
constexpr PictureAnchor AnchorAt(int x, int y) {
    return {0, 0, x, y};
}
constexpr PictureAnchor kAnchorBottomMiddle{1, 2, 0, 0};
constexpr PictureAnchor kAnchorMiddle{1, 1, 0, 0};

// Where a background stands in its crossfade.
enum BackgroundFadeMode : std::int32_t {
    kBackgroundFadingIn = 0,
    kBackgroundShown = 1,
    kBackgroundFadingOut = 2,
    kBackgroundHidden = 3,
};

// A picture a stage draws and the states it draws it in: through the sprite effect's tint
// (mask) pass, which the weather's colour needs, or (AddPlainDraws) only ever untinted.
struct TintedDraw {
    TextureHandle texture = 0;
    std::uint32_t blendMode = kBlendAlpha;
    std::uint32_t filter = platform::filter::kPoint;
    bool clampU = false;
    bool clampV = false;
    bool depthTested = false;  // passing greater, not written
};

// The scenery of one stage: a grid of up to 30 tiles of 256 by 256 placed in stage space and
// seen through the battle camera, plus whatever pictures a stage class adds. The background
// manager owns it, fades it, tints it with the weather's mask colour and draws its layers.
class BackgroundBase : public Environment {
  public:
    static constexpr int kTileCount = 30;
    static constexpr int kTileColumns = 6;
    static constexpr int kTileSize = 256;
    // Where the tile grid sits in stage space: tile (row 0, column 0) has its corner this
    // far left of and above the stage origin (before the y offset).
    static constexpr int kGridLeft = 700;
    static constexpr int kGridTop = 860;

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
    // Tiles first to first + count - 1 from "<prefix>[rr][cc].bmp", six to a row, the top
    // row's origin `top` units below its upper edge; grows the tile vectors as needed.
    void LoadTileRows(const char* prefix, int first, int count, int top);
    void SetFade(std::int32_t mode, float step);
    void StepFade();

    // Every tinted draw the stage makes, so that the loading screen can prepare them. Here
    // the tiles as DrawTiles draws them; a stage that draws pictures tinted adds those.
    virtual void AddTintedDraws(std::vector<TintedDraw>* draws) const;
    // The draws the stage makes only untinted, whatever the weather's colour, for the same;
    // none here.
    virtual void AddPlainDraws(std::vector<TintedDraw>* /*draws*/) const {}

    // The shared bodies that stage classes put into their slots.
    void DrawTiles();
    static void DefaultShadowStyle(CSpriteEx& shadow);

    // Appends a picture loaded whole, its origin at the anchor; a missing file leaves an
    // empty slot. Returns its index.
    // A source size other than 0 takes that rectangle of the picture whatever its size.
    std::size_t AddPicture(const char* path, const PictureAnchor& anchor, int sourceWidth = 0,
                           int sourceHeight = 0);
    // The picture with its corners reset, ready for its scales and turns, or null when it
    // was not loaded: a missing picture draws nothing.
    CEffectSprite* BeginPicture(std::size_t index);
    // The end of the common drawing step: a shift (the background's offset, or none), the
    // camera, and the draw tinted with the mask colour.
    void EndPicture(CEffectSprite& sprite, float shiftX, float shiftY);

    // Pictures first to first + count - 1 drawn tinted as `how` says.
    void AddPictureDraws(std::vector<TintedDraw>* draws, std::size_t first, std::size_t count,
                         TintedDraw how) const;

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

// Texture addressing of stage 0 on u and v: clamp or wrap.
void SetStageAddressing(bool clampU, bool clampV);

// The rectangle a sprite's working corners cover on screen.
struct ScreenBounds {
    float left, top, right, bottom;
    bool AboveScreen() const { return bottom < 0.0f; }
    bool BelowScreen() const { return top > 480.0f; }
    bool WithinScreenColumns() const { return right >= 0.0f && left <= 640.0f; }
    // Edges exactly on the border count as touching.
    bool TouchesScreen() const { return WithinScreenColumns() && !AboveScreen() && !BelowScreen(); }
};
ScreenBounds SpriteBounds(const CSpriteEx& sprite);

// Places a stage-space sprite on screen through the offset and the camera, and tells
// whether its rectangle touches the screen.
bool PlaceBackgroundSprite(CSpriteEx& sprite, float offsetX, float offsetY);
