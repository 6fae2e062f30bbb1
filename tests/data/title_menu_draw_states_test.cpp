// The title's first frame (under the fade's full black) draws or prepares every mix of draw
// states that the title and the menus it opens in place draw with, so that no later frame waits for
// the software driver to compile a program variant (opening the first menu took 300 ms that way).
// The device here records the mix of each draw instead of drawing; the pictures and layouts are the
// built archives'.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/startup_render_states.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/playerdata/profile_list.h"
#include "frontend/scenes/fade.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/scene_menus.h"
#include "frontend/scenes/title_scene.h"
#include "frontend/system/system_input.h"
#include "frontend/system_fixture.h"
#include "packed_archive_test.h"
#include "support/mix_recording_device.h"
#include "support/temp_dir.h"

namespace {

using mix_recording::Mix;
using mix_recording::MixRecordingDevice;

class TitleMenuDrawStatesTest : public PackedArchiveSuite<> {
  protected:
    void SetUp() override {
        folder_.Write("profile/.keep", "");
        here_ = std::make_unique<ScopedCurrentDir>(folder_.Path());
        auto device = std::make_unique<MixRecordingDevice>();
        device_ = device.get();
        GetDirect3D()->AttachDevice(std::move(device), 640, 480);
        ASSERT_TRUE(GetRenderer()->Init());
        ApplyStartupRenderStates();
        InitMenuKit(&GetMenuInputCounters());
    }
    void TearDown() override {
        ShutdownMenuKit();
        ResetSceneMenuMakers();
        ResetTextureManager();
        ResetRenderer();
        ResetDirect3D();
        here_.reset();
    }

    // What the drawing since the last call met that neither the title's first frame drew
    // nor it prepared.
    std::set<Mix> TakeUncovered(const std::set<Mix>& covered) {
        std::set<Mix> uncovered;
        for (const Mix& mix : device_->drawn) {
            if (!covered.contains(mix)) uncovered.insert(mix);
        }
        device_->drawn.clear();
        return uncovered;
    }

    ScriptedSystemInput input_;
    TempDir folder_;
    std::unique_ptr<ScopedCurrentDir> here_;
    MixRecordingDevice* device_ = nullptr;
};

TEST_F(TitleMenuDrawStatesTest, EveryMenuOpenedInPlaceDrawsOnlyMixesTheFirstFramePrepared) {
    // The first frame as the game draws it: the title under the fade's full black.
    CFade fade;
    fade.Init();
    while (!fade.StepOut()) {
    }
    CTitle title;
    title.Enter(kSceneSelectScenario);
    ASSERT_TRUE(title.Render());
    ASSERT_TRUE(fade.Render());
    std::set<Mix> covered = device_->prepared;
    covered.insert(device_->drawn.begin(), device_->drawn.end());
    device_->drawn.clear();

    // The title with its menu slid in, then each menu it opens in place, fading in and open.
    for (int frame = 0; frame <= CTitle::kSlideInFrames; ++frame) {
        input_.Tick();
        UpdateMenuStack();
        title.Update();
        title.Render();
    }
    for (const Mix& mix : TakeUncovered(covered)) ADD_FAILURE() << "title: " << mix.Describe();
    const struct {
        SceneMenu menu;
        const char* name;
    } menus[] = {
        {SceneMenu::kConnect, "network"},      {SceneMenu::kReplays, "replays"},
        {SceneMenu::kMusicRoom, "music room"}, {SceneMenu::kResults, "results"},
        {SceneMenu::kProfiles, "profiles"},    {SceneMenu::kSettings, "settings"},
    };
    for (const auto& entry : menus) {
        std::unique_ptr<Menu> menu = MakeSceneMenu(entry.menu);
        ASSERT_NE(menu, nullptr) << entry.name;
        PushMenu(std::move(menu));
        for (int frame = 0; frame < 20 && IsMenuOpen(); ++frame) {
            input_.Tick();
            UpdateMenuStack();
            title.Render();
            DrawMenuStack();
        }
        CloseVisibleMenus();
        for (const Mix& mix : TakeUncovered(covered)) {
            ADD_FAILURE() << entry.name << ": " << mix.Describe();
        }
    }
    GetProfileList()->Release();
}

}  // namespace
