// Jaspet::UpdateStoryAI: every pattern group at every difficulty starts its phase and then
// only its own actions, each running to its end; the far body rush that starts at once, the
// fallback with the opponent down, the knock-out that starts the phase again, the CPU
// hand-over and the cards that do nothing.
#include <set>
#include <tuple>

#include "fighters/jaspet/jaspet_story_fixture.h"
#include "support/story_declaration_bench.h"

namespace {
namespace jaspet_story_ai_test_local {

using namespace jaspet;

class JaspetStoryPatterns : public JaspetStoryFixture,
                            public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(JaspetStoryPatterns, StartThePhaseThenLoopTheGroupsActions) {
    const auto [group, d] = GetParam();
    Seed(static_cast<std::uint32_t>(7 + group * 4 + d));
    MakeStory({static_cast<std::uint16_t>(group * 4 + d)}, static_cast<std::uint32_t>(d));
    opponent->x = 900.0f;
    fighter->hp = 2000;
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryPhaseStart);
    for (int i = 0; i < 60 && fighter->action == kStoryPhaseStart; ++i) StoryFrame();
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->storyFlag, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->moduleCounter, kStoryShowsRunning);

    const std::set<std::int16_t> allowed =
        group == 0 ? std::set<std::int16_t>{kStoryDash, kStoryBackHop, kStoryRisingRush,
                                            kStoryJumpFan, kStoryBodyRush}
                   : std::set<std::int16_t>{kStoryRisingVolley, kStoryGroundVolley};
    std::vector<std::int16_t> moves;
    std::int16_t last = fighter->action;
    int framesInOne = 0;
    for (int frame = 0; frame < 6000 && moves.size() < 8; ++frame) {
        StoryFrame();
        const std::int16_t now = fighter->action;
        framesInOne = now == last ? framesInOne + 1 : 0;
        ASSERT_LT(framesInOne, 900) << "stuck in " << now;
        if (now != last && now != kStoryStand && now != kStand) moves.push_back(now);
        last = now;
        // Keep the opponent in reach of every band, and alive.
        opponent->hp = opponent->maxHp;
        opponent->x = fighter->x + (frame / 500 % 2 == 0 ? 250.0f : 700.0f) * fighter->facing;
    }
    ASSERT_EQ(moves.size(), 8u);
    for (std::int16_t move : moves) EXPECT_TRUE(allowed.count(move)) << move;
    if (group == 1) {
        for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_NE(moves[i], moves[i - 1]);
    } else {
        // A move is always followed by an attack.
        for (std::size_t i = 1; i < moves.size(); ++i) {
            if (moves[i - 1] == kStoryDash || moves[i - 1] == kStoryBackHop) {
                EXPECT_TRUE(moves[i] >= kStoryRisingRush && moves[i] <= kStoryBodyRush);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GroupsAndDifficulties, JaspetStoryPatterns,
                         testing::Combine(testing::Values(0, 1), testing::Values(0, 1, 2, 3)));

class JaspetStoryAi : public JaspetStoryFixture {
  protected:
    // The fighter ready at step `step`, phase started, the opponent `d` ahead.
    void ReadyAt(std::int16_t step, float d) {
        MakeStory({0}, 1);
        fighter->SetAction(kStoryStand);
        fighter->storyFlag = 1;
        fighter->aiStep() = step;
        opponent->x = fighter->x + d;
    }
};

// Far away after a move the body rush starts in the same call; the other far choices wait
// for the next call.
TEST_F(JaspetStoryAi, TheFarBodyRushStartsAtOnce) {
    std::set<std::int16_t> waited;
    bool rushedAtOnce = false;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        ReadyAt(2, 601.0f);
        fighter->aiFrameRoll() = 0;
        fighter->ReadBattleInput();
        if (fighter->action == kStoryBodyRush) {
            rushedAtOnce = true;
            EXPECT_EQ(fighter->aiStep(), 1);
            EXPECT_EQ(fighter->aiFrameRoll(), 12);
        } else {
            EXPECT_EQ(fighter->action, kStoryStand);
            waited.insert(fighter->aiStep());
            fighter->ReadBattleInput();
            EXPECT_EQ(fighter->action, kStoryStand + fighter->aiFrameRoll());
        }
    }
    EXPECT_TRUE(rushedAtOnce);
    EXPECT_EQ(waited, (std::set<std::int16_t>{10, 11}));
}

// Exactly 300 is near (a back hop possible, no dash); exactly 600 is middle (a dash
// possible, no far dash length).
TEST_F(JaspetStoryAi, TheBandsIncludeTheirUpperEdge) {
    std::set<std::int16_t> near;
    std::set<std::int16_t> middle;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        Seed(seed);
        ReadyAt(1, 300.0f);
        fighter->ReadBattleInput();
        near.insert(fighter->aiStep());
        Seed(seed);
        ReadyAt(1, 600.0f);
        fighter->ReadBattleInput();
        middle.insert(fighter->aiStep());
        if (fighter->aiStep() == 21) {
            EXPECT_GE(fighter->storyDashLength, 20.0f);
            EXPECT_LT(fighter->storyDashLength, 30.0f);
        }
    }
    EXPECT_EQ(near, (std::set<std::int16_t>{10, 11, 12, 20}));
    EXPECT_EQ(middle, (std::set<std::int16_t>{10, 11, 12, 20, 21}));
}

TEST_F(JaspetStoryAi, WithTheOpponentDownChosenStepsFallBackAndNothingStarts) {
    for (std::int16_t step : {10, 11, 12, 20, 21}) {
        ReadyAt(step, 400.0f);
        opponent->hp = 0;
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->aiStep(), 1) << step;
        EXPECT_EQ(fighter->action, kStoryStand) << step;
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->aiStep(), 1) << step;
        EXPECT_EQ(fighter->action, kStoryStand) << step;
    }
}

