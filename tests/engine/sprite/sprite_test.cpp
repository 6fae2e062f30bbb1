/*
 * Sets up sprites and tiles, draws them, and compares the four vertices that come out with numbers
 * worked by hand. The tests that draw or set a texture size make a RecordingDrawBackend first; it
 * is not passed to the sprite, yet its size table feeds the texture coordinates and the quads
 * drawn land in its list. Setup fixes the coordinates, the public scale and rotation fields are
 * set after it, and Draw turns both into screen corners.
 */
#include "engine/sprite/sprite.h"

#include <gtest/gtest.h>

#include "engine/sprite/tile.h"
#include "support/recording_draw_backend.h"

namespace {

constexpr TextureHandle kTexture = 3;

// Corners run top left, top right, bottom left, bottom right for an upright sprite, so 0 and 3
// span the rectangle.
void ExpectCorner(const SpriteVertex& v, float x, float y) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
}

TEST(Sprite, SetupTakesTheUvsOfTheSourceRectangle) {
    RecordingDrawBackend backend;
    backend.SetTextureSize(kTexture, 256, 256);
    CSprite sprite;
    sprite.Setup(kTexture, 32, 0, 64, 16, 0, 0);
    EXPECT_FLOAT_EQ(sprite.vertices[0].u, 0.125f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].u, 0.375f);
    EXPECT_FLOAT_EQ(sprite.vertices[0].v, 0.0f);
    EXPECT_FLOAT_EQ(sprite.vertices[3].v, 0.0625f);
    for (const auto& v : sprite.vertices) {
        EXPECT_EQ(v.color, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(v.z, 0.5f);
        EXPECT_FLOAT_EQ(v.rhw, 1.0f);
    }
}

// A damaged layout or pattern can hand the set-up any int32: the far edge is the exact
// sum, not a wrapped one (a signed overflow, found by the fuzzer under UBSan).
TEST(Sprite, SetupComputesTheFarEdgeWithoutOverflow) {
    RecordingDrawBackend backend;
    backend.SetTextureSize(kTexture, 256, 256);
    struct Case {
        int x, width;
    };
    // Two sums pass the top of int32 (2147483600 + 100 is 53 too many) and one passes the bottom.
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {{2147483647, 2147483647}, {2147483600, 100}, {-2147483647 - 1, -1}};
    for (const Case& c : cases) {
        CSprite sprite;
        sprite.Setup(kTexture, c.x, c.x, c.width, c.width, 0, 0);
        const float far = (static_cast<float>(c.x) + static_cast<float>(c.width)) / 256.0f;
        EXPECT_FLOAT_EQ(sprite.vertices[3].u, far) << c.x << " + " << c.width;
        EXPECT_FLOAT_EQ(sprite.vertices[3].v, far) << c.x << " + " << c.width;
    }
}

