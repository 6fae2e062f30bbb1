/*
 * Draws a fighter's collision boxes into an offscreen picture and reads the pixels back to check
 * the colour and place of the outlines. SetUp puts one push box, one hurt box and one attack box
 * into a frame of the pattern, given relative to the fighter, and fixes fighter and camera so that
 * screen positions can be worked out by hand. Draw rebuilds the boxes before it renders, so a
 * change to the fighter shows in the next picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "battle/character/test_fighter.h"
#include "effects/battle_camera.h"
#include "engine/image/png_writer.h"
#include "engine/render/renderer.h"
#include "support/fake_front_end.h"
#include "support/offscreen_renderer.h"

namespace {

class BoxDrawingTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        CharacterFrameData& frame = pattern_.map.at(0)->frames.front();
        frame.pushBox = FrameBox{-20, -80, 20, 0};
        frame.hurtBoxes = {FrameBox{-30, -100, 30, 0}};
        frame.attackBoxes = {FrameBox{40, -60, 80, -40}};
        // One entry for the one attack box, holding no special shape.
        frame.attackBoxShapes = {std::nullopt};
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, &pattern_);
        fighter_->ResetForRound();
        fighter_->x = 320.0f;
        BattleCamera& camera = GetBattleCamera();
        // The camera is shared state, so it goes back to its defaults before the view is set.
        camera = BattleCamera{};
        camera.viewY = 400.0f;  // the ground at screen row 400
    }

    std::vector<std::uint32_t> Draw() {
        fighter_->BuildBoxes();
        EXPECT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->SetClearColor(0xFF000000u);
        GetRenderer()->Clear();
        fighter_->DrawBoxes();
        GetRenderer()->EndScene();
        return ReadBack();
    }

    // Lines are drawn through pixel centres: an edge at x lands on column x or x - 1.
    static bool EdgeAt(const std::vector<std::uint32_t>& pixels, int x, int y,
                       std::uint32_t color) {
        return At(pixels, x, y) == color || At(pixels, x - 1, y) == color;
    }

    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(BoxDrawingTest, OutlinesPushHurtAndLiveAttackBoxesInTheirColours) {
    // With a hit left the attack counts as live and its box is drawn.
    fighter_->hitsLeft = 1;
    auto pixels = Draw();
    if (const char* dir = std::getenv("VELMORA_TEST_PNG_DIR")) {
        // Saves the picture for viewing when the variable is set; the checks do not depend on it.
        WritePng(std::string(dir) + "/fighter_boxes.png", pixels.data(), 640, 480, 640);
    }
    EXPECT_TRUE(EdgeAt(pixels, 300, 360, 0xFF00FFFFu));  // push box, left edge at x 300
    EXPECT_TRUE(EdgeAt(pixels, 340, 360, 0xFF00FFFFu));
    EXPECT_TRUE(EdgeAt(pixels, 290, 350, 0xFF0000FFu));  // hurt box, x 290 to 350
    EXPECT_TRUE(EdgeAt(pixels, 350, 350, 0xFF0000FFu));
    // The fighter stands at 320, so 40 to 80 becomes 360 to 400. Row 350 lies between the box's
    // rows 340 and 360, so it meets the upright edges.
    EXPECT_TRUE(EdgeAt(pixels, 360, 350, 0xFFFF0000u));  // attack box, x 360 to 400
    EXPECT_TRUE(EdgeAt(pixels, 400, 350, 0xFFFF0000u));
    EXPECT_EQ(At(pixels, 320, 350), 0xFF000000u);  // inside: only outlines

    // A spent attack draws no attack box.
    fighter_->hitsLeft = 0;
    pixels = Draw();
    EXPECT_FALSE(EdgeAt(pixels, 360, 350, 0xFFFF0000u));
    // The hurt box is still there, so the missing attack box is not due to an empty picture.
    EXPECT_TRUE(EdgeAt(pixels, 290, 350, 0xFF0000FFu));
}

}  // namespace
