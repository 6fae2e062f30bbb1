// Ostlin::UpdateStoryAI: each pattern group at each difficulty starts the phase and then
// the actions its steps name; hits, an opponent at zero health, an empty hand and the
// patterns that hand over to the CPU program.
#include <tuple>

#include "fighters/ostlin/ostlin_story_fixture.h"
#include "support/story_declaration_bench.h"

namespace {
namespace ostlin_story_ai_test_local {

using namespace ostlin;

class OstlinStoryPatterns : public OstlinStoryFixture,
                            public testing::WithParamInterface<std::tuple<int, int>> {};

// Pattern card of a group: A 0-3, C 4-7, B 8-11.
TEST_P(OstlinStoryPatterns, ThePhaseStartsThenTheGroupsActionsFollow) {
    const auto [group, d] = GetParam();
    const int firstCard[] = {0, 8, 4};  // A, B, C
    Seed(7u + static_cast<std::uint32_t>(d));
    MakeStory({static_cast<std::uint16_t>(firstCard[group] + d)}, static_cast<std::uint32_t>(d));
    fighter->hp = 100;
    fighter->SetAction(kStoryStand);
    StoryFrame();
    ASSERT_EQ(fighter->action, kPhaseStart);
    ASSERT_GT(StoryUntilAction(kStand, 100), 0);
    EXPECT_EQ(fighter->storyFlag, 1);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_EQ(fighter->moduleCounter, kStoryShowsRunning);
    EXPECT_EQ(Objects(*fighter, kObjectGauge).empty(), false);
    EXPECT_EQ(Objects(*fighter, kObjectMarker).empty(), false);
    EXPECT_EQ(StoryStep(*fighter), 1);

    StoryFrame();
    switch (group) {
        case 0:  // A: the glide, then the air barrage or the storm from its end
            EXPECT_EQ(fighter->action, kGlide);
            EXPECT_EQ(StoryStep(*fighter), 2);
            ASSERT_GT(StoryUntilAction(kAirSpikeBarrage, 200), 0);
            break;
        case 1: {  // B: the back jump, then a pose
            EXPECT_EQ(fighter->action, kStoryBackJump);
            EXPECT_LE(fighter->storyJumpVelocityX, -10.0f);
            EXPECT_GE(fighter->storyJumpVelocityX, -19.0f);
            EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, 12.0f);
            bool posed = false;
            for (int i = 0; i < 300 && !posed; ++i) {
                StoryFrame();
                posed = fighter->action == kPoseFirst || fighter->action == kPoseThird;
            }
            ASSERT_TRUE(posed);
            EXPECT_EQ(StoryStep(*fighter), 3);
            // A pose has no program: it holds, unanimated, until another action is set.
            const std::int16_t pose = fighter->action;
            for (int i = 0; i < 100; ++i) StoryFrame();
            EXPECT_EQ(fighter->action, pose);
            EXPECT_EQ(fighter->frame, 0);
            break;
        }
        case 2:  // C: the hover, then the bomb volleys once its 60 frames ran out
            EXPECT_EQ(fighter->action, kHover);
            EXPECT_EQ(StoryTimer(*fighter), 60);
            EXPECT_EQ(StoryUntilAction(kBombVolleys, 100), 60);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(GroupsAndDifficulties, OstlinStoryPatterns,
                         testing::Combine(testing::Range(0, 3), testing::Range(0, 4)));

TEST_F(OstlinStoryPatterns, PatternAGroundBarrageThenAJumpToTheCentre) {
    MakeStory({2}, 2);
    fighter->storyFlag = 1;
    StoryStep(*fighter) = 2;
    StoryFrame();
    EXPECT_EQ(fighter->action, kSpikeBarrage);
    EXPECT_EQ(StoryStep(*fighter), 3);
    fighter->x = 900.0f;
    fighter->SetAction(kStoryStand);
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryJump);
    EXPECT_EQ(fighter->facing, -1);  // turned to the centre
    EXPECT_GE(fighter->storyJumpVelocityX, 5.0f);
    EXPECT_LE(fighter->storyJumpVelocityX, 12.0f);
    EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.4f);
    EXPECT_EQ(StoryStep(*fighter), 2);
    fighter->SetAction(kStoryStand);
    StoryStep(*fighter) = 4;
    StoryFrame();
    EXPECT_EQ(fighter->action, kAirSpikeBarrage);
}

TEST_F(OstlinStoryPatterns, WithTheOpponentDownTheStepFallsBackAndNothingStarts) {
    for (std::uint16_t card : {0, 8}) {
        Reset();
        MakeStory({card}, 1);
        fighter->storyFlag = 1;
        opponent->hp = 0;
        for (std::int16_t step : {1, 2, 3, 4}) {
            StoryStep(*fighter) = step;
            fighter->SetAction(kStoryStand);
            StoryFrame();
            EXPECT_EQ(fighter->action, kStoryStand) << card << " step " << step;
            EXPECT_EQ(StoryStep(*fighter), step == 2 ? 1 : step) << card << " step " << step;
        }
    }
}

TEST_F(OstlinStoryPatterns, AHitResetsTheStepAndPatternsAAndCRecoverWithTheirTimers) {
    struct Case {
        std::uint16_t card;
        std::int16_t lowStep, highStep, timer;
    };
    for (const Case c : {Case{1, 1, 3, 600}, Case{5, 1, 1, 180}}) {
        Reset();
        MakeStory({c.card}, 0);
        fighter->storyFlag = 1;
        StoryStep(*fighter) = 4;
        fighter->storyAiVars[0] = 9;
        fighter->storyAiVars[1] = 9;
        fighter->storyAiVars[4] = 9;
        fighter->SetAction(60);
        fighter->ReadBattleInput();
        EXPECT_GE(StoryStep(*fighter), c.lowStep) << c.card;
        EXPECT_LE(StoryStep(*fighter), c.highStep) << c.card;
        EXPECT_EQ(StoryTimer(*fighter), c.timer) << c.card;
        EXPECT_EQ(fighter->storyAiVars[0], 0);
        EXPECT_EQ(fighter->storyAiVars[1], 0);
        EXPECT_EQ(fighter->storyAiVars[4], 0);
    }
    // Knocked out: the story flag goes, so the phase starts over once it can.
    Reset();
    MakeStory({0}, 0);
    fighter->storyFlag = 1;
    fighter->hp = 0;
    fighter->SetAction(60);
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->storyFlag, 0);
}

