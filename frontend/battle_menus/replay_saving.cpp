/*
 * Settles the replay of a recorded game for the menus by polling over several frames.
 * StartReplaySettling decides by the setting whether to ask, save at once or do nothing, and
 * StepReplaySettling then moves the menu's own state variable from question to answer to notice.
 * The write in progress is held in variables shared by the whole file, so one save is followed at
 * a time: StartReplaySave sets them and PollReplayNotice reads them.
 */
#include "frontend/battle_menus/replay_saving.h"

#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/system/game_system.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_step.h"

namespace {

// The replay write the notice state waits for; whether a success is told as well.
SaveTicket replaySave;
bool replaySaveAwaited = false;
bool replaySaveTold = false;

void StartReplaySave(bool tellSuccess) {
    replaySave = SaveReplayIfRecording();
    replaySaveAwaited = true;
    replaySaveTold = tellSuccess;
}

}  // namespace

ReplaySettlement SettleReplay() {
    if (GetReplayMode() != kReplayRecording) return ReplaySettlement::kNothing;
    switch (GetConfigData()->replaySaving) {
        case kReplaySaveAll:
        case kReplaySaveLocal:
            StartReplaySave(false);
            return ReplaySettlement::kSaving;
        case kReplaySaveAsk:
            return ReplaySettlement::kAsk;
        // A setting outside the known values ends here too and saves nothing.
        default:
            return ReplaySettlement::kNothing;
    }
}

ReplayAnswer PollReplayAnswer() {
    switch (GetMessageWindow()->PollAnswer()) {
        case MessageWindow::kYes:
            StartReplaySave(true);
            return ReplayAnswer::kYesNoticeShown;
        case MessageWindow::kNo:
            return ReplayAnswer::kNo;
        case MessageWindow::kCancelled:
            return ReplayAnswer::kCancelled;
        default:
            return ReplayAnswer::kPending;
    }
}

// Works in two phases told apart by replaySaveAwaited: first the write is awaited, then the window
// is polled. Clearing the flag when the write ends makes its result be handled once.
bool PollReplayNotice() {
    if (replaySaveAwaited) {
        // "Saved" only once the file is written.
        if (replaySave.IsPending()) return false;
        replaySaveAwaited = false;
        const bool saved = replaySave.Saved();
        if (saved && !replaySaveTold) return true;
        GetMessageWindow()->ShowInfo(saved ? kTextReplaySaved : kTextReplaySaveFailed);
        return false;
    }
    const int answer = GetMessageWindow()->PollInfo();
    return answer == MessageWindow::kConfirmed || answer == MessageWindow::kCancelled;
}

bool StartReplaySettling(const ReplayQuestionStates& states, std::uint8_t& state) {
    switch (SettleReplay()) {
        case ReplaySettlement::kAsk:
            state = states.ask;
            return true;
        case ReplaySettlement::kSaving:
            state = states.notice;
            return true;
        default:
            return false;
    }
}

// Handles one state per call, so an answer is first read in the call after the question was put.
// No and cancel finish without saving. A state outside the three returns false.
bool StepReplaySettling(const ReplayQuestionStates& states, bool yesHighlighted,
                        std::uint8_t& state) {
    if (state == states.ask) {
        GetMessageWindow()->Ask(kTextAskSaveReplay, yesHighlighted);
        state = states.answer;
        return false;
    }
    if (state == states.answer) {
        switch (PollReplayAnswer()) {
            case ReplayAnswer::kYesNoticeShown:
                state = states.notice;
                return false;
            case ReplayAnswer::kNo:
            case ReplayAnswer::kCancelled:
                return true;
            default:
                return false;
        }
    }
    return state == states.notice && PollReplayNotice();
}
