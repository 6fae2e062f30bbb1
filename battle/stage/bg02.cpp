/*
 * Draws the tile grid and, over it, three picture panels that play a looping animation with
 * additive blending. The constructor loads the pictures frame by frame, in the order of kPanels,
 * and DrawBack relies on that order to find them again. A tick counter selects the frame, and
 * AddTintedDraws lists the pictures with the same blend and filter that DrawBack sets.
 */
#include "battle/stage/bg02.h"

#include <cstdio>

#include "engine/render/renderer.h"

namespace {

constexpr int kPanelFrames = 16;
constexpr int kTicksPerFrame = 6;
constexpr float kPanelScale = 2.0f;
constexpr float kPanelTop = -472.0f;

struct Panel {
    const char* path;
    float left;
    bool withOffset;  // the centre panel stays where the camera puts it
};
constexpr Panel kPanels[3] = {
    {"data/background/BG02/left/a%02d.bmp", -332.0f, true},
    {"data/background/BG02/center/b%02d.bmp", 54.0f, false},
    {"data/background/BG02/right/c%02d.bmp", 312.0f, true},
};

}  // namespace

BG02::BG02() {
    LoadTiles(2, 0, 0);
    for (int frame = 0; frame < kPanelFrames; ++frame) {
        for (const Panel& panel : kPanels) {
            char path[64];
            std::snprintf(path, sizeof(path), panel.path, frame);
            AddPicture(path, AnchorAt(0, 0));
        }
    }
}

void BG02::AddTintedDraws(std::vector<TintedDraw>* draws) const {
    BackgroundBase::AddTintedDraws(draws);
    AddPictureDraws(draws, 0, pictureTextures.size(),
                    {0, kBlendAdditive, platform::filter::kLinear, false, false});
}

void BG02::DrawBack() {
    DrawTiles();
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kBlendAdditive);
    renderer->SetFilter(platform::filter::kLinear);
    // Sixteen frames of six ticks loop every 96 ticks: at counter 100, 100 / 6 gives 16, which
    // wraps to frame 0.
    const int frame = (frameCounter / kTicksPerFrame) % kPanelFrames;
    for (int i = 0; i < 3; ++i) {
        // Frame 8 owns pictures 24, 25 and 26, for left, centre and right.
        CEffectSprite* sprite = BeginPicture(static_cast<std::size_t>(3 * frame + i));
        if (!sprite) continue;
        const Panel& panel = kPanels[i];
        sprite->ScaleX(kPanelScale);
        sprite->ScaleY(kPanelScale);
        sprite->Translate(panel.left, kPanelTop, 0.0f);
        EndPicture(*sprite, panel.withOffset ? offsetX : 0.0f, panel.withOffset ? offsetY : 0.0f);
    }
    renderer->SetFilter(platform::filter::kPoint);
    renderer->SetBlendMode(kBlendAlpha);
}
