/*
 * Draws and measures pieces that several stages use. Drawing follows one pattern: BeginPicture
 * yields a sprite or null, the transforms are applied to that sprite, and EndPicture takes it with
 * an offset. The cloud positions live in the stage object: StepClouds moves them and DrawClouds
 * only reads them.
 */
#include "battle/stage/stage_props.h"

#include <algorithm>

namespace {

constexpr float kPropX = 492.0f;
constexpr float kPropY = -401.0f;
constexpr float kPropLean = -8.0f;

// A cloud that leaves on the left comes back here.
constexpr float kCloudReturnX = 800.0f;
constexpr float kLargeCloudSpeed = 1.5f;
constexpr float kLargeCloudExit = -1200.0f;
constexpr float kLargeCloudY = -750.0f;
constexpr float kSmallCloudSpeed = 1.0f;
constexpr float kSmallCloudExit = -800.0f;
constexpr float kSmallCloudY = -320.0f;

}  // namespace

void DrawSpinningProp(BackgroundBase& background, std::size_t picture, float angleY) {
    CEffectSprite* sprite = background.BeginPicture(picture);
    if (!sprite) return;
    // Turn, lean, then move: rotations do not commute, so swapping the first two would change the
    // pose.
    sprite->Rotate(0.0f, angleY, 0.0f, 0.0f, 0.0f, 0.0f);
    sprite->Rotate(0.0f, 0.0f, kPropLean, 0.0f, 0.0f, 0.0f);
    sprite->Translate(kPropX, kPropY, 0.0f);
    background.EndPicture(*sprite, background.offsetX, background.offsetY);
}

void DrawMirroredPicture(BackgroundBase& background, std::size_t picture, float scale, float scaleY,
                         float shiftY) {
    // The negative factor makes the mirrored copy: a scale of 2 gives passes with 2 and -2.
    for (const float scaleX : {scale, -scale}) {
        CEffectSprite* sprite = background.BeginPicture(picture);
        if (!sprite) return;
        sprite->ScaleX(scaleX);
        sprite->ScaleY(scaleY);
        background.EndPicture(*sprite, 0.0f, shiftY);
    }
}

std::uint32_t MaskedFillColor(int red, int green, int blue, const float mask[3]) {
    const int base[3] = {red, green, blue};
    std::uint32_t color = 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
        // For example, base 100 with mask 0.5 gives 100 + 127 = 227, and with mask -0.5 gives 100
        // - 127 = -27, which is clamped to 0.
        const int raised = std::clamp(base[i] + static_cast<int>(255.0f * mask[i]), 0, 255);
        color |= static_cast<std::uint32_t>(raised) << (16 - 8 * i);
    }
    return color;
}

float TileBottomOnScreen(int row, int column, int yOffset, float offsetX, float offsetY) {
    constexpr int kSize = BackgroundBase::kTileSize;
    CSpriteEx tile;
    tile.Setup(0, 0, 0, kSize, kSize, BackgroundBase::kGridLeft - kSize * column,
               yOffset - kSize * row + BackgroundBase::kGridTop);
    PlaceBackgroundSprite(tile, offsetX, offsetY);
    return std::max(tile.working[2].y, tile.working[3].y);
}

void CloudStage::StepClouds() {
    // The large cloud goes from 800 to -1201 in 1334 calls before it returns; the small one needs
    // 1601, so the two drift against each other.
    largeCloudX -= kLargeCloudSpeed;
    if (largeCloudX < kLargeCloudExit) largeCloudX = kCloudReturnX;
    smallCloudX -= kSmallCloudSpeed;
    if (smallCloudX < kSmallCloudExit) smallCloudX = kCloudReturnX;
}

void CloudStage::AddTintedDraws(std::vector<TintedDraw>* draws) const {
    BackgroundBase::AddTintedDraws(draws);
    AddPictureDraws(draws, 0, pictureTextures.size(),
                    {0, kBlendAlpha, platform::filter::kLinear, false, false});
}

void CloudStage::DrawClouds(std::size_t largePicture, std::size_t smallPicture) {
    const float xs[2] = {largeCloudX, smallCloudX};
    const float ys[2] = {kLargeCloudY, kSmallCloudY};
    const std::size_t pictures[2] = {largePicture, smallPicture};
    for (int i = 0; i < 2; ++i) {
        CEffectSprite* cloud = BeginPicture(pictures[i]);
        // A missing picture drops only its own cloud; the other is still drawn.
        if (!cloud) continue;
        cloud->Translate(xs[i], ys[i], 0.0f);
        EndPicture(*cloud, offsetX, offsetY);
    }
}
