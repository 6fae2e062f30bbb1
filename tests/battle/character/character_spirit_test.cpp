/*
 * Drives a single fighter's spirit gauge by setting its fields and calling the update, break,
 * restore and consume methods directly, one call standing for one frame. Capacity comes in orbs of
 * 200, so 1000 is five orbs, and spirit refills up to that capacity. Orb events go through the
 * global info manager, which the fixture points at a recording HUD and clears again at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/test_fighter.h"
#include "battle/hud/info_manager_base.h"
#include "support/fake_front_end.h"

namespace {

class RecordingHud : public CInfoManagerBase {
  public:
    // Kept in call order, so tests can check the sequence of events as well as their content. In
    // these tests effect 1 is an orb breaking, effect 2 an orb returning, and element the orb's
    // index from 0.
    void ShowPlayerEffect(std::int32_t effect, std::int32_t side, std::int32_t element) override {
        shown.push_back({effect, side, element});
    }
    std::vector<std::array<std::int32_t, 3>> shown;
};

class CharacterSpiritTest : public testing::Test {
  protected:
    CharacterSpiritTest() {
        SetInfoManager(&hud_);
        PlayerSettings settings;
        settings.side = 1;
        fighter_ = std::make_unique<TestFighter>(settings, &pattern_);
        fighter_->ResetForRound();
        fighter_->weather = 21;
        GetBattleGlobals().BattleFrameCounter = 1;  // odd: no regeneration bonus
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while hud_
    // still exists.
    ~CharacterSpiritTest() override { SetInfoManager(nullptr); }

    FakeFrontEnd frontEnd_;
    RecordingHud hud_;
    TestPattern pattern_ = TestPattern::Standard();
    // Declared last and therefore destroyed first, since the fighter was given the address of
    // pattern_.
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(CharacterSpiritTest, AnOrbComesBackWhenTheGaugeFillsAndTheHudShowsIt) {
    TestFighter& f = *fighter_;
    f.spiritMax = 600;
    f.spirit = 0;
    f.orbRecovery = 4799;
    f.UpdateSpirit();
    EXPECT_EQ(f.spiritMax, 800);
    EXPECT_EQ(f.orbRecovery, 0);
    // The returning orb is number 600 / 200 = 3, on side 1. The same call also regenerates 6
    // spirit, so an orb's return does not use up the frame.
    EXPECT_EQ(hud_.shown, (std::vector<std::array<std::int32_t, 3>>{{2, 1, 3}}));
    EXPECT_EQ(f.spirit, 6);
}

TEST_F(CharacterSpiritTest, UnderWeatherEightABrokenOrbReturnsAfter96Frames) {
    for (std::int16_t capacity : {0, 400, 800}) {
        TestFighter& f = *fighter_;
        f.weather = 8;
        f.spiritMax = capacity;
        f.orbRecovery = 0;
        // The 95th update must still leave the capacity alone and the 96th adds one orb. Starting
        // from 0, 400 and 800 shows that the wait does not depend on how many orbs are left.
        for (int frame = 1; frame <= 95; ++frame) f.UpdateSpirit();
        EXPECT_EQ(f.spiritMax, capacity) << capacity;
        f.UpdateSpirit();
        EXPECT_EQ(f.spiritMax, capacity + 200) << capacity;
    }
}

TEST_F(CharacterSpiritTest, RegenerationWaitsForTheDelayAndStopsAtCapacity) {
    TestFighter& f = *fighter_;
    f.spiritMax = 1000;
    f.spirit = 100;
    f.spiritDelay = 2;
    // Two updates use up the delay without adding spirit, including the one that brings it to 0;
    // the gain of 6 starts with the third.
    f.UpdateSpirit();
    f.UpdateSpirit();
    EXPECT_EQ(f.spirit, 100);
    EXPECT_EQ(f.spiritDelay, 0);
    f.UpdateSpirit();
    EXPECT_EQ(f.spirit, 106);
    f.spiritRegenLevel = 4;
    GetBattleGlobals().BattleFrameCounter = 0;
    f.UpdateSpirit();
    // Regeneration level 4 and the even frame counter together raise the gain from 6 to 15.
    EXPECT_EQ(f.spirit, 121);
    f.spirit = 995;
    f.UpdateSpirit();
    // 995 + 15 would be 1010, so the gain is cut at the capacity.
    EXPECT_EQ(f.spirit, 1000);
    // A fighter that freezes its opponent neither regenerates nor recovers orbs.
    f.spirit = 0;
    f.spiritMax = 400;
    f.freezeTimer = 3;
    f.UpdateSpirit();
    EXPECT_EQ(f.spirit, 0);
    EXPECT_EQ(f.orbRecovery, 0);
}

TEST_F(CharacterSpiritTest, BreakingOrbsEmptiesTheGaugeDownToNothing) {
    TestFighter& f = *fighter_;
    f.spirit = 900;
    f.spiritDelay = 40;
    f.BreakSpiritOrbs(2);
    EXPECT_EQ(f.spiritMax, 600);
    EXPECT_EQ(f.spirit, 600);
    EXPECT_EQ(f.spiritDelay, 0);
    // Orbs break from the top, one report each: 1000 to 800 reports orb 4, then 800 to 600 reports
    // orb 3. Spirit above the new capacity is lost, 900 to 600, and a pending delay is dropped.
    EXPECT_EQ(hud_.shown, (std::vector<std::array<std::int32_t, 3>>{{1, 1, 4}, {1, 1, 3}}));
    hud_.shown.clear();
    f.spiritMax = 200;
    f.BreakSpiritOrbs(3);
    EXPECT_EQ(f.spiritMax, 0);
    EXPECT_EQ(f.spirit, 0);
    // Three breaks are asked for with one orb left, so only orb 0 is reported and the capacity
    // stops at 0.
    EXPECT_EQ(hud_.shown, (std::vector<std::array<std::int32_t, 3>>{{1, 1, 0}}));
}

TEST_F(CharacterSpiritTest, RestoreSpiritFillsEveryOrb) {
    TestFighter& f = *fighter_;
    f.BreakSpiritOrbs(4);
    f.orbRecovery = 1000;
    f.spellBackgroundTimer = 30;
    f.RestoreSpirit();
    EXPECT_EQ(f.spirit, 1000);
    EXPECT_EQ(f.spiritMax, 1000);
    EXPECT_EQ(f.orbRecovery, 0);
    EXPECT_EQ(f.spellBackgroundTimer, 0);
}

TEST_F(CharacterSpiritTest, RepeatedSkillsSpendLessSpirit) {
    struct Row {
        std::int16_t action;
        std::int32_t repeats;
        std::int32_t amount;
        std::int16_t spiritAfter;
    };
    // Full cost takes 1000 to 600. A first repeat still pays it, the third pays a quarter (100),
    // and 32 or 1000 repeats pay nothing. A negative count and action 300, which is no skill, get
    // no discount, and a cost of 5000 stops at 0.
    for (const Row& row : {Row{500, 0, 400, 600}, Row{500, 1, 400, 600}, Row{599, 3, 400, 900},
                           Row{550, 32, 400, 1000}, Row{550, 1000, 400, 1000},
                           Row{550, -7, 400, 600}, Row{300, 5, 400, 600}, Row{0, 0, 5000, 0}}) {
        TestFighter& f = *fighter_;
        f.action = row.action;
        f.skillRepeatCount = row.repeats;
        f.spirit = 1000;
        f.spiritDelay = 0;
        f.ConsumeSpirit(row.amount, 30);
        EXPECT_EQ(f.spirit, row.spiritAfter) << row.action << " repeated " << row.repeats;
        EXPECT_EQ(f.spiritDelay, 30);
    }
    // The longer delay stays.
    fighter_->spiritDelay = 300;
    fighter_->ConsumeSpirit(10, 60);
    EXPECT_EQ(fighter_->spiritDelay, 300);
}

TEST_F(CharacterSpiritTest, HealthAndSpiritChangesClampInsteadOfWrapping) {
    TestFighter& f = *fighter_;
    f.hp = 100;
    f.AddHp(-40000);
    // 100 - 40000 is -39900, below what a 16-bit field holds, so it stays at the minimum. Health
    // may thus be negative here; the cap at maxHp is applied separately, by UpdateCounters.
    EXPECT_EQ(f.hp, -32768);
    f.hp = 30000;
    f.AddHp(40000);
    EXPECT_EQ(f.hp, 32767);
    f.UpdateCounters();
    EXPECT_EQ(f.hp, f.maxHp);
    f.spirit = 32000;
    f.AddSpirit(1000);
    EXPECT_EQ(f.spirit, 32767);
}

}  // namespace
