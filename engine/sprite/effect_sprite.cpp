/*
 * Draws a sprite through single passes of the sprite effect. The drawing methods first store their
 * parameters in the draw backend, then call DrawPass, which commits them and draws between the
 * begin and end of the pass. Parameters set after that call would miss the draw.
 */
#include "engine/sprite/effect_sprite.h"

#include "engine/render/draw_backend.h"

void CEffectSprite::DrawPass(int pass, bool vertex_shader) {
    IDrawBackend& backend = GetDrawBackend();
    backend.CommitEffectChanges();
    // A pass that did not begin draws nothing and is not ended.
    if (!backend.BeginEffectPass(pass)) return;
    if (vertex_shader) {
        DrawForVertexShader();
    } else {
        Draw();
    }
    backend.EndEffectPass();
}

void CEffectSprite::SetKeyRect(float x, float y, float width, float height) {
    IDrawBackend& backend = GetDrawBackend();
    backend.SetEffectFloat("x", x);
    backend.SetEffectFloat("y", y);
    backend.SetEffectFloat("width", width);
    backend.SetEffectFloat("height", height);
}

void CEffectSprite::DrawMask(float r, float g, float b) {
    // Adding black changes no texel, so the plain draw serves without a pass.
    if (r == 0.0f && g == 0.0f && b == 0.0f) {
        Draw();
        return;
    }
    GetDrawBackend().SetEffectVector("v4Arg0", r, g, b, 0.0f);
    DrawPass(kMaskPass, false);
}

void CEffectSprite::DrawFlash(float amount, float r, float g, float b) {
    if (amount == 0.0f) {
        Draw();
        return;
    }
    // The fourth component carries the flash strength; the other methods set it to 0.
    GetDrawBackend().SetEffectVector("v4Arg0", r, g, b, amount);
    DrawPass(kFlashPass, false);
}

void CEffectSprite::DrawDP(float r, float g, float b) {
    GetDrawBackend().SetEffectVector("v4Arg0", r, g, b, 0.0f);
    DrawPass(kGreyPass, false);
}

void CEffectSprite::DrawEx0(float x, float y, float width, float height) {
    SetKeyRect(x, y, width, height);
    DrawPass(kKeyPass, true);
}

void CEffectSprite::DrawEx0Mask(float x, float y, float width, float height, float r, float g,
                                float b) {
    // Black drops only the added colour. The sprite still needs keying, so this goes to DrawEx0
    // and not to Draw.
    if (r == 0.0f && g == 0.0f && b == 0.0f) {
        DrawEx0(x, y, width, height);
        return;
    }
    SetKeyRect(x, y, width, height);
    GetDrawBackend().SetEffectVector("v4Arg0", r, g, b, 0.0f);
    DrawPass(kKeyMaskPass, true);
}

void CEffectSprite::DrawEx0DP(float x, float y, float width, float height, float r, float g,
                              float b) {
    SetKeyRect(x, y, width, height);
    GetDrawBackend().SetEffectVector("v4Arg0", r, g, b, 0.0f);
    DrawPass(kKeyGreyPass, true);
}
