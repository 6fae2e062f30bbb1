// A battle that loads its next match itself (a story or arcade route's next opponent, built
// into the spare slot at the match's end) prepares that match's draw states from its own
// frames: one set a frame, each once, only while the players wait and no loader job runs, so
// that the new opponent's first draws compile nothing.
#include "frontend/scenes/next_match_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "../fake_battle_session.h"
#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/manager/character_factory.h"
#include "battle/manager/character_manager.h"
#include "battle/stage/background_base.h"
#include "battle/stage/background_manager.h"
#include "devtools/battle/dummy_fighter.h"
#include "effects/pattern_resources.h"
#include "engine/render/base_effect.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/effect_sprite.h"
#include "frontend/scenes/battle_scene.h"
#include "frontend/scenes/loaded_battle_draw_states.h"
#include "support/fake_front_end.h"
#include "support/recording_graphics_device.h"

namespace {

using platform::DrawStateSet;

constexpr std::uint32_t kFighterId = 0;
constexpr int32_t kPhaseIntro = 0;
constexpr int32_t kPhaseMatchOver = 5;
constexpr int kNextStage = 2;

class StubEffect : public platform::DeviceEffect {
  public:
    bool SetVector(const char*, const float[4]) override { return true; }
    bool SetFloat(const char*, float) override { return true; }
    void CommitChanges() override {}
    bool Begin(unsigned* passes) override {
        *passes = 7;
        return true;
    }
    bool BeginPass(unsigned) override { return true; }
    void EndPass() override {}
    void End() override {}
    void OnLostDevice() override {}
    void OnResetDevice() override {}
};

// Records the sets prepared and the textures handed over in each drawing pass; its effects
// draw nothing.
class FramePreparationDevice : public RecordingGraphicsDevice {
  public:
    bool BeginScene() override {
        frames.emplace_back();
        uploads.emplace_back();
        return true;
    }
    void PrepareDrawStates(const DrawStateSet* sets, size_t count) override {
        frames.back().insert(frames.back().end(), sets, sets + count);
    }
    void PrepareTextures(platform::DeviceTexture* const* textures, size_t count) override {
        if (uploads.empty()) uploads.emplace_back();
        uploads.back().insert(uploads.back().end(), textures, textures + count);
    }
    std::unique_ptr<platform::DeviceEffect> CreateEffect(const char*, size_t,
                                                         std::string*) override {
        return std::make_unique<StubEffect>();
    }
    std::vector<std::vector<DrawStateSet>> frames;
    std::vector<std::vector<platform::DeviceTexture*>> uploads;
};

// The dummy fighter, drawn through the keyed passes once given a keyed picture.
class KeyedDummy : public DummyFighter {
  public:
    using DummyFighter::DummyFighter;
    static Character* Create(const PlayerSettings& settings) { return new KeyedDummy(settings); }
    TextureHandle KeyedPicture() const override { return keyed; }
    TextureHandle keyed = 0;
};

bool Contains(const std::vector<DrawStateSet>& sets, const DrawStateSet& set) {
    return std::find(sets.begin(), sets.end(), set) != sets.end();
}

DrawStateSet Backdrop(int first, int second) {
    DrawStateSet set;
    set.effect = GetBackgroundManager()->Backdrop().Effect();
    set.size_class = first;
    set.second_size_class = second;
    return set;
}

DrawStateSet SpritePass(int pass, int size_class) {
    DrawStateSet set;
    set.effect = GetSpriteEffect()->GetEffect();
    set.pass = static_cast<unsigned>(pass);
    set.size_class = size_class;
    return set;
}

DrawStateSet Tint(int size_class) {
    return SpritePass(CEffectSprite::kMaskPass, size_class);
}

// A fighter's own keyed draw, depth written and always passing.
DrawStateSet Keyed(int pass, int size_class, int keyed_class) {
    DrawStateSet set = SpritePass(pass, size_class);
    set.second_size_class = keyed_class;
    set.z_test = true;
    return set;
}

class NextMatchPreparationTest : public testing::Test {
  protected:
    void SetUp() override {
        auto device = std::make_unique<FramePreparationDevice>();
        device_ = device.get();
        GetDirect3D()->AttachDevice(std::move(device), 640, 480);
        ASSERT_TRUE(GetRenderer()->Init());
        ASSERT_TRUE(CreateEffects());
        frontEnd_.folders[kFighterId] = kDummyFighterFolder;
        ServeDummyFighterPattern();
        ASSERT_TRUE(RegisterCharacterFactory(kFighterId, &KeyedDummy::Create));
        stage_ = std::make_unique<CBackgroundManager>();
        characters_ = std::make_unique<CCharacterManager>();
        // Player 1 and the first opponent: sheets and backdrops of neither power-of-two side,
        // the opponent's second backdrop a power of two high.
        Fighter(0, {{640, 480}}, {{640, 480}});
        Fighter(1, {{640, 480}}, {{640, 480}, {640, 256}});
    }
    void TearDown() override {
        characters_.reset();
        stage_.reset();
        RegisterCharacterFactory(kFighterId, nullptr);
        ResetPatternResources();
        ReleaseEffects();
        ResetTextureManager();
        ResetRenderer();
        ResetDirect3D();
    }

