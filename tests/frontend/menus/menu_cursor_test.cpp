/*
 * Checks how a menu cursor turns a signed hold counter into moves of a selected index and of the
 * first visible row, top. The sign gives the direction and the magnitude the frames held, so the
 * tests write the counter directly and need no input device. Most tests go through a holder that
 * sets the counter and steps once, and paging is called directly because it doesn't depend on the
 * counter. The last test runs two cursors as a pair.
 */
#include "frontend/menus/menu_cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A cursor on a counter the test holds, as an input manager counts held frames.
struct HeldCursor {
    // The cursor is bound to this member's address, so the holder has to stay where it was built
    // for as long as it is stepped.
    int32_t held = 0;
    MenuCursor cursor;

    HeldCursor(int count, int rows) { cursor.InitCounter(&held, count, rows); }
    bool StepWith(int32_t counter) {
        held = counter;
        return cursor.Step();
    }
};

// The frames of a hold (1 to last) on which the cursor moved.
std::vector<int> FramesThatStep(int direction, int last) {
    HeldCursor list(100, 10);
    std::vector<int> frames;
    for (int frame = 1; frame <= last; ++frame) {
        if (list.StepWith(direction * frame)) frames.push_back(frame);
    }
    return frames;
}

TEST(MenuCursor, HoldingStepsOnTheFirstFrameThenAt36AndEverySixthFrame) {
    // A counter of 1 is the first frame of a press. The next move comes at 36, then at each
    // further multiple of 6. Frames 6 to 30 are multiples of 6 too, but come too early to repeat.
    const std::vector<int> expected = {1, 36, 42, 48, 54, 60};
    EXPECT_EQ(FramesThatStep(1, 60), expected);
    EXPECT_EQ(FramesThatStep(-1, 60), expected);

    HeldCursor list(100, 10);
    for (int frame = 1; frame <= 36; ++frame) list.StepWith(frame);
    EXPECT_EQ(list.cursor.index, 2);
    list.cursor.index = 50;
    // Going back for 42 frames moves on frames 1, 36 and 42, so 50 becomes 47.
    for (int frame = 1; frame <= 42; ++frame) list.StepWith(-frame);
    EXPECT_EQ(list.cursor.index, 47);
}

TEST(MenuCursor, NoCounterOrNoHoldNeverSteps) {
    MenuCursor unbound;
    unbound.InitHorizontal(nullptr, 5, 0);
    EXPECT_FALSE(unbound.Step());
    unbound.PageDown();
    EXPECT_EQ(unbound.index, 0);

    HeldCursor list(5, 0);
    EXPECT_FALSE(list.StepWith(0));
    // 30 is a multiple of six but below 36, so it must not count as a repeat.
    EXPECT_FALSE(list.StepWith(30));
    EXPECT_FALSE(list.StepWith(-31));
    EXPECT_EQ(list.cursor.index, 0);
}

TEST(MenuCursor, TheYesNoCursorTogglesAndTopFollows) {
    HeldCursor yes_no(2, 0);
    // Each value is the first frame of a fresh press. The third press goes back from 0 and wraps
    // to 1, and the fourth goes forward from 1 and wraps to 0.
    const int32_t presses[] = {1, -1, -1, 1};
    const int expected[] = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(yes_no.StepWith(presses[i]));
        EXPECT_EQ(yes_no.cursor.index, expected[i]);
        EXPECT_EQ(yes_no.cursor.top, expected[i]);
    }
}

TEST(MenuCursor, StepsWrapAtBothEndsAndScrollTheWindow) {
    HeldCursor list(20, 5);
    // With five rows, index 7 on the last visible row gives top = 7 - 5 + 1 = 3.
    for (int i = 0; i < 7; ++i) list.StepWith(1);
    EXPECT_EQ(list.cursor.index, 7);
    EXPECT_EQ(list.cursor.top, 3);  // the selection sits on the window's last row

    list.cursor.index = 19;
    list.cursor.top = 15;
    list.StepWith(1);
    EXPECT_EQ(list.cursor.index, 0);
    EXPECT_EQ(list.cursor.top, 0);

    list.StepWith(-1);
    EXPECT_EQ(list.cursor.index, 19);
    EXPECT_EQ(list.cursor.top, 15);
}

TEST(MenuCursor, PagingMovesAWindowAndWrapsAtTheEnds) {
    struct Case {
        const char* name;
        int count, rows, index, top;
        bool down;
        int expected_index, expected_top;
    };
    // Paging shifts index and top by the row count: 3 + 16 = 19 with top 16. Top may leave a short
    // last page (32 of 40), while the index is held to the last entry: 30 + 16 becomes 39.
    // Wrapping keeps the row within the window, so 35 with top 24 is row 11 and lands on 11 with
    // top 0.
    const Case cases[] = {
        {"down in the middle", 40, 16, 3, 0, true, 19, 16},
        {"down onto a short last page", 40, 16, 20, 16, true, 36, 32},
        {"down past the end to the last entry", 40, 16, 30, 20, true, 39, 36},
        {"down from the last page to the first", 40, 16, 35, 24, true, 11, 0},
        {"up in the middle", 40, 16, 20, 16, false, 4, 0},
        {"up from the first page to the last", 40, 16, 5, 0, false, 29, 24},
        {"up past the start to the first entry", 40, 16, 3, 2, false, 0, 0},
        {"a list shorter than a window", 10, 16, 4, 0, true, 4, 0},
        {"a list shorter than a window, up", 10, 16, 4, 0, false, 4, 0},
        {"no window", 10, 0, 4, 4, true, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldCursor list(c.count, c.rows);
        list.cursor.index = c.index;
        list.cursor.top = c.top;
        if (c.down) {
            list.cursor.PageDown();
        } else {
            list.cursor.PageUp();
        }
        EXPECT_EQ(list.cursor.index, c.expected_index);
        EXPECT_EQ(list.cursor.top, c.expected_top);
        // With zero rows the window has no height, so index < top + rows could not hold.
        if (c.rows > 0) {
            EXPECT_LE(list.cursor.top, list.cursor.index);
            EXPECT_LT(list.cursor.index, list.cursor.top + c.rows);
        }
    }
}

TEST(MenuCursor, AnEmptyListIsSafe) {
    HeldCursor list(0, 16);
    EXPECT_FALSE(list.StepWith(1));
    EXPECT_FALSE(list.StepWith(-1));
    list.cursor.PageDown();
    list.cursor.PageUp();
    EXPECT_EQ(list.cursor.index, 0);
    EXPECT_EQ(list.cursor.top, 0);
}

TEST(MenuCursorPair, ReportsWhichCursorsMoved) {
    int32_t across = 0;
    int32_t down = 0;
    MenuCursorPair grid;
    grid.first.InitCounter(&across, 5, 0);
    grid.second.InitCounter(&down, 4, 0);
    EXPECT_EQ(grid.Step(), 0);
    across = 1;
    EXPECT_EQ(grid.Step(), 1);
    down = 1;
    // The result is a bit mask, 1 for the first cursor and 2 for the second. Across still reads 1
    // here, so both move and the result is 3.
    EXPECT_EQ(grid.Step(), 3);
    across = 0;
    down = -1;
    EXPECT_EQ(grid.Step(), 2);
    EXPECT_EQ(grid.first.index, 2);
    EXPECT_EQ(grid.second.index, 0);
}

}  // namespace
