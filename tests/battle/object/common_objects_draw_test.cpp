// The shared screen objects drawn with the built common pattern on the real device: the
// gauge's bar is cut to the health left and the counter shows its two digits side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle/battle_globals.h"
#include "battle/object/common_object_ids.h"
#include "battle/pattern/common_pattern_set.h"
#include "devtools/battle/dummy_fighter.h"
#include "effects/pattern_resources.h"
#include "engine/image/png_writer.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/render/base_effect.h"
#include "engine/render/renderer.h"
#include "support/built_archives.h"
#include "support/fake_front_end.h"
#include "support/offscreen_renderer.h"

namespace {

class CommonObjectsDrawTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        ResetPackageManager();
        ASSERT_TRUE(MountBuiltArchives());
        // Real textures, from the packed pictures the archives hold (as the game reads them).
        ResetPatternResources();
        SetPackedDataEnabled(true);
        const bool loaded = LoadCommonPatternSet();
        SetPackedDataEnabled(false);
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(CreateEffects());  // the tint passes
        fighter_ = std::make_unique<DummyFighter>(PlayerSettings{});
        fighter_->maxHp = kMaxHp;
        fighter_->hp = kMaxHp;
    }
    void TearDown() override {
        fighter_.reset();
        ReleaseEffects();
        FreeCommonPatternSet();
        ResetPackageManager();
        OffscreenRendererTest::TearDown();
    }

    CharacterObject* Create(std::int16_t action, float x, float y, float part) {
        const float params[3] = {0.0f, 0.0f, part};
        return fighter_->objects->CreateObject(nullptr, fighter_.get(), action, x, y, 1, 2, params,
                                               3);
    }
    std::vector<uint32_t> DrawObjects() {
        EXPECT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        for (std::int8_t layer : {-2, -1, 1, 2, 3}) fighter_->objects->DrawLayer(layer);
        GetRenderer()->EndScene();
        return ReadBack();
    }

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    std::unique_ptr<DummyFighter> fighter_;
};

TEST_F(CommonObjectsDrawTest, GaugeBarAndCounterDigits) {
    fighter_->damageTaken = 2500;  // three quarters left: a bar of 199.5 of 266
    fighter_->displayNumber = 12;
    Create(kObjectGauge, 100.0f, 100.0f, 0);
    Create(kObjectCounter, 480.0f, 100.0f, 0);
    for (int i = 0; i < 40; ++i) fighter_->objects->UpdateAll();
    std::vector<uint32_t> pixels = DrawObjects();
    if (const char* out = std::getenv("VELMORA_TEST_PNG_DIR")) {
        WritePng(std::string(out) + "/common_objects.png", pixels.data(), 640, 480, 640);
    }
    // The bar covers the first 199.5 of its 266 pixels, from the gauge's place; the frame
    // shows past its end. The bar's picture is red, tinted lighter by its pulse.
    const uint32_t frameColour = At(pixels, 330, 101);
    EXPECT_NE(frameColour & 0xFFFFFFu, 0u);
    EXPECT_EQ(At(pixels, 90, 101), 0xFF000000u);
    for (int x : {100, 200, 298}) {
        EXPECT_NE(At(pixels, x, 101), frameColour) << x;
        EXPECT_EQ(At(pixels, x, 101) >> 16 & 0xFF, 0xFFu) << x;
    }
    EXPECT_EQ(At(pixels, 300, 101), frameColour);
    // The digits stand 17 either side of the counter's place, with its frame between them.
    const uint32_t digit = At(pixels, 463, 110);
    EXPECT_EQ(At(pixels, 497, 110), digit);
    EXPECT_NE(At(pixels, 480, 110), digit);
    EXPECT_NE(digit & 0xFFFFFFu, 0u);
}

}  // namespace
