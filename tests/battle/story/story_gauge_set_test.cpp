/*
 * Checks the opponent's gauges of the story HUD against a layout built on the spot. The fixture
 * writes a design file to a temporary folder, loads it, binds its objects to the gauge set and
 * then binds a dummy fighter. Each test changes the fighter's health or spell timer directly,
 * calls Update once per simulated frame, and reads the outcome from the gauge set and the layout
 * objects it drives.
 */
#include "battle/story/story_gauge_set.h"

#include <gtest/gtest.h>

#include "devtools/battle/dummy_fighter.h"
#include "devtools/layout/design_writer.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"
#include "support/fake_front_end.h"
#include "support/recording_draw_backend.h"
#include "support/temp_dir.h"

namespace {

// The opponent's objects of the story HUD's upper layout, bound to a story opponent.
class StoryGaugeSetTest : public testing::Test {
  protected:
    // The relative path hud/upper.dat only resolves once the temporary folder is the current one.
    // folder_ is declared before current_, so it exists in time and is destroyed after it.
    StoryGaugeSetTest() : current_(folder_.Path()) {
        CDesignWriter writer;
        const std::uint32_t texture = writer.AddTexture("hud.bmp", {0, 0, 200, 24});
        writer.AddGage(StoryGaugeSet::kHpGauge, 0, texture, 400, 10);
        writer.AddGage(StoryGaugeSet::kRedGauge, 0, texture, 400, 10);
        writer.AddNumber(StoryGaugeSet::kTimerNumber, texture, 320, 40, 16, 24, 10, 16, 2, 0);
        writer.AddNumber(StoryGaugeSet::kSecondTimerNumber, texture, 320, 40, 16, 24, 10, 16, 2, 2);
        writer.AddSprite(StoryGaugeSet::kTimerPicture, texture, 300, 40);
        writer.AddSprite(StoryGaugeSet::kSecondTimerPicture, texture, 300, 40);
        folder_.Write("hud/upper.dat", writer.Bytes());
        EXPECT_TRUE(upper_.Load("hud/upper.dat"));
        gauges_.BindDesigns(upper_, lower_, nullptr);
        PlayerSettings settings;
        settings.side = 1;
        settings.control = kControllerStory;
        opponent_ = std::make_unique<DummyFighter>(settings);
        // Health is set before BindCharacter because the bar test expects full bars straight after
        // binding, with no Update in between.
        opponent_->maxHp = 10000;
        opponent_->hp = 10000;
        opponent_->redHp = 10000;
        gauges_.BindCharacter(opponent_.get());
    }

    std::uint8_t TimerAlpha() const { return gauges_.timerAlpha; }
    bool TimerShown() const {
        return gauges_.timerNumbers[0]->visible && gauges_.timerPictures[0]->visible;
    }

    TempDir folder_;
    ScopedCurrentDir current_;
    RecordingDrawBackend backend_;
    FakeFrontEnd frontEnd_;
    CDesignBase upper_;
    CDesignBase lower_;
    StoryGaugeSet gauges_;
    std::unique_ptr<DummyFighter> opponent_;
};

TEST_F(StoryGaugeSetTest, TheCardTimerFadesInAfterASecondAndOutWhenTheCardEnds) {
    // TimerShown dereferences both pointers, so a missing object has to stop the test here.
    ASSERT_NE(gauges_.timerNumbers[0], nullptr);
    ASSERT_NE(gauges_.timerPictures[0], nullptr);
    EXPECT_FALSE(TimerShown());
    opponent_->spellTimerPreset = 1800;
    opponent_->spellTimer = 1800;
    // While at most 60 of its frames have run the timer shows at alpha 0.
    for (int frame = 0; frame <= 60; ++frame) {
        gauges_.Update();
        EXPECT_EQ(TimerAlpha(), 0) << frame;
        --opponent_->spellTimer;
    }
    EXPECT_TRUE(TimerShown());
    // The last Update saw 1740, although the loop has since lowered the timer to 1739.
    EXPECT_FLOAT_EQ(gauges_.spellTime, 1740.0f / 60.0f);
    // Then 17 steps of 15 to full opacity.
    for (int step = 1; step <= 17; ++step) {
        gauges_.Update();
        EXPECT_EQ(TimerAlpha(), 15 * step);
        --opponent_->spellTimer;
    }
    // At full opacity a further Update must hold 255 instead of adding 15. The timer now stands at
    // 1722, which integer division shows as 28.
    gauges_.Update();
    EXPECT_EQ(TimerAlpha(), 255);
    EXPECT_EQ(gauges_.timerNumbers[0]->number.value_source->GetInt(),
              static_cast<std::int32_t>(opponent_->spellTimer / 60));
    // The card ends: 17 frames of fading, then hidden.
    opponent_->spellTimer = -1;
    for (int step = 16; step >= 1; --step) {
        gauges_.Update();
        EXPECT_EQ(TimerAlpha(), 15 * step);
        EXPECT_TRUE(TimerShown());
    }
    gauges_.Update();
    EXPECT_EQ(TimerAlpha(), 0);
    EXPECT_FALSE(TimerShown());
    // The second number and picture keep their layout defaults.
    EXPECT_FALSE(gauges_.timerNumbers[1]->visible);
    EXPECT_FALSE(gauges_.timerPictures[1]->visible);
}

TEST_F(StoryGaugeSetTest, BarsRefillOverTwoSecondsAndTakeTheNextCardsHealthAsTheirRange) {
    IGageValue* bar = gauges_.hpBar->gage.value_source.get();
    EXPECT_FLOAT_EQ(bar->GetRatio(), 1.0f);
    EXPECT_TRUE(gauges_.hpBar->visible);
    EXPECT_TRUE(gauges_.redBar->visible);
    // A hit drops the bar at once; the red part drains over 120 frames.
    opponent_->hp = 4000;
    opponent_->redHp = 4000;
    gauges_.Update();
    EXPECT_EQ(gauges_.shownHp, 4000);
    // The step is a 120th of 10000, 83 in integers, so one frame leaves 9917. At that rate the
    // 6000 lost points are gone after 73 frames, and the rest of the loop checks that the bar
    // stops at 4000.
    EXPECT_EQ(gauges_.shownRedHp, 10000 - 10000 / 120);
    for (int frame = 1; frame < 120; ++frame) gauges_.Update();
    EXPECT_EQ(gauges_.shownRedHp, 4000);

    // The next spell card: 6000 health, and a full bar means 6000.
    opponent_->maxHp = 6000;
    opponent_->hp = 6000;
    opponent_->redHp = 6000;
    // No Update runs before the ratios are read, so the rebind itself must take both the new range
    // and the current health; the 4000 shown until now would read as two thirds.
    gauges_.RebindValues();
    EXPECT_FLOAT_EQ(gauges_.hpBar->gage.value_source->GetRatio(), 1.0f);
    EXPECT_FLOAT_EQ(gauges_.redBar->gage.value_source->GetRatio(), 1.0f);
    opponent_->hp = 3000;
    gauges_.Update();
    EXPECT_FLOAT_EQ(gauges_.hpBar->gage.value_source->GetRatio(), 0.5f);
    // Health that comes back refills the bar over 120 frames.
    opponent_->hp = 6000;
    gauges_.Update();
    // The step is 50, a 120th of 6000 and not of the 3000 points missing.
    EXPECT_EQ(gauges_.shownHp, 3000 + 6000 / 120);
}

}  // namespace
