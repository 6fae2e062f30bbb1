/*
 * Draws real frames of 640 by 480 through the renderer and reads the pixels back to check
 * clearing, rectangle coverage, blending, alpha test, stencil masking and texture batching.
 * Drawing takes place between BeginScene and EndScene, and the read-back follows. One test instead
 * holds the render lock from a second thread to see that a frame stays pending, and another writes
 * a PNG for viewing.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/image/png_writer.h"
#include "engine/render/direct3d.h"
#include "engine/render/texture_manager.h"
#include "platform/auto_reset_event.h"
#include "support/offscreen_renderer.h"

namespace {

using RendererTest = OffscreenRendererTest;

// Handed to the renderer as raw memory together with its size and kTexturedFormat, so the field
// order and the format value have to change together.
struct TexturedVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
constexpr uint32_t kTexturedFormat = 0x144;

// Builds a strip of two triangles in the order top left, top right, bottom left, bottom right. The
// half-pixel shift matches the one DrawRect's coverage implies, so whole-number edges cover whole
// pixels.
void DrawTexturedQuad(TextureHandle texture, float left, float top, float right, float bottom,
                      uint32_t color = 0xFFFFFFFFu) {
    const TexturedVertex quad[4] = {{left - 0.5f, top - 0.5f, 0.5f, 1.0f, color, 0, 0},
                                    {right - 0.5f, top - 0.5f, 0.5f, 1.0f, color, 1, 0},
                                    {left - 0.5f, bottom - 0.5f, 0.5f, 1.0f, color, 0, 1},
                                    {right - 0.5f, bottom - 0.5f, 0.5f, 1.0f, color, 1, 1}};
    GetRenderer()->DrawTexturedPrimitive(texture, platform::PrimitiveType::kTriangleStrip, 2, quad,
                                         sizeof(TexturedVertex), kTexturedFormat);
}

TextureHandle SolidTexture(uint32_t argb) {
    TextureHandle handle = 0;
    GetTextureManager()->CreateTexture(&handle, 4, 4, platform::TextureFormat::kA8R8G8B8,
                                       [&](uint32_t* texels, int pitch) {
                                           // The pitch is added to a uint32_t pointer and so
                                           // counts texels, not bytes; filling pitch * 4 covers
                                           // the four rows with any padding between them.
                                           std::fill(texels, texels + pitch * 4, argb);
                                           return true;
                                       });
    return handle;
}

TEST_F(RendererTest, ClearUsesTheClearColour) {
    EXPECT_EQ(At(ReadBack(), 0, 0), 0xFF000000u);
    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->SetClearColor(0xFF204080u);
    GetRenderer()->Clear();
    GetRenderer()->EndScene();
    auto pixels = ReadBack();
    EXPECT_EQ(At(pixels, 0, 0), 0xFF204080u);
    // The opposite corner shows that the clear reached the whole target.
    EXPECT_EQ(At(pixels, 639, 479), 0xFF204080u);
}

TEST_F(RendererTest, FilledRectCoversExactlyItsPixels) {
    struct Case {
        float left, top, right, bottom;
    };
    for (const Case& c : {Case{0, 0, 640, 480}, Case{10, 20, 30, 40}, Case{639, 479, 640, 480}}) {
        ASSERT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        GetRenderer()->DrawRect(c.left, c.top, c.right, c.bottom, 0xFFFFFFFFu, true);
        GetRenderer()->EndScene();
        auto pixels = ReadBack();
        int outside_lit = 0, inside_dark = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // Right and bottom edges are excluded: 10..30 by 20..40 covers 400 pixels, and the
                // last case lights the single pixel (639, 479). Missing and spilled pixels are
                // counted apart, so a shift by one shows up in both counts.
                bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                uint32_t pixel = At(pixels, x, y);
                if (inside && pixel != 0xFFFFFFFFu) ++inside_dark;
                if (!inside && pixel != 0xFF000000u) ++outside_lit;
            }
        }
        EXPECT_EQ(inside_dark, 0) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        EXPECT_EQ(outside_lit, 0) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
}

// Expected result of drawing source (ARGB) over background in a blend mode, per channel.
uint32_t Blend(uint32_t mode, uint32_t source, uint32_t background) {
    double a = ((source >> 24) & 0xFF) / 255.0;
    uint32_t result = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        double s = ((source >> shift) & 0xFF) / 255.0;
        double d = ((background >> shift) & 0xFF) / 255.0;
        double out = mode == 1   ? s * a + d * (1 - a)
                     : mode == 2 ? s * a + d
                     : mode == 3 ? d - s * a
                                 : d * s;
        out = std::clamp(out, 0.0, 1.0);
        result |= static_cast<uint32_t>(std::lround(out * 255.0)) << shift;
    }
    return result;
}

TEST_F(RendererTest, BlendModesOverAKnownBackground) {
    const uint32_t background = 0xFF6080A0u;
    const uint32_t source = 0x80C04020u;
    for (uint32_t mode = 1; mode <= 4; ++mode) {
        ASSERT_TRUE(GetRenderer()->BeginScene());
        // There is no Clear in this loop. The background is opaque, so alpha blending replaces
        // what the previous mode left in the square.
        GetRenderer()->SetBlendMode(kBlendAlpha);
        GetRenderer()->DrawRect(0, 0, 64, 64, background, true);
        GetRenderer()->SetBlendMode(mode);
        GetRenderer()->DrawRect(16, 16, 48, 48, source, true);
        GetRenderer()->EndScene();
        auto pixels = ReadBack();
        uint32_t expected = Blend(mode, source, background);
        // One step of difference per channel is allowed, since the device may round differently
        // from the calculation in double.
        EXPECT_TRUE(ColorsNear(At(pixels, 32, 32), expected, 1))
            << "mode " << mode << std::hex << " got " << At(pixels, 32, 32) << " expected "
            << expected;
        EXPECT_EQ(At(pixels, 8, 8), background) << "mode " << mode;
    }
}

TEST_F(RendererTest, AlphaTestDropsOnlyTexelsOfAlphaZero) {
    struct Case {
        uint32_t texel;
        bool test;
        bool drawn;
    };
    for (const Case& c : {Case{0x00FF0000u, true, false}, Case{0x01FF0000u, true, true},
                          Case{0x00FF0000u, false, true}}) {
        TextureHandle texture = SolidTexture(c.texel);
        ASSERT_NE(texture, 0u);
        ASSERT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        // Without blending, anything that passes the test lands as it is.
        GetRenderer()->SetAlphaMode(false, c.test);
        DrawTexturedQuad(texture, 0, 0, 16, 16);
        GetRenderer()->EndScene();
        // The frame reads back with alpha 0xFF even though the texel's own alpha is 0 or 1. An
        // alpha of 1 must pass the test, and an alpha of 0 is dropped only when the test is on.
        EXPECT_EQ(At(ReadBack(), 8, 8), c.drawn ? 0xFFFF0000u : 0xFF000000u)
            << std::hex << c.texel << " test " << c.test;
        GetTextureManager()->ReleaseTexture(texture);
    }
}

TEST_F(RendererTest, StencilMaskCutsTheSpriteOut) {
    CRenderer* renderer = GetRenderer();
    ASSERT_TRUE(renderer->BeginScene());
    renderer->Clear();
    // The order is fixed: clear the stencil to 0, switch masking on, mark pixels with 1, then draw
    // only where the mark is absent. Mode 1 with value 0 ends the masking, or the green square
    // would still be subject to it.
    renderer->SetStencilMode(4, 0);
    renderer->SetStencilMode(1, 1);
    renderer->SetStencilMode(2, 1);
    renderer->DrawRect(100, 100, 200, 200, 0xFFFF0000u, true);  // the mask: no colour
    renderer->SetStencilMode(3, 1);
    renderer->DrawRect(50, 50, 250, 250, 0xFFFFFFFFu, true);
    renderer->SetStencilMode(1, 0);
    renderer->DrawRect(300, 300, 310, 310, 0xFF00FF00u, true);  // after the cut: drawn plainly
    renderer->EndScene();
    auto pixels = ReadBack();
    EXPECT_EQ(At(pixels, 150, 150), 0xFF000000u);
    // The mask covers 100..199, so pixels 100 and 199 stay black while 99 and 200, just outside
    // it, show the white sprite.
    EXPECT_EQ(At(pixels, 100, 100), 0xFF000000u);
    EXPECT_EQ(At(pixels, 199, 199), 0xFF000000u);
    EXPECT_EQ(At(pixels, 60, 60), 0xFFFFFFFFu);
    EXPECT_EQ(At(pixels, 99, 150), 0xFFFFFFFFu);
    EXPECT_EQ(At(pixels, 200, 150), 0xFFFFFFFFu);
    EXPECT_EQ(At(pixels, 305, 305), 0xFF00FF00u);
}

TEST_F(RendererTest, BusyRenderLockOrForeignThreadLeavesTheFramePending) {
    CRenderer* renderer = GetRenderer();
    ASSERT_TRUE(GetDirect3D()->MakeCurrentOnThisThread());
    renderer->SetPresentPending(true);

    platform::AutoResetEvent locked, release;
    // A second thread must own the lock for it to look busy from here. The two events fix the
    // order: the checks start only once the lock is held, and it is held until they are done.
    std::thread holder([&] {
        GetDirect3D()->GetRenderLock()->Lock();
        locked.Set();
        release.Wait();
        GetDirect3D()->GetRenderLock()->Unlock();
    });
    locked.Wait();
    // Both calls have to return at once instead of waiting, because the holder lets go only after
    // release.Set() below. An ASSERT here could leave the function with the thread still joinable,
    // which ends the program.
    EXPECT_FALSE(renderer->BeginScene());
    EXPECT_FALSE(renderer->Present());
    EXPECT_TRUE(renderer->IsPresentPending());
    release.Set();
    holder.join();

    // Only the thread holding the GL context may present.
    std::thread other([&] { EXPECT_FALSE(renderer->Present()); });
    other.join();
    EXPECT_TRUE(renderer->IsPresentPending());

    EXPECT_TRUE(renderer->Present());
    EXPECT_FALSE(renderer->IsPresentPending());
    EXPECT_FALSE(renderer->Present());  // nothing pending
    GetDirect3D()->ReleaseFromThisThread();
}

// A frame with every blend mode over a gradient, written as a PNG for a person to look at.
TEST_F(RendererTest, BlendModeScreenshot) {
    CRenderer* renderer = GetRenderer();
    ASSERT_TRUE(renderer->BeginScene());
    renderer->SetBlendMode(kBlendAlpha);
    for (int band = 0; band < 16; ++band) {
        // Sixteen bands of 40 pixels fill the width, and 15 * 17 = 255 makes red run over its full
        // range while green falls from 255 to 0.
        uint32_t level = static_cast<uint32_t>(band * 17);
        renderer->DrawRect(static_cast<float>(band * 40), 0, static_cast<float>(band * 40 + 40),
                           480, 0xFF000000u | level << 16 | (255 - level) << 8 | 0x60, true);
    }
    const uint32_t sources[4] = {0xC0FFFFFFu, 0x80FF8000u, 0xA0606060u, 0xFF808080u};
    for (uint32_t mode = 1; mode <= 4; ++mode) {
        float left = 40.0f + static_cast<float>(mode - 1) * 150.0f;
        renderer->SetBlendMode(mode);
        renderer->DrawRect(left, 120, left + 110, 360, sources[mode - 1], true);
    }
    renderer->SetBlendMode(kBlendAlpha);
    renderer->DrawRect(20, 20, 620, 460, 0xFFFFFFFFu, false);
    renderer->EndScene();
    auto pixels = ReadBack();
    EXPECT_TRUE(WritePng("render_blend_modes.png", pixels.data(), 640, 480, 640));
    // Additive over the green end brightens, subtractive darkens, multiply by grey halves.
    uint32_t under = At(pixels, 345, 100);
    // x 345 lies in the subtractive strip, which starts at 340, and in band 8, where green is 255
    // - 136 = 119. Row 100 is above the strip and row 200 inside it, where about 60 is taken away.
    EXPECT_LT(At(pixels, 345, 200) & 0xFF00, under & 0xFF00);
}

}  // namespace

namespace {

// Draws that differ only in their texture share a batch; more textures than a batch holds,
// and untextured draws between them, must still each show their own colour.
TEST_F(RendererTest, TextureSwitchesWithinABatchKeepEachSpritesTexture) {
    std::vector<TextureHandle> textures;
    // The largest factor, 9, gives 0xD8, 0x90 and 0x48, so no channel carries into the next and
    // the ten colours stay distinct.
    for (uint32_t i = 0; i < 10; ++i) textures.push_back(SolidTexture(0xFF000000u | i * 0x181008u));
    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    // The second round returns to textures that were used before the others took their turn, so a
    // stale texture assignment would show as a wrong colour.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < textures.size(); ++i) {
            float left = static_cast<float>(i * 20);
            float top = static_cast<float>(round * 40);
            DrawTexturedQuad(textures[i], left, top, left + 10, top + 10);
            GetRenderer()->DrawRect(left, top + 20, left + 10, top + 30, 0xFFFFFFFFu, true);
        }
    }
    GetRenderer()->EndScene();
    auto pixels = ReadBack();
    for (int round = 0; round < 2; ++round) {
        for (uint32_t i = 0; i < textures.size(); ++i) {
            // Samples the middle of each 10-pixel square: textured ones start at round * 40 and
            // plain ones 20 rows lower, hence the offsets 5 and 25.
            const int x = static_cast<int>(i * 20) + 5;
            EXPECT_EQ(At(pixels, x, round * 40 + 5), 0xFF000000u | i * 0x181008u) << i;
            EXPECT_EQ(At(pixels, x, round * 40 + 25), 0xFFFFFFFFu) << i;
        }
    }
}

}  // namespace
