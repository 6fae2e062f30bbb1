/*
 * Loads, moves and draws the title's five background layers. Step advances the scroll offsets by
 * one frame but derives the sway from the frame number it is given; Draw only reads the results
 * and adds them to the layout's anchors.
 */
#include "frontend/scenes/title_backdrop.h"

#include <cmath>
#include <cstdio>

#include "engine/core/cos_table.h"
#include "engine/layout/design_base.h"

namespace {

constexpr int kSwayingLayer = 2;
// Per layer: the scroll per frame and the width after which it repeats (0: it stays).
struct LayerMotion {
    float speed;
    float period;
};
constexpr LayerMotion kMotion[TitleBackdrop::kLayerCount] = {
    {0.0f, 0.0f}, {0.05f, 512.0f}, {0.0f, 0.0f}, {0.1f, 640.0f}, {0.2f, 768.0f},
};
constexpr float kSwayDegrees = 3.0f;

// Layout anchor of a layer: 150 for layer 0 down to 110 for layer 4.
int32_t AnchorId(int layer) {
    return 150 - 10 * layer;
}

}  // namespace

void TitleBackdrop::Load() {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        char path[64];
        std::snprintf(path, sizeof(path), "data/scene/title/%02d_back.bmp", 15 - layer);
        ScenePicture& picture = layers_[layer];
        picture.Load(path);
        if (layer == kSwayingLayer) {
            // Has to follow Load, which puts the pivot at the top left; a picture of 200 by 100
            // turns about (100, 100).
            picture.sprite.centre_x = static_cast<float>(picture.width) * 0.5f;
            picture.sprite.centre_y = static_cast<float>(picture.height);
        }
    }
}

void TitleBackdrop::Release() {
    for (ScenePicture& picture : layers_) picture.Release();
}

void TitleBackdrop::Step(int32_t frame) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const LayerMotion& motion = kMotion[layer];
        if (motion.period <= 0.0f) continue;
        scroll_[layer] += motion.speed;
        // Subtracting the period instead of setting 0 keeps the overshoot, so the repeat shows no
        // jump.
        if (scroll_[layer] > motion.period) scroll_[layer] -= motion.period;
    }
    const float sine = SinDeg(static_cast<float>(frame));
    // The absolute value keeps the offset between 0 and 3 while the rotation swings both ways:
    // frame 90 gives 3 and 3 degrees, frame 270 gives 3 and -3 degrees.
    bob_ = std::fabs(sine * kSwayDegrees);
    layers_[kSwayingLayer].sprite.rotation = sine * kSwayDegrees;
}

void TitleBackdrop::Draw(const CDesignBase& layout) {
    // Layer 0 is drawn at the origin without looking up an anchor.
    layers_[0].Draw(0.0f, 0.0f);
    for (int layer = 1; layer < kLayerCount; ++layer) {
        // Stays null when the layout lacks the object, and the layer then falls back to (0, 0).
        CDesignObjectBase* anchor = nullptr;
        layout.GetObject(&anchor, AnchorId(layer));
        const float x = anchor ? anchor->position_x : 0.0f;
        const float y = anchor ? anchor->position_y : 0.0f;
        ScenePicture& picture = layers_[layer];
        if (layer == kSwayingLayer) {
            picture.Draw(x, y + bob_);
            continue;
        }
        const float period = kMotion[layer].period;
        const float scrolled = x + scroll_[layer];
        picture.Draw(scrolled, y);
        // The copy one period to the left fills the gap that opens as the first moves right.
        picture.Draw(scrolled - period, y);
        // Layer 1 repeats every 512 pixels: early in its scroll a third copy fills the right.
        if (layer == 1 && scroll_[layer] < 128.0f) picture.Draw(scrolled + period, y);
    }
}
