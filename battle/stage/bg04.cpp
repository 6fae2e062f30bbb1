#include "battle/stage/bg04.h"

#include "effects/battle_camera.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kBandWidth = 640;
constexpr int kBandHeight = 192;
constexpr float kBandScale = 2.5f;
// Texels the band drifts per frame, and how much slower than the camera it scrolls.
constexpr float kDriftPerFrame = 0.25f;
constexpr float kCameraSlowdown = 2.5f;

}  // namespace

BG04::BG04() {
    LoadTiles(4, 0, 0);
    AddPicture("data/background/BG04/cloud2.bmp", AnchorAt(320, 80), kBandWidth, kBandHeight);
}

void BG04::AddTintedDraws(std::vector<TintedDraw>* draws) const {
    BackgroundBase::AddTintedDraws(draws);
    AddPictureDraws(draws, 0, 1, {0, kBlendAlpha, platform::filter::kLinear, false, true});
}

void BG04::DrawFront() {
    CEffectSprite* band = BeginPicture(0);
    if (!band) return;
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kBlendAlpha);
    renderer->SetFilter(platform::filter::kLinear);
    // u keeps wrapping, so the band repeats sideways.
    SetStageAddressing(false, true);
    const BattleCamera& camera = GetBattleCamera();
    // The horizontal shift the camera gives every sprite.
    const float viewShift = (640.0f - (camera.currentX + camera.shakeX)) + 320.0f / camera.zoom;
    band->SetUV(static_cast<float>(frameCounter) * kDriftPerFrame - viewShift / kCameraSlowdown,
                0.0f);
    band->ScaleX(kBandScale);
    band->ScaleY(kBandScale);
    band->Translate(-viewShift, 0.0f, 0.0f);
    EndPicture(*band, offsetX, offsetY);
    SetStageAddressing(false, false);
    renderer->SetFilter(platform::filter::kPoint);
}
