#pragma once

#include <cstdint>

// The replay-saving setting as the pause, continue and end menus apply it when a recorded
// game is left or ends: settings 0 and 1 save at once, 2 and 3 never save, 4 asks.
enum class ReplaySettlement {
    kNothing,     // not recording, or a setting that never saves
    kSaved,       // saved at once
    kSaveFailed,  // saving at once failed: the menu shows the failure notice
    kAsk,         // the menu asks the player
};

// Applies the setting to the game being recorded.
ReplaySettlement SettleReplay();

// Shows the failure notice of a save that failed.
void ShowReplaySaveFailed();

// One frame of the replay question in the message window. On yes the replay is saved and
// the notice of what happened is shown.
enum class ReplayAnswer { kPending, kYesNoticeShown, kNo, kCancelled };
ReplayAnswer PollReplayAnswer();
// One frame of the notice: true once it was confirmed or cancelled.
bool PollReplayNotice();

// The replay question as the continue and end menus run it, in three states of the menu's
// own numbering: the question is put, the answer awaited, the notice shown.
struct ReplayQuestionStates {
    std::uint8_t ask, answer, notice;
};

// Settles the replay when the menu reaches it: true with `state` set to the question or to
// the shown failure notice; false when there is nothing to ask or show.
bool StartReplaySettling(const ReplayQuestionStates& states, std::uint8_t& state);

// One frame of the question and its notice (the question opens with yes highlighted or
// not): true once the player is through with it.
bool StepReplaySettling(const ReplayQuestionStates& states, bool yesHighlighted,
                        std::uint8_t& state);
