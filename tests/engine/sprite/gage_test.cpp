/*
 * Checks how a gauge cuts its quad to the share of a watched value. The gauge reads the value
 * through its source at draw time, limits the ratio to at most 1, and shortens both the screen
 * edges and the texture coordinates according to its kind. The resulting quad is read from a
 * recording backend. Rotation is applied to the quad after it has been cut.
 */
#include "engine/sprite/gage.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/recording_draw_backend.h"

namespace {

constexpr TextureHandle kTexture = 4;

struct Edges {
    float left, top, right, bottom;  // screen corners of vertex 0 and vertex 3
    float u0, v0, u1, v1;
};

// A 100 x 20 gauge on a 128 x 64 texture drawn at (10, 30).
constexpr float kUSize = 100.0f / 128.0f;
constexpr float kVSize = 20.0f / 64.0f;

TEST(Gage, KindsAndRatios) {
    struct Case {
        int kind;
        float ratio;
        bool drawn;
        Edges edges;
    };
    const Edges full{9.5f, 29.5f, 109.5f, 49.5f, 0, 0, kUSize, kVSize};
    // At ratio 0.5, kind 0 moves the left edge to 109.5 - 50 = 59.5, kind 1 moves the top to 49.5
    // - 10 = 39.5, and kind 2 moves the right edge to 9.5 + 50 = 59.5. Ratios of 0 or less, and
    // the kind 3, draw nothing.
    const Case cases[] = {
        {0, 1.5f, true, full},
        {1, 1.5f, true, full},
        {2, 1.5f, true, full},
        // Fixed right edge: the left half disappears, showing the right half of the texture.
        {0, 0.5f, true, {59.5f, 29.5f, 109.5f, 49.5f, kUSize / 2, 0, kUSize, kVSize}},
        // Fixed bottom edge.
        {1, 0.5f, true, {9.5f, 39.5f, 109.5f, 49.5f, 0, kVSize / 2, kUSize, kVSize}},
        // Fixed left edge, still showing the right-hand part of the texture.
        {2, 0.5f, true, {9.5f, 29.5f, 59.5f, 49.5f, kUSize / 2, 0, kUSize, kVSize}},
        {0, 0.0f, false, {}},
        {1, 0.0f, false, {}},
        {2, -0.5f, false, {}},
        {3, 0.5f, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " ratio " << c.ratio);
        RecordingDrawBackend backend;
        backend.SetTextureSize(kTexture, 128, 64);
        int16_t field = 0;
        CGage gage;
        gage.Setup(kTexture, 100, 20, c.kind);
        // ratio = (field - 0) / 100
        gage.value_source = std::make_unique<TGageValue<int16_t>>(&field, 0.0f, 100.0f);
        // Set after the source was made: the source keeps the field's address, so Draw sees this
        // value. Ratio 1.5 becomes 150 and is limited to a full gauge.
        field = static_cast<int16_t>(c.ratio * 100);
        gage.Draw(10, 30);
        if (!c.drawn) {
            EXPECT_TRUE(backend.quads.empty());
            continue;
        }
        ASSERT_EQ(backend.quads.size(), 1u);
        const auto& v = backend.quads[0].vertices;
        EXPECT_FLOAT_EQ(v[0].x, c.edges.left);
        EXPECT_FLOAT_EQ(v[0].y, c.edges.top);
        EXPECT_FLOAT_EQ(v[3].x, c.edges.right);
        EXPECT_FLOAT_EQ(v[3].y, c.edges.bottom);
        EXPECT_FLOAT_EQ(v[0].u, c.edges.u0);
        EXPECT_FLOAT_EQ(v[0].v, c.edges.v0);
        EXPECT_FLOAT_EQ(v[3].u, c.edges.u1);
        EXPECT_FLOAT_EQ(v[3].v, c.edges.v1);
    }
}

TEST(Gage, WithoutSourceDrawsNothingAndShaderDrawShowsTheWholeQuad) {
    RecordingDrawBackend backend;
    CGage gage;
    gage.Setup(kTexture, 100, 20, 0);
    gage.Draw(10, 30);
    EXPECT_TRUE(backend.quads.empty());
    // This draw ignores the value, so it needs no source and shows the full width of 100.
    gage.DrawForVertexShader(10, 30);
    ASSERT_EQ(backend.quads.size(), 1u);
    EXPECT_FLOAT_EQ(backend.quads[0].vertices[0].x, 9.5f);
    EXPECT_FLOAT_EQ(backend.quads[0].vertices[3].x, 109.5f);
    EXPECT_EQ(backend.quads[0].vertex_format, kSpriteVertexFormat);
}

TEST(Gage, RotationTurnsTheCutQuadAboutTheDrawPosition) {
    RecordingDrawBackend backend;
    // Half of 100, so kind 2 keeps the left 50 pixels and vertex 1 starts at (59.5, 29.5).
    int field = 50;
    CGage gage;
    gage.Setup(kTexture, 100, 20, 2);
    gage.value_source = std::make_unique<TGageValue<int>>(&field, 0.0f, 100.0f);
    gage.rotation = 90;
    gage.Draw(10, 30);
    ASSERT_EQ(backend.quads.size(), 1u);
    // Upright right edge 59.5 turns a quarter clockwise about (10, 30).
    EXPECT_FLOAT_EQ(backend.quads[0].vertices[1].x, 10 - (29.5f - 30));
    // The offset from the pivot, (49.5, -0.5), turns into (0.5, 49.5), which puts the vertex at
    // (10.5, 79.5). The half-pixel offset is therefore turned along with the corner.
    EXPECT_FLOAT_EQ(backend.quads[0].vertices[1].y, 30 + (59.5f - 10));
}

}  // namespace
