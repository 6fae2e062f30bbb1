// Dovrak as a story opponent: the scenario events it answers itself (placements, waits,
// weather), the pattern groups' first actions at every difficulty, the declaration that is
// made once per card, the entrances' landing lines, an empty hand, the CPU cards and the
// barrage that keeps turning to the opponent.
#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_story_test_local {

constexpr std::int16_t kStoryStand = 700;

class DovrakStory : public DovrakFixture {
  protected:
    // Story frames until `done` holds (at most `limit`); the frames run, or -1.
    template <typename Done>
    int StoryUntil(Done done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            StoryFrame();
            if (done()) return frame;
        }
        return -1;
    }
};

TEST_F(DovrakStory, ItsOwnEventsPlaceItAndAnswerDone) {
    const SceneEventCase cases[] = {
        {9, 797, 0, 100.0f, 2.0f, 1, 12.0f, 0.0f, 0.5f},
        {50, 797, 0, 70.0f, 240.0f, 1, 12.0f, 0.0f, 0.5f},
        {101, 798, 0, 1218.0f, 240.0f, 1, 12.0f, 0.0f, 0.5f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
}

TEST_F(DovrakStory, TheWaitsHoldUntilTheStoryStand) {
    const WaitEventCase cases[] = {
        {102, 0, 0, true},
        {102, kStoryStand, 0, false},
        {106, 797, 3, true},
        {111, kStoryStand, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
    EXPECT_FALSE(fighter->OnScriptEvent(4242)) << "an unknown kind is done at once";
}

// Each pattern group opens with its declaration (the storm with its leap) and then starts
// its first story action.
TEST_F(DovrakStory, EachPatternGroupOpensAndStartsItsAction) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t opening;
        std::int16_t first;
    };
    const Case cases[] = {{0, 770, 701}, {5, 770, 720}, {15, 740, 741}};
    for (const Case& c : cases) {
        Reset();
        MakeStory({c.pattern}, c.pattern % 4);
        SCOPED_TRACE(c.pattern);
        EXPECT_GT(StoryUntilAction(c.opening, 5), 0);
        EXPECT_GT(StoryUntilAction(c.first, 400), 0);
    }
}

// A hit sends the program back to its opening, but the card is declared (and health
// restored) only the first time: after the hit the pattern goes on at its first step after
// the declaration, without playing the declaration again.
TEST_F(DovrakStory, TheCardIsDeclaredOnceThoughEveryHitReopensThePattern) {
    MakeStory({0}, 2);
    ASSERT_GT(StoryUntilAction(701, 200), 0);
    EXPECT_EQ(fighter->cardDeclared, 1);
    fighter->hp = 4000;
    fighter->SetAction(50);
    bool declaredAgain = false;
    for (int frame = 0; frame < 200 && fighter->action != 701; ++frame) {
        StoryFrame();
        declaredAgain = declaredAgain || fighter->action == 770;
    }
    EXPECT_EQ(fighter->action, 701);
    EXPECT_FALSE(declaredAgain);
    EXPECT_EQ(fighter->hp, 4000) << "no second full health";
}

// The orb storm's pattern never leaves the fighter idle: back in the story stand at step 1
// without a hit (the storm guarded or ended), it leaps again.
TEST_F(DovrakStory, TheStormPatternLeapsAgainWhenIdleWithoutAHit) {
    MakeStory({13}, 1);
    ASSERT_GT(StoryUntilAction(740, 5), 0);
    ASSERT_EQ(fighter->aiStep(), 1);
    fighter->SetAction(kStoryStand);
    EXPECT_GT(StoryUntilAction(740, 5), 0);
}

TEST_F(DovrakStory, TheRunInsStopOnTheirLines) {
    for (const auto& [kind, line] : {std::pair{50u, 480.0f}, std::pair{101u, 800.0f}}) {
        Reset();
        fighter->facing = kind == 50u ? 1 : -1;
        fighter->OnScriptEvent(kind);
        fighter->facing = kind == 50u ? 1 : -1;
        ASSERT_GT(
            RunUntil([this] { return fighter->action != 797 && fighter->action != 798; }, 300), 0);
        EXPECT_FLOAT_EQ(fighter->x, line) << kind;
    }
}

// With no card in hand the program clears the virtual input and starts nothing.
TEST_F(DovrakStory, AnEmptyHandOnlyClearsTheInput) {
    MakeStory({}, 3);
    fighter->stickX = 1;
    fighter->heldCounts[0] = 5;
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->stickX, 0);
    EXPECT_EQ(fighter->heldCounts[0], 0);
    Run(30);
    EXPECT_EQ(fighter->action, 0);
}

// The CPU cards take the fighter out of the story stand into its own play.
TEST_F(DovrakStory, TheCpuCardsStandTheFighterUpFirst) {
    for (const std::uint16_t pattern : {248, 255}) {
        Reset();
        MakeStory({pattern}, 1);
        fighter->SetAction(kStoryStand);
        fighter->ReadBattleInput();
        EXPECT_NE(fighter->action, kStoryStand) << pattern;
    }
}

// The barrage turns to the opponent every frame, in its flight as well.
TEST_F(DovrakStory, TheBarrageKeepsFacingTheOpponent) {
    MakeStory({8}, 0);
    ASSERT_GT(StoryUntil([this] { return fighter->action == 730 || fighter->action == 731; }, 400),
              0);
    opponent->x = fighter->x - 300.0f;
    StoryFrame();
    EXPECT_EQ(fighter->facing, -1);
    EXPECT_TRUE(fighter->action == 730 || fighter->action == 731);
}

}  // namespace dovrak_story_test_local
}  // namespace
