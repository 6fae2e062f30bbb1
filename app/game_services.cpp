/*
 * Joins the layers by filling their service slots with adapters, factories and callbacks, and
 * empties the slots again at the end. The adapters hold no state of their own: they forward to
 * global functions or to the application. They are static objects, so the raw pointers handed out
 * stay valid for as long as the slots hold them. The battle session differs, being made on
 * connecting and destroyed on disconnecting. ConnectGameServices has to run before a layer relies
 * on these services, and DisconnectGameServices after the last use.
 */
#include "app/game_services.h"

#include <memory>

#include "app/application.h"
#include "app/battle_host.h"
#include "app/network_session.h"
#include "battle/character/script_event_services.h"
#include "battle/frontend_services.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/battle_system.h"
#include "battle/replay/replay_services.h"
#include "battle/session/battle_session.h"
#include "battle/session/battle_system_session.h"
#include "battle/stage/battle_stage_scenery.h"
#include "effects/common_sound.h"
#include "engine/input/input_manager_cluster.h"
#include "engine/render/direct3d.h"
#include "engine/scene/scene_animation.h"
#include "fighters/fighter_modules.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenes/scene_base.h"
#include "frontend/system/fps_display.h"
#include "frontend/system/front_end_services.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/replay_services.h"
#include "frontend/system/script_event_bridge.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_music.h"
#include "frontend/system/system_sound.h"
#include "frontend/system/system_tables.h"
#include "frontend/system/window_mode.h"
#include "script/music_services.h"
#include "script/scenario/scenario_services.h"
#include "script/story/story_sequence.h"
#include "script/timeline_scene_animation.h"

namespace {

// The mode is read from the 3D device but changed through the application, so a query tells the
// device's present state and not the last request.
class ApplicationWindowMode : public IWindowMode {
  public:
    bool IsFullScreen() const override { return !GetDirect3D()->IsWindowed(); }
    bool SetFullScreen(bool full_screen) override {
        // The flag is inverted because the application counts in windowed terms:
        // SetFullScreen(true) becomes SetWindowed(false), and its result goes back to the caller.
        return GetApplication()->SetWindowed(!full_screen);
    }
};

// The scripts' music calls go to the game system's current music.
class SystemMusicServices : public IMusicServices {
  public:
    // The leading :: matters here and in the adapters below. Without it the name would resolve to
    // the member function itself, and the call would recurse without end.
    void LoadMusic(const std::string& path) override { ::LoadMusic(path.c_str()); }
    void StartMusicAsync(const char* path) override { ::StartMusicAsync(path); }
};

// The scenario player's calls into the front end.
class SystemScenarioServices : public IScenarioServices {
  public:
    std::uint32_t FindCharacterId(const std::string& folder) override {
        return ::FindCharacterId(folder);
    }
    CInputManager* GetMenuInput() override { return ::GetMenuInput(); }
    void SetStoryCleared(std::uint32_t character, std::uint32_t difficulty) override {
        GetScoreData()->SetStoryCleared(static_cast<int>(character), static_cast<int>(difficulty));
    }
    void DrawMenuGears(std::uint8_t alpha) override { ::DrawMenuGears(alpha); }
    void PauseMusic() override { ::PauseMusic(); }
    void FadeMusicVolume(std::uint32_t durationMs, std::int32_t percent) override {
        ::FadeMusicVolume(durationMs, percent);
    }
    void CrossFadeMusic(const char* path, std::uint32_t durationMs, bool synchronous) override {
        ::CrossFadeMusic(path, durationMs, synchronous);
    }
};

// The battle system as the front end drives it.
std::unique_ptr<IBattleSession>& BattleSession() {
    // Built on the first call, so it does not depend on the order in which files are initialised.
    // The function returns a reference so that connecting can fill the pointer and disconnecting
    // can reset it.
    static std::unique_ptr<IBattleSession> session;
    return session;
}

ApplicationWindowMode windowMode;
SystemMusicServices musicServices;
SystemScenarioServices scenarioServices;
SystemFrontEndServices frontEndServices;
SystemScriptEventServices scriptEventServices;
BattleStageScenery stageScenery;

}  // namespace

void ConnectGameServices(IFade* fade) {
    // Ownership stays in the static pointer; the slot on the next line gets only a raw pointer, so
    // the session must be stored first.
    BattleSession() = std::make_unique<BattleSystemSession>();
    SetBattleSession(BattleSession().get());
    SetBattleHost(GetFrontEndBattleHost());
    SetBattleScenery(&stageScenery);
    SetWindowMode(&windowMode);
    SetCommonSoundPlayer([](int id) { PlaySoundEffect(id); });
    // The application is asked anew on each call, so the reader gets the current rate and not the
    // one at connection time.
    SetGameFpsSource([] { return GetApplication()->GetGameFps(); });
    // The fade is passed on as a raw pointer, so it must live until DisconnectGameServices clears
    // the slot.
    SetSceneFade(fade);
    SetMusicServices(&musicServices);
    SetScenarioServices(&scenarioServices);
    // Story battles play their stages through the script layer's story sequence.
    BattleObjectFactories factories;
    // Each call makes a fresh sequence and gives its ownership to the caller. The other factories
    // keep their defaults.
    factories.storySequence = [] { return std::make_unique<StorySequence>(); };
    SetBattleObjectFactories(std::move(factories));
    // Returns false and leaves *openingStage untouched when there is no story sequence. Otherwise
    // it returns true, with *openingStage set to NextOpeningStage() if ReadNextStage succeeded, or
    // to -1 if it did not. A caller therefore has to check both the result and the -1.
    SetNextStoryStageReader([](PlayerSettings* player2, std::int32_t* openingStage) {
        IStorySequence* story = GetStorySequence();
        if (!story) return false;
        *openingStage = story->ReadNextStage(player2) ? story->NextOpeningStage() : -1;
        return true;
    });
    SetSceneAnimationMaker([] { return std::make_unique<TimelineSceneAnimation>(); });
    SetReplayServices(GetSystemReplayServices());
    InstallNetworkSessionFactory(true);
    SetFrontEndServices(&frontEndServices);
    SetScriptEventServices(&scriptEventServices);
    // The fighters the game can create; the factory keeps them until the process ends.
    RegisterFighterModules();
}

// Clears each slot that ConnectGameServices filled, in roughly the reverse order. A service added
// there needs its counterpart here.
void DisconnectGameServices() {
    SetScriptEventServices(nullptr);
    SetFrontEndServices(nullptr);
    SetBattleScenery(nullptr);
    SetReplayServices(nullptr);
    InstallNetworkSessionFactory(false);
    SetNextStoryStageReader(nullptr);
    SetBattleObjectFactories({});
    SetScenarioServices(nullptr);
    SetMusicServices(nullptr);
    SetSceneAnimationMaker(nullptr);
    SetSceneFade(nullptr);
    SetGameFpsSource(nullptr);
    SetCommonSoundPlayer(nullptr);
    SetWindowMode(nullptr);
    SetBattleHost(nullptr);
    SetBattleSession(nullptr);
    // The session is destroyed only after its slot was cleared, so the slot never points to a dead
    // object.
    BattleSession().reset();
}
