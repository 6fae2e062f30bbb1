// Vossel's great fireball 605/655 (held growing and rising 120 ticks, thrown down at the
// opponent, ending at the ground or with an interrupted spell), the gathering ball 606 (it
// feeds on four cards at most, draws the opponent in, sends the fighter on and lets the
// opponent go) and the runner 607 (a pillar every ten ticks, one hit per column).
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_ball_spell_test_local {

class VosselBallSpell : public VosselObjectFixture {};

TEST_F(VosselBallSpell, TheFireballRisesOverTheHandAndIsThrownDownAtTheOpponent) {
    for (const bool air : {false, true}) {
        SCOPED_TRACE(air);
        Reset();
        HoldCards(205, 1);
        if (air) fighter->y = 300.0f;
        fighter->SetAction(air ? 655 : 605);
        ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 100), 0);
        RunFrame();
        VosselObject* ball = Find(vossel::kObjectGreatFireball, 0);
        ASSERT_NE(ball, nullptr);
        const float start = ball->y;
        ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 200), 100) << "held 120 ticks";
        ASSERT_TRUE(StillLive(ball, vossel::kObjectGreatFireball));
        EXPECT_GT(ball->y, start + 150.0f) << "it rose as it grew";
        EXPECT_GT(ball->scaleX, 2.0f);
        EXPECT_EQ(ball->counters[0], 0) << "still held before frame 2";
        ASSERT_GT(
            RunUntilLive(
                ball, vossel::kObjectGreatFireball, [&] { return ball->counters[0] == 1; }, 20),
            0);
        EXPECT_GE(ball->params[0], 30.0f);
        EXPECT_LE(ball->params[0], 75.0f);
        EXPECT_FLOAT_EQ(ball->params[1], 3.5f);
        EXPECT_NE(Find(vossel::kObjectGreatFireball, 5), nullptr) << "the light on the floor";
        // Thrown, it comes down and ends on reaching the ground.
        ASSERT_GT(
            RunUntilLive(
                ball, vossel::kObjectGreatFireball, [&] { return ball->counters[0] == 2; }, 600),
            0);
        EXPECT_EQ(ball->hitsLeft, 0);
    }
}

TEST_F(VosselBallSpell, AnInterruptedFireballEndsWhereItIs) {
    HoldCards(205, 1);
    fighter->SetAction(605);
    ASSERT_GT(RunUntil([&] { return fighter->part == 2 && fighter->freezeTimer == 0; }, 200), 0);
    VosselObject* ball = Find(vossel::kObjectGreatFireball, 0);
    ASSERT_NE(ball, nullptr);
    fighter->SetAction(50);
    RunFrame();
    ASSERT_TRUE(StillLive(ball, vossel::kObjectGreatFireball));
    EXPECT_EQ(ball->counters[0], 2);
    EXPECT_EQ(ball->hitsLeft, 0);
}

TEST_F(VosselBallSpell, TheGatheringBallFeedsOnFourCardsAtMostThenSendsTheFighterOn) {
    struct Case {
        int spare;  // cards behind the spell's
        int fed;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{6, 4}}) {
        SCOPED_TRACE(c.spare);
        Reset();
        HoldCards(206, c.spare);
        fighter->SetAction(606);
        ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 100), 0);
        RunFrame();
        VosselObject* ball = Find(vossel::kObjectGatheringBall, 0);
        ASSERT_NE(ball, nullptr);
        // The ball may end before the fighter leaves the spell: its count is read while it
        // lives.
        int held = 0;
        int fed = 0;
        for (; held < 1000 && fighter->action == 606; ++held) {
            RunFrame();
            if (StillLive(ball, vossel::kObjectGatheringBall)) fed = ball->counters[1];
        }
        EXPECT_LT(held, 1000);
        EXPECT_EQ(fed, c.fed);
        EXPECT_EQ(static_cast<int>(fighter->hand.size()), c.spare - c.fed);
        EXPECT_EQ(fighter->action, vossel::kStand);
    }
}

TEST_F(VosselBallSpell, TheGatheringBallDrawsTheOpponentTowardIt) {
    HoldCards(206, 0);
    fighter->SetAction(606);
    ASSERT_GT(RunUntil([&] { return fighter->part == 3 && fighter->freezeTimer == 0; }, 200), 0);
    VosselObject* ball = Find(vossel::kObjectGatheringBall, 0);
    ASSERT_NE(ball, nullptr);
    // Ahead of the ball, facing it, the opponent is pushed along its facing toward it; put
    // behind the ball (still facing left) it is pushed back toward it.
    for (const float side : {250.0f, -100.0f}) {
        SCOPED_TRACE(side);
        opponent->x = ball->x + side;
        opponent->facing = -1;
        const float before = opponent->x;
        for (int i = 0; i < 10; ++i) RunFrame();
        ASSERT_TRUE(StillLive(ball, vossel::kObjectGatheringBall));
        EXPECT_LT(std::abs(opponent->x - ball->x), std::abs(before - ball->x));
    }
}

TEST_F(VosselBallSpell, TheRunnerRaisesAPillarEveryTenTicks) {
    HoldCards(207, 1);
    fighter->x = 100.0f;
    fighter->SetAction(607);
    StartTrace();
    ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 100), 0);
    RunFrame();
    ASSERT_NE(Find(vossel::kObjectRunner, 8), nullptr);
    for (int frame = 0; frame < 200; ++frame) RunFrame();
    int bases = 0;
    int columns = 0;
    for (const TracedFrame& traced : Trace(0)) {
        for (const TracedObject& made : traced.created) {
            if (made.action != vossel::kObjectRunner) continue;
            bases += made.params[2] == 0.0f;
            columns += made.params[2] == 3.0f;
        }
    }
    // Running at 17.5 from x 182, it leaves the stage past x 1380 after 69 ticks.
    EXPECT_EQ(bases, 7);
    EXPECT_EQ(columns, 7);
    EXPECT_EQ(Find(vossel::kObjectRunner, 8), nullptr);
}

}  // namespace vossel_ball_spell_test_local
}  // namespace
