#pragma once

#include <array>
#include <cstdint>

#include "engine/render/base_effect.h"
#include "engine/render/texture_handle.h"

// A screen vertex with two texture coordinate pairs (stage 0, then stage 1).
struct BackdropVertex {
    float x, y, z, rhw;
    std::uint32_t diffuse;
    float u0, v0;
    float u1, v1;
};
static_assert(sizeof(BackdropVertex) == 36);

// The full-screen picture that darkens the stage while a fighter's spell picture is up: the
// two fighters' pictures blended into one, blue-tinted, scrolling diagonally.
class SpellBackdrop {
  public:
    // Builds the blend effect; false when the device cannot make it (then nothing draws).
    bool Create();
    void Release();
    // Screen quad and scroll positions of a new battle; the textures stay.
    void Reset();
    // Side 0 or 1; 0 shows none.
    void SetTexture(int side, TextureHandle texture);
    void StepScroll();
    // Draws the quad at the darkening level (255 draws nothing).
    void Draw(std::uint8_t darkeningLevel);

    const std::array<BackdropVertex, 4>& Quad() const { return quad_; }
    const std::array<float, 4>& Scroll() const { return scroll_; }
    TextureHandle Texture(int side) const { return textures_[static_cast<std::size_t>(side & 1)]; }
    // The blend effect (null without one); Draw runs its pass 0 with alpha blending, both
    // pictures point-sampled and wrapped.
    platform::DeviceEffect* Effect() { return effect_.GetEffect(); }

  private:
    CBaseEffect effect_;
    std::array<BackdropVertex, 4> quad_{};
    std::array<TextureHandle, 2> textures_{};
    // u of slot 0, u of slot 1, v of slot 0, v of slot 1.
    std::array<float, 4> scroll_{};
};
