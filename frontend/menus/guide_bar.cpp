/*
 * Loads a guide picture, fades it one step per call and draws it as a strip; drawing follows alpha
 * and not the shown flag, so a bar switched off stays visible until its fade ends.
 */
#include "frontend/menus/guide_bar.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"

namespace {

constexpr float kGuideTop = 464.0f;

}  // namespace

GuideBar::~GuideBar() {
    if (texture) GetTextureManager()->ReleaseTexture(texture);
}

void GuideBar::Load(int n) {
    // The old handle is released before it is overwritten, so loading again does not leak the
    // earlier texture.
    if (texture) GetTextureManager()->ReleaseTexture(texture);
    texture = 0;
    char path[32];
    std::snprintf(path, sizeof(path), "data/guide/%02d.bmp", n);
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(&texture, path, &width, &height);
    sprite.SetupTopLeft(texture, 0, 0, width, height);
    left = 0.0f;
    right = static_cast<float>(width);
    alpha = 0;
    shown = 0;
    sprite.SetColor(0x00FFFFFF);
}

void GuideBar::UpdateFade() {
    // A full fade takes 255 / 15 = 17 calls, and the clamps keep alpha within a byte.
    const int target = shown ? std::min(255, alpha + kFadeStep) : std::max(0, alpha - kFadeStep);
    if (target == alpha) return;
    alpha = static_cast<uint8_t>(target);
    sprite.SetColor(static_cast<uint32_t>(alpha) << 24 | 0xFFFFFF);
}

void GuideBar::Draw() {
    if (alpha == 0) return;
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(platform::filter::kLinear);
    sprite.Draw(0.0f, kGuideTop);
    // Leaves the renderer on point filtering, whatever it used before.
    renderer->SetFilter(platform::filter::kPoint);
}
