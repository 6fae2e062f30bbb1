// Kestal's own frame: the motion history the replaying companion reads, the one companion
// each round creates, and the replay timer with its card-gain block.
#include "fighters/kestal/kestal_fixture.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_object.h"

namespace {
namespace kestal_frame_test_local {

using namespace kestal;

class KestalFrame : public KestalFixture {};

TEST_F(KestalFrame, TheHistoryKeepsTheLastSixtyFramesNewestFirst) {
    for (int i = 0; i < 70; ++i) {
        fighter->x = 100.0f + i;
        RunFrame();
    }
    ASSERT_EQ(fighter->motionHistory.size(), Kestal::kHistoryLength);
    EXPECT_FLOAT_EQ(fighter->motionHistory.front().x, 169.0f);
    EXPECT_FLOAT_EQ(fighter->motionHistory[10].x, 159.0f);
    EXPECT_FLOAT_EQ(fighter->motionHistory.back().x, 110.0f);
}

// The hits an attack was given on a frame are recorded with that frame only.
TEST_F(KestalFrame, TheSnapshotCarriesTheHitsOfTheAttackBegunOnItsFrame) {
    fighter->SetAction(300);
    RunFrame();
    EXPECT_EQ(fighter->motionHistory.front().hitsLeft, 1);
    RunFrame();
    EXPECT_EQ(fighter->motionHistory.front().hitsLeft, 0);
    fighter->SetAction(601);
    RunFrame();
    EXPECT_EQ(fighter->motionHistory.front().hitsLeft, 5);
}

TEST_F(KestalFrame, EachRoundResetMakesExactlyOneCompanionBehindTheStart) {
    for (int round = 0; round < 2; ++round) {
        fighter->ResetForRound();
        const auto companions = Objects(*fighter, kObjectCompanion);
        ASSERT_EQ(companions.size(), 1u) << round;
        EXPECT_FLOAT_EQ(companions[0]->x, fighter->x - 600.0f * fighter->facing);
        EXPECT_FLOAT_EQ(companions[0]->y, fighter->y + 100.0f);
        EXPECT_EQ(companions[0]->part, 0);
        fighter->SetAction(300);
        EXPECT_EQ(Objects(*fighter, kObjectCompanion).size(), 1u) << "a later action makes none";
    }
}

// The replay timer counts in hit-stop too; a knock-out, another spell or a new declaration
// of a replay spell (its part 0) ends it, and while the short replay runs no card gauge is
// gained, until the frame after it ends.
TEST_F(KestalFrame, TheReplayTimerEndsOnSpellsAndKnockOutsAndBlocksCardGauge) {
    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t part;
        std::int16_t hitStop;
        std::int16_t opponentHp;
        std::int16_t wantTimer;
    };
    const Case cases[] = {
        {"standing", 0, 0, 0, 1000, 99},
        {"in hit-stop", 300, 0, 5, 1000, 99},
        {"the replay spell running", 602, 3, 0, 1000, 99},
        {"the replay spell declared again", 605, 0, 0, 1000, 0},
        {"another spell", 600, 0, 0, 1000, 0},
        {"the opponent knocked out", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetActionAtPart(c.action, c.part);
        fighter->hitStop = c.hitStop;
        opponent->hp = c.opponentHp;
        fighter->spellReplayTimer = 100;
        fighter->cardGainBlock = 1;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->spellReplayTimer, c.wantTimer) << c.name;
        EXPECT_FLOAT_EQ(fighter->cardGainFactor, 0.0f) << c.name;
    }
    Reset();
    fighter->spellReplayTimer = 0;
    fighter->cardGainBlock = 1;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->cardGainBlock, 0);
    EXPECT_FLOAT_EQ(fighter->cardGainFactor, 1.0f);
}

}  // namespace kestal_frame_test_local
}  // namespace
