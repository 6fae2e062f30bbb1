// A fighter's direct damage: through the current battle's contact rules to its opponent, and
// nothing where there is no battle or no opponent.
#include <gtest/gtest.h>

#include "battle/battle_globals.h"
#include "battle/contact/contact_fixture.h"
#include "battle/manager/battle_manager.h"

namespace {
namespace direct_damage_test_local {

using DirectDamageTest = ContactFixture;

TEST_F(DirectDamageTest, ReachesTheOpponentThroughTheBattlesContactRules) {
    GetBattleGlobals().installed.contact = &resolver_;
    d_->hp = 5000;
    a_->comboHits = 0;
    a_->comboRate = 1.0f;
    a_->DealDirectDamage(700, 800, 2, false);
    EXPECT_EQ(d_->hp, 4300);
    EXPECT_EQ(a_->comboHits, 2);
    EXPECT_FLOAT_EQ(a_->comboRate, 0.8f);
    EXPECT_EQ(a_->comboDamage, 700);
    EXPECT_EQ(events_.knockOuts, 0);

    d_->hp = 100;
    a_->DealDirectDamage(700, 1000, 1, false);
    EXPECT_EQ(d_->hp, 0);
    EXPECT_EQ(events_.knockOuts, 1);
}

TEST_F(DirectDamageTest, DoesNothingOutsideABattleOrWithoutAnOpponent) {
    d_->hp = 5000;
    GetBattleGlobals().installed.contact = nullptr;
    a_->DealDirectDamage(700, 1000, 1, false);
    EXPECT_EQ(d_->hp, 5000);

    GetBattleGlobals().installed.contact = &resolver_;
    a_->SetOpponent(nullptr);
    a_->DealDirectDamage(700, 1000, 1, false);
    EXPECT_EQ(d_->hp, 5000);
    EXPECT_EQ(a_->comboHits, 0);
}

// The battle manager installs its contact rules for its life.
TEST_F(DirectDamageTest, TheBattleManagerInstallsItsContactRulesWhileItLives) {
    {
        CBattleManager manager;
        EXPECT_EQ(GetBattleGlobals().installed.contact, &manager.Contact());
    }
    EXPECT_EQ(GetBattleGlobals().installed.contact, nullptr);
}

}  // namespace direct_damage_test_local
}  // namespace
