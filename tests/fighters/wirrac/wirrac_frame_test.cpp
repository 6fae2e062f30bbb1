// Wirrac's frame duties: the round reset of its own words, the tether timer (counting down
// outside its family, ended by a hit, an empty counter or the opponent's knock-out), the
// armour state's factors and what ends it, the air skill spent until the fighter stands on
// the floor, all also in hit-stop.
#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_frame_test_local {

class WirracFrame : public WirracFixture {};

TEST_F(WirracFrame, TheRoundResetClearsItsWordsAndKeepsTheShadow) {
    fighter->tetherTimer = 5;
    fighter->tetherSignal = 1;
    fighter->tetherCounter = 9;
    fighter->armourStateTimer = 300;
    fighter->airSkillSpent = 1;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->tetherTimer, 0);
    EXPECT_EQ(fighter->tetherSignal, 0);
    EXPECT_EQ(fighter->tetherCounter, 0);
    EXPECT_EQ(fighter->armourStateTimer, 0);
    EXPECT_EQ(fighter->airSkillSpent, 0);
    EXPECT_EQ(fighter->shadowOffset, -6.0f);
}

TEST_F(WirracFrame, TheTetherRunsOutsideItsFamilyUntilAHitOrAnEmptyCounter) {
    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t hitStop;
        std::int32_t counter;
        std::int16_t opponentHp;
        std::int16_t want;
    };
    const Case cases[] = {
        {"standing it counts down", 0, 0, 1, 10000, 99},
        {"in hit-stop too", 0, 4, 1, 10000, 99},
        {"in its own family it waits", 527, 0, 1, 10000, 100},
        {"hit, it ends", 50, 0, 1, 10000, 0},
        {"with the counter empty it ends", 0, 0, 0, 10000, 0},
        {"the opponent knocked out, it ends", 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.action);
        fighter->tetherTimer = 100;
        fighter->tetherCounter = c.counter;
        fighter->tetherSignal = 3;
        fighter->hitStop = c.hitStop;
        opponent->hp = c.opponentHp;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->tetherTimer, c.want) << c.name;
        EXPECT_EQ(fighter->tetherSignal, 0) << c.name;
    }
}

// While armoured the frame gains no card gauge, takes no stagger, takes three quarters of the
// damage and cannot guard; any spell but 606 past its part 0 ends the armour at once.
TEST_F(WirracFrame, TheArmourSetsItsFactorsUntilASpellOrAKnockOutEndsIt) {
    fighter->armourStateTimer = 10;
    fighter->defenseFactor = 1.0f;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->armourStateTimer, 9);
    EXPECT_EQ(fighter->cardGainFactor, 0.0f);
    EXPECT_EQ(fighter->staggerFactor, 0.0f);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.75f);
    EXPECT_EQ(fighter->armourTimer, 1);

    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t part;
        std::int16_t ownHp;
        bool ends;
    };
    const Case cases[] = {
        {"standing it lasts", 0, 0, 10000, false},
        {"606 itself from part 1 keeps it", 606, 1, 10000, false},
        {"606 in part 0 ends it", 606, 0, 10000, true},
        {"another spell ends it", 600, 0, 10000, true},
        {"a card action ends it", 689, 0, 10000, true},
        {"knocked out it ends", 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->action = c.action;
        fighter->part = c.part;
        fighter->hp = c.ownHp;
        fighter->armourStateTimer = 10;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->armourStateTimer == 0, c.ends) << c.name;
    }
}

TEST_F(WirracFrame, TheAirSkillIsSpentUntilTheFighterStandsOnTheFloor) {
    fighter->airSkillSpent = 1;
    fighter->SetAction(9);
    fighter->y = 200.0f;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->airSkillSpent, 1) << "in the air";
    fighter->SetAction(0);
    fighter->y = 0.0f;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->airSkillSpent, 0) << "on the floor";
}

// One guard shows one flash, 57 ahead and 94 up when standing, until the guard is over.
TEST_F(WirracFrame, AGuardShowsOneFlashUntilItEnds) {
    fighter->SetAction(150);
    fighter->UpdateAction();
    fighter->UpdateAction();
    const auto flashes = Objects(*fighter, 998);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_FLOAT_EQ(flashes[0]->x, fighter->x + 57.0f);
    EXPECT_FLOAT_EQ(flashes[0]->y, fighter->y + 94.0f);
    EXPECT_EQ(fighter->guardSparkFlag(), 1);
}

}  // namespace wirrac_frame_test_local
}  // namespace
