// Cradda as a story opponent: the scenario events she answers, the attack each pattern group
// loops after its declaration, the pillar traps' rounds by difficulty, the hand-off of the
// cards 248-255 to the CPU, and the final pattern from its opening to the time-out.
#include "fighters/cradda/cradda_story.h"

#include "battle/character/actions/common_action_ids.h"
#include "battle/object/common_object_ids.h"
#include "cradda_fixture.h"
#include "support/story_event_bench.h"

namespace {
namespace cradda_story_test_local {

using namespace cradda;

class CraddaStory : public StoryEventBench<CraddaFixture> {};

TEST_F(CraddaStory, ItsEventsPlaceItAndStartItsScenes) {
    const SceneEventCase cases[] = {
        {5, kStand, 0, 0.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {9, kSceneFall, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {50, kSceneSlide, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {101, kScenePerformance, 0, 640.0f, 600.0f, 1, 0.0f, 0.0f, 0.0f},
        {400, kScenePerformance, 1, 560.0f, 1000.0f, -1, 0.0f, 0.0f, 0.0f},
        {402, kSceneStrike, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {404, kSceneStrike, 4, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {407, kScenePerformance, 11, 480.0f, 0.0f, -1, 0.0f, 0.0f, 0.0f},
        {410, kScenePerformance, 16, 480.0f, 0.0f, -1, 0.0f, 0.0f, 0.0f},
    };
    CheckSceneEvents(cases);
}

// The waits answer busy until she is where the script waits for her; a kind she does not
// know is done, so that no script waits on it for ever.
TEST_F(CraddaStory, ItsWaitsHoldTheScriptUntilItArrives) {
    const WaitEventCase cases[] = {
        {409, kSceneStrike, 6, true}, {409, kSceneStrike, 7, false}, {102, kStand, 0, true},
        {102, kStoryStand, 0, false}, {121, kSceneFall, 0, true},    {7, kStoryStand, 0, true},
        {7, kStand, 0, false},        {51, kStand, 0, false},        {9999, kStand, 0, false},
    };
    CheckWaitEvents(cases);
}

TEST_F(CraddaStory, EventThreeFreesTheCameraAndKeepsHerInsideTheWalls) {
    fighter->stageBound = 0;
    EXPECT_FALSE(fighter->OnScriptEvent(3));
    EXPECT_EQ(fighter->stageBound, 1);
}

// Each pattern group declares its card (770) once and then starts its attack.
TEST_F(CraddaStory, EachPatternGroupDeclaresAndStartsItsAttack) {
    const struct {
        std::uint16_t card;
        std::int16_t attack;
    } cases[] = {{0, kStoryPillars},
                 {5, kStoryWhirlFlight},
                 {10, kStoryHoverStones},
                 {15, kStoryLeap},
                 {17, kStoryFinalOpening}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Reset();
        MakeStory({c.card}, 1);
        if (c.card < 16) {
            ASSERT_GT(StoryUntilAction(kStoryDeclaration, 5), 0);
        }
        EXPECT_GT(StoryUntilAction(c.attack, 400), 0);
        if (c.card < 16) {
            EXPECT_EQ(fighter->storyFlag, 1);
            EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
        }
    }
}

// No step leaves her standing for good: the hovering stones (cards 8-11, step 2 after each)
// come again once she is idle, and in the final pattern a hit that leaves step 2 still leads
// back to the glide.
TEST_F(CraddaStory, AStepWithoutAMoveStartsThePatternOver) {
    MakeStory({10}, 1);
    int starts = 0;
    std::int16_t last = -1;
    for (int frame = 0; frame < 3000 && starts < 2; ++frame) {
        StoryFrame();
        if (fighter->action == kStoryHoverStones && last != kStoryHoverStones) ++starts;
        last = fighter->action;
    }
    EXPECT_EQ(starts, 2);

    Reset();
    MakeStory({17}, 1);
    ASSERT_GT(StoryUntilAction(kStoryGlide, 1000), 0);
    fighter->SetAction(common_action::kStoryStand);
    fighter->aiStep() = 2;
    EXPECT_GT(StoryUntilAction(kStoryGlide, 5), 0);
}

TEST_F(CraddaStory, OtherCardsLeaveHerStandingAndTheFreeCardsAreTheCpus) {
    MakeStory({30}, 0);
    for (int i = 0; i < 120; ++i) StoryFrame();
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_EQ(fighter->storyFlag, 0);
    Reset();
    MakeStory({248}, 0);
    fighter->SetAction(kStoryStand);
    StoryFrame();
    EXPECT_NE(fighter->action, kStoryStand);
}

// 710 raises its walls once and again two to five times by difficulty before it turns into
// 711.
TEST_F(CraddaStory, ThePillarTrapRaisesItsRoundsByDifficulty) {
    for (std::uint32_t difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        Reset();
        MakeStory({0}, difficulty);
        fighter->SetAction(kStoryPillars);
        int pairs = 0;
        for (int frame = 0; frame < 2000 && fighter->action == kStoryPillars; ++frame) {
            RunFrame();
            if (fighter->part == 3 && fighter->partTicks == 0) ++pairs;
        }
        EXPECT_EQ(fighter->action, kStoryStageWalls);
        EXPECT_EQ(pairs, static_cast<int>(difficulty) + 3);
    }
}

// The final pattern: the opening places both fighters, 750 declares with a 60-second
// countdown, and when it runs out she drifts away and the stage ends by time-out.
TEST_F(CraddaStory, TheFinalPatternEndsTheStageWhenTheTimeIsUp) {
    MakeStory({16}, 3);
    ASSERT_GT(StoryUntilAction(kStoryFinalDeclaration, 200), 0);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_FLOAT_EQ(opponent->x, 480.0f);
    ASSERT_GT(StoryUntilAction(kStoryGlide, 300), 0);
    EXPECT_EQ(fighter->displayNumber, 60);
    EXPECT_EQ(Objects(*fighter, kObjectFinalCountdown).size(), 1u);
    EXPECT_GT(StoryUntilAction(kStoryBarrage, 400), 0);
    fighter->displayNumber = 0;
    ASSERT_GT(StoryUntilAction(kStoryDefeat, 10), 0);
    for (int i = 0; i < 200 && fighter->knockOutState != kStorySpecialEnd; ++i) StoryFrame();
    EXPECT_EQ(fighter->knockOutState, kStorySpecialEnd);
}

}  // namespace cradda_story_test_local
}  // namespace
