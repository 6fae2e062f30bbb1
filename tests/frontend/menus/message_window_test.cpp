/*
 * Checks the message window in its two uses, a yes/no question and a notice, by pressing scripted
 * keys and polling for the answer. The fixture writes a five-sprite layout, loads it and binds the
 * window to the shared menu input counters. A question or notice has to be opened first; then each
 * poll reads the counters of the latest tick and either reports no answer or closes the window
 * with one. Sprite visibility shows which answer is highlighted.
 */
#include "frontend/menus/message_window.h"

#include <gtest/gtest.h>

#include "../system_fixture.h"
#include "devtools/layout/design_writer.h"
#include "engine/layout/design_sprite.h"
#include "frontend/system/system_input.h"
#include "support/temp_dir.h"

namespace {

constexpr int kConfirmKey = 44;
constexpr int kCancelKey = 45;
constexpr int kEscKey = 1;
constexpr int kLeftKey = 203;
constexpr int kRightKey = 205;

// The window layout with its five objects, as the menu kit's data has them.
class MessageWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CDesignWriter writer;
        const uint32_t texture = writer.AddTexture("window.bmp", {0, 0, 16, 16});
        writer.AddSprite(21, texture, 160, 200);
        for (int32_t id : {122, 123, 222, 223}) writer.AddSprite(id, texture, id, 240);
        dir_.Write("data/menu/menuWindow.dat", writer.Bytes());
        // The layout is loaded by relative path, so the temporary folder must be current here.
        ScopedCurrentDir here(dir_.Path());
        window_.Load("data/menu/menuWindow.dat", &GetMenuInputCounters(), nullptr);
        ASSERT_FALSE(window_.IsShown());
    }
    // Shown flags of the window and of plain yes, highlighted yes, plain no, highlighted no.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (int32_t id : {21, 122, 123, 222, 223}) {
            CDesignSprite* sprite = nullptr;
            // -1 marks a sprite missing from the layout, which keeps it apart from one that is
            // merely hidden.
            shown.push_back(window_.layout().GetObject(&sprite, id) ? sprite->visible : -1);
        }
        return shown;
    }
    // Presses the keys on one frame and polls; then lets them go.
    int Press(std::initializer_list<int> keys, bool question = true) {
        for (int key : keys) input_.keys()->SetKey(key, true);
        // The tick turns the key state into counters, so it must come before the poll.
        input_.Tick();
        const int answer = question ? window_.PollAnswer() : window_.PollInfo();
        for (int key : keys) input_.keys()->SetKey(key, false);
        // This tick sees the keys released, so the same key counts as a new press on the next
        // call.
        input_.Tick();
        return answer;
    }

    TempDir dir_;
    ScriptedSystemInput input_;
    MessageWindow window_;
};

TEST_F(MessageWindowTest, AskShowsTheHighlightedAnswer) {
    window_.Ask("sure?", false);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 0, 0, 1}));
    // Selection 0 is yes and 1 is no, so a question opened with yes not highlighted starts at 1.
    EXPECT_EQ(window_.GetSelection(), 1);
    window_.Ask("sure?", true);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 0, 1, 1, 0}));
    EXPECT_EQ(window_.GetSelection(), 0);
}

TEST_F(MessageWindowTest, AnswersForEachButton) {
    struct Case {
        const char* name;
        bool yes_highlighted;
        std::initializer_list<int> keys;
        int answer;
        bool still_shown;
    };
    // Answers that end the question must also hide all five sprites. A cursor move on the same
    // frame as confirm takes precedence, so the question stays open and the player sees the new
    // highlight before confirming it.
    const Case cases[] = {
        {"confirm on yes", true, {kConfirmKey}, MessageWindow::kYes, false},
        {"confirm on no", false, {kConfirmKey}, MessageWindow::kNo, false},
        {"cancel", true, {kCancelKey}, MessageWindow::kCancelled, false},
        {"esc", false, {kEscKey}, MessageWindow::kCancelled, false},
        {"right moves", true, {kRightKey}, MessageWindow::kNoAnswer, true},
        {"the move wins over confirm",
         true,
         {kLeftKey, kConfirmKey},
         MessageWindow::kNoAnswer,
         true},
        {"the third button does nothing", true, {46}, MessageWindow::kNoAnswer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asking again resets the highlight, so a case that left the window open does not affect
        // the next one.
        window_.Ask("sure?", c.yes_highlighted);
        EXPECT_EQ(Press(c.keys), c.answer);
        EXPECT_EQ(window_.IsShown(), c.still_shown);
        if (!c.still_shown) {
            EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0, 0, 0}));
        }
    }
}

TEST_F(MessageWindowTest, TheHighlightFollowsTheCursorUntilConfirmed) {
    window_.Ask("sure?", false);
    // Left moves from no (1) to yes (0), and the second left wraps from 0 back to 1, so the final
    // confirm answers no.
    EXPECT_EQ(Press({kLeftKey}), MessageWindow::kNoAnswer);
    EXPECT_EQ(window_.GetSelection(), 0);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 0, 1, 1, 0}));
    EXPECT_EQ(Press({kLeftKey}), MessageWindow::kNoAnswer);  // the two answers wrap
    EXPECT_EQ(window_.GetSelection(), 1);
    EXPECT_EQ(Press({kConfirmKey}), MessageWindow::kNo);
}

TEST_F(MessageWindowTest, NoticesAnswerConfirmOrCancel) {
    window_.ShowInfo("saved");
    EXPECT_EQ(Shown()[0], 1);
    // A notice has no choice to move between, so an arrow key leaves it waiting.
    EXPECT_EQ(Press({kRightKey}, false), MessageWindow::kNoAnswer);
    EXPECT_EQ(Press({kConfirmKey}, false), MessageWindow::kConfirmed);
    EXPECT_FALSE(window_.IsShown());
    window_.ShowInfo("saved");
    EXPECT_EQ(Press({kCancelKey}, false), MessageWindow::kCancelled);
    EXPECT_FALSE(window_.IsShown());
}

}  // namespace
