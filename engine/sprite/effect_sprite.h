#pragma once

#include "engine/sprite/sprite_ex.h"

// An effect sprite drawn through the passes of the sprite effect: a colour added to the
// texels, a flash towards a colour, a weighted grey, and the keyed passes that show the
// stage-1 texture through magenta texels of a quad laid over a rectangle.
class CEffectSprite : public CSpriteEx {
  public:
    // Pass numbers of the sprite effect.
    static constexpr int kMaskPass = 0;
    static constexpr int kFlashPass = 1;
    static constexpr int kGreyPass = 2;
    static constexpr int kKeyPass = 4;
    static constexpr int kKeyMaskPass = 5;
    static constexpr int kKeyGreyPass = 6;

    void DrawMask(float r, float g, float b);
    void DrawFlash(float amount, float r, float g, float b);
    void DrawDP(float r, float g, float b);
    void DrawEx0(float x, float y, float width, float height);
    void DrawEx0Mask(float x, float y, float width, float height, float r, float g, float b);
    void DrawEx0DP(float x, float y, float width, float height, float r, float g, float b);

  private:
    void SetKeyRect(float x, float y, float width, float height);
    void DrawPass(int pass, bool vertex_shader);
};
