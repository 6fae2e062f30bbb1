/*
 * Loads, fades and draws the pictures of a stage background: a grid of tiles and a list of
 * separately placed pictures. Each list of textures runs parallel to a list of sprites, so one
 * index serves both, and a zero handle marks a picture that did not load and is skipped when
 * drawing. Fading changes one alpha value and writes it into the sprites' colours. At drawing time
 * a sprite is reset, shifted and passed through the battle camera before it is drawn with the mask
 * colour.
 */
#include "battle/stage/background_base.h"

#include <algorithm>
#include <cstdio>

#include "effects/battle_camera.h"
#include "engine/render/draw_backend.h"
#include "engine/render/renderer.h"

namespace {

// Black at about half opacity: the top byte is alpha, 0x80 of 0xFF.
constexpr std::uint32_t kDefaultShadowColor = 0x80000000;

TextureHandle LoadPicture(const char* path, int* width, int* height) {
    IDrawBackend& backend = GetDrawBackend();
    const TextureHandle texture = backend.LoadTexture(path);
    *width = 0;
    *height = 0;
    // The size is asked for only when the texture loaded; otherwise both outputs stay 0.
    if (texture != 0) backend.GetTextureSize(texture, width, height);
    return texture;
}

void SetClampAddressing(bool clamp) {
    SetStageAddressing(clamp, clamp);
}

}  // namespace

void SetStageAddressing(bool clampU, bool clampV) {
    CRenderer* renderer = GetRenderer();
    renderer->SetSamplerState(0, platform::SamplerState::kAddressU,
                              clampU ? platform::address::kClamp : platform::address::kWrap);
    renderer->SetSamplerState(0, platform::SamplerState::kAddressV,
                              clampV ? platform::address::kClamp : platform::address::kWrap);
}

ScreenBounds SpriteBounds(const CSpriteEx& sprite) {
    // The box starts at the first corner rather than at zero, which would wrongly stretch it to
    // the screen's origin. Taking minimum and maximum over the corners also covers a turned or
    // mirrored sprite.
    ScreenBounds bounds{sprite.working[0].x, sprite.working[0].y, sprite.working[0].x,
                        sprite.working[0].y};
    for (const CSpriteEx::Corner& corner : sprite.working) {
        bounds.left = std::min(bounds.left, corner.x);
        bounds.right = std::max(bounds.right, corner.x);
        bounds.top = std::min(bounds.top, corner.y);
        bounds.bottom = std::max(bounds.bottom, corner.y);
    }
    return bounds;
}

bool PlaceBackgroundSprite(CSpriteEx& sprite, float offsetX, float offsetY) {
    // The working corners start afresh each time; without the reset, the previous frame's shift
    // and parallax would add up.
    sprite.ResetCorners();
    sprite.Translate(offsetX, offsetY, 0.0f);
    GetBattleCamera().ApplyParallaxToSprite(sprite, 1.0f, 1.0f);
    // The bounds are taken after the parallax, so the answer is about where the sprite really
    // lands.
    return SpriteBounds(sprite).TouchesScreen();
}

// The background owns its texture handles and gives each loaded one back here.
BackgroundBase::~BackgroundBase() {
    IDrawBackend& backend = GetDrawBackend();
    for (TextureHandle texture : pictureTextures) {
        if (texture != 0) backend.ReleaseTexture(texture);
    }
    for (TextureHandle texture : tileTextures) {
        if (texture != 0) backend.ReleaseTexture(texture);
    }
}

