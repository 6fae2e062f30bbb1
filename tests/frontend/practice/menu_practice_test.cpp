/*
 * Drives the practice menu with scripted key presses and checks what they leave behind: the global
 * practice options, the menu's cursors, the look of its option objects and the manager's exit
 * request. The fixture writes a layout file, resets the options and only then opens the menu, so
 * the cursors start from default values. The options outlive a test, so the destructor resets them
 * again.
 */
#include "frontend/practice/menu_practice.h"

#include <gtest/gtest.h>

#include "../battle_menus/battle_menu_fixture.h"
#include "engine/layout/design_object_base.h"
#include "engine/layout/design_sprite.h"
#include "frontend/practice/practice_options.h"

namespace {

// The practice menu over a layout with every row and option object, as the data has them.
class PracticeMenuTest : public BattleMenuFixture {
  protected:
    PracticeMenuTest() {
        CDesignWriter writer;
        const uint32_t texture = writer.AddTexture("practice.bmp", {0, 0, 16, 16});
        // Option objects per row, which need not match the number of values: row 1 has one object
        // for twenty weathers, and row 4 has two for positions 0 to 16. Ids follow the row, so
        // option 1 of row 3 is 1001 + 300 + 1 = 1302.
        const int counts[] = {0, 1, 7, 4, 2, 5, 2, 4, 0, 0};
        for (int row = 0; row < 10; ++row) {
            writer.AddSprite(1000 + 100 * row, texture, 64, 116 + 21 * row);
            for (int n = 0; n < counts[row]; ++n) {
                writer.AddSprite(1001 + 100 * row + n, texture, 290 + 30 * n, 116 + 21 * row);
            }
        }
        replay_.dir_.Write("data/menu/practice/practice.dat", writer.Bytes());
        GetPracticeOptions()->Reset();
        SetGameMode(kGameModePractice);
        menu_ = Open(std::make_unique<CMenuPractice>(&manager_));
    }
    ~PracticeMenuTest() override { GetPracticeOptions()->Reset(); }
    // Presses Down only, so it loops for ever if the cursor no longer moves, as after an exit
    // request.
    void ToRow(int row) {
        while (menu_->rowCursor.index != row) Press(kDownKey);
    }
    CDesignObjectBase* Option(int row, int n) const { return menu_->optionObjects[row][n]; }

    CMenuPractice* menu_ = nullptr;
};

TEST_F(PracticeMenuTest, OptionStepsWriteThePracticeOptionsLive) {
    PracticeOptions* options = GetPracticeOptions();
    struct Case {
        int row;
        int key;
        std::int32_t PracticeOptions::*field;
        std::int32_t value;
    };
    // Each step starts from the default, and several wrap: control 0 goes left to 3, position 16
    // right to 0, recovery 3 right to 0. Rows ascend because ToRow only goes down.
    const Case cases[] = {
        {1, kRightKey, &PracticeOptions::weatherOption, 1},
        {2, kRightKey, &PracticeOptions::spiritOption, 6},
        {3, kLeftKey, &PracticeOptions::dummyControl, 3},
        {4, kRightKey, &PracticeOptions::dummyPosition, 0},
        {5, kLeftKey, &PracticeOptions::guardOption, 0},
        {6, kRightKey, &PracticeOptions::counterHitOption, 0},
        {7, kRightKey, &PracticeOptions::recoveryOption, 0},
    };
    for (const Case& c : cases) {
        ToRow(c.row);
        Press(c.key);
        EXPECT_EQ(options->*c.field, c.value) << c.row;
    }
    EXPECT_EQ(menu_->optionCursor.count, 4) << "row 7 has four values";
}

TEST_F(PracticeMenuTest, WeatherRowWrapsRoundTwentyOptions) {
    ToRow(1);
    EXPECT_EQ(menu_->optionCursor.count, 20);
    Press(kLeftKey);
    EXPECT_EQ(GetPracticeOptions()->weatherOption, 19);
    Press(kRightKey);
    EXPECT_EQ(GetPracticeOptions()->weatherOption, 0);
}

TEST_F(PracticeMenuTest, AStepWhileUpOrDownIsHeldMovesOnlyTheCursor) {
    ToRow(3);
    // Up stays held over both frames. Right then moves the cursor from 5 to 6 while the option
    // stays 5. The last press steps from 6 and wraps to 0; a step from the stored 5 would give 6.
    input_.keys()->SetKey(kUpKey, true);
    Frame();  // row 2
    ASSERT_EQ(menu_->rowCursor.index, 2);
    input_.keys()->SetKey(kRightKey, true);
    Frame();
    input_.keys()->SetKey(kRightKey, false);
    input_.keys()->SetKey(kUpKey, false);
    Frame();
    EXPECT_EQ(GetPracticeOptions()->spiritOption, 5) << "no value written";
    EXPECT_EQ(menu_->optionCursor.index, 6) << "but the cursor moved";
    Press(kRightKey);
    EXPECT_EQ(GetPracticeOptions()->spiritOption, 0) << "from the moved index, wrapping";
}

TEST_F(PracticeMenuTest, OptionColoursAndThePositionMarker) {
    ToRow(3);
    Press(kRightKey);  // dummy control 1
    CDesignSprite* chosen = nullptr;
    CDesignSprite* other = nullptr;
    ASSERT_TRUE((chosen = dynamic_cast<CDesignSprite*>(Option(3, 1))));
    ASSERT_TRUE((other = dynamic_cast<CDesignSprite*>(Option(3, 0))));
    EXPECT_EQ(chosen->sprite.vertices[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(other->sprite.vertices[0].color, 0xFF808080u);

    // Position 16 (free) shows no marker; any other value shows it at value x 16.
    EXPECT_EQ(GetPracticeOptions()->dummyPosition, 16);
    EXPECT_EQ(Option(4, 1)->visible, 0);
    ToRow(4);
    Press(kLeftKey);
    EXPECT_EQ(GetPracticeOptions()->dummyPosition, 15);
    EXPECT_EQ(Option(4, 1)->visible, 1);
    // The offset is checked after a Draw; at position 15 it is 240.
    menu_->Draw();
    EXPECT_FLOAT_EQ(Option(4, 1)->offset_x, 15 * 16.0f);
}

TEST_F(PracticeMenuTest, ExitRowsAskTheBattleToLeaveAndThenIgnoreInput) {
    ToRow(9);
    Press(kConfirmKey);
    EXPECT_EQ(manager_.exitRequest, kBattleToTitle);
    EXPECT_EQ(Top(), menu_);
    Press(kUpKey);
    Press(kEscKey);
    EXPECT_EQ(menu_->rowCursor.index, 9);
    EXPECT_EQ(Top(), menu_);

    // A menu that has asked to leave ignores keys, so ToRow would never end on it. Row 8 needs a
    // fresh menu and a cleared request.
    CloseVisibleMenus();
    manager_.exitRequest = kBattleContinue;
    menu_ = Open(std::make_unique<CMenuPractice>(&manager_));
    ToRow(8);
    Press(kConfirmKey);
    EXPECT_EQ(manager_.exitRequest, kBattleToSelection);
}

TEST_F(PracticeMenuTest, ConfirmOnOtherRowsAndCancelResume) {
    ToRow(5);
    Press(kConfirmKey);
    EXPECT_EQ(Top(), nullptr);
    // The confirmed menu has left the stack, so menu_ must point at a new one before it is used
    // again.
    menu_ = Open(std::make_unique<CMenuPractice>(&manager_));
    EXPECT_EQ(menu_->rowCursor.index, 0);
    Press(kCancelKey);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(manager_.exitRequest, kBattleContinue);
}

}  // namespace