// The expected corners fix the order of the steps: scale about the centre, take off half a pixel,
// rotate, then move to the draw position. Corner 0 starts at (-5, -10), becomes (-5.5, -10.5),
// turns to (10.5, -5.5) and lands at (110.5, 44.5). Taking the half pixel off after the turn would
// give 109.5.
TEST(Sprite, DrawPlacesTheCentreWithScaleMirrorAndRotation) {
    struct Case {
        const char* name;
        float scale_x, scale_y, rotation;
        float corners[4][2];
    };
    // A 10 x 20 sprite with centre (5, 10) drawn at (100, 50).
    const Case cases[] = {
        {"plain", 1, 1, 0, {{94.5f, 39.5f}, {104.5f, 39.5f}, {94.5f, 59.5f}, {104.5f, 59.5f}}},
        {"scaled", 2, 2, 0, {{89.5f, 29.5f}, {109.5f, 29.5f}, {89.5f, 69.5f}, {109.5f, 69.5f}}},
        {"mirrored", -1, 1, 0, {{104.5f, 39.5f}, {94.5f, 39.5f}, {104.5f, 59.5f}, {94.5f, 59.5f}}},
        // A quarter turn clockwise on screen about the draw position.
        {"rotated", 1, 1, 90, {{110.5f, 44.5f}, {110.5f, 54.5f}, {90.5f, 44.5f}, {90.5f, 54.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDrawBackend backend;
        CSprite sprite;
        sprite.Setup(kTexture, 0, 0, 10, 20, 5, 10);
        sprite.scale_x = c.scale_x;
        sprite.scale_y = c.scale_y;
        sprite.rotation = c.rotation;
        // Drawn twice: nothing may accumulate between draws.
        sprite.Draw(100, 50);
        sprite.Draw(100, 50);
        ASSERT_EQ(backend.quads.size(), 2u);
        for (const auto& quad : backend.quads) {
            EXPECT_EQ(quad.texture, kTexture);
            EXPECT_EQ(quad.vertex_format, kSpriteVertexFormat);
            for (int i = 0; i < 4; ++i) {
                ExpectCorner(quad.vertices[i], c.corners[i][0], c.corners[i][1]);
            }
        }
    }
}

TEST(Sprite, DrawRectStretchesWithoutScaleOrRotationAndShaderDrawUsesItsFormat) {
    RecordingDrawBackend backend;
    CSprite sprite;
    sprite.SetupTopLeft(kTexture, 0, 0, 8, 8);
    sprite.scale_x = 3;
    sprite.rotation = 45;
    // The last two arguments are the right and bottom edges, not a size: 30 gives 29.5, where a
    // width would give 39.5.
    sprite.DrawRect(10, 20, 30, 40);
    sprite.DrawForVertexShader(0, 0);
    ASSERT_EQ(backend.quads.size(), 2u);
    const auto& rect = backend.quads[0];
    EXPECT_EQ(rect.vertex_format, kSpriteVertexFormat);
    ExpectCorner(rect.vertices[0], 9.5f, 19.5f);
    ExpectCorner(rect.vertices[1], 29.5f, 19.5f);
    ExpectCorner(rect.vertices[2], 9.5f, 39.5f);
    ExpectCorner(rect.vertices[3], 29.5f, 39.5f);
    EXPECT_EQ(backend.quads[1].vertex_format, kSpriteShaderVertexFormat);
}

TEST(SpriteBase, ColourOperations) {
    CSprite sprite;
    sprite.SetColors(1, 2, 3, 4);
    EXPECT_EQ(sprite.vertices[2].color, 3u);
    sprite.SetColors(0x80FF8040, 0, 0, 0);
    // Only vertex 0 holds a colour here, yet the product is expected in all four, so the multiply
    // reads the first vertex and writes them all. Channels are divided by 255: 0xFF * 0x80 / 255
    // is 0x80, where 256 would give 0x7F.
    sprite.MultiplyColor(0x80808080);
    for (const auto& v : sprite.vertices) EXPECT_EQ(v.color, 0x40804020u);
    sprite.SetColor(0x12345678);
    for (const auto& v : sprite.vertices) EXPECT_EQ(v.color, 0x12345678u);
}

TEST(Tile, DrawCellPicksTheCellOfTheGrid) {
    RecordingDrawBackend backend;
    backend.SetTextureSize(kTexture, 128, 64);
    CTile tile;
    tile.Setup(kTexture, 16, 8, 16, 8, 8, 4);
    // Column 2, row 1 of a grid of 16 x 8 cells whose origin is (16, 8): the cell starts at texel
    // (48, 16).
    tile.DrawCell(50, 60, 2, 1);
    ASSERT_EQ(backend.quads.size(), 1u);
    const auto& q = backend.quads[0];
    EXPECT_FLOAT_EQ(q.vertices[0].u, (16 + 2 * 16) / 128.0f);
    EXPECT_FLOAT_EQ(q.vertices[3].u, (16 + 3 * 16) / 128.0f);
    EXPECT_FLOAT_EQ(q.vertices[0].v, (8 + 1 * 8) / 64.0f);
    EXPECT_FLOAT_EQ(q.vertices[3].v, (8 + 2 * 8) / 64.0f);
    ExpectCorner(q.vertices[0], 41.5f, 55.5f);
    ExpectCorner(q.vertices[3], 57.5f, 63.5f);
}

}  // namespace
