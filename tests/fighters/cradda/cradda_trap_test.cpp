// Cradda's trap (skill card 111): its circling marks, the condition drawn for it, and the new
// condition each airborne hit reaction draws where its flight ends.
#include "cradda_fixture.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_trap_test_local {

constexpr int kTrapIndex = 11;
constexpr std::int32_t kUndrawn = 7;  // no condition the game draws: shows when it is drawn

class CraddaTrap : public CraddaFixture {};

TEST_F(CraddaTrap, UnlearnedItMakesNoMarksAndRaisesNothing) {
    SetLevel(kTrapIndex, 0);
    fighter->trapCondition = 3;
    fighter->trapTimer = 40;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrame();
        EXPECT_FLOAT_EQ(fighter->attackFactor, 1.0f) << frame;
    }
    EXPECT_EQ(fighter->trapCondition, 0);
    EXPECT_EQ(fighter->trapTimer, 0);
    EXPECT_TRUE(Objects(*fighter, cradda::kObjectTrapSeal).empty());
}

// A learned trap starting a round without a condition draws one, and its three marks then
// circle the opponent instead of ending and being made anew every frame.
TEST_F(CraddaTrap, LearnedItKeepsThreeMarksRound) {
    SetLevel(kTrapIndex, 2);
    ASSERT_EQ(fighter->trapCondition, 0);
    for (int frame = 0; frame < 90; ++frame) {
        RunFrame();
        ASSERT_EQ(Objects(*fighter, cradda::kObjectTrapSeal).size(), 3u) << frame;
    }
    EXPECT_GE(fighter->trapCondition, 1);
    EXPECT_LE(fighter->trapCondition, 4);
}

TEST_F(CraddaTrap, TheOpponentInItsConditionRaisesTheDamageForTheTimer) {
    SetLevel(kTrapIndex, 2);
    fighter->trapCondition = 4;  // the opponent moving (200-226)
    opponent->SetAction(cradda::kDash);
    RunFrame();
    EXPECT_FLOAT_EQ(fighter->attackFactor, 1.3f);
    EXPECT_EQ(fighter->trapTimer, (2 + 2) * 20 - 1);
}

// Each airborne reaction draws a new condition where its flight ends, and not before.
TEST_F(CraddaTrap, AnAirborneReactionDrawsANewConditionWhereItLands) {
    for (const std::int16_t reaction : {71, 72, 73, 74, 75, 77, 88}) {
        Reset();
        SetLevel(kTrapIndex, 1);
        fighter->y = 150.0f;
        fighter->SetAction(reaction);
        fighter->vy = -5.0f;  // falling (the flights of 73 and 88 add no gravity)
        fighter->trapCondition = kUndrawn;
        int frames = 0;
        while (fighter->action == reaction && frames < 300) {
            EXPECT_EQ(fighter->trapCondition, kUndrawn) << reaction << " before landing";
            RunFrame();
            ++frames;
        }
        ASSERT_NE(fighter->action, reaction) << reaction << " never landed";
        EXPECT_GE(fighter->trapCondition, 1) << reaction;
        EXPECT_LE(fighter->trapCondition, 4) << reaction;
    }
}

}  // namespace cradda_trap_test_local
}  // namespace
