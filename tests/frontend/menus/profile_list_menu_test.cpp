/*
 * Checks the menu kit's shared profile list through PollProfileList, which answers 0 while nothing
 * is decided, 1 for a chosen profile and 2 for a cancel. The list stays usable after an answer, so
 * several choices can follow one opening. A page holds sixteen rows, so the twenty profiles are
 * enough to test page turns and wrapping.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../system_fixture.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/playerdata/profile_list.h"
#include "frontend/system/system_input.h"
#include "support/temp_dir.h"

namespace {

constexpr int kConfirmKey = 44;
constexpr int kCancelKey = 45;
constexpr int kRightKey = 205;
constexpr int kLeftKey = 203;
constexpr int kDownKey = 208;

// Twenty profiles, "p00.pf" to "p19.pf", behind the kit's shared list.
class ProfileListMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 20; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "profile/p%02d.pf", i);
            dir_.Write(name, std::string_view("x"));
        }
        // The files are written before the list is opened, and the kit is set up before the list
        // is used.
        InitMenuKit(&GetMenuInputCounters());
        ASSERT_EQ(OpenProfileList(), 20);
    }
    void TearDown() override { ShutdownMenuKit(); }

    // One frame with the key down, polled; then the key let go.
    int Press(int key) {
        input_.keys()->SetKey(key, true);
        input_.Tick();
        const int answer = PollProfileList(&file_, &display_);
        input_.keys()->SetKey(key, false);
        input_.Tick();
        // This poll lets the list see the key released, so that the next press counts as new. Its
        // answer is dropped; the one from the frame with the key down is returned.
        PollProfileList(&file_, &display_);
        return answer;
    }

    TempDir dir_;
    ScopedCurrentDir here_{dir_.Path()};
    ScriptedSystemInput input_;
    std::string file_;
    std::string display_;
};

TEST_F(ProfileListMenuTest, ConfirmGivesTheFileAndItsShownName) {
    EXPECT_EQ(Press(kDownKey), 0);
    EXPECT_EQ(Press(kDownKey), 0);
    EXPECT_EQ(Press(kConfirmKey), 1);
    EXPECT_EQ(file_, "p02.pf");
    EXPECT_EQ(display_, "p02");
    EXPECT_EQ(Press(kCancelKey), 2);
}

TEST_F(ProfileListMenuTest, LeftAndRightTurnAPage) {
    // A page turn moves the cursor by sixteen entries, from p00 to p16. Going left past the first
    // page wraps to the last full page, which starts at 20 - 16 = 4, so the top row there is p04.
    EXPECT_EQ(Press(kRightKey), 0);
    EXPECT_EQ(Press(kConfirmKey), 1);
    EXPECT_EQ(file_, "p16.pf");
    EXPECT_EQ(Press(kLeftKey), 0);  // back to the first page
    EXPECT_EQ(Press(kConfirmKey), 1);
    EXPECT_EQ(file_, "p00.pf");
    EXPECT_EQ(Press(kLeftKey), 0);  // round to the last page (entries 4 to 19), same row
    EXPECT_EQ(Press(kConfirmKey), 1);
    EXPECT_EQ(file_, "p04.pf");
}

}  // namespace
