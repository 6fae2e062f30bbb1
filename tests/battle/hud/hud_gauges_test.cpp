// The versus HUD on the built layouts: the health and red bars, the orbs, the card slots
// with cost marks, free slots and highlights, and layouts that lack objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "battle/hud/info_manager.h"
#include "battle/manager/versus_match_fixture.h"
#include "effects/weather_globals.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"

namespace {

class HudGaugesTest : public VersusMatchTest {
  protected:
    void SetUp() override {
        VersusMatchTest::SetUp();
        StartMatch();
        hud = dynamic_cast<CInfoManager*>(hud_);
        ASSERT_NE(hud, nullptr);
        fighter = manager_->fighter2;
        gauges = &hud->gaugeSets[1];
        ASSERT_EQ(gauges->fighter, fighter);
    }

    static bool Shown(const CDesignObjectBase* object) { return object && object->visible; }

    // Visibility of a row of five objects as a string of 0 and 1.
    template <typename T>
    static std::string Pattern(const std::array<T*, 5>& row) {
        std::string shown;
        for (const T* object : row) shown += Shown(object) ? '1' : '0';
        return shown;
    }

    // The ids of the live information effects.
    std::vector<std::int16_t> LiveEffects() {
        std::vector<std::int16_t> ids;
        hud->effects.ForEach([&](EffectObjectBase* e) { ids.push_back(e->action); });
        return ids;
    }

    void SetHand(std::vector<std::uint16_t> costs, std::size_t pile) {
        fighter->hand.clear();
        for (std::uint16_t cost : costs) fighter->hand.push_back(HandCard{1, cost, {}});
        fighter->handCount = static_cast<std::uint8_t>(costs.size());
        auto* deck = dynamic_cast<FakeBattleDeck*>(fighter->deck.get());
        ASSERT_NE(deck, nullptr);
        deck->pile.assign(pile, 7);
    }

