/*
 * Draws an endless upward scroll from a fixed set of 24 tiles, with a light and a platform over it
 * that do not scroll. Each frame the slots are mapped to tiles from the counter, and tiles that
 * have passed the end of the loop are moved down by one loop height. SlotTile and SlotShift both
 * start from SlotIndex, so the picture and its position stay in step.
 */
#include "battle/stage/bg33.h"

#include "battle/stage/stage_props.h"
#include "engine/render/renderer.h"

namespace {

// The screen holds five tile rows; a sixth row of slots covers the row that is half gone.
constexpr int kSlots = BackgroundBase::kTileCount;
constexpr int kRowHeight = BackgroundBase::kTileSize;

enum Bg33Picture : std::size_t { kBg33Platform, kBg33Light };

// Each full row height scrolled moves a slot on by one row of tiles, so slots keep covering the
// screen while the tiles pass.
int SlotIndex(int slot, std::int32_t counter) {
    return slot + BackgroundBase::kTileColumns * (counter / kRowHeight);
}

}  // namespace

BG33::BG33() {
    LoadTileRows("data/background/BG33/0000", 0, kLoopTiles, kGridTop);
    AddPicture("data/background/BG33/0001.bmp", AnchorAt(700, 228));
    AddPicture("data/background/BG33/0002.bmp", AnchorAt(350, 152));
}

int BG33::SlotTile(int slot, std::int32_t counter) {
    return SlotIndex(slot, counter) % kLoopTiles;
}

// At counter 300, slot 20 has index 26: it shows tile 2, moved by 1024 - 300 = 724, which places
// it directly under the last row of the loop.
float BG33::SlotShift(int slot, std::int32_t counter) {
    const int wrapped = SlotIndex(slot, counter) < kLoopTiles ? 0 : kLoopHeight;
    return static_cast<float>(wrapped - counter);
}

void BG33::AddTintedDraws(std::vector<TintedDraw>* draws) const {
    BackgroundBase::AddTintedDraws(draws);
    AddPictureDraws(draws, kBg33Light, 1,
                    {0, kBlendAdditive, platform::filter::kPoint, true, true});
    AddPictureDraws(draws, kBg33Platform, 1,
                    {0, kBlendAlpha, platform::filter::kPoint, true, true});
}

void BG33::DrawBack() {
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kBlendAlpha);
    renderer->SetFilter(platform::filter::kPoint);
    SetStageAddressing(true, true);
    // A negative counter could give a negative tile number, so the tiles are drawn only while the
    // counter is inside the loop.
    if (frameCounter >= 0 && frameCounter < kLoopHeight) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto tile = static_cast<std::size_t>(SlotTile(slot, frameCounter));
            if (tile >= tileTextures.size() || tileTextures[tile] == 0) continue;
            CEffectSprite& sprite = tileSprites[tile];
            // Slots 24 apart share one sprite, so each is placed and drawn before the next slot is
            // handled.
            if (PlaceBackgroundSprite(sprite, offsetX, offsetY + SlotShift(slot, frameCounter))) {
                sprite.DrawMask(maskColor[0], maskColor[1], maskColor[2]);
            }
        }
    }
    // The light on both sides of the centre and the platform stay where the camera puts them.
    renderer->SetBlendMode(kBlendAdditive);
    DrawMirroredPicture(*this, kBg33Light, 2.0f, 2.0f, 0.0f);
    renderer->SetBlendMode(kBlendAlpha);
    if (CEffectSprite* ledge = BeginPicture(kBg33Platform)) EndPicture(*ledge, 0.0f, 0.0f);
    SetStageAddressing(false, false);
}