void BackgroundBase::LoadTiles(std::int32_t stage, std::int32_t yOffset, std::int32_t naming) {
    tileTextures.assign(kTileCount, 0);
    tileSprites.assign(kTileCount, CEffectSprite{});
    for (int i = 0; i < kTileCount; ++i) {
        const int row = i / kTileColumns;
        const int column = i % kTileColumns;
        char path[64];
        if (naming >= 1) {
            // This naming counts rows and columns from 1, so the first tile is [01][01]; the other
            // naming uses the plain index and starts at 00.
            std::snprintf(path, sizeof(path), "data/background/BG%02d/0000[%02d][%02d].bmp",
                          static_cast<int>(stage), row + 1, column + 1);
        } else {
            std::snprintf(path, sizeof(path), "data/background/BG%02d/0000_%02d.bmp",
                          static_cast<int>(stage), i);
        }
        int width = 0, height = 0;
        const TextureHandle texture = LoadPicture(path, &width, &height);
        tileTextures[static_cast<std::size_t>(i)] = texture;
        // The slot keeps its zero handle and default sprite, so later tiles stay at their own
        // index.
        if (texture == 0) continue;
        CEffectSprite& sprite = tileSprites[static_cast<std::size_t>(i)];
        // Only the first tile can turn out to be a whole picture, recognised by being larger than
        // a tile. The remaining slots then stay empty, and the drawing loop passes over them.
        if (naming >= 1 && i == 0 && (width > kTileSize || height > kTileSize)) {
            // One picture holds the whole scenery.
            sprite.Setup(texture, 0, 0, width, height, kGridLeft, yOffset + kGridTop);
            return;
        }
        // The anchor is a point within the picture, so lowering it moves the tile right or down:
        // column 0 uses kGridLeft, column 1 kGridLeft - kTileSize.
        sprite.Setup(texture, 0, 0, kTileSize, kTileSize, kGridLeft - kTileSize * column,
                     yOffset - kTileSize * row + kGridTop);
    }
}

void BackgroundBase::LoadTileRows(const char* prefix, int first, int count, int top) {
    const auto needed = static_cast<std::size_t>(first + count);
    // The lists only grow, so tiles outside the range keep their places. With first 8 and count 4,
    // slots 8 to 11 are filled, while the file names still begin at [01][01].
    if (tileTextures.size() < needed) tileTextures.resize(needed, 0);
    if (tileSprites.size() < needed) tileSprites.resize(needed);
    for (int i = 0; i < count; ++i) {
        const int row = i / kTileColumns;
        const int column = i % kTileColumns;
        char path[96];
        std::snprintf(path, sizeof(path), "%s[%02d][%02d].bmp", prefix, row + 1, column + 1);
        int width = 0, height = 0;
        const TextureHandle texture = LoadPicture(path, &width, &height);
        const auto index = static_cast<std::size_t>(first + i);
        tileTextures[index] = texture;
        // A missing tile keeps its place, so walks over the grid can measure it.
        tileSprites[index].Setup(texture, 0, 0, kTileSize, kTileSize,
                                 kGridLeft - kTileSize * column, top - kTileSize * row);
    }
}

void BackgroundBase::ApplyFadeColor() {
    // Alpha must lie within 0 to 1 to fit the top byte. An alpha of 0.5 gives 127, hence the
    // colour 0x7FFFFFFF.
    const auto alphaByte = static_cast<std::uint32_t>(alpha * 255.0f);
    const std::uint32_t color = alphaByte << 24 | 0x00FFFFFFu;
    for (CEffectSprite& sprite : pictureSprites) sprite.SetColor(color);
    for (CEffectSprite& sprite : tileSprites) sprite.SetColor(color);
}

void BackgroundBase::SetFade(std::int32_t mode, float step) {
    fadeMode = mode;
    // Starting a fade leaves alpha where it is, so a fade can turn round halfway. StepFade adds
    // the step in both directions, so fading out needs a negative one.
    if (mode == kBackgroundFadingIn || mode == kBackgroundFadingOut) fadeStep = step;
    if (mode == kBackgroundShown) alpha = 1.0f;
    if (mode == kBackgroundHidden) alpha = 0.0f;
    ApplyFadeColor();
}

void BackgroundBase::StepFade() {
    if (fadeMode == kBackgroundFadingIn) {
        alpha += fadeStep;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            fadeMode = kBackgroundShown;
        }
    } else if (fadeMode == kBackgroundFadingOut) {
        // From alpha 1 with a step of -0.25, the fourth call reaches 0 and the mode becomes
        // hidden. Clamping comes before the colour is written, as a negative alpha has no valid
        // byte.
        alpha += fadeStep;
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            fadeMode = kBackgroundHidden;
        }
    } else {
        // A background at rest already has its colour, so nothing is rewritten.
        return;
    }
    ApplyFadeColor();
}

