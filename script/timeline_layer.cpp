/*
 * Draws a layer by putting its current properties on one of its stored sprites. The corners are
 * reset first, then scaled, turned and moved, in that order, so the position is not itself scaled
 * or turned.
 */
#include "script/timeline_layer.h"

#include "engine/render/renderer.h"

void TimelineLayer::Draw() {
    // A layer without frames has nothing to show.
    if (alpha == 0 || frames.Count() == 0) return;
    // Frames repeat: index 5 of 3 frames shows frame 2.
    CSpriteEx& sprite = frames.sprites[frameIndex % frames.Count()];
    sprite.ResetCorners();
    sprite.SetColor(uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue);
    sprite.SetUV(u, v);
    sprite.ScaleX(scaleX);
    sprite.ScaleY(scaleY);
    sprite.ScaleZ(1.0f);
    sprite.Rotate(0.0f, 0.0f, angle, 0.0f, 0.0f, 0.0f);
    sprite.Translate(x, y, 0.0f);
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(blendMode);
    renderer->SetSamplerState(0, platform::SamplerState::kAddressU, addressU);
    renderer->SetSamplerState(0, platform::SamplerState::kAddressV, addressV);
    sprite.Draw();
}
