#include "frontend/battle_menus/menu_continue.h"

#include <cstdio>
#include <memory>

#include "battle/story/battle_manager_story.h"
#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/battle_menus/menu_end.h"
#include "frontend/battle_menus/replay_saving.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/system/game_system.h"
#include "frontend/system/screen_overlay.h"

namespace {

constexpr char kLayoutPath[] = "data/menu/continue/continue.dat";

}  // namespace

CMenuContinue::CMenuContinue(CBattleManagerStory* manager) : battleManager(manager) {
    layout.Load(kLayoutPath);
    // The replay is settled once per run: a continued run is not asked again.
    if (battleManager && !battleManager->continued) {
        switch (SettleReplay()) {
            case ReplaySettlement::kAsk:
                state = kAskReplay;
                break;
            case ReplaySettlement::kSaveFailed:
                ShowReplaySaveFailed();
                state = kReplayNotice;
                break;
            default:
                break;
        }
    }
}

CMenuContinue::~CMenuContinue() {
    layout.Clear();
}

bool CMenuContinue::Update() {
    MessageWindow* window = GetMessageWindow();
    switch (state) {
        case kAskReplay:
            window->Ask(kTextAskSaveReplay, true);
            state = kReplayAnswer;
            break;
        case kReplayAnswer:
            switch (PollReplayAnswer()) {
                case ReplayAnswer::kYesNoticeShown:
                    state = kReplayNotice;
                    break;
                case ReplayAnswer::kNo:
                case ReplayAnswer::kCancelled:
                    state = kAskContinue;
                    break;
                default:
                    break;
            }
            break;
        case kReplayNotice:
            if (PollReplayNotice()) state = kAskContinue;
            break;
        case kAskContinue: {
            char text[128];
            std::snprintf(text, sizeof(text), kTextAskContinue,
                          battleManager ? battleManager->continues : 0);
            window->Ask(text, true);
            state = kContinueAnswer;
            break;
        }
        case kContinueAnswer:
            switch (window->PollAnswer()) {
                case MessageWindow::kCancelled:
                case MessageWindow::kNo:
                    // Recording ends here, so the end menu asks no replay question.
                    SetReplayMode(kReplayOff);
                    PushMenu(std::make_unique<CMenuEnd>(battleManager));
                    break;
                case MessageWindow::kYes:
                    if (battleManager) {
                        --battleManager->continues;
                        battleManager->continued = 1;
                    }
                    state = kStartFade;
                    break;
                default:
                    break;
            }
            break;
        case kStartFade:
            ScreenFadeIn(kFadeColor, kFadeFrames);
            state = kFading;
            break;
        case kFading:
            if (IsScreenFadingIn()) break;
            if (battleManager) battleManager->Continue();
            ScreenFadeOut(kFadeColor, kFadeFrames);
            return false;
        default:
            break;
    }
    return true;
}

void CMenuContinue::Draw() {
    layout.Draw();
    GetMessageWindow()->Draw();
}
