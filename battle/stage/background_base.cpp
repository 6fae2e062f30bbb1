#include "battle/stage/background_base.h"

#include <algorithm>
#include <cstdio>

#include "effects/battle_camera.h"
#include "engine/render/draw_backend.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kScreenWidth = 640.0f;
constexpr float kScreenHeight = 480.0f;
// Where the tile grid sits in stage space: tile (row 0, column 0) has its corner this far
// left of and above the stage origin (before the y offset).
constexpr int kGridLeft = 700;
constexpr int kGridTop = 860;

constexpr std::uint32_t kDefaultShadowColor = 0x80000000;

TextureHandle LoadPicture(const char* path, int* width, int* height) {
    IDrawBackend& backend = GetDrawBackend();
    const TextureHandle texture = backend.LoadTexture(path);
    *width = 0;
    *height = 0;
    if (texture != 0) backend.GetTextureSize(texture, width, height);
    return texture;
}

void SetClampAddressing(bool clamp) {
    const std::uint32_t mode = clamp ? platform::address::kClamp : platform::address::kWrap;
    CRenderer* renderer = GetRenderer();
    renderer->SetSamplerState(0, platform::SamplerState::kAddressU, mode);
    renderer->SetSamplerState(0, platform::SamplerState::kAddressV, mode);
}

}  // namespace

bool PlaceBackgroundSprite(CSpriteEx& sprite, float offsetX, float offsetY) {
    sprite.ResetCorners();
    sprite.Translate(offsetX, offsetY, 0.0f);
    GetBattleCamera().ApplyParallaxToSprite(sprite, 1.0f, 1.0f);
    float left = sprite.working[0].x, right = left;
    float top = sprite.working[0].y, bottom = top;
    for (const CSpriteEx::Corner& corner : sprite.working) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return right >= 0.0f && left <= kScreenWidth && bottom >= 0.0f && top <= kScreenHeight;
}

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
            std::snprintf(path, sizeof(path), "data/background/BG%02d/0000[%02d][%02d].bmp",
                          static_cast<int>(stage), row + 1, column + 1);
        } else {
            std::snprintf(path, sizeof(path), "data/background/BG%02d/0000_%02d.bmp",
                          static_cast<int>(stage), i);
        }
        int width = 0, height = 0;
        const TextureHandle texture = LoadPicture(path, &width, &height);
        tileTextures[static_cast<std::size_t>(i)] = texture;
        if (texture == 0) continue;
        CEffectSprite& sprite = tileSprites[static_cast<std::size_t>(i)];
        if (naming >= 1 && i == 0 && (width > kTileSize || height > kTileSize)) {
            // One picture holds the whole scenery.
            sprite.Setup(texture, 0, 0, width, height, kGridLeft, yOffset + kGridTop);
            return;
        }
        sprite.Setup(texture, 0, 0, kTileSize, kTileSize, kGridLeft - kTileSize * column,
                     yOffset - kTileSize * row + kGridTop);
    }
}

void BackgroundBase::ApplyFadeColor() {
    const auto alphaByte = static_cast<std::uint32_t>(alpha * 255.0f);
    const std::uint32_t color = alphaByte << 24 | 0x00FFFFFFu;
    for (CEffectSprite& sprite : pictureSprites) sprite.SetColor(color);
    for (CEffectSprite& sprite : tileSprites) sprite.SetColor(color);
}

void BackgroundBase::SetFade(std::int32_t mode, float step) {
    fadeMode = mode;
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
        alpha += fadeStep;
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            fadeMode = kBackgroundHidden;
        }
    } else {
        return;
    }
    ApplyFadeColor();
}

void BackgroundBase::DrawTiles() {
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kBlendAlpha);
    renderer->SetFilter(platform::filter::kPoint);
    SetClampAddressing(true);
    for (std::size_t i = 0; i < tileSprites.size() && i < tileTextures.size(); ++i) {
        if (tileTextures[i] == 0) continue;
        CEffectSprite& sprite = tileSprites[i];
        if (PlaceBackgroundSprite(sprite, offsetX, offsetY)) {
            sprite.DrawMask(maskColor[0], maskColor[1], maskColor[2]);
        }
    }
    SetClampAddressing(false);
}

void BackgroundBase::DefaultShadowStyle(CSpriteEx& shadow) {
    shadow.ScaleX(1.0f);
    shadow.ScaleY(0.3f);
    shadow.ScaleZ(1.0f);
    shadow.Rotate(160.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    shadow.SetColor(kDefaultShadowColor);
}
