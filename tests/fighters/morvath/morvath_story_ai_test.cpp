// Morvath's story program: each pattern group's opening and first action, the card declared
// once (also by the flight, which the program starts again and again), the hops toward the
// stage centre, the strike of patterns 16-19 by health, and the hand-over of the CPU
// patterns.
#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_story.h"
#include "support/story_declaration_bench.h"

namespace {
namespace morvath_story_ai_test_local {

using namespace morvath;

class MorvathStoryAi : public StoryDeclarationBench<MorvathFixture> {};

// Each group opens with its declaration (16-19 with the common opening 773) on the first
// free frame, then starts its first action.
TEST_F(MorvathStoryAi, EachPatternGroupOpensAndStartsItsAction) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t opening;
        std::int16_t first;
    };
    const Case cases[] = {
        {0, kStoryDeclaration, kStoryOrbRing},    {3, kStoryDeclaration, kStoryOrbRing},
        {4, kStoryDeclaration, kStoryTurrets},    {7, kStoryDeclaration, kStoryTurrets},
        {8, kStoryDeclaration, kStoryCardFlight}, {11, kStoryDeclaration, kStoryCardFlight},
        {12, kStoryDeclaration, kStoryGathering}, {16, kStoryPatternOpening, kStoryPatternOpening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Reset();
        MakeStory({c.pattern}, c.pattern % 4);
        fighter->SetAction(kStoryStand);
        EXPECT_EQ(StoryUntilAction(c.opening, 5), 1);
        if (c.first != c.opening) {
            EXPECT_GT(StoryUntilAction(c.first, 200), 0);
        }
    }
}

// Patterns 16-19 rush (759) once the opening is let go of.
TEST_F(MorvathStoryAi, TheStrikePatternRushesWhenFree) {
    MakeStory({17}, 1);
    fighter->SetAction(kStoryStand);
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryPatternOpening);
    fighter->SetAction(kStoryStand);
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryPatternRush);
}

// An empty hand only clears the input; a CPU pattern takes the fighter out of the story
// stand and lets the CPU program decide the same frame.
TEST_F(MorvathStoryAi, AnEmptyHandStartsNothingAndTheCpuPatternsStand) {
    MakeStory({}, 2);
    fighter->SetAction(kStoryStand);
    fighter->heldCounts[0] = 5;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_EQ(fighter->heldCounts[0], 0);
    Reset();
    MakeStory({250}, 2);
    fighter->SetAction(kStoryStand);
    StoryFrame();
    EXPECT_NE(fighter->action, kStoryStand);
}

// The flight 730 comes again whenever the fighter is free: only 770 declares the card.
TEST_F(MorvathStoryAi, EachCardIsDeclaredOnce) {
    CheckOneDeclarationPerCard({0, 4, 8}, 1);
}

TEST_F(MorvathStoryAi, TheFlightDoesNotRestoreTheDeclaredCardsHealth) {
    MakeStory({9}, 1);
    fighter->SetAction(kStoryStand);
    ASSERT_GT(StoryUntilAction(kStoryCardFlight, 300), 0);
    RunWhileAction(kStoryCardFlight, 400);
    fighter->hp = fighter->maxHp / 2;
    ASSERT_GT(StoryUntilAction(kStoryCardFlight, 300), 0);
    EXPECT_EQ(fighter->hp, fighter->maxHp / 2);
}

// The flight ends aloft in the stand: the next one waits until the fighter fell back onto
// the floor (flown again from the air, it would never come down).
TEST_F(MorvathStoryAi, TheNextFlightStartsFromTheFloor) {
    MakeStory({9}, 1);
    fighter->storyFlag = 1;
    fighter->aiStep() = 1;
    fighter->y = 300.0f;
    fighter->SetAction(kStand);
    StoryFrame();
    EXPECT_NE(fighter->action, kStoryCardFlight);
    const int flight = StoryUntilAction(kStoryCardFlight, 300);
    ASSERT_GT(flight, 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
}

// The hop of patterns 0-3 always heads for x 640, whichever way the fighter faces.
TEST_F(MorvathStoryAi, TheHopHeadsForTheStageCentre) {
    struct Case {
        float x;
        float opponentX;
        bool movesLeft;
    };
    const Case cases[] = {
        {640.0f, 900.0f, true},
        {640.0f, 300.0f, true},
        {300.0f, 100.0f, false},
        {1000.0f, 1200.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.opponentX);
        Reset();
        MakeStory({0}, 0);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        fighter->storyFlag = 1;
        fighter->aiStep() = 2;
        fighter->SetAction(kStoryStand);
        StoryFrame();
        ASSERT_EQ(fighter->action, kStoryHop);
        EXPECT_GE(fighter->storyJumpVelocityX * fighter->facing * (c.movesLeft ? -1 : 1), 6.0f);
        EXPECT_LT(fighter->storyJumpVelocityX * fighter->facing * (c.movesLeft ? -1 : 1), 12.0f);
        EXPECT_GE(fighter->storyJumpVelocityY, 7.0f);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.3f);
        EXPECT_EQ(fighter->aiStep(), 1);
    }
}

// At three quarters of its health or less a strike 941 comes over the opponent, and the
// next waits by difficulty, shortened at half and at a quarter of the health.
TEST_F(MorvathStoryAi, TheStrikeOverTheOpponentByHealth) {
    struct Case {
        std::uint32_t difficulty;
        float health;
        int strikes;
        std::int16_t timer;
    };
    const Case cases[] = {
        {3, 0.8f, 0, 0}, {3, 0.7f, 1, 180}, {3, 0.4f, 1, 118}, {0, 0.7f, 1, 600}, {0, 0.2f, 1, 198},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        SCOPED_TRACE(c.health);
        Reset();
        MakeStory({static_cast<std::uint16_t>(16 + c.difficulty)}, c.difficulty);
        fighter->aiStep() = 2;
        fighter->hp = static_cast<std::int32_t>(c.health * static_cast<float>(fighter->maxHp));
        fighter->SetAction(kStoryPatternRush);
        StoryFrame();
        const auto strikes = Objects(*fighter, kObjectStoryStrike);
        ASSERT_EQ(static_cast<int>(strikes.size()), c.strikes);
        if (c.strikes == 0) continue;
        EXPECT_FLOAT_EQ(strikes.front()->x, opponent->x);
        EXPECT_FLOAT_EQ(strikes.front()->y, -200.0f);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
    }
}

// Once declared, a hit sends patterns 4-7 back to the turrets after the pause.
TEST_F(MorvathStoryAi, AHitAfterTheDeclarationReturnsToTheTurrets) {
    MakeStory({5}, 1);
    fighter->SetAction(kStoryStand);
    ASSERT_GT(StoryUntilAction(kStoryTurrets, 200), 0);
    fighter->SetAction(50);
    StoryFrame();
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_EQ(fighter->aiTimer(), 300);
    EXPECT_GT(StoryUntilAction(kStoryTurrets, 300), 0);
}

}  // namespace morvath_story_ai_test_local
}  // namespace
