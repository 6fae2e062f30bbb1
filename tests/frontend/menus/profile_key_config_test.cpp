/*
 * Plays scripted keys, pad buttons and stick moves into the key configuration editor, frame by
 * frame, and checks what it captures and what reaches the profile file. Entries fill in order,
 * four directions and then seven buttons, with captureIndex naming the next one to fill. The
 * device used decides which map is edited, and changing device starts the capture over. Once the
 * last entry is filled, confirm saves that device's map on the saving thread and leaves the other
 * map alone; Esc leaves without saving.
 */
#include "frontend/menus/profile_key_config.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/io/file_writer.h"
#include "frontend/menus/message_window.h"
#include "player_menu_fixture.h"

namespace {

// Eleven different keys: Q W E R T Y U I O P A.
constexpr int kElevenKeys[CProfileKeyConfig::kEntryCount] = {16, 17, 18, 19, 20, 21,
                                                             22, 23, 24, 25, 30};

class KeyConfigTest : public PlayerMenuFixture {
  protected:
    // The keyboard gave the last menu input, so the editor opens on the keyboard map.
    KeyConfigTest() : PlayerMenuFixture(1) {
        input_.TapKey(kConfirmKey);
        EXPECT_TRUE(profile_.Load("alpha.pf"));
        // A snapshot of the file, against which the tests for leaving and for a failed save show
        // that nothing was written.
        fileBefore_ = FileBytes("alpha.pf");
    }
    // The editor after one frame with nothing held (its first frame counts as held).
    CProfileKeyConfig* OpenEditor(int player = -1) {
        // The default of -1 is also the player number that the profile menu passes when it opens
        // this editor.
        CProfileKeyConfig* editor = Open(std::make_unique<CProfileKeyConfig>(&profile_, player));
        Frame();
        return editor;
    }
    // Down for one frame and up for one frame, so that a following call with the same button
    // counts as a new press.
    void Button(int button) {
        input_.keys()->SetJoystickButton(0, button, true);
        Frame();
        input_.keys()->SetJoystickButton(0, button, false);
        Frame();
    }
    // The stick returns to the centre for a frame, so each call is one separate push.
    void Stick(int32_t x) {
        input_.keys()->SetJoystickAxes(0, x, 0);
        Frame();
        input_.keys()->SetJoystickAxes(0, 0, 0);
        Frame();
    }
    Profile profile_;
    std::vector<uint8_t> fileBefore_;
};

TEST_F(KeyConfigTest, ElevenKeysInTurnThenConfirmSavesTheKeyboardMap) {
    const KeyConfig padBefore = profile_.padMap;
    CProfileKeyConfig* editor = OpenEditor();
    EXPECT_EQ(editor->workingMap.device, kKeyConfigKeyboard);
    for (int i = 0; i < CProfileKeyConfig::kEntryCount; ++i) {
        Press(148);             // never taken
        Press(kElevenKeys[0]);  // taken once only
        // On the first pass the key above was already the new one. On later passes it is a
        // duplicate and is ignored, so only this press advances the capture: at i = 3, key 19 goes
        // into entry 3 and captureIndex becomes 4.
        if (i > 0) Press(kElevenKeys[i]);
        EXPECT_EQ(editor->captureIndex, i + 1) << i;
    }
    EXPECT_EQ(editor->workingMap.up, kElevenKeys[0]);
    EXPECT_EQ(editor->workingMap.buttons[6], kElevenKeys[10]);
    // With all eleven entries filled, keys are no longer captured, so right works as a menu key
    // again.
    Press(kRightKey);  // the key option flips
    EXPECT_EQ(editor->keyOption, 1);
    Press(kConfirmKey);
    // The write has to end first; the frame after it lets the editor see the result and close.
    FinishSaves();
    Frame();
    EXPECT_EQ(Top(), nullptr);
    Profile saved;
    ASSERT_TRUE(saved.Load("alpha.pf"));
    // Entry 3 is right and entry 4 is the first button, which fixes where the directions end and
    // the buttons begin.
    EXPECT_EQ(saved.keyboardMap.right, kElevenKeys[3]);
    EXPECT_EQ(saved.keyboardMap.buttons[0], kElevenKeys[4]);
    EXPECT_EQ(saved.binding.keySet, 1);
    EXPECT_EQ(saved.device, kProfileDeviceKeyboard);
    EXPECT_EQ(0, std::memcmp(&saved.padMap, &padBefore, sizeof(KeyConfig)));
}

TEST_F(KeyConfigTest, AKeyHeldAtOpeningWaitsForItsRelease) {
    input_.keys()->SetKey(kConfirmKey, true);
    Frame();
    CProfileKeyConfig* editor = OpenEditor();
    // OpenEditor has already run one frame with the key down; this second one shows that the key
    // is ignored for as long as it is held, not just on the first frame.
    Frame();
    EXPECT_EQ(editor->captureIndex, 0);
    input_.keys()->SetKey(kConfirmKey, false);
    Frame();
    Press(kConfirmKey);
    EXPECT_EQ(editor->captureIndex, 1);
    // Once released, confirm can be assigned like another key while entries are still open.
    EXPECT_EQ(editor->workingMap.up, kConfirmKey);
}

TEST_F(KeyConfigTest, EscLeavesWithoutSaving) {
    CProfileKeyConfig* editor = OpenEditor();
    Press(kElevenKeys[0]);
    EXPECT_EQ(editor->captureIndex, 1);
    // Esc is not captured as an entry, even halfway through, and the key already taken is dropped
    // with the editor.
    Press(kEscKey);
    Frame();
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(FileBytes("alpha.pf"), fileBefore_);
}

TEST_F(KeyConfigTest, ThePadIsTakenByItsStickOrAButtonAndAKeyStartsOver) {
    CProfileKeyConfig* editor = OpenEditor();
    // The stick has to pass 500: a push of exactly 500 leaves the keyboard map in place, while
    // -501 takes the pad.
    Stick(500);
    EXPECT_EQ(editor->workingMap.device, kKeyConfigKeyboard);
    Stick(-501);
    EXPECT_EQ(editor->workingMap.device, 0);
    // The stick stands for all four directions at once, so the capture jumps to entry 4, the first
    // button. Storing button 3 then moves it to 5, and the repeated press does not.
    EXPECT_EQ(editor->captureIndex, CProfileKeyConfig::kFirstButtonEntry);
    Button(3);
    Button(3);  // already stored
    EXPECT_EQ(editor->captureIndex, 5);
    EXPECT_EQ(editor->workingMap.buttons[0], 3);
    Press(kElevenKeys[0]);  // back to the keyboard, from the first entry
    EXPECT_EQ(editor->workingMap.device, kKeyConfigKeyboard);
    EXPECT_EQ(editor->captureIndex, 1);
    // Starting over empties the buttons; -1 marks an entry with nothing assigned.
    EXPECT_EQ(editor->workingMap.buttons[0], -1);
    Button(5);  // a button takes the pad without being stored
    EXPECT_EQ(editor->workingMap.device, 0);
    EXPECT_EQ(editor->captureIndex, CProfileKeyConfig::kFirstButtonEntry);
    EXPECT_EQ(editor->workingMap.buttons[0], -1);
}

TEST_F(KeyConfigTest, APadOfEightButtonsCompletesAndSavesOnlyThePadMap) {
    const KeyConfig keyboardBefore = profile_.keyboardMap;
    CProfileKeyConfig* editor = OpenEditor();
    Stick(900);
    // Seven different buttons fill entries 4 to 10 and bring captureIndex to 11. Button 7 becomes
    // buttons[0] and button 1 becomes buttons[6].
    for (int button : {7, 6, 5, 4, 3, 2, 1}) Button(button);
    EXPECT_EQ(editor->captureIndex, CProfileKeyConfig::kEntryCount);
    // A keyboard key pressed during capture would take the editor back to the keyboard, but with
    // the pad map complete, confirm saves it.
    Press(kConfirmKey);
    FinishSaves();
    Profile saved;
    ASSERT_TRUE(saved.Load("alpha.pf"));
    EXPECT_EQ(saved.device, 0);
    EXPECT_EQ(saved.padMap.buttons[0], 7);
    EXPECT_EQ(saved.padMap.buttons[6], 1);
    EXPECT_EQ(0, std::memcmp(&saved.keyboardMap, &keyboardBefore, sizeof(KeyConfig)));
}

TEST_F(KeyConfigTest, AFailedSaveIsReportedAndTheFileKept) {
    CProfileKeyConfig* editor = OpenEditor();
    for (int key : kElevenKeys) Press(key);
    {
        // The fault stays armed until the saves are finished, because the write runs apart from
        // the key press that starts it.
        ScopedFileWriteFault fault(FileWriteStep::kWrite, ENOSPC);
        Press(kConfirmKey);
        FinishSaves();
    }
    EXPECT_EQ(Top(), editor);
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_EQ(FileBytes("alpha.pf"), fileBefore_);
    // The editor stays open under the failure notice; this confirm dismisses the notice, and the
    // editor closes with it.
    Press(kConfirmKey);
    Frame();
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(KeyConfigTest, OpenedFromAPadItEditsThePadMap) {
    // A pad button is now the last menu input, replacing the key tapped in the constructor, so the
    // editor opens on the pad map.
    input_.keys()->SetJoystickButton(0, 0, true);
    Frame();
    input_.keys()->SetJoystickButton(0, 0, false);
    Frame();
    CProfileKeyConfig* editor = OpenEditor();
    EXPECT_EQ(editor->workingMap.device, 0);
    // Before anything is captured, the working map holds the values stored in the profile.
    EXPECT_EQ(editor->workingMap.buttons[0], profile_.padMap.buttons[0]);
}

}  // namespace
