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
#include "support/recording_graphics_device.h"
#include "support/temp_dir.h"

namespace {

using platform::DrawStateSet;
using platform::RenderState;
using platform::SamplerState;

// What the driver compiles a variant for: blending, sampling, the texture's shape (bit 0 a
// power-of-two width, bit 1 height; -1 none) and whether several textures share the batch.
struct Mix {
    bool several = false;
    int size_class = -1;
    uint32_t source = 0;
    uint32_t destination = 0;
    uint32_t filter = 0;
    bool z_test = false;
    auto Key() const { return std::tie(several, size_class, source, destination, filter, z_test); }
    bool operator<(const Mix& other) const { return Key() < other.Key(); }
    std::string Describe() const {
        return (several ? "several textures" : "size class " + std::to_string(size_class)) +
               " blend " + std::to_string(source) + "/" + std::to_string(destination) + " filter " +
               std::to_string(filter) + (z_test ? " with depth" : "");
    }
};

constexpr uint32_t kNoBlending = 0xFFFFFFFFu;

int SizeClass(const platform::DeviceTexture* texture) {
    return texture ? platform::TextureSizeClass(texture->Width(), texture->Height()) : -1;
}

// Keeps the states that reach it and records the mix of every draw and every prepared set.
class MixRecordingDevice : public RecordingGraphicsDevice {
  public:
    void SetRenderState(RenderState state, uint32_t value) override {
        states_[static_cast<size_t>(state)] = value;
    }
    void SetSamplerState(uint32_t stage, SamplerState state, uint32_t value) override {
        if (stage == 0 && state == SamplerState::kMagFilter) filter_ = value;
    }
    void SetTexture(uint32_t stage, platform::DeviceTexture* texture) override {
        if (stage == 0) texture_ = texture;
    }
    void DrawPrimitiveUp(platform::PrimitiveType, uint32_t, const void*, uint32_t,
                         uint32_t) override {
        Mix mix;
        mix.size_class = SizeClass(texture_);
        const bool blending = State(RenderState::kAlphaBlendEnable) != 0;
        mix.source = blending ? State(RenderState::kSrcBlend) : kNoBlending;
        mix.destination = blending ? State(RenderState::kDestBlend) : kNoBlending;
        mix.filter = filter_;
        mix.z_test = State(RenderState::kZEnable) != 0;
        drawn.insert(mix);
        // Sprites of different textures drawn in a row share a batch that samples several.
        if (texture_) {
            mix.several = true;
            mix.size_class = 0;
            drawn.insert(mix);
        }
    }
    void PrepareDrawStates(const DrawStateSet* sets, size_t count) override {
        for (size_t i = 0; i < count; ++i) {
            const DrawStateSet& set = sets[i];
            if (set.opaque) continue;  // an unblended variant, not the blended one
            prepared.insert({set.several_textures, set.several_textures ? 0 : set.size_class,
                             set.source_blend, set.destination_blend, set.filter, set.z_test});
        }
    }

    std::set<Mix> drawn;
    std::set<Mix> prepared;

  private:
    uint32_t State(RenderState state) const { return states_[static_cast<size_t>(state)]; }

    uint32_t states_[static_cast<size_t>(RenderState::kCount)] = {};
    uint32_t filter_ = 0;
    platform::DeviceTexture* texture_ = nullptr;
};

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