TEST_F(OstlinStoryPatterns, AnEmptyHandStandsAndOtherCardsKeepTheAction) {
    MakeStory({}, 0);
    fighter->stickX = 1;
    fighter->heldCounts[0] = 4;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_EQ(fighter->stickX, 0);
    EXPECT_EQ(fighter->heldCounts[0], 0);
    for (std::uint16_t card : {12, 100, 247}) {
        MakeStory({card}, 0);
        fighter->SetAction(kStoryStand);
        StoryFrame();
        EXPECT_EQ(fighter->action, kStoryStand) << card;
        EXPECT_EQ(StoryStep(*fighter), 0) << card;
    }
}

TEST_F(OstlinStoryPatterns, CpuCardsLeaveTheStoryStandForTheCpuProgram) {
    for (std::uint16_t card : {248, 255}) {
        Reset();
        MakeStory({card}, 3);
        fighter->SetAction(kStoryStand);
        fighter->ReadBattleInput();
        EXPECT_NE(fighter->action, kStoryStand) << card;
        EXPECT_NE(fighter->action, kPhaseStart) << card;
    }
}

class OstlinStoryDeclaration : public StoryDeclarationBench<OstlinStoryFixture> {};

// A hit sends the program back to its start; the card stays declared, its health stays down.
TEST_F(OstlinStoryDeclaration, EachCardIsDeclaredOnceHitsOrNot) {
    CheckOneDeclarationPerCard({1, 5, 9}, 1);
}

}  // namespace ostlin_story_ai_test_local
}  // namespace
