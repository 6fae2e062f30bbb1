/*
 * Fades one colour over the whole screen. The fade calls set the colour and a signed step, Update
 * moves alpha by that step, and DrawScreenOverlay paints the result.
 */
#include "frontend/system/screen_overlay.h"

#include "engine/render/renderer.h"

namespace {

constexpr float kScreenWidth = 640.0f;
constexpr float kScreenHeight = 480.0f;

ScreenOverlay overlay;

}  // namespace

void ScreenOverlay::FadeIn(uint32_t argb, int frames) {
    color = argb;
    if (frames > 0) {
        // Alpha is not reset, so a fade goes on from the present value: over 60 frames from 0.5,
        // opaque comes after about 30 updates.
        step = 1.0f / static_cast<float>(frames);
    } else {
        alpha = 1.0f;
        step = 0.0f;
    }
}

void ScreenOverlay::FadeOut(uint32_t argb, int frames) {
    color = argb;
    if (frames > 0) {
        step = -1.0f / static_cast<float>(frames);
    } else {
        alpha = 0.0f;
        step = 0.0f;
    }
}

void ScreenOverlay::Update() {
    if (step == 0.0f) return;
    alpha += step;
    // Landing exactly on 1 keeps the step for one more update, so a 4-frame fade from 0 reports
    // fading in until the fifth.
    if (alpha > 1.0f) {
        alpha = 1.0f;
        step = 0.0f;
    } else if (alpha < 0.0f) {
        alpha = 0.0f;
        step = 0.0f;
    }
}

uint32_t ScreenOverlay::DrawColor() const {
    if (alpha <= 0.0f) return 0;
    // Colour 0x80FFFFFF at alpha 0.5 gives 128 * 0.5 = 64, drawn as 0x40FFFFFF.
    const auto byte = static_cast<uint32_t>(static_cast<float>(color >> 24) * alpha);
    return (byte << 24) | (color & 0x00FFFFFF);
}

ScreenOverlay* GetScreenOverlay() {
    return &overlay;
}

void ScreenFadeIn(uint32_t argb, int frames) {
    overlay.FadeIn(argb, frames);
}

void ScreenFadeOut(uint32_t argb, int frames) {
    overlay.FadeOut(argb, frames);
}

bool IsScreenFadingIn() {
    return overlay.step > 0.0f;
}

bool DrawScreenOverlay() {
    if (overlay.alpha <= 0.0f) return true;
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->DrawRect(0.0f, 0.0f, kScreenWidth, kScreenHeight, overlay.DrawColor(), true);
    renderer->EndScene();
    return true;
}
