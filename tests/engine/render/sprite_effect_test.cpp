/*
 * Draws small squares through the sprite effect's seven passes on an offscreen renderer and
 * compares the pixels read back with colours worked out by hand. The fixture creates the effects
 * once the renderer is up and keeps a borrowed pointer to the device effect. A pass test sets
 * constants by name, then nests Begin, BeginPass, the draw, EndPass and End inside a scene before
 * reading back. The last test draws through CEffectSprite instead of driving the effect itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/base_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "support/offscreen_renderer.h"

namespace {

// Its 28 bytes are the stride given to the draw call, so the order and size of the fields must
// agree with the vertex format code passed beside it.
struct EffectVertex {
    float x, y, z, w;
    uint32_t color;
    float u, v;
};

class SpriteEffectTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        ASSERT_TRUE(CreateEffects());
        effect_ = GetSpriteEffect()->GetEffect();
        ASSERT_NE(effect_, nullptr);
        // Blending off: the pass's colour lands in the back buffer as it is.
        GetRenderer()->SetAlphaMode(false, false);
    }
    void TearDown() override {
        // The reverse of SetUp: the effects go while the renderer they were created on is still
        // there.
        ReleaseEffects();
        OffscreenRendererTest::TearDown();
    }

    static TextureHandle Solid(uint32_t argb) {
        TextureHandle handle = 0;
        GetTextureManager()->CreateTexture(&handle, 2, 2, platform::TextureFormat::kA8R8G8B8,
                                           [&](uint32_t* texels, int pitch) {
                                               // The pitch counts texels, not bytes, since it is
                                               // added to a uint32_t pointer. With one colour
                                               // throughout, neither texture coordinates nor
                                               // filtering can alter a result.
                                               std::fill(texels, texels + pitch * 2, argb);
                                               return true;
                                           });
        return handle;
    }

    // Draws a 16-pixel square through the pass and returns its centre pixel.
    uint32_t DrawPass(unsigned pass, TextureHandle texture, uint32_t diffuse = 0xFFFFFFFFu) {
        const bool shader_vertices = pass >= 4;
        // The edges lie half a pixel up and left, between pixel centres: -0.5 to 15.5 covers
        // pixels 0 to 15, so the pixel read at (8, 8) is well inside.
        const EffectVertex quad[4] = {{-0.5f, -0.5f, 0.5f, 1, diffuse, 0, 0},
                                      {15.5f, -0.5f, 0.5f, 1, diffuse, 1, 0},
                                      {-0.5f, 15.5f, 0.5f, 1, diffuse, 0, 1},
                                      {15.5f, 15.5f, 0.5f, 1, diffuse, 1, 1}};
        EXPECT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        unsigned passes = 0;
        EXPECT_TRUE(effect_->Begin(&passes));
        EXPECT_EQ(passes, 7u);
        EXPECT_TRUE(effect_->BeginPass(pass));
        GetRenderer()->DrawTexturedPrimitive(texture, platform::PrimitiveType::kTriangleStrip, 2,
                                             quad, sizeof(EffectVertex),
                                             shader_vertices ? 0x4142 : 0x144);
        effect_->EndPass();
        effect_->End();
        GetRenderer()->EndScene();
        return At(ReadBack(), 8, 8);
    }

    // A value set before BeginPass is in force for that pass; one set while a pass is open waits
    // for CommitChanges.
    void SetVector(const char* name, float x, float y, float z, float w) {
        const float value[4] = {x, y, z, w};
        EXPECT_TRUE(effect_->SetVector(name, value));
    }

    platform::DeviceEffect* effect_ = nullptr;
};

uint32_t Rgb(double r, double g, double b) {
    auto channel = [](double v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}

TEST_F(SpriteEffectTest, ColourPassesComputeTheirFormulas) {
    const TextureHandle texel = Solid(0xFF336699u);  // (0.2, 0.4, 0.6)
    struct Case {
        unsigned pass;
        float arg0[4];
        float arg1[4];
        uint32_t diffuse;
        uint32_t expected;
    };
    // Pass 0 adds v4Arg0 to the texel, clamps, then multiplies by the diffuse colour: blue is 0.6
    // + 0.5, cut to 1.0 before the 128/255. Pass 1 blends the texel towards v4Arg0 by its fourth
    // value: red halfway from 0.2 to 1 is 0.6. Pass 2 weighs the channels into a grey: (0.2 + 0.4
    // + 0.6) / 3 = 0.4. Pass 3 blends that grey towards v4Arg1: blue halfway from 0.4 to 1 is 0.7.
    const Case cases[] = {
        {0, {0.5f, 0.5f, 0.5f, 0}, {}, 0xFFFFFFFFu, Rgb(0.7, 0.9, 1.0)},
        {0,
         {0.5f, 0.5f, 0.5f, 0},
         {},
         0xFF808080u,
         Rgb(0.7 * 128 / 255, 0.9 * 128 / 255, 128 / 255.0)},
        {1, {1, 0, 0, 0}, {}, 0xFFFFFFFFu, 0xFF336699u},  // amount 0 keeps the texel
        {1, {1, 0, 0, 1}, {}, 0xFFFFFFFFu, 0xFFFF0000u},  // amount 1 gives the colour
        {1, {1, 1, 1, 0.5f}, {}, 0xFFFFFFFFu, Rgb(0.6, 0.7, 0.8)},
        {2, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 0}, {}, 0xFFFFFFFFu, Rgb(0.4, 0.4, 0.4)},
        {3, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 0}, {0, 0, 1, 0.5f}, 0xFFFFFFFFu, Rgb(0.2, 0.2, 0.7)},
    };
    for (const Case& c : cases) {
        SetVector("v4Arg0", c.arg0[0], c.arg0[1], c.arg0[2], c.arg0[3]);
        SetVector("v4Arg1", c.arg1[0], c.arg1[1], c.arg1[2], c.arg1[3]);
        uint32_t got = DrawPass(c.pass, texel, c.diffuse);
        // The tolerance of 1 is needed because values such as 0.7 * 255 = 178.5 sit on a rounding
        // edge.
        EXPECT_TRUE(ColorsNear(got, c.expected, 1))
            << "pass " << c.pass << std::hex << " got " << got << " expected " << c.expected;
    }
}

TEST_F(SpriteEffectTest, KeyPassesShowStageOneThroughMagenta) {
    const TextureHandle pattern = Solid(0xFF00FF00u);
    // The draw call takes a single texture, so the pattern is bound to stage 1 beforehand and has
    // to stay there through all four cases.
    GetTextureManager()->SetTexture(pattern, 1);
    for (const char* name : {"x", "y"}) EXPECT_TRUE(effect_->SetFloat(name, 0));
    for (const char* name : {"width", "height"}) EXPECT_TRUE(effect_->SetFloat(name, 16));
    SetVector("v4Arg0", 0, 0, 0.5f, 0);
    struct Case {
        unsigned pass;
        uint32_t texel;
        uint32_t expected;
    };
    // Green 0x1A is about 0.10, which lowers k from 0.52 to 0.42, so the two pass 4 rows lie on
    // either side of the threshold. Pass 5 adds 0.5 of blue to the green pattern, giving 0x80. In
    // pass 6 green alone at weight 0.5 gives 0x80, whereas weighing the magenta texel itself would
    // give white.
    const Case cases[] = {
        {4, 0xFFFF00FFu, 0xFF00FF00u},  // k = 0.52: the stage-1 texel
        {4, 0xFFFF1AFFu, 0xFFFF1AFFu},  // k = 0.42: its own colour
        {5, 0xFFFF00FFu, 0xFF00FF80u},  // key, then the mask colour added
        {6, 0xFFFF00FFu, 0xFF808080u},  // grey of the key colour by the weights
    };
    for (const Case& c : cases) {
        TextureHandle texture = Solid(c.texel);
        // The weights replace the mask colour that pass 5 needs, so the pass 6 row must stay last
        // in the table.
        if (c.pass == 6) SetVector("v4Arg0", 0.5f, 0.5f, 0.5f, 0);
        uint32_t got = DrawPass(c.pass, texture);
        EXPECT_TRUE(ColorsNear(got, c.expected, 1))
            << "pass " << c.pass << std::hex << " got " << got << " expected " << c.expected;
        GetTextureManager()->ReleaseTexture(texture);
    }
}

TEST_F(SpriteEffectTest, ConstantsChangeOnlyWhenCommitted) {
    // With a black texel and white diffuse, pass 0 outputs v4Arg0 itself, so each square shows
    // which constant its draw used.
    const TextureHandle texel = Solid(0xFF000000u);
    SetVector("v4Arg0", 1, 0, 0, 0);
    ASSERT_TRUE(GetRenderer()->BeginScene());
    unsigned passes = 0;
    ASSERT_TRUE(effect_->Begin(&passes));
    ASSERT_TRUE(effect_->BeginPass(0));
    const EffectVertex quad[4] = {{-0.5f, -0.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                  {7.5f, -0.5f, 0.5f, 1, 0xFFFFFFFFu, 1, 0},
                                  {-0.5f, 7.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 1},
                                  {7.5f, 7.5f, 0.5f, 1, 0xFFFFFFFFu, 1, 1}};
    // Squares 8 pixels wide at offsets 0, 10 and 20 leave gaps between them; the reads at x 4, 14
    // and 24 each fall within one draw.
    auto draw_at = [&](float dx) {
        EffectVertex moved[4];
        for (int i = 0; i < 4; ++i) {
            moved[i] = quad[i];
            moved[i].x += dx;
        }
        GetRenderer()->DrawTexturedPrimitive(texel, platform::PrimitiveType::kTriangleStrip, 2,
                                             moved, sizeof(EffectVertex), 0x144);
    };
    draw_at(0);
    SetVector("v4Arg0", 0, 1, 0, 0);
    draw_at(10);  // not committed yet: still red
    effect_->CommitChanges();
    draw_at(20);
    effect_->EndPass();
    effect_->End();
    GetRenderer()->EndScene();
    auto pixels = ReadBack();
    EXPECT_EQ(At(pixels, 4, 4), 0xFFFF0000u);
    EXPECT_EQ(At(pixels, 14, 4), 0xFFFF0000u);
    EXPECT_EQ(At(pixels, 24, 4), 0xFF00FF00u);
}

TEST_F(SpriteEffectTest, SecondCreateFailsAndUnknownParametersAreRefused) {
    EXPECT_FALSE(CreateEffects());
    // The refused second creation leaves the first effect in place, so pointers already handed out
    // still hold.
    EXPECT_EQ(GetSpriteEffect()->GetEffect(), effect_);
    const float value[4] = {};
    EXPECT_FALSE(effect_->SetVector("v4Arg2", value));
    EXPECT_FALSE(effect_->SetFloat("v4Arg0", 1));  // a vector, not a float
    unsigned passes = 0;
    ASSERT_TRUE(effect_->Begin(&passes));
    // Passes run from 0 to 6. As the refused pass never opened, End follows without an EndPass.
    EXPECT_FALSE(effect_->BeginPass(7));
    effect_->End();
}

}  // namespace

#include "engine/sprite/effect_sprite.h"

namespace {

// Effect sprites draw through the default draw backend onto the device.
TEST_F(SpriteEffectTest, EffectSpritesLandOnTheirPixels) {
    const TextureHandle texture = Solid(0xFF336699u);
    CEffectSprite sprite;
    sprite.SetupTopLeft(texture, 0, 0, 2, 2);
    sprite.ResetCorners();
    sprite.ScaleXAbout(10, 0);
    sprite.ScaleYAbout(10, 0);
    sprite.Translate(100, 50, 0);
    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    sprite.Draw();
    // Moves add up: the square goes from y 50 to y 90, so the flash covers y 90 to 109 and is read
    // at (110, 100).
    sprite.Translate(0, 40, 0);
    sprite.DrawFlash(1, 1, 0, 0);
    GetRenderer()->EndScene();
    auto pixels = ReadBack();
    // The 20-pixel square covers x 100 to 119 and y 50 to 69 exactly.
    EXPECT_EQ(At(pixels, 100, 50), 0xFF336699u);
    EXPECT_EQ(At(pixels, 119, 69), 0xFF336699u);
    // One pixel beyond the left, right and top edges must still be the cleared black; a half-pixel
    // slip in the sprite's corners would show here.
    EXPECT_EQ(At(pixels, 99, 50), 0xFF000000u);
    EXPECT_EQ(At(pixels, 120, 69), 0xFF000000u);
    EXPECT_EQ(At(pixels, 100, 49), 0xFF000000u);
    EXPECT_EQ(At(pixels, 110, 100), 0xFFFF0000u);
}

}  // namespace
