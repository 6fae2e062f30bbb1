/*
 * Steps a guide bar's fade and checks that alpha moves by 15, stays between 0 and 255 and becomes
 * the top byte of the vertex colour.
 */
#include "frontend/menus/guide_bar.h"

#include <gtest/gtest.h>

namespace {

TEST(GuideBar, FadesIn15AStepWhileShownAndOutOtherwise) {
    GuideBar bar;
    bar.Load(99);  // no such picture: nothing to draw, yet the fade still runs
    EXPECT_EQ(bar.texture, 0u);
    EXPECT_EQ(bar.alpha, 0);
    EXPECT_EQ(bar.shown, 0);
    bar.shown = 1;
    for (int frame = 1; frame <= 16; ++frame) {
        bar.UpdateFade();
        ASSERT_EQ(bar.alpha, 15 * frame);
    }
    // The seventeenth step reaches 17 * 15 = 255 exactly; further steps must stay there.
    bar.UpdateFade();
    EXPECT_EQ(bar.alpha, 255);
    EXPECT_EQ(bar.sprite.vertices[0].color, 0xFFFFFFFFu);
    bar.UpdateFade();
    EXPECT_EQ(bar.alpha, 255);
    bar.shown = 0;
    bar.UpdateFade();
    EXPECT_EQ(bar.alpha, 240);
    EXPECT_EQ(bar.sprite.vertices[0].color, 0xF0FFFFFFu);
    for (int frame = 0; frame < 20; ++frame) bar.UpdateFade();
    EXPECT_EQ(bar.alpha, 0);
}

}  // namespace
