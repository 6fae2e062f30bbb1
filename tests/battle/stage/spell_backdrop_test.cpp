/*
 * Checks the spell backdrop's geometry as plain numbers, with a recording backend in place of a
 * renderer. Each test calls Reset, sets a picture, draws at some level and reads the four vertices
 * back from Quad().
 */
#include "battle/stage/spell_backdrop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/recording_draw_backend.h"

namespace {

TEST(SpellBackdrop, OneSidedPictureFillsBothLayersTheSecondMirrored) {
    // Declared before the backdrop, so it is destroyed after it.
    RecordingDrawBackend backend;
    backend.SetTextureSize(7, 320, 240);
    SpellBackdrop backdrop;
    backdrop.Reset();
    backdrop.SetTexture(1, 7);
    backdrop.Draw(60);
    const auto& quad = backdrop.Quad();
    // Stage 0 (from slot 1's picture, scroll 0): the screen spans 2 by 2 texture units.
    EXPECT_FLOAT_EQ(quad[0].u0, 0.0f);
    EXPECT_FLOAT_EQ(quad[3].u0, 2.0f);
    EXPECT_FLOAT_EQ(quad[3].v0, 2.0f);
    // Stage 1 starts at 0.3 and runs right to left.
    EXPECT_FLOAT_EQ(quad[0].u1, 2.3f);
    EXPECT_FLOAT_EQ(quad[1].u1, 0.3f);
    EXPECT_FLOAT_EQ(quad[2].v1, 2.3f);
    EXPECT_FLOAT_EQ(quad[0].x, -0.5f);
    EXPECT_FLOAT_EQ(quad[3].y, 479.5f);
    // (255 - 60) * 3 / 4 = 146.
    EXPECT_EQ(quad[2].diffuse, 0x92FFFFFFu);
}

TEST(SpellBackdrop, ScrollsDiagonallyAndATextureWithoutSizeNeverDivides) {
    RecordingDrawBackend backend;
    // A zero size must not be used as a divisor; the screen then spans one texture unit, from 0.05
    // to 1.05.
    backend.SetTextureSize(9, 0, 0);
    SpellBackdrop backdrop;
    backdrop.Reset();
    backdrop.SetTexture(0, 9);
    // Each step adds 0.005, so ten take the first layer from 0 to 0.05 and the second from 0.3 to
    // 0.35.
    for (int frame = 0; frame < 10; ++frame) backdrop.StepScroll();
    backdrop.Draw(200);
    const auto& quad = backdrop.Quad();
    for (const BackdropVertex& vertex : quad) {
        EXPECT_TRUE(std::isfinite(vertex.u0) && std::isfinite(vertex.v0));
        EXPECT_TRUE(std::isfinite(vertex.u1) && std::isfinite(vertex.v1));
    }
    EXPECT_NEAR(quad[0].u0, 0.05f, 1e-6f);
    EXPECT_NEAR(quad[1].u1, 0.35f, 1e-6f);
    EXPECT_NEAR(quad[3].u0, 1.05f, 1e-6f);
}

TEST(SpellBackdrop, FullLevelDrawsNothing) {
    RecordingDrawBackend backend;
    SpellBackdrop backdrop;
    backdrop.Reset();
    backdrop.SetTexture(0, 3);
    backdrop.Draw(255);
    // A laid-out quad would have a non-zero u0 at this right-hand corner.
    EXPECT_FLOAT_EQ(backdrop.Quad()[3].u0, 0.0f) << "the quad is not even laid out";
}

}  // namespace
