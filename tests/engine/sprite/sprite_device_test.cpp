// Sprites drawn through the real device: the default draw backend must reach the renderer,
// the texture table and the sprite effect.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/base_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/effect_sprite.h"
#include "engine/sprite/sprite.h"
#include "engine/text/text_renderer.h"
#include "platform/shift_jis.h"
#include "support/offscreen_renderer.h"

namespace {

using SpriteDeviceTest = OffscreenRendererTest;

// Opaque colours in alpha, red, green, blue order, matching the texture format used below.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlack = 0xFF000000u;

// 8 x 4 texels: the left half red, the right half green.
TextureHandle HalfAndHalfTexture() {
    // Stays 0 if creation fails, which the first test checks before drawing.
    TextureHandle handle = 0;
    GetTextureManager()->CreateTexture(&handle, 8, 4, platform::TextureFormat::kA8R8G8B8,
                                       [](uint32_t* texels, int pitch) {
                                           for (int y = 0; y < 4; ++y) {
                                               for (int x = 0; x < 8; ++x) {
                                                   // The pitch counts texels rather than bytes, because
                                                   // it indexes a 32-bit pointer. Rows may be longer
                                                   // than the 8 texels used, so y * 8 could miss the
                                                   // row start.
                                                   texels[y * pitch + x] = x < 4 ? kRed : kGreen;
                                               }
                                           }
                                           return true;
                                       });
    return handle;
}

TEST_F(SpriteDeviceTest, SpritesLandWhereTheirVerticesSay) {
    TextureHandle texture = HalfAndHalfTexture();
    ASSERT_NE(texture, 0u);
    CSprite sprite;
    sprite.SetupTopLeft(texture, 0, 0, 8, 4);
    CSprite mirrored;
    mirrored.SetupTopLeft(texture, 0, 0, 8, 4);
    // Mirrors about the draw position: the sprite covers columns 192 to 199, with the red half now
    // on the right, next to x = 200.
    mirrored.scale_x = -1;

    // Drawing has to happen between BeginScene and EndScene, and the clear comes first so that
    // untouched pixels are black. The pixels are read only once the scene has ended.
    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    sprite.Draw(100, 50);
    mirrored.Draw(200, 50);  // reflected to the left of x = 200
    GetRenderer()->EndScene();
    auto pixels = ReadBack();
    // Exact colours can be expected because the 8 x 4 texels cover 8 x 4 pixels one to one, with
    // no blending between the halves.
    EXPECT_EQ(At(pixels, 100, 50), kRed);
    EXPECT_EQ(At(pixels, 107, 53), kGreen);
    // Columns 100 to 107 are covered, so 108 is the first one outside.
    EXPECT_EQ(At(pixels, 108, 50), kBlack);
    EXPECT_EQ(At(pixels, 199, 50), kRed);
    EXPECT_EQ(At(pixels, 192, 53), kGreen);
    EXPECT_EQ(At(pixels, 200, 50), kBlack);
    EXPECT_EQ(At(pixels, 191, 50), kBlack);
}

TEST_F(SpriteDeviceTest, EffectSpriteFlashRunsThroughTheSpriteEffect) {
    // The effects have to exist before DrawFlash uses them, and they are released only after the
    // scene has been read back.
    ASSERT_TRUE(CreateEffects());
    TextureHandle texture = HalfAndHalfTexture();
    CEffectSprite sprite;
    sprite.SetupTopLeft(texture, 0, 0, 8, 4);
    // This sprite is placed by its working corners, not by arguments to the draw. Without the
    // reset they would not hold the shape from SetupTopLeft. After the translation it covers
    // columns 10 to 17 and rows 10 to 13.
    sprite.ResetCorners();
    sprite.Translate(10, 10, 0);

    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    // The first argument is the strength. At 1 the texture colour is gone, so a pixel from the red
    // half and one from the green half both end up blue.
    sprite.DrawFlash(1.0f, 0.0f, 0.0f, 1.0f);  // all the way to blue
    GetRenderer()->EndScene();
    auto pixels = ReadBack();
    ReleaseEffects();
    // The colour comes out of shader arithmetic, so a difference of 2 is allowed.
    EXPECT_TRUE(ColorsNear(At(pixels, 10, 10), 0xFF0000FFu, 2));
    EXPECT_TRUE(ColorsNear(At(pixels, 17, 13), 0xFF0000FFu, 2));
    EXPECT_EQ(At(pixels, 18, 10), kBlack);
}

TEST_F(SpriteDeviceTest, RenderedTextShowsThroughASprite) {
    std::string face;
    std::string text;
    // The literals are converted because the text renderer is given Shift-JIS bytes, for both the
    // font name and the text.
    ASSERT_TRUE(platform::Utf8ToShiftJis("ＭＳ ゴシック", &face));
    ASSERT_TRUE(platform::Utf8ToShiftJis("体力", &text));
    TextStyle style;
    std::copy(face.begin(), face.end(), style.face);
    style.height = 16;
    // Equal values at top and bottom give one red over the whole glyph height. Green and blue are
    // left at their defaults, which the pixel test below needs to be 0.
    style.red_top = style.red_bottom = 255;
    CTextRenderer renderer;
    renderer.SetStyle(style);
    int width = 0;
    int height = 0;
    TextureHandle texture = 0;
    GetTextureManager()->CreateTexture(&texture, 64, 32, platform::TextureFormat::kA8R8G8B8,
                                       [&](uint32_t* texels, int pitch) {
                                           // The renderer and both sizes are captured by
                                           // reference. They are filled while CreateTexture runs
                                           // the callback, so width and height are valid only
                                           // after it returns.
                                           renderer.SetTarget(texels, 64, 32, pitch);
                                           renderer.DrawText(text.c_str(), &width, &height);
                                           return true;
                                       });
    ASSERT_NE(texture, 0u);
    // Two full-width characters at height 16 need more than 16 pixels, so a narrower result means
    // that less than the whole text was drawn.
    ASSERT_GT(width, 16);
    CSprite sprite;
    // Only the measured text area is shown, not the full 64 x 32 texture.
    sprite.SetupTopLeft(texture, 0, 0, width, height);

    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    sprite.Draw(300, 200);
    GetRenderer()->EndScene();
    auto pixels = ReadBack();
    int red = 0;
    int other = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            uint32_t p = At(pixels, x, y);
            bool inside = x >= 300 && x < 300 + width && y >= 200 && y < 200 + height;
            if (p == kBlack) continue;
            // The mask covers green and blue, so red of any strength passes, including darker edge
            // pixels such as 0xFF800000. A pixel outside the rectangle, or one with a green or
            // blue share, counts as other.
            if (inside && (p & 0x0000FFFFu) == 0) {
                ++red;
            } else {
                ++other;
            }
        }
    }
    // Only a lower bound is checked, since the exact count depends on the glyph shapes of the
    // font.
    EXPECT_GT(red, 40);
    EXPECT_EQ(other, 0);
}

}  // namespace