    CInfoManager* hud = nullptr;
    Character* fighter = nullptr;
    GaugeSet* gauges = nullptr;
};

TEST_F(HudGaugesTest, EveryObjectOfBothSidesIsInTheBuiltLayouts) {
    for (const GaugeSet& set : hud->gaugeSets) {
        SCOPED_TRACE(static_cast<int>(set.side));
        EXPECT_NE(set.hpBar, nullptr);
        EXPECT_NE(set.redBar, nullptr);
        for (int i = 0; i < GaugeSet::kSlots; ++i) {
            EXPECT_TRUE(set.orbCharging[i] && set.orbRecovery[i] && set.orbFull[i] &&
                        set.orbPresent[i] && set.orbBroken[i] && set.cardSlots[i] &&
                        set.lockedSlots[i] && set.costMarks[i] && set.freeSlots[i])
                << i;
        }
        for (const CDesignObjectBase* mark : set.winMarks) EXPECT_NE(mark, nullptr);
        // The front card is the wide one; the others are three quarters of it.
        EXPECT_GT(set.cardWidth, 0.0f);
        EXPECT_FLOAT_EQ(set.smallCardRatio, 0.75f);
    }
    EXPECT_NE(hud->weatherNumbers[0], nullptr);
    EXPECT_NE(hud->weatherNumbers[1], nullptr);
    for (const CDesignObjectBase* label : hud->comboLayout.bonusLabels) EXPECT_NE(label, nullptr);
}

// A hit from 10000 to 8000: the bar drops at once, the red part stays while the combo lasts
// and then drains by 10000 / 120 = 83 a frame; a refill rises as fast.
TEST_F(HudGaugesTest, TheRedBarDrainsAfterTheComboAndTheBarRefillsOver120Frames) {
    fighter->maxHp = 10000;
    fighter->hp = 10000;
    fighter->redHp = 10000;
    gauges->BindCharacter(fighter);
    fighter->hp = 8000;
    gauges->Update();
    EXPECT_EQ(gauges->shownHp, 8000);
    EXPECT_EQ(gauges->shownRedHp, 10000);
    EXPECT_FLOAT_EQ(gauges->hpBar->gage.value_source->GetRatio(), 0.8f);
    fighter->redHp = 8000;
    std::vector<std::int32_t> red;
    for (int frame = 0; frame < 26; ++frame) {
        gauges->Update();
        red.push_back(gauges->shownRedHp);
    }
    EXPECT_EQ(red.front(), 9917);
    EXPECT_EQ(red[1], 9834);
    EXPECT_EQ(red[23], 8008);
    EXPECT_EQ(red[24], 8000);
    EXPECT_EQ(red[25], 8000);

    fighter->hp = 8100;
    gauges->Update();
    EXPECT_EQ(gauges->shownHp, 8083);
    gauges->Update();
    EXPECT_EQ(gauges->shownHp, 8100);
    fighter->redHp = 9000;  // red rises at once
    gauges->Update();
    EXPECT_EQ(gauges->shownRedHp, 9000);
}

TEST_F(HudGaugesTest, OrbsShowFullChargingBrokenAndTheRecoveringOrb) {
    fighter->spiritMax = 600;
    fighter->spirit = 450;
    gauges->Update();
    EXPECT_EQ(Pattern(gauges->orbFull), "11000");
    EXPECT_EQ(Pattern(gauges->orbCharging), "00111");
    EXPECT_EQ(Pattern(gauges->orbPresent), "11100");
    EXPECT_EQ(Pattern(gauges->orbBroken), "00011");
    EXPECT_EQ(Pattern(gauges->orbRecovery), "00010");
    EXPECT_FLOAT_EQ(gauges->orbCharging[2]->gage.value_source->GetRatio(), 0.25f);
}

TEST_F(HudGaugesTest, CardSlotsShowTheGaugeCostMarksFreeSlotsAndHighlights) {
    struct Row {
        const char* name;
        std::vector<std::uint16_t> costs;
        std::size_t pile;
        std::int32_t weather;
        const char* gauge;
        const char* cost;
        const char* free;
        std::vector<std::int16_t> highlights;
    };
    for (const Row& row : {
             Row{"FullHand", {1, 1, 1, 1, 1}, 10, 0, "00000", "10000", "01111", {32}},
             Row{"TwoCardsEmptyPile", {1, 1}, 0, 0, "00000", "10000", "01000", {32}},
             Row{"UnpayableCost", {3, 1}, 0, 0, "00000", "11000", "00000", {}},
             Row{"CostCutByWeather2", {2, 1}, 0, 2, "00000", "10000", "01000", {32}},
             Row{"TwoCardCost", {2, 1, 1}, 5, 0, "00010", "11000", "00111", {32, 33}},
             Row{"CostBeyondTheHand", {4, 1}, 5, 0, "00100", "11110", "00001", {}},
             Row{"EmptyHand", {}, 3, 0, "10000", "00000", "11100", {}},
         }) {
        SCOPED_TRACE(row.name);
        hud->ClearEffects();
        gauges->BindCharacter(fighter);
        fighter->weather = row.weather;
        fighter->hideHand = 0;
        SetHand(row.costs, row.pile);
        gauges->Update();
        EXPECT_EQ(Pattern(gauges->cardSlots), row.gauge);
        EXPECT_EQ(Pattern(gauges->costMarks), row.cost);
        EXPECT_EQ(Pattern(gauges->freeSlots), row.free);
        EXPECT_EQ(Pattern(gauges->lockedSlots), "00000");
        EXPECT_EQ(LiveEffects(), row.highlights);
        // Highlights are made once and kept while they apply.
        gauges->Update();
        hud->effects.UpdateAll();
        EXPECT_EQ(LiveEffects(), row.highlights);
    }
}

TEST_F(HudGaugesTest, AHiddenHandLocksEverySlotAndEndsTheHighlights) {
    SetHand({2, 1, 1}, 5);
    gauges->Update();
    ASSERT_EQ(LiveEffects().size(), 2u);
    fighter->hideHand = 1;
    gauges->Update();
    EXPECT_EQ(Pattern(gauges->lockedSlots), "11111");
    EXPECT_EQ(Pattern(gauges->costMarks), "11111");
    EXPECT_EQ(Pattern(gauges->freeSlots), "00000");
    hud->effects.UpdateAll();  // ended highlights are released here
    EXPECT_TRUE(LiveEffects().empty());
}

// The highlights are held by handle: one that ends without the gauge set (the effects
// cleared by a new match) is neither touched nor counted, and a new one replaces it.
TEST_F(HudGaugesTest, AHighlightThatEndedElsewhereIsReplacedNotTouched) {
    SetHand({2, 1, 1}, 5);
    gauges->Update();
    ASSERT_NE(gauges->Highlight(0), nullptr);
    hud->ClearEffects();
    EXPECT_EQ(gauges->Highlight(0), nullptr);
    // The slot's effect may be reused by another effect meanwhile.
    InfoEffectObject* other = hud->CreateEffect(20, 0.0f, 0.0f, 1, 0);
    ASSERT_NE(other, nullptr);
    gauges->Update();
    EXPECT_EQ(other->alive, 1);
    EXPECT_EQ(LiveEffects(), (std::vector<std::int16_t>{20, 32, 33}));
    fighter->handCount = 0;
    fighter->hand.clear();
    gauges->Update();
    hud->effects.UpdateAll();
    EXPECT_EQ(LiveEffects(), (std::vector<std::int16_t>{20}));
}

TEST_F(HudGaugesTest, WinMarksFollowTheRoundWins) {
    for (std::uint8_t wins : {0, 1, 2}) {
        fighter->roundWins = wins;
        gauges->Update();
        std::string shown;
        for (const CDesignObjectBase* mark : gauges->winMarks) shown += Shown(mark) ? '1' : '0';
        EXPECT_EQ(shown, std::string(wins, '1') + std::string(3 - wins, '0'));
    }
}

TEST_F(HudGaugesTest, OrbEffectsAppearAtTheirOrbFacingTheSide) {
    hud->ShowPlayerEffect(kHudEffectOrbBroken, 1, 3);
    hud->ShowPlayerEffect(kHudEffectOrbRestored, 0, 5 + 2);
    std::vector<std::tuple<std::int16_t, float, float, int>> made;
    hud->effects.ForEach(
        [&](EffectObjectBase* e) { made.emplace_back(e->action, e->x, e->y, e->facing); });
    const auto* present = hud->gaugeSets[1].orbPresent[3];
    const auto* broken = hud->gaugeSets[0].orbBroken[2];
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0],
              std::make_tuple(std::int16_t{1}, present->position_x, present->position_y, -1));
    EXPECT_EQ(made[1], std::make_tuple(std::int16_t{2}, broken->position_x, broken->position_y, 1));
}

