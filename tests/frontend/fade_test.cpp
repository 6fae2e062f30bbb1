#include "frontend/scenes/fade.h"

#include <gtest/gtest.h>

#include "frontend/system/screen_overlay.h"

namespace {

// Runs a pending change against the fade as the game loop does: one StepOut per pending
// frame until it reports full colour. Returns the pending frame of the swap.
int PendingFramesUntilSwap(CFade& fade) {
    for (int frame = 1; frame <= 200; ++frame) {
        if (fade.StepOut()) return frame;
    }
    return -1;
}

TEST(SceneFade, SwapsOnThe61stPendingFrameFromIdleAndLightensOver60) {
    CFade fade;
    fade.Init();
    EXPECT_EQ(PendingFramesUntilSwap(fade), 61);
    EXPECT_EQ(fade.GetCounter(), 60);
    // After the swap the fade lightens while the new scene runs: 61 .. 120, then idle.
    for (int frame = 1; frame <= 60; ++frame) {
        fade.Update();
        ASSERT_EQ(fade.GetCounter(), 60 + frame);
    }
    fade.Update();
    EXPECT_EQ(fade.GetCounter(), 0);
    fade.Update();
    EXPECT_EQ(fade.GetCounter(), 0);  // idle stays idle
}

TEST(SceneFade, AChangeDuringTheFadeInReversesFromTheSameDarkness) {
    CFade fade;
    fade.Init();
    PendingFramesUntilSwap(fade);
    while (fade.GetCounter() != 100) fade.Update();
    // Counter 100 is as dark as 20: the fade darkens again from 21 and is full at the
    // 41st pending frame.
    EXPECT_FALSE(fade.StepOut());
    EXPECT_EQ(fade.GetCounter(), 21);
    EXPECT_EQ(PendingFramesUntilSwap(fade) + 1, 41);
}

TEST(SceneFade, AlphaRisesAndFallsOverSixtyFrames) {
    struct Case {
        int counter;
        uint32_t alpha;
    };
    const Case cases[] = {{0, 0}, {1, 4}, {30, 127}, {60, 255}, {90, 127}, {119, 4}};
    for (const Case& c : cases) {
        CFade fade;
        fade.Init();
        // Reach the counter the way the game does.
        if (c.counter > 0) {
            for (int i = 0; i < c.counter && i < 60; ++i) fade.StepOut();
            while (fade.GetCounter() < c.counter) fade.Update();
        }
        ASSERT_EQ(fade.GetCounter(), c.counter);
        EXPECT_EQ(fade.Alpha(), c.alpha) << c.counter;
    }
}

TEST(ScreenOverlay, FadesStayInRangeAndEndWithTheStepCleared) {
    for (int frames : {1, 3, 7, 60, 90}) {
        ScreenOverlay overlay;
        overlay.FadeIn(0xFF000000, frames);
        EXPECT_GT(overlay.step, 0.0f);
        for (int i = 0; i < frames + 5; ++i) {
            overlay.Update();
            ASSERT_GE(overlay.alpha, 0.0f);
            ASSERT_LE(overlay.alpha, 1.0f);
        }
        EXPECT_EQ(overlay.alpha, 1.0f) << frames;
        EXPECT_EQ(overlay.step, 0.0f) << frames;
        overlay.FadeOut(0xFF000000, frames);
        for (int i = 0; i < frames + 5; ++i) {
            overlay.Update();
            ASSERT_GE(overlay.alpha, 0.0f);
            ASSERT_LE(overlay.alpha, 1.0f);
        }
        EXPECT_EQ(overlay.alpha, 0.0f) << frames;
        EXPECT_EQ(overlay.step, 0.0f) << frames;
    }
}

TEST(ScreenOverlay, ZeroFramesActAtOnceAndTheColourAlphaIsScaled) {
    ScreenOverlay overlay;
    overlay.FadeIn(0x80112233, 0);
    EXPECT_EQ(overlay.alpha, 1.0f);
    EXPECT_EQ(overlay.step, 0.0f);
    EXPECT_EQ(overlay.DrawColor(), 0x80112233u);  // alpha byte 0x80 at overlay alpha 1
    overlay.alpha = 0.5f;
    EXPECT_EQ(overlay.DrawColor(), 0x40112233u);
    overlay.FadeOut(0xFF000000, -3);
    EXPECT_EQ(overlay.alpha, 0.0f);
    EXPECT_EQ(overlay.DrawColor(), 0u);  // nothing drawn
}

TEST(ScreenOverlay, FadingInIsReportedUntilTheOverlayIsOpaque) {
    ScreenFadeIn(0xFF000000, 2);
    EXPECT_TRUE(IsScreenFadingIn());
    GetScreenOverlay()->Update();
    GetScreenOverlay()->Update();
    GetScreenOverlay()->Update();
    EXPECT_FALSE(IsScreenFadingIn());
    ScreenFadeOut(0, 0);
    EXPECT_FALSE(IsScreenFadingIn());
}

}  // namespace