// The back hop takes its drawn launch; the dash its length; both lead to an attack step.
TEST_F(JaspetStoryAi, MovesTakeTheirLaunchAndLeadToAnAttack) {
    ReadyAt(20, 200.0f);
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->action, kStoryBackHop);
    EXPECT_EQ(fighter->aiStep(), 2);
    EXPECT_LE(fighter->storyJumpVelocityX, -10.0f);
    EXPECT_GT(fighter->storyJumpVelocityX, -15.0f);
    EXPECT_GE(fighter->storyJumpVelocityY, 5.0f);
    EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.5f);
    int frames = 0;
    while (fighter->action == kStoryBackHop && frames++ < 300) StoryFrame();
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_TRUE(fighter->IsOnGround());
}

TEST_F(JaspetStoryAi, AKnockOutClearsTheFlagAndThePhaseStartsAgain) {
    ReadyAt(1, 400.0f);
    fighter->SetAction(60);
    fighter->hp = 0;
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->storyFlag, 0);
    EXPECT_EQ(fighter->aiStep(), 0);
    fighter->SetAction(kStand);
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->action, kStoryPhaseStart);
    for (int i = 0; i < 60 && fighter->action == kStoryPhaseStart; ++i) StoryFrame();
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->storyFlag, 1);

    // Hit with health left: the flag stays and the pattern resumes at step 1.
    fighter->SetAction(60);
    fighter->hp = 100;
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->storyFlag, 1);
    EXPECT_EQ(fighter->aiStep(), 1);
}

TEST_F(JaspetStoryAi, OtherCardsStandIdleAndCpuCardsHandOver) {
    for (std::uint16_t card : {8, 100, 247}) {
        MakeStory({card}, 1);
        fighter->SetAction(kStoryStand);
        fighter->stickX = 1;
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, kStoryStand) << card;
        EXPECT_EQ(fighter->stickX, 0) << card;
    }
    MakeStory({}, 1);
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->action, kStoryStand);

    MakeStory({250}, 1);
    fighter->SetAction(kStoryStand);
    fighter->ReadBattleInput();
    EXPECT_NE(fighter->action, kStoryStand);
}

class JaspetStoryDeclaration : public StoryDeclarationBench<JaspetStoryFixture> {};

// A hit sends the program back to its start; the card stays declared, its health stays down.
TEST_F(JaspetStoryDeclaration, EachCardIsDeclaredOnceHitsOrNot) {
    CheckOneDeclarationPerCard({1, 5}, 1);
}

}  // namespace jaspet_story_ai_test_local
}  // namespace
