/*
 * Runs the pause menu of a battle: the game mode picks the layout and the rows, and the cursor's
 * index picks an action from those rows. Update returns false only for resuming or cancelling,
 * which closes the menu; otherwise it stays. Leaving the battle first settles the replay, which
 * may lead through a question and a notice held in `state`. The menu never ends the battle itself
 * but writes exitRequest on the manager, and from then on Update takes no more input.
 */
#include "frontend/battle_menus/menu_battle.h"

#include "battle/manager/battle_manager_base.h"
#include "battle/session/battle_session.h"
#include "engine/layout/design_object_base.h"
#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/battle_menus/replay_saving.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/system/game_system.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"

namespace {

// Row i sits at layout object 100 + 10 x i, so the third row uses 120.
constexpr int kFirstRowAnchor = 100;
constexpr int kRowAnchorStep = 10;
constexpr float kCursorDrop = 5.0f;
constexpr float kCursorWidth = 256.0f;

}  // namespace

// Groups the modes just as PauseRows does; a mode moved here must be moved there too, or the rows
// won't fit the layout.
const char* PauseLayoutPath(std::int32_t gameMode) {
    switch (gameMode) {
        case kGameModeStory:
        case kGameModeArcade:
        case kGameModeVersusComputer:
            return "data/menu/battle/pauseStory.dat";
        case kGameModeStoryStage:
            return "data/menu/battle/pausePractice.dat";
        default:
            return "data/menu/battle/pause.dat";
    }
}

// The order is the order on screen, and the cursor's index is looked up in it. Modes against the
// computer have no key setup for player 2, and the story stage also has no way back to the
// selection.
std::vector<int> PauseRows(std::int32_t gameMode) {
    using M = CMenuBattle;
    switch (gameMode) {
        case kGameModeStory:
        case kGameModeArcade:
        case kGameModeVersusComputer:
            return {M::kResume, M::kKeyConfigPlayer1, M::kToSelect, M::kToTitle};
        case kGameModeStoryStage:
            return {M::kResume, M::kKeyConfigPlayer1, M::kToTitle};
        default:
            return {M::kResume, M::kKeyConfigPlayer1, M::kKeyConfigPlayer2, M::kToSelect,
                    M::kToTitle};
    }
}

CMenuBattle::CMenuBattle(CBattleManagerBase* manager) : battleManager(manager) {
    const std::int32_t mode = GetGameMode();
    layout.Load(PauseLayoutPath(mode));
    rows = PauseRows(mode);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Stays null if the layout has no such object; Draw then leaves out the cursor for that
        // row. Anchors of used rows are made visible here.
        CDesignObjectBase* anchor = nullptr;
        if (layout.GetObject(&anchor, kFirstRowAnchor + kRowAnchorStep * static_cast<int>(i))) {
            anchor->visible = 1;
        }
        rowAnchors[i] = anchor;
    }
    cursor.InitVertical(&GetMenuInputCounters(), static_cast<int>(rows.size()), 0);
}

CMenuBattle::~CMenuBattle() {
    layout.Clear();
}

bool CMenuBattle::Update() {
    // Keeps the menu open but idle once an exit is requested, so a second choice can't replace the
    // first.
    if (battleManager && battleManager->exitRequest != kBattleContinue) return true;
    switch (state) {
        case kList:
            return UpdateList();
        case kAskBeforeSelect:
        case kAskBeforeTitle:
            switch (PollReplayAnswer()) {
                case ReplayAnswer::kYesNoticeShown:
                    // Relies on each notice state being numbered one above its question.
                    state = static_cast<std::uint8_t>(state + 1);
                    break;
                case ReplayAnswer::kNo:
                    // Must come before the reset to kList, since `state` is what tells the two
                    // destinations apart.
                    RequestExit(state == kAskBeforeSelect ? kToSelect : kToTitle);
                    state = kList;
                    break;
                case ReplayAnswer::kCancelled:
                    state = kList;
                    break;
                default:
                    break;
            }
            return true;
        case kNoticeBeforeSelect:
        case kNoticeBeforeTitle:
            if (PollReplayNotice())
                RequestExit(state == kNoticeBeforeSelect ? kToSelect : kToTitle);
            return true;
        default:
            return true;
    }
}

bool CMenuBattle::UpdateList() {
    if (cursor.Step()) PlaySoundEffect(kSoundMenuCursor);
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        const int action = rows[static_cast<size_t>(cursor.index)];
        switch (action) {
            case kResume:
                return false;
            case kKeyConfigPlayer1:
            case kKeyConfigPlayer2: {
                const int player = action == kKeyConfigPlayer1 ? 0 : 1;
                // If no editor is made, nothing is pushed and the list just goes on.
                if (auto editor = MakeKeyConfigMenu(GetProfile(player), player)) {
                    PushMenu(std::move(editor));
                }
                return true;
            }
            default:
                Leave(action);
                return true;
        }
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    return true;
}

void CMenuBattle::Leave(int action) {
    switch (SettleReplay()) {
        case ReplaySettlement::kAsk:
            // The state is built from the action: ten times its value asks, one more waits for the
            // notice. The kAskBefore and kNoticeBefore values must match this, and the result must
            // fit in 8 bits.
            state = static_cast<std::uint8_t>(10 * action);
            GetMessageWindow()->Ask(
                action == kToSelect ? kTextAskSaveBeforeSelect : kTextAskSaveBeforeTitle, false);
            break;
        case ReplaySettlement::kSaving:
            // The battle ends once the replay is written: a lost one is told before.
            state = static_cast<std::uint8_t>(10 * action + 1);
            break;
        default:
            RequestExit(action);
            break;
    }
}

void CMenuBattle::RequestExit(int action) {
    if (battleManager) {
        // Any action other than kToSelect leads to the title.
        battleManager->exitRequest = action == kToSelect ? kBattleToSelection : kBattleToTitle;
    }
}

void CMenuBattle::Draw() {
    // The cursor is drawn first so the layout's rows lie over it, and the message window last so
    // that a question covers the menu.
    const size_t row = static_cast<size_t>(cursor.index);
    if (row < rows.size() && rowAnchors[row]) {
        DrawMenuCursor(rowAnchors[row]->position_x, rowAnchors[row]->position_y + kCursorDrop,
                       kCursorWidth);
    }
    layout.Draw();
    GetMessageWindow()->Draw();
}
