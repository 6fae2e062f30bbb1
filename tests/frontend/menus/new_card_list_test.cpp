/*
 * Checks the list of newly gained cards by building it from a supplied collector, drawing it
 * offscreen and counting lit pixels where rows should be. The collector fills in the names,
 * separated by <br>, and returns their count. The menu kit must be initialised first, and the list
 * built before it is drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/renderer.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/system/system_input.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {

class NewCardListTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        InitMenuKit(nullptr);
    }
    void TearDown() override {
        // The collector set by a test refers to that test's local names, so it must not stay
        // registered after the test.
        SetPendingCardCollector(nullptr);
        ShutdownMenuKit();
        OffscreenRendererTest::TearDown();
    }
    // Lit pixels in a 200 x 16 row of the list.
    int LitRow(const std::vector<uint32_t>& pixels, int left, int top) {
        int lit = 0;
        for (int y = top; y < top + 16; ++y) {
            // The mask drops the alpha byte, so an opaque black pixel counts as unlit.
            for (int x = left; x < left + 200; ++x) lit += (At(pixels, x, y) & 0xFFFFFF) != 0;
        }
        return lit;
    }

    TempDir dir_;
    ScopedCurrentDir here_{dir_.Path()};  // the progress file goes here
};

TEST_F(NewCardListTest, EachPendingCardIsARowOfTheTwoColumns) {
    std::string names;
    for (int i = 0; i < 18; ++i)
        names += std::string(i ? "<br>" : "") + "Card " + std::to_string(i);
    SetPendingCardCollector([&](std::string* text) {
        *text = names;
        return 18;
    });
    BuildNewCardList();
    EXPECT_EQ(GetNewCardCount(), 18);
    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    DrawNewCardList();
    GetRenderer()->EndScene();
    const std::vector<uint32_t> pixels = ReadBack();
    // Each column holds 16 rows of 16 pixels starting at y = 125. Of 18 cards, 16 fill the left
    // column and two go right, so right row 2 (y = 157) and left row 16 (y = 381) must be blank.
    for (int row : {0, 1, 15}) EXPECT_GT(LitRow(pixels, 60, 125 + 16 * row), 20) << row;
    for (int row : {0, 1}) EXPECT_GT(LitRow(pixels, 320, 125 + 16 * row), 20) << row;
    EXPECT_EQ(LitRow(pixels, 320, 125 + 16 * 2), 0);
    EXPECT_EQ(LitRow(pixels, 60, 125 + 16 * 16), 0);
}

TEST_F(NewCardListTest, WithoutASourceTheListIsEmpty) {
    BuildNewCardList();
    EXPECT_EQ(GetNewCardCount(), 0);
}

}  // namespace
