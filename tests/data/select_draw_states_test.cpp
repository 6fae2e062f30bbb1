// Every mix of draw states the character select draws with was prepared before it (by the
// title's and the select's own sets, which start-up prepares), so that no frame of the select
// waits for the software driver to compile a program variant (its first frame took up to
// 141 ms that way). The device here records the mix of each draw instead of drawing; the
// pictures and layouts are the built archives'.
#include "frontend/character_select/select_draw_states.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "battle/manager/character_factory.h"
#include "battle/match_settings.h"
#include "devtools/battle/dummy_fighter.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/startup_render_states.h"
#include "engine/render/texture_manager.h"
#include "engine/sound/bgm_manager.h"
#include "frontend/character_select/select_scene.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/playerdata/profile.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/startup_draw_states.h"
#include "frontend/scenes/title_draw_states.h"
#include "frontend/system/game_system.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_music.h"
#include "frontend/system_fixture.h"
#include "packed_archive_test.h"
#include "support/mix_recording_device.h"

namespace {

using mix_recording::Mix;
using mix_recording::MixRecordingDevice;

// Default keyboard keys.
constexpr int kSelectConfirm = 44;
constexpr int kSelectRight = 205;
constexpr int kSelectLeft = 203;

class SelectDrawStatesTest : public PackedArchiveSuite<> {
  protected:
    void SetUp() override {
        auto device = std::make_unique<MixRecordingDevice>();
        device_ = device.get();
        GetDirect3D()->AttachDevice(std::move(device), 640, 480);
        ASSERT_TRUE(GetRenderer()->Init());
        ApplyStartupRenderStates();
        InitMenuKit(&GetMenuInputCounters());
        SetSystemMusicManager(&music_);
        SetLimitedDataMode(false);
        for (int player = 0; player < 2; ++player) GetProfile(player)->SetDefaults();
        RegisterCharacterFactory(0, &DummyFighter::Create);
        RegisterCharacterFactory(15, &DummyFighter::Create);
        *GetMatchSettings() = MatchSettings{};
        GetMatchSettings()->players[1].character = 15;
    }
    void TearDown() override {
        scene_.reset();
        RegisterCharacterFactory(0, nullptr);
        RegisterCharacterFactory(15, nullptr);
        UnbindPlayerInput(0);
        UnbindPlayerInput(1);
        SetSystemMusicManager(nullptr);
        ShutdownMenuKit();
        ResetTextureManager();
        ResetRenderer();
        ResetDirect3D();
    }

    // Frames of the select, each updated and drawn; a key held for the first of them.
    void Frames(int count, int key = 0) {
        for (int frame = 0; frame < count; ++frame) {
            if (key != 0) input_.keys()->SetKey(key, frame == 0);
            input_.Tick();
            scene_->Update();
            ASSERT_TRUE(scene_->Render());
        }
    }

    ScriptedSystemInput input_{1};
    CBgmManager music_;
    std::unique_ptr<CSelect> scene_;
    MixRecordingDevice* device_ = nullptr;
};

TEST_F(SelectDrawStatesTest, EveryMixTheSelectDrawsWasPreparedBeforeIt) {
    // What start-up prepares, as the game does before the title.
    for (auto sets : {StartupDrawStates(), TitleDrawStates(), SelectDrawStates()}) {
        GetRenderer()->PrepareDrawStates(sets.data(), sets.size());
    }
    const std::set<Mix> prepared = device_->prepared;
    device_->drawn.clear();

    // Against the computer from the title: both players pick a fighter, a palette and a deck,
    // then the stage panel rises; long waits let the stands, glows and panels play out.
    input_.TapKey(kSelectConfirm);
    SetGameMode(kGameModeVersusComputer);
    SetPlayerInput(0, kDeviceKeyboard, GetKeyboardInput());
    scene_ = std::make_unique<CSelect>();
    scene_->Enter(kSceneTitle);
    Frames(200);
    for (int key : {kSelectConfirm, kSelectRight, kSelectConfirm, kSelectLeft, kSelectConfirm,
                    kSelectConfirm}) {
        Frames(60, key);
    }
    Frames(200);
    EXPECT_EQ(scene_->Phase(), 1) << "the stage panel";

    for (Mix mix : device_->drawn) {
        // An untextured draw meets the driver as a picture of the first size class.
        if (mix.size_class < 0) mix.size_class = 0;
        if (!prepared.contains(mix)) ADD_FAILURE() << "not prepared: " << mix.Describe();
    }
}

}  // namespace
