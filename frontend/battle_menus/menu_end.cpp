#include "frontend/battle_menus/menu_end.h"

#include <utility>

#include "battle/manager/battle_manager_base.h"
#include "battle/session/battle_session.h"
#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/battle_menus/replay_saving.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_notices.h"
#include "frontend/system/system_sound.h"

namespace {

// A progress file the run leaves alone fails every save: the title told why at start-up, and
// the end menu tells that the cards are not saved once a run, not after every match.
bool TellsProgressSaveFailure() {
    return !GetScoreData()->fileLeftAlone || FirstTellingThisRun(kTextProgressSaveFailed);
}

constexpr char kLayoutPath[] = "data/menu/result/result.dat";
// The heading over the cards won (the title's results menu shares the layout).
constexpr int32_t kCardsWonHeading = 110;
constexpr ReplayQuestionStates kReplayStates = {CMenuEnd::kAskReplay, CMenuEnd::kReplayAnswer,
                                                CMenuEnd::kReplayNotice};

}  // namespace

CMenuEnd::CMenuEnd(CBattleManagerBase* manager) : battleManager(manager) {
    layout.Load(kLayoutPath);
    CDesignObjectBase* heading = nullptr;
    if (layout.GetObject(&heading, kCardsWonHeading)) heading->visible = 1;
    if (GetGameMode() == kGameModeStoryStage) {
        // One stage replayed from the results wins nothing; a recorded one is asked about
        // at once, whatever the setting.
        ClearNewCardList();
        GetScoreData()->ClearPendingCards();
        state = GetReplayMode() == kReplayRecording ? kAskReplay : kCardList;
    } else {
        state = kCardList;
        SaveTicket save = BuildNewCardList();
        // A progress never read nor made (the menu drawn alone by a tool) writes nothing, and
        // that is no failure to tell.
        if (GetScoreData()->loaded) progressSave_.Start(std::move(save));
    }
    GetMessageWindow()->Hide();
    if (GetNetworkSession()) GetMenuStack()->netplayNames = 1;
}

CMenuEnd::~CMenuEnd() {
    GetMenuStack()->netplayNames = 0;
    layout.Clear();
}

bool CMenuEnd::Update() {
    if (battleManager && battleManager->exitRequest != kBattleContinue) return true;
    switch (state) {
        case kCardList:
            // Cards listed as won but lost at the next start would be a lie the player
            // cannot see: a failed write is told before the list can be left.
            if (progressSave_.IsWaiting()) {
                if (progressSave_.Poll(nullptr) == SaveState::kFailed &&
                    TellsProgressSaveFailure()) {
                    GetMessageWindow()->ShowInfo(kTextProgressSaveFailed);
                    state = kProgressNotice;
                }
                break;
            }
            if (!IsMenuConfirmPressed() && !IsMenuCancelPressed()) break;
            PlaySoundEffect(kSoundMenuConfirm);
            if (!StartReplaySettling(kReplayStates, state)) Leave();
            break;
        case kProgressNotice:
            if (GetMessageWindow()->PollInfo() != MessageWindow::kNoAnswer) state = kCardList;
            break;
        case kAskReplay:
        case kReplayAnswer:
        case kReplayNotice:
            if (StepReplaySettling(kReplayStates, false, state)) Leave();
            break;
        default:
            break;
    }
    return true;
}

void CMenuEnd::Leave() {
    if (battleManager) {
        battleManager->exitRequest =
            GetGameMode() == kGameModeStoryStage ? kBattleToTitle : kBattleToSelection;
    } else {
        GetSceneRequest()->scene = kSceneTitle;
    }
}

void CMenuEnd::Draw() {
    layout.Draw();
    DrawNewCardList();
    GetMessageWindow()->Draw();
}
