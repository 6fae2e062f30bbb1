/*
 * Checks the corner arithmetic of sprites and the effect calls made by their special draws. Setup
 * fills the base corners, ResetCorners copies them to the working corners, the transforms change
 * only the working set, and drawing sends that set to the backend. StoreCorners goes the other way
 * and makes the current shape the new base. A recording backend stands in for the device and keeps
 * the quads and effect calls for comparison.
 */
#include "engine/sprite/effect_sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_draw_backend.h"

namespace {

constexpr TextureHandle kTexture = 5;

void ExpectCorner(const CSpriteEx::Corner& c, float x, float y, float z) {
    EXPECT_FLOAT_EQ(c.x, x);
    EXPECT_FLOAT_EQ(c.y, y);
    EXPECT_FLOAT_EQ(c.z, z);
}

TEST(SpriteEx, SetRectLaysBaseCornersAroundTheCentre) {
    // Sprites are never handed the backend; constructing it is enough for them to draw into it.
    // The texture size has to be set before Setup, which divides by it.
    RecordingDrawBackend backend;
    backend.SetTextureSize(kTexture, 256, 128);
    CSpriteEx sprite;
    sprite.Setup(kTexture, 0, 0, 64, 32, 32, 16);
    // Corners run top left, top right, bottom left, bottom right. The last two Setup arguments are
    // the centre, so corner 0 is (0 - 32, 0 - 16).
    ExpectCorner(sprite.base[0], -32, -16, 0);
    ExpectCorner(sprite.base[1], 32, -16, 0);
    ExpectCorner(sprite.base[2], -32, 16, 0);
    ExpectCorner(sprite.base[3], 32, 16, 0);
    // 64 / 256 and 32 / 128 are both 0.25.
    EXPECT_FLOAT_EQ(sprite.uv_width, 0.25f);
    EXPECT_FLOAT_EQ(sprite.uv_height, 0.25f);

    // Scrolling the texture keeps the window's size.
    sprite.SetUV(128, 64);
    // The origin moves to 128 / 256 = 0.5, and the far corner follows at 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(sprite.vertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(sprite.vertices[0].v, 0.5f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].u, 0.75f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].v, 0.75f);
}

TEST(SpriteEx, WithoutTextureUvsStayAndSizesAreZero) {
    RecordingDrawBackend backend;
    CSpriteEx sprite;
    // A marker value: with no texture there is no size to divide by, so Setup and SetUV have to
    // leave the coordinates as they were.
    sprite.vertices[1].u = 0.5f;
    sprite.Setup(0, 8, 8, 16, 16, 0, 0);
    EXPECT_FLOAT_EQ(sprite.texture_width, 0.0f);
    EXPECT_FLOAT_EQ(sprite.uv_width, 0.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[1].u, 0.5f);
    sprite.SetUV(4, 4);
    EXPECT_FLOAT_EQ(sprite.vertices[1].u, 0.5f);
}

TEST(SpriteEx, ScaleAboutAPivotThenTranslateThenDraw) {
    RecordingDrawBackend backend;
    CSpriteEx sprite;
    sprite.Setup(kTexture, 0, 0, 64, 32, 32, 16);
    sprite.ResetCorners();
    // The left edge goes from -32 to -64, then to 36 after the translation, and to 35.5 with the
    // half-pixel offset of drawing. The right edge goes 32, 64, 164, 163.5. Translating before
    // scaling would move the sprite as well as widen it.
    sprite.ScaleXAbout(2, 0);
    sprite.Translate(100, 50, 0);
    sprite.Draw();
    ASSERT_EQ(backend.quads.size(), 1u);
    const auto& q = backend.quads[0];
    EXPECT_EQ(q.vertex_format, kSpriteVertexFormat);
    EXPECT_FLOAT_EQ(q.vertices[0].x, 35.5f);
    EXPECT_FLOAT_EQ(q.vertices[0].y, 33.5f);
    EXPECT_FLOAT_EQ(q.vertices[3].x, 163.5f);
    EXPECT_FLOAT_EQ(q.vertices[3].y, 65.5f);
    for (const auto& v : q.vertices) {
        EXPECT_FLOAT_EQ(v.z, 0.5f);
        EXPECT_FLOAT_EQ(v.rhw, 1.0f);
    }
    // The working corners were transformed; the base corners were not.
    ExpectCorner(sprite.base[0], -32, -16, 0);
}

TEST(SpriteEx, RotateTurnsAboutZThenYThenX) {
    struct Case {
        const char* name;
        float ax, ay, az;
        float x, y, z;  // where the corner (32, -16, 0) ends up, pivot at the origin
    };
    // Angles are in degrees. A z turn maps (x, y) to (-y, x), and a y turn maps (x, z) to (z, -x).
    // The last case fixes their order: z first gives (16, 32, 0) and then (0, 32, -16), while y
    // first would end at (16, 0, -32).
    const Case cases[] = {
        {"none", 0, 0, 0, 32, -16, 0},       {"z 90", 0, 0, 90, 16, 32, 0},
        {"y 90", 0, 90, 0, 0, -16, -32},     {"x 90", 90, 0, 0, 32, 0, 16},
        {"z then y", 0, 90, 90, 0, 32, -16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDrawBackend backend;
        CSpriteEx sprite;
        sprite.Setup(0, 0, 0, 64, 32, 32, 16);
        sprite.ResetCorners();
        sprite.Rotate(c.ax, c.ay, c.az, 0, 0, 0);
        // The float comparison allows only a few representable steps, which near 0 is almost
        // nothing, so quarter turns have to land on zero practically without rounding error.
        ExpectCorner(sprite.working[1], c.x, c.y, c.z);
    }
}

TEST(SpriteEx, RotateAboutAPivotAndStoreBakesTheTransform) {
    RecordingDrawBackend backend;
    CSpriteEx sprite;
    sprite.Setup(0, 0, 0, 64, 32, 32, 16);
    sprite.ResetCorners();
    sprite.Rotate(0, 0, 90, 32, 16, 0);
    // (32, -16) relative to (32, 16) is (0, -32); a quarter turn gives (32, 0).
    ExpectCorner(sprite.working[1], 64, 16, 0);
    // Without a pivot the scale is about 0, so y goes from 16 to 32. About the pivot 1, z becomes
    // 1 + (0 - 1) x 3 = -2.
    sprite.ScaleY(2);
    sprite.ScaleZAbout(3, 1);
    sprite.StoreCorners();
    // Reset would normally undo the transforms; after the store it brings back the transformed
    // shape.
    sprite.ResetCorners();
    ExpectCorner(sprite.working[1], 64, 32, -2);
}

TEST(EffectSprite, EachDrawRunsItsPassWithItsParameters) {
    struct Case {
        const char* name;
        void (*draw)(CEffectSprite&);
        std::vector<std::string> calls;
        int pass;
        uint32_t format;
    };
    // The parameters have to be set and committed before the pass begins. A black mask or a flash
    // of amount 0 falls back to a plain draw, shown as pass -1, and a black keyed mask falls back
    // to the plain keyed pass 4. The grey draw has no such shortcut. The flash amount travels in
    // the fourth component, after the colour.
    const Case cases[] = {
        {"mask without colour",
         [](CEffectSprite& s) { s.DrawMask(0, 0, 0); },
         {},
         -1,
         kSpriteVertexFormat},
        {"mask",
         [](CEffectSprite& s) { s.DrawMask(1, 0, 0.5f); },
         {"vector v4Arg0 1 0 0.5 0", "commit", "begin 0", "end"},
         0,
         kSpriteVertexFormat},
        {"flash of nothing",
         [](CEffectSprite& s) { s.DrawFlash(0, 1, 1, 1); },
         {},
         -1,
         kSpriteVertexFormat},
        {"flash",
         [](CEffectSprite& s) { s.DrawFlash(0.25f, 1, 0, 0); },
         {"vector v4Arg0 1 0 0 0.25", "commit", "begin 1", "end"},
         1,
         kSpriteVertexFormat},
        {"grey of nothing still uses the effect",
         [](CEffectSprite& s) { s.DrawDP(0, 0, 0); },
         {"vector v4Arg0 0 0 0 0", "commit", "begin 2", "end"},
         2,
         kSpriteVertexFormat},
        {"keyed",
         [](CEffectSprite& s) { s.DrawEx0(1, 2, 3, 4); },
         {"float x 1", "float y 2", "float width 3", "float height 4", "commit", "begin 4", "end"},
         4,
         kSpriteShaderVertexFormat},
        {"keyed mask without colour",
         [](CEffectSprite& s) { s.DrawEx0Mask(1, 2, 3, 4, 0, 0, 0); },
         {"float x 1", "float y 2", "float width 3", "float height 4", "commit", "begin 4", "end"},
         4,
         kSpriteShaderVertexFormat},
        {"keyed mask",
         [](CEffectSprite& s) { s.DrawEx0Mask(1, 2, 3, 4, 0, 1, 0); },
         {"float x 1", "float y 2", "float width 3", "float height 4", "vector v4Arg0 0 1 0 0",
          "commit", "begin 5", "end"},
         5,
         kSpriteShaderVertexFormat},
        {"keyed grey",
         [](CEffectSprite& s) { s.DrawEx0DP(1, 2, 3, 4, 0.5f, 0.25f, 0.25f); },
         {"float x 1", "float y 2", "float width 3", "float height 4",
          "vector v4Arg0 0.5 0.25 0.25 0", "commit", "begin 6", "end"},
         6,
         kSpriteShaderVertexFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh backend per case keeps the recorded calls to those of a single draw.
        RecordingDrawBackend backend;
        CEffectSprite sprite;
        sprite.Setup(kTexture, 0, 0, 16, 16, 8, 8);
        sprite.ResetCorners();
        c.draw(sprite);
        EXPECT_EQ(backend.effect_calls, c.calls);
        // The quad is drawn even when there is nothing to tint; only the effect is skipped.
        ASSERT_EQ(backend.quads.size(), 1u);
        EXPECT_EQ(backend.quads[0].effect_pass, c.pass);
        EXPECT_EQ(backend.quads[0].vertex_format, c.format);
        EXPECT_EQ(backend.quads[0].texture, kTexture);
    }
}

}  // namespace
