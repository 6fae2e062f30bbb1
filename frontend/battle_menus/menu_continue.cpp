/*
 * Takes the player from a lost battle to a restart or to the end menu as a state machine that
 * handles one state per update. The shared replay steps come first when there is a recording to
 * settle, then the continue question; yes leads through a fade to the manager's restart, while no
 * stacks the end menu on top. Update returns false only after the restart. The battle manager may
 * be null and is tested before it is used.
 */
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
constexpr ReplayQuestionStates kReplayStates = {
    CMenuContinue::kAskReplay, CMenuContinue::kReplayAnswer, CMenuContinue::kReplayNotice};

}  // namespace

CMenuContinue::CMenuContinue(CBattleManagerStory* manager) : battleManager(manager) {
    layout.Load(kLayoutPath);
    // The replay is settled once per run: a continued run is not asked again.
    if (battleManager && !battleManager->continued) StartReplaySettling(kReplayStates, state);
}

CMenuContinue::~CMenuContinue() {
    layout.Clear();
}

bool CMenuContinue::Update() {
    MessageWindow* window = GetMessageWindow();
    switch (state) {
        case kAskReplay:
        case kReplayAnswer:
        case kReplayNotice:
            if (StepReplaySettling(kReplayStates, true, state)) state = kAskContinue;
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
                    // The replay mode is switched off before this menu is built, because both its
                    // constructor and its later replay step read that mode.
                    PushMenu(std::make_unique<CMenuEnd>(battleManager));
                    break;
                case MessageWindow::kYes:
                    if (battleManager) {
                        // The count falls only after the question was built from it: asked with 3
                        // left, the run goes on with 2.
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
            // The restart waits until the fade has ended, so it happens while the screen is
            // covered; the second fade then uncovers the stage.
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
