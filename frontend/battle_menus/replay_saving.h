#pragma once

#include <cstdint>

// The replay-saving setting as the pause, continue and end menus apply it when a recorded
// game is left or ends: settings 0 and 1 save at once, 2 and 3 never save, 4 asks.
enum class ReplaySettlement {
    kNothing,  // not recording, or a setting that never saves
    kSaving,   // saving at once: the menu waits in its notice state (PollReplayNotice)
    kAsk,      // the menu asks the player
};

// Applies the setting to the game being recorded.
ReplaySettlement SettleReplay();

// One frame of the replay question in the message window. On yes the replay is handed to
// the saving thread, and the notice state follows.
enum class ReplayAnswer { kPending, kYesNoticeShown, kNo, kCancelled };
ReplayAnswer PollReplayAnswer();
// One frame of the notice state: while the replay's write is under way nothing shows; then
// the notice of what happened (after yes), or of a failure only (a save at once); true once
// there is nothing to show or the notice was confirmed or cancelled.
bool PollReplayNotice();

// The replay question as the continue and end menus run it, in three states of the menu's
// own numbering: the question is put, the answer awaited, the notice shown.
struct ReplayQuestionStates {
    std::uint8_t ask, answer, notice;
};

// Settles the replay when the menu reaches it: true with `state` set to the question or to
// the notice (of a save at once); false when there is nothing to ask or save.
bool StartReplaySettling(const ReplayQuestionStates& states, std::uint8_t& state);

// One frame of the question and its notice (the question opens with yes highlighted or
// not): true once the player is through with it.
bool StepReplaySettling(const ReplayQuestionStates& states, bool yesHighlighted,
                        std::uint8_t& state);