// Lists each loaded tile with the blend mode and point filter that DrawTiles sets.
void BackgroundBase::AddTintedDraws(std::vector<TintedDraw>* draws) const {
    for (TextureHandle texture : tileTextures) {
        if (texture != 0)
            draws->push_back({texture, kBlendAlpha, platform::filter::kPoint, true, true});
    }
}

void BackgroundBase::AddPictureDraws(std::vector<TintedDraw>* draws, std::size_t first,
                                     std::size_t count, TintedDraw how) const {
    // A range reaching past the last picture is cut short. The settings arrive by value, so each
    // entry can put its own texture into them without touching the caller's.
    for (std::size_t i = first; i < first + count && i < pictureTextures.size(); ++i) {
        if (pictureTextures[i] == 0) continue;
        how.texture = pictureTextures[i];
        draws->push_back(how);
    }
}

void BackgroundBase::DrawTiles() {
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kBlendAlpha);
    renderer->SetFilter(platform::filter::kPoint);
    SetClampAddressing(true);
    for (std::size_t i = 0; i < tileSprites.size() && i < tileTextures.size(); ++i) {
        if (tileTextures[i] == 0) continue;
        CEffectSprite& sprite = tileSprites[i];
        // Tiles that end up off the screen are placed but not drawn.
        if (PlaceBackgroundSprite(sprite, offsetX, offsetY)) {
            sprite.DrawMask(maskColor[0], maskColor[1], maskColor[2]);
        }
    }
    // Wrapping is put back for whatever draws next; the blend mode and filter stay as set here.
    SetClampAddressing(false);
}

void BackgroundBase::DefaultShadowStyle(CSpriteEx& shadow) {
    shadow.ScaleX(1.0f);
    // Only the height is squashed, to 0.3; the other two scales of 1 change nothing.
    shadow.ScaleY(0.3f);
    shadow.ScaleZ(1.0f);
    shadow.Rotate(160.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    shadow.SetColor(kDefaultShadowColor);
}

std::size_t BackgroundBase::AddPicture(const char* path, const PictureAnchor& anchor,
                                       int sourceWidth, int sourceHeight) {
    int width = 0, height = 0;
    const TextureHandle texture = LoadPicture(path, &width, &height);
    // Both sizes must be positive to replace the texture's own; giving only one has no effect.
    if (sourceWidth > 0 && sourceHeight > 0) {
        width = sourceWidth;
        height = sourceHeight;
    }
    CEffectSprite sprite;
    // The anchor counts in half sizes from the top left corner: for a width of 200, halfWidths 1
    // with x 5 gives 105, just past the middle.
    sprite.Setup(texture, 0, 0, width, height, anchor.halfWidths * width / 2 + anchor.x,
                 anchor.halfHeights * height / 2 + anchor.y);
    // A picture that failed to load is added as well, so the indices handed out still match the
    // order of the calls.
    pictureTextures.push_back(texture);
    pictureSprites.push_back(sprite);
    return pictureSprites.size() - 1;
}

// Starts a picture's frame: the caller may transform the returned sprite, then passes it to
// EndPicture. Null means there is nothing to draw. The pointer leads into the picture list, so
// AddPicture must not be called in between, as growing the list may move the sprites.
CEffectSprite* BackgroundBase::BeginPicture(std::size_t index) {
    if (index >= pictureSprites.size() || pictureSprites[index].texture == 0) return nullptr;
    CEffectSprite& sprite = pictureSprites[index];
    sprite.ResetCorners();
    return &sprite;
}

// The caller's transforms come first, then the shift, then the parallax. Unlike DrawTiles, this
// sets no blend mode, filter or addressing and draws without a screen test, so the caller has to
// set the render state.
void BackgroundBase::EndPicture(CEffectSprite& sprite, float shiftX, float shiftY) {
    sprite.Translate(shiftX, shiftY, 0.0f);
    GetBattleCamera().ApplyParallaxToSprite(sprite, 1.0f, 1.0f);
    sprite.DrawMask(maskColor[0], maskColor[1], maskColor[2]);
}
