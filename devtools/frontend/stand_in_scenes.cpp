/*
 * Supplies simple scenes for entries of the scene table that are still empty. A scene's Update
 * counts a frame and returns the id of the scene to show next, its own id meaning that it stays,
 * and Render draws a bar from that same counter. The logo and loading scenes poll the loader,
 * while the title reads the input and starts a battle before it hands over to the selection.
 */
#include "devtools/frontend/stand_in_scenes.h"

#include <cstdint>
#include <new>

#include "engine/input/input_manager.h"
#include "engine/render/renderer.h"
#include "frontend/scenes/scene_factory.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/battle_start.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/system_input.h"

namespace {

constexpr int kEscKey = 1;

// Clears the screen to a colour and draws one bar that tells the stand-ins apart.
bool DrawPlain(uint32_t background, uint32_t bar, int32_t frame) {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->SetClearColor(background);
    renderer->Clear();
    // The bar grows by 4 a frame from 40 to 516 at frame 119 and then starts over, which shows
    // that updates are running.
    const float width = static_cast<float>(frame % 120) * 4.0f + 40.0f;
    renderer->DrawRect(80.0f, 220.0f, 80.0f + width, 260.0f, bar, true);
    renderer->EndScene();
    return true;
}

// Derived scenes must advance `frame_` in their Update; Render only reads it, so drawing twice
// between updates gives the same picture.
class StandInScene : public IScene {
  public:
    bool Render() override { return DrawPlain(background_, bar_, frame_); }
    void Enter(SceneId /*previous*/) override {}
    void Leave(SceneId /*next*/) override {}

  protected:
    StandInScene(uint32_t background, uint32_t bar) : background_(background), bar_(bar) {}
    int32_t frame_ = 0;

  private:
    uint32_t background_;
    uint32_t bar_;
};

// Stays while the system data loads, then goes to the title.
class StandInLogo : public StandInScene {
  public:
    StandInLogo() : StandInScene(0xFF101010, 0xFFE0E0E0) {}
    SceneId Update() override {
        ++frame_;
        // The logo starts no job itself: with an idle loader it leaves on its first Update.
        return IsLoaderBusy() ? kSceneLogo : kSceneTitle;
    }
};

class StandInTitle : public StandInScene {
  public:
    StandInTitle() : StandInScene(0xFF203050, 0xFF80C0FF) {}
    SceneId Update() override {
        ++frame_;
        // Tested before the buttons, so Esc wins when both come in the same frame.
        if (IsKeyJustPressed(kEscKey, false, false, false)) return -1;
        const CInputManager& menu = GetMenuInputCounters();
        int32_t mode = -1;
        if (menu.GetButton(0) == 1) mode = kGameModeVersusComputer;
        // When both buttons read 1 in one frame, this later test wins and the second player's mode
        // is started.
        if (menu.GetButton(1) == 1) mode = kGameModeVersusPlayer;
        if (mode < 0) return kSceneTitle;
        StartBattle(mode, kReplayOff);
        return kSceneSelect;
    }
};

// Starts loading the match on construction (the scene-loader thread) and waits for it.
class StandInLoading : public StandInScene {
  public:
    // The job has to start before the first Update, which takes an idle loader as finished and
    // would go to the battle with nothing loaded.
    StandInLoading() : StandInScene(0xFF000000, 0xFF60FF60) { StartLoaderJob(kLoaderBattle); }
    SceneId Update() override {
        ++frame_;
        return IsLoaderBusy() ? kSceneLoading : kSceneBattle;
    }
};

// A selection that goes straight back to the title.
class StandInSelection : public StandInScene {
  public:
    StandInSelection() : StandInScene(0xFF302010, 0xFFFFC060) {}
    SceneId Update() override {
        ++frame_;
        return kSceneTitle;
    }
};

// Gives each scene type a plain function whose address fits the table. A failed allocation yields
// null instead of an exception.
template <typename Scene>
IScene* Construct() {
    return new (std::nothrow) Scene;
}

// Keeps a constructor that is already set, so installing twice changes nothing.
void FillIfEmpty(SceneId id, SceneConstructor constructor) {
    if (!GetSceneConstructor(id)) SetSceneConstructor(id, constructor);
}

}  // namespace

void InstallStandInScenes() {
    FillIfEmpty(kSceneLogo, &Construct<StandInLogo>);
    FillIfEmpty(kSceneTitle, &Construct<StandInTitle>);
    FillIfEmpty(kSceneLoading, &Construct<StandInLoading>);
    FillIfEmpty(kSceneSelect, &Construct<StandInSelection>);
    FillIfEmpty(kSceneSelectScenario, &Construct<StandInSelection>);
}