    // Builds a fighter into the slot with pictures of these sizes.
    struct Size {
        int width, height;
    };
    void Fighter(int slot, std::vector<Size> sheets, std::vector<Size> backdrops,
                 Size keyed = {0, 0}) {
        PlayerSettings settings;
        settings.character = kFighterId;
        settings.side = static_cast<std::uint8_t>(slot == 0 ? 0 : 1);
        ASSERT_TRUE(characters_->CreateCharacter(slot, settings));
        Character* fighter = characters_->GetCharacter(slot);
        sheets_.emplace_back();
        for (const Size& size : sheets) sheets_.back().push_back(Picture(size));
        fighter->textureList = &sheets_.back();
        if (keyed.width > 0) static_cast<KeyedDummy*>(fighter)->keyed = Picture(keyed);
        for (const Size& size : backdrops) fighter->spellBackgrounds.push_back(Picture(size));
    }
    static TextureHandle Picture(Size size) {
        TextureHandle handle = 0;
        GetTextureManager()->CreateTexture(&handle, size.width, size.height,
                                           platform::TextureFormat::kA8R8G8B8,
                                           [](uint32_t*, int) { return true; });
        return handle;
    }

    // Draws frames of the battle in the phase; the sets prepared in each.
    std::vector<std::vector<DrawStateSet>> Frames(int count, int32_t phase) {
        session_.phase = phase;
        device_->frames.clear();
        device_->uploads.clear();
        for (int frame = 0; frame < count; ++frame) EXPECT_TRUE(battle_.Render());
        return device_->frames;
    }
    static std::vector<DrawStateSet> All(const std::vector<std::vector<DrawStateSet>>& frames) {
        std::vector<DrawStateSet> all;
        for (const auto& frame : frames) all.insert(all.end(), frame.begin(), frame.end());
        return all;
    }

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    FakeBattleSession session_;
    FramePreparationDevice* device_ = nullptr;
    std::deque<std::vector<TextureHandle>> sheets_;
    std::unique_ptr<CBackgroundManager> stage_;
    std::unique_ptr<CCharacterManager> characters_;
    CBattle battle_;
};

TEST_F(NextMatchPreparationTest, TheNextOpponentsSetsArePreparedOneAFrameWhileThePlayersWait) {
    // The loading screen prepared what the battle held: its frames prepare none of it again.
    const std::vector<DrawStateSet> loaded = LoadedBattleDrawStates();
    EXPECT_TRUE(All(Frames(30, kPhaseIntro)).empty());

    // The route builds the next match at the match's end: the opponent, whose sheets are a
    // power of two wide, its backdrop square, and who shows a square picture through its
    // keyed passes; and the stage, whose tiles are a power of two high.
    Fighter(kNextOpponentSlot, {{512, 291}}, {{256, 256}}, {256, 256});
    stage_->PrepareStage(kNextStage);
    ASSERT_TRUE(stage_->ForPrepared([](BackgroundBase& scenery) {
        scenery.tileTextures = {Picture({1400, 256})};
    }));
    std::vector<DrawStateSet> next;
    for (const DrawStateSet& set : LoadedBattleDrawStates()) {
        if (!Contains(loaded, set)) next.push_back(set);
    }
    EXPECT_TRUE(Contains(next, Tint(1)));
    EXPECT_TRUE(std::any_of(next.begin(), next.end(), [](const DrawStateSet& set) {
        return !set.effect && set.size_class == 2 && set.address == platform::address::kClamp;
    })) << "the next stage's clamped tiles";
    for (int pass :
         {CEffectSprite::kKeyPass, CEffectSprite::kKeyMaskPass, CEffectSprite::kKeyGreyPass}) {
        EXPECT_TRUE(Contains(next, Keyed(pass, 1, 3))) << pass;
        EXPECT_FALSE(Contains(loaded, Keyed(pass, 0, 3))) << "only the keyed fighter's sheets";
    }
    EXPECT_TRUE(Contains(next, Backdrop(0, 3)));
    EXPECT_TRUE(Contains(next, Backdrop(3, 3)));
    // The leaving opponent's backdrops never meet the next one's.
    EXPECT_FALSE(Contains(next, Backdrop(2, 3)));

    // While the players fight nothing compiles nor uploads; then one set a frame, each once,
    // until the next match's sets are all prepared, and nothing after that. The frames after
    // them hand the device the next opponent's pictures, a few a frame.
    for (int32_t phase : {kBattlePhaseFight, kBattlePhaseRoundOver}) {
        EXPECT_TRUE(All(Frames(30, phase)).empty());
        for (const auto& frame : device_->uploads) EXPECT_TRUE(frame.empty());
    }
    const auto frames = Frames(static_cast<int>(next.size()) + 20, kPhaseMatchOver);
    std::vector<DrawStateSet> prepared;
    std::vector<std::pair<int, int>> uploaded;
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(frames[frame].size(), frame < next.size() ? 1u : 0u);
        for (const platform::DeviceTexture* texture : device_->uploads[frame]) {
            EXPECT_GE(frame, next.size()) << "a compile and uploads in one frame";
            uploaded.emplace_back(texture->Width(), texture->Height());
        }
        if (frame >= next.size()) continue;
        EXPECT_FALSE(Contains(prepared, frames[frame][0])) << "prepared twice";
        prepared.push_back(frames[frame][0]);
    }
    for (const DrawStateSet& set : next) EXPECT_TRUE(Contains(prepared, set));
    // Its sheet, its backdrop and its keyed picture (both square).
    EXPECT_EQ(std::count(uploaded.begin(), uploaded.end(), std::make_pair(512, 291)), 1);
    EXPECT_EQ(std::count(uploaded.begin(), uploaded.end(), std::make_pair(256, 256)), 2);

    // The next match begins: its opponent takes player 2's slot, its stage takes the
    // scenery built ahead, and they bring nothing new.
    characters_->ReleaseCharacter(1);
    characters_->SwapSlots(1, kNextOpponentSlot);
    stage_->SetStage(kNextStage, 0, false);
    ASSERT_EQ(stage_->PreparedStage(), -1);
    EXPECT_TRUE(All(Frames(30, kPhaseIntro)).empty());
}

TEST_F(NextMatchPreparationTest, NothingIsPreparedWhileALoaderJobRuns) {
    Frames(1, kPhaseIntro);
    Fighter(kNextOpponentSlot, {{512, 291}}, {});
    session_.HoldJob("start");
    ASSERT_TRUE(StartLoaderJob(kLoaderBattle));
    ASSERT_TRUE(session_.WaitFor("start"));
    EXPECT_TRUE(All(Frames(10, kPhaseMatchOver)).empty());
    session_.ReleaseJob("start");
    JoinLoader();
    const auto frames = Frames(10, kPhaseMatchOver);
    EXPECT_TRUE(Contains(All(frames), Tint(1)));
    for (const auto& frame : frames) EXPECT_LE(frame.size(), 1u);
}

}  // namespace
