/*
 * Follows input from raw device words to the values a fighter acts on: stick and button counts,
 * chords, the press buffer, the input history and recognised motions. The human fighter reads
 * words fed through a real input manager, one per frame, so the order and number of words in a
 * test are its timing. Fighters without a binding get their input from a program instead, and the
 * later tests check which program runs, how difficulty drops its presses and how the practice
 * dummy steers.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "battle/character/test_fighter.h"
#include "engine/core/random.h"
#include "engine/input/input_manager_ex.h"
#include "support/fake_front_end.h"

namespace {

constexpr InputWord kUp = kInputUp;
constexpr InputWord kDown = kInputDown;
constexpr InputWord kLeft = kInputLeft;
constexpr InputWord kRight = kInputRight;
// Buttons are numbered from 1, while the fighter's count arrays start at 0: Button(3) is read back
// at index 2.
constexpr InputWord Button(int n) {
    return static_cast<InputWord>(kInputButton1 << (n - 1));
}

class CharacterInputTest : public testing::Test {
  protected:
    CharacterInputTest() {
        // Makes the manager take its words from the test instead of a physical device.
        manager_.SetExternalFeed(true);
        binding_.manager = &manager_;
        PlayerSettings one;
        one.binding = &binding_;
        PlayerSettings two;
        two.side = 1;
        human_ = std::make_unique<TestFighter>(one, &pattern_);
        cpu_ = std::make_unique<TestFighter>(two, &pattern_);
        human_->ResetForRound();
        cpu_->ResetForRound();
        human_->SetOpponent(cpu_.get());
        cpu_->SetOpponent(human_.get());
    }

    // Reads one frame of the human's input per word.
    void Feed(std::initializer_list<InputWord> words) {
        // A repeated word is a held key and a 0 releases everything, so {Button(2), Button(2)}
        // means two frames of holding, not two presses.
        for (InputWord word : words) {
            manager_.SetExternalWord(word);
            human_->ReadBattleInput();
        }
    }

    // The fighters keep pointers to the pattern and the binding, and the binding to the manager,
    // so all of these are declared first and destroyed last.
    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    CInputManagerEx manager_;
    InputBinding binding_;
    std::unique_ptr<TestFighter> human_;
    std::unique_ptr<TestFighter> cpu_;
};

TEST_F(CharacterInputTest, MotionTypedOnTheDeviceIsRecognised) {
    // Down, down-right, then right: the motion is complete only once a button joins it, so nothing
    // is flagged yet.
    Feed({0, kDown, kDown | kRight});
    EXPECT_EQ(human_->commandFlags, 0u);
    Feed({kRight | Button(2)});
    EXPECT_EQ(human_->commandFlags, CommandFlag(Motion::k236, 2));
    EXPECT_EQ(human_->inputHistory.size(), 90u);
    EXPECT_EQ(human_->inputHistory.back(), kHistoryRight | 0x20);
    // The motion stays in the window until an action flushes the history.
    Feed({kRight | Button(2)});
    EXPECT_EQ(human_->commandFlags, CommandFlag(Motion::k236, 2));
    // The flush overwrites the earlier directions, leaving only what is held now, so the same word
    // no longer completes the motion.
    human_->FlushInputHistory();
    Feed({kRight | Button(2)});
    EXPECT_EQ(human_->commandFlags, 0u);
}

TEST_F(CharacterInputTest, StickAndButtonsCopyTheManagersCounts) {
    // Counts grow by one per held frame, and left and up are negative: three frames of left give
    // -3, while up, let go on the third frame, is back to 0.
    Feed({kLeft | kUp | Button(3), kLeft | kUp | Button(3), kLeft | Button(3)});
    EXPECT_EQ(human_->stickX, -3);
    EXPECT_EQ(human_->stickY, 0);
    EXPECT_EQ(human_->heldCounts[2], 3);
    // On the frame of release the length of the hold moves to releasedCounts, where it stays for
    // that frame alone.
    Feed({0});
    EXPECT_EQ(human_->heldCounts[2], 0);
    EXPECT_EQ(human_->releasedCounts[2], 3);
    Feed({0});
    EXPECT_EQ(human_->releasedCounts[2], 0);
}

TEST_F(CharacterInputTest, ButtonsOneAndTwoTogetherMakeButtonFive) {
    // Both buttons start on the same frame, which is what makes the chord; it then counts as a
    // button of its own, with history bit 0x100.
    Feed({Button(1) | Button(2)});
    EXPECT_EQ(human_->heldCounts[4], 1);
    EXPECT_EQ(human_->inputHistory.back() & 0x100, 0x100);
    Feed({Button(1) | Button(2)});
    EXPECT_EQ(human_->heldCounts[4], 2);
    Feed({0});
    EXPECT_EQ(human_->heldCounts[4], 0);
    EXPECT_EQ(human_->releasedCounts[4], 2);
    // Two frames apart they are no chord; buttons 2 and 3 make button 6.
    Feed({Button(2), Button(2), Button(2) | Button(1) | Button(3)});
    // Button 2 stands at 3 frames while 1 and 3 stand at 1, so neither pair counts as pressed
    // together.
    EXPECT_EQ(human_->heldCounts[4], 0);
    EXPECT_EQ(human_->heldCounts[5], 0);
    Feed({0, Button(2) | Button(3)});
    EXPECT_EQ(human_->heldCounts[5], 1);
    // A player with keys of their own for 5 and 6 gets no chords.
    binding_.keySet = 1;
    // The 0 releases the buttons held before, so that both start counting on the same frame and
    // only the key set can prevent the chord.
    Feed({0, Button(1) | Button(2)});
    EXPECT_EQ(human_->heldCounts[4], 0);
    Feed({Button(5)});
    EXPECT_EQ(human_->heldCounts[4], 1);
}

TEST_F(CharacterInputTest, PressBufferLastsItsFrameStandingButTenFramesInAnAttack) {
    // The buffer keeps the stick of the moment along with the press.
    Feed({kDown | Button(1)});
    EXPECT_EQ(human_->pressBuffer.pressed[0], 1);
    EXPECT_EQ(human_->pressBuffer.stickY, 1);
    EXPECT_EQ(human_->pressBufferTimer, 9);
    Feed({0});
    EXPECT_EQ(human_->pressBuffer.pressed[0], 0);
    EXPECT_EQ(human_->pressBufferTimer, 0);

    human_->SetAction(300);
    Feed({Button(3)});
    // The timer starts at 9 on the press frame, so nine empty frames still find the press and the
    // tenth drops it.
    for (int frame = 1; frame <= 9; ++frame) Feed({0});
    EXPECT_EQ(human_->pressBuffer.pressed[2], 1);
    Feed({0});
    EXPECT_EQ(human_->pressBuffer.pressed[2], 0);

    // Guard and hit-stun keep it as well.
    human_->SetAction(150);
    Feed({Button(4), 0});
    EXPECT_EQ(human_->pressBuffer.pressed[3], 1);
    human_->SetAction(50);
    Feed({Button(4), 0});
    EXPECT_EQ(human_->pressBuffer.pressed[3], 1);
}

TEST_F(CharacterInputTest, FlushRepeatsTheHeldStateWithoutPressesOfFiveAndSix) {
    Feed({kDown | Button(1) | Button(2)});
    human_->FlushInputHistory();
    ASSERT_EQ(human_->inputHistory.size(), 90u);
    // 0x30 is buttons 1 and 2 held. Their chord is held too, yet its 0x100 is left out of the
    // repeated entries.
    for (InputHistoryEntry entry : human_->inputHistory) EXPECT_EQ(entry, kHistoryDown | 0x30);
    // The match reset empties the device's counts and the history.
    human_->ResetForRound();
    EXPECT_EQ(human_->heldCounts[0], 0);
    EXPECT_EQ(human_->inputHistory.front(), 0);
    // Button 1 was already down on the last frame fed; without the reset the count would reach 2.
    Feed({Button(1)});
    EXPECT_EQ(human_->heldCounts[0], 1);  // counted again from the press
}

TEST_F(CharacterInputTest, FightersWithoutBindingRunTheirProgramsAndKeepTheirHistory) {
    cpu_->controllerKind = kControllerStory;
    cpu_->ReadBattleInput();
    EXPECT_EQ(cpu_->storyAiRuns, 1);
    cpu_->controllerKind = kControllerDummy;
    cpu_->ReadBattleInput();
    // The dummy runs no program, as the practice dummy test confirms, so the single run counted
    // below comes from this kind.
    cpu_->controllerKind = 9;
    cpu_->ReadBattleInput();
    EXPECT_EQ(cpu_->aiRuns, 1);
    EXPECT_EQ(cpu_->storyAiRuns, 1);
    EXPECT_EQ(cpu_->inputHistory, InputHistory(90, 0));
}

TEST_F(CharacterInputTest, WeakerComputersLosePressesAtTheirRate) {
    // Writes all its outputs afresh on each run, so a press dropped in one frame cannot carry over
    // into the next.
    cpu_->ai = [](TestFighter& f) {
        f.stickX = 1;
        f.heldCounts[0] = 1;
        f.releasedCounts[1] = 4;
        f.commandFlags = CommandFlag(Motion::k236, 1);
    };
    struct Row {
        std::uint32_t difficulty;
        double lost;
    };
    for (const Row& row : {Row{0, 0.90}, Row{1, 0.50}, Row{2, 0.25}, Row{3, 0.0}}) {
        frontEnd_.difficulty = row.difficulty;
        SeedRandom(99 + row.difficulty);
        int lost = 0;
        constexpr int kFrames = 10000;
        for (int frame = 0; frame < kFrames; ++frame) {
            cpu_->ReadBattleInput();
            EXPECT_EQ(cpu_->stickX, 1);
            // A lost frame drops command, held and released buttons together, but the stick is
            // kept.
            if (cpu_->commandFlags == 0) {
                ++lost;
                EXPECT_EQ(cpu_->heldCounts[0], 0);
                EXPECT_EQ(cpu_->releasedCounts[1], 0);
            }
        }
        EXPECT_NEAR(static_cast<double>(lost) / kFrames, row.lost, 0.015)
            << "difficulty " << row.difficulty;
    }
}

TEST_F(CharacterInputTest, PracticeDummyWalksToItsPositionAndHoldsItsStance) {
    TestFighter& dummy = *cpu_;
    dummy.controllerKind = kControllerDummy;
    struct Row {
        std::int32_t stance;
        std::int32_t position;
        float x;
        std::int32_t stickX;
        std::int32_t stickY;
    };
    // Position 1 is reached within 8 units of 120: from 128.5 the dummy walks left, at 128.0 and
    // 112.0 it stands, and from 111.0 it walks right. Position 16 brings no walking at all. The
    // stance sets only stickY: 1 gives down and 2 gives up.
    for (const Row& row : {
             Row{0, 1, 480.0f, -1, 0},
             Row{0, 1, 128.5f, -1, 0},
             Row{0, 1, 128.0f, 0, 0},
             Row{0, 1, 112.0f, 0, 0},
             Row{0, 1, 111.0f, 1, 0},
             Row{1, 1, 120.0f, 0, 1},
             Row{1, 14, 400.0f, 1, 0},
             Row{2, 16, 400.0f, 0, -1},
             Row{0, 0, 100.0f, -1, 0},
             Row{0, 0, 40.0f, 0, 0},
             Row{0, 15, 1000.0f, 1, 0},
             Row{0, 15, 1240.0f, 0, 0},
         }) {
        frontEnd_.practice.stance = row.stance;
        frontEnd_.practice.position = row.position;
        dummy.x = row.x;
        dummy.ReadBattleInput();
        EXPECT_EQ(dummy.stickX, row.stickX) << row.position << " at " << row.x;
        EXPECT_EQ(dummy.stickY, row.stickY) << row.position << " at " << row.x;
    }
    // A free stance leaves the stick alone.
    frontEnd_.practice.stance = 3;
    // The last row left the stick at 0, 0, so other values are needed to show that nothing is
    // written.
    dummy.stickX = -1;
    dummy.stickY = 1;
    dummy.ReadBattleInput();
    EXPECT_EQ(dummy.stickX, -1);
    EXPECT_EQ(dummy.stickY, 1);
    EXPECT_EQ(dummy.aiRuns, 0);
}

}  // namespace
