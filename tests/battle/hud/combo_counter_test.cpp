// The combo counter: when it shows, its slide and fade, its clamped numbers and the bonus
// labels stacked in the order they were earned.
#include "battle/hud/combo_counter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/manager/versus_match_fixture.h"

namespace {

class ComboCounterTest : public VersusMatchTest {
  protected:
    void SetUp() override {
        VersusMatchTest::SetUp();
        StartMatch();
        attacker = manager_->fighter1;
        counter = &hud_->comboCounters[0];
        counter->Reset();
    }

    // Hits and bonus bits as the contact resolution leaves them after a hit.
    void Hit(std::int16_t hits, std::uint8_t bits = 0) {
        attacker->comboHits = hits;
        attacker->comboFlags = static_cast<std::uint8_t>(attacker->comboFlags | bits);
    }

    Character* attacker = nullptr;
    ComboCounter* counter = nullptr;
};

TEST_F(ComboCounterTest, ShowsFromTheSecondHitSlidesInOverTenFramesAndFadesAtTheEnd) {
    Hit(1, 0x20);
    counter->Update();
    EXPECT_EQ(counter->displayTime, 0);      // one hit never shows
    ASSERT_EQ(counter->entries.size(), 1u);  // but its bonus is already queued
    Hit(2);
    std::vector<int> offsets;
    for (int frame = 0; frame < 11; ++frame) {
        counter->Update();
        offsets.push_back(static_cast<int>(std::lround(counter->xOffset)));
    }
    // (1 - cos(9 x slide frames)) x 300 with the frames before each decrement (the game's
    // cosine table).
    EXPECT_EQ(offsets, (std::vector<int>{300, 253, 207, 164, 124, 88, 57, 33, 15, 4, 0}));
    EXPECT_FLOAT_EQ(counter->DrawX(), 0.0f);
    EXPECT_EQ(counter->displayTime, 180 - 11);

    EXPECT_EQ(counter->Alpha(), 255u);
    while (counter->displayTime > 20) counter->Update();
    EXPECT_EQ(counter->Alpha(), 170u);  // 20 x 255 / 30
    while (counter->displayTime > 0) counter->Update();
    EXPECT_EQ(counter->Alpha(), 0u);
    // A new hit count shows it for another 180 frames.
    Hit(3);
    counter->Update();
    EXPECT_EQ(counter->displayTime, 179);
}

TEST_F(ComboCounterTest, Side1RestsAt520AndEntersFromTheRight) {
    ComboCounter& right = hud_->comboCounters[1];
    right.Reset();
    manager_->fighter2->comboHits = 2;
    right.Update();
    EXPECT_FLOAT_EQ(right.DrawX(), 520.0f + 300.0f);
    for (int i = 0; i < 10; ++i) right.Update();
    EXPECT_FLOAT_EQ(right.DrawX(), 520.0f);
}

TEST_F(ComboCounterTest, BonusLabelsStackInTheOrderEarnedAndSlideInFromTheirSide) {
    Hit(1, 0x20);  // counter hit on the first hit
    counter->Update();
    Hit(2, 0x01 | 0x04 | 0x10);  // three bits on one frame, lowest first
    counter->Update();
    std::vector<int> order;
    for (const ComboBonusEntry& entry : counter->entries) order.push_back(entry.bonusIndex);
    EXPECT_EQ(order, (std::vector<int>{5, 0, 2, 4}));
    // Side 0's labels slide in from the left.
    EXPECT_LT(counter->entries[1].xOffset, 0.0f);
    for (int i = 0; i < 10; ++i) counter->Update();
    for (const ComboBonusEntry& entry : counter->entries) EXPECT_FLOAT_EQ(entry.xOffset, 0.0f);

    attacker->comboHits = 150;
    attacker->comboDamage = 31000;
    attacker->comboRate = 0.5f;
    attacker->comboLimit = 60;
    ComboLayout& layout = hud_->comboLayout;
    layout.Draw(0.0f, 0.0f, *attacker, counter->entries);
    EXPECT_EQ(layout.hits, 99);
    EXPECT_EQ(layout.damage, 31000);
    EXPECT_FLOAT_EQ(layout.rate, 50.0f);
    EXPECT_EQ(layout.limit, 60);
    // Label 2102 (counter hit) first, then bits 0, 2 and 4 below it, 12 pixels apart.
    const float expected[ComboLayout::kBonusCount] = {12.0f, -1.0f, 24.0f, -1.0f, 36.0f, 0.0f};
    for (int bit = 0; bit < ComboLayout::kBonusCount; ++bit) {
        SCOPED_TRACE(bit);
        const CDesignObjectBase* label = layout.bonusLabels[bit];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->visible != 0, expected[bit] >= 0.0f);
        if (expected[bit] >= 0.0f) {
            EXPECT_FLOAT_EQ(label->offset_y, expected[bit]);
        }
    }
}

TEST_F(ComboCounterTest, ANewComboHidesTheCounterAndEmptiesItsLabels) {
    Hit(3, 0x02);
    counter->Update();
    ASSERT_GT(counter->displayTime, 0);
    // The contact resolution's combo reset reaches the counter through the HUD.
    hud_->ResetComboCounter(0);
    EXPECT_EQ(counter->displayTime, 0);
    EXPECT_TRUE(counter->entries.empty());
    EXPECT_EQ(counter->slideFrames, ComboCounter::kSlideFrames);
}

}  // namespace
