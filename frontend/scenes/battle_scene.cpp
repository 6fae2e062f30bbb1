#include "frontend/scenes/battle_scene.h"

#include "battle/session/battle_session.h"
#include "engine/render/renderer.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/deferred_services.h"
#include "frontend/system/fps_display.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/player_records.h"
#include "frontend/system/screen_overlay.h"
#include "platform/heap_policy.h"

CBattle::~CBattle() {
    StartLoaderJob(kLoaderReleaseBattle);
}

SceneId CBattle::Update() {
    IBattleSession* session = GetBattleSession();
    const int32_t result = session ? session->UpdateMatch() : kBattleToTitle;
    switch (result) {
        case kBattleToSelection:
            // One story stage from the results menu has no selection: back to the title,
            // where that menu comes back (a fighter without a module ends it at once).
            if (GetReplayMode() == kReplayPlayback || GetGameMode() == kGameModeStoryStage) {
                return kSceneTitle;
            }
            if (GetGameMode() == kGameModeStory || GetGameMode() == kGameModeArcade) {
                return kSceneSelectScenario;
            }
            return kSceneSelect;
        case kBattleToTitle:
            return kSceneTitle;
        case kBattleToEnding:
            return kSceneEnding;
        default:
            return kSceneBattle;
    }
}

bool CBattle::Render() {
    // From here the game thread draws the battle; the loading screen has uploaded its
    // pictures (their storage stays mappings). SwapScenes ends the rule with the scene.
    if (!framesBegun_) {
        framesBegun_ = true;
        platform::KeepFrameBlocksInHeaps();
    }
    if (GetConfigData()->frameSkip == 1) {
        const bool skip = frameSkipToggle_ == 0;
        frameSkipToggle_ ^= 1;
        if (skip) return false;
    }
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    if (IBattleSession* session = GetBattleSession()) session->DrawMatch();
    // The last thing of the battle's drawing; the battle layer cannot reach the front end.
    DrawFpsAndDelay();
    DrawOverlay();
    nextMatch_.Prepare(*renderer);
    renderer->EndScene();
    return true;
}

void CBattle::Leave(SceneId /*next*/) {
    if (IBattleSession* session = GetBattleSession()) session->LeaveMatch();
    CloseVisibleMenus();
    ScreenFadeOut(0, 0);
}