TEST_F(HudGaugesTest, TheWeatherTimerShowsATenthOfTheTimerInTheNumberOfTheState) {
    GetWeatherGlobals().WeatherTimer = 456;
    GetWeatherGlobals().ActiveWeather = kNoWeather;
    hud->Update();
    EXPECT_EQ(hud->weatherNumbers[0]->number.value_source->GetInt(), 45);
    EXPECT_TRUE(hud->weatherNumbers[0]->visible);
    EXPECT_FALSE(hud->weatherNumbers[1]->visible);
    GetWeatherGlobals().ActiveWeather = 3;
    hud->Update();
    EXPECT_FALSE(hud->weatherNumbers[0]->visible);
    EXPECT_TRUE(hud->weatherNumbers[1]->visible);
}

// A layout without the HUD's objects: each missing object is reported once, whatever the
// number of loads, and the gauge set runs without it.
TEST(GaugeSetMissingObjects, AreReportedOnceAndLeftOut) {
    ScopedBattleGlobals globals;
    FakeFrontEnd frontEnd;
    CDesignBase empty;
    CEffectManager<InfoEffectObject> effects;
    GaugeSet gauges;
    // Reports are kept once per process: a repeated run names files not yet reported.
    static int run = 0;
    const std::string upper = "upper-test-" + std::to_string(run) + ".dat";
    const std::string lower = "lower-test-" + std::to_string(run++) + ".dat";
    testing::internal::CaptureStderr();
    gauges.BindDesigns(0, empty, upper.c_str(), empty, lower.c_str(), &effects);
    const std::string first = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    gauges.BindDesigns(0, empty, upper.c_str(), empty, lower.c_str(), &effects);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // 2 bars and 3 win marks above, 45 orb and slot objects below.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 50) << first;
    EXPECT_NE(first.find(lower + ": no layout object 120"), std::string::npos) << first;

    PlayerSettings settings;
    DummyFighter fighter(settings);
    fighter.spiritMax = 400;
    fighter.hand.push_back(HandCard{1, 1, {}});
    fighter.handCount = 1;
    gauges.BindCharacter(&fighter);
    gauges.Update();
    gauges.ShowEffectAt(kHudEffectOrbBroken, 2);
    gauges.DrawHand(0.0f);
    EXPECT_EQ(gauges.Highlight(0), nullptr);  // no slot to put it on
}

}  // namespace
