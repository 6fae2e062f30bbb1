/*
 * Draws a sprite's shape into the stencil buffer and then tests later drawing against it, until
 * the outermost matching end switches the test off. The begin call takes its stencil value from
 * the shared counter, and the end call moves that counter on for the next mask.
 */
#include "effects/mask_sprite.h"

#include "effects/battle_camera.h"
#include "engine/render/renderer.h"

std::uint8_t MaskSprite::stencilRef = 0;

namespace {

// Stencil modes of the renderer.
constexpr std::uint32_t kStencilMaskOnly = 1;  // value 0 switches it off again
constexpr std::uint32_t kStencilReplace = 2;
constexpr std::uint32_t kStencilPassAbove = 3;
constexpr std::uint32_t kStencilClear = 4;

}  // namespace

void MaskSprite::BeginMaskedDraw() {
    if (openDraws++ > 0) return;
    CRenderer* renderer = GetRenderer();
    if (stencilRef > 250) {
        stencilRef = 0;
        renderer->SetStencilMode(kStencilClear, 0);
    }
    std::uint8_t ref = stencilRef;
    renderer->SetStencilMode(kStencilMaskOnly, 1);
    renderer->SetStencilMode(kStencilReplace, static_cast<std::uint8_t>(ref + 2));

    float pivotX = facing * centerX;
    ResetCorners();
    ScaleX(facing);
    ScaleXAbout(scaleX, pivotX);
    ScaleYAbout(scaleY, centerY);
    Rotate(0.0f, 0.0f, facing * rotation, pivotX, centerY, 0.0f);
    Translate(x - pivotX, -y - centerY, 0.0f);
    GetBattleCamera().ApplyToSprite(*this);
    Draw();

    // The mask wrote ref + 2 and masks already ended wrote at most ref, so ref + 1 parts them: for
    // 250 that is 252 and 251.
    renderer->SetStencilMode(kStencilPassAbove, static_cast<std::uint8_t>(ref + 1));
}

void MaskSprite::EndMaskedDraw() {
    if (openDraws > 0 && --openDraws > 0) return;
    GetRenderer()->SetStencilMode(kStencilMaskOnly, 0);
    stencilRef = static_cast<std::uint8_t>(stencilRef + 2);
}
