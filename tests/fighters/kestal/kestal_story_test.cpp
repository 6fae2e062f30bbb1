// Kestal's story opponent: its scenario events as a table (each kind's answer and placement)
// and the story program's first decisions for a few hands.
#include "fighters/kestal/kestal_story.h"

#include "fighters/kestal/kestal_fixture.h"

namespace {
namespace kestal_story_test_local {

using namespace kestal;

class KestalStory : public KestalFixture {};

TEST_F(KestalStory, PlacingEventsPutTheFighterInItsEntrance) {
    const SceneEventCase cases[] = {
        {9, kStoryDrop, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
    Reset();
    EXPECT_FALSE(fighter->OnScriptEvent(50));
    EXPECT_EQ(fighter->action, kStoryEnterLeft);
    EXPECT_FLOAT_EQ(fighter->x, 1218.0f);
    EXPECT_FLOAT_EQ(fighter->y, 160.0f);
}

TEST_F(KestalStory, WaitsHoldUntilTheStoryStandAndUnknownKindsAreDone) {
    const WaitEventCase cases[] = {
        {102, 0, 0, true},
        {102, kStoryStand, 0, false},
        {106, kStoryTurret, 1, true},
        {111, kStoryStand, 0, false},
        {121, kStoryRunner, 0, true},
    };
    for (const WaitEventCase& c : cases) {
        Reset();
        CheckWaitEvent(c);
    }
    Reset();
    EXPECT_FALSE(fighter->OnScriptEvent(77)) << "an unknown kind is done";
}

TEST_F(KestalStory, AnIdleOpponentDeclaresItsPatternFirstAndCpuCardsHandItOver) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t want;
    };
    const Case cases[] = {{0, kStoryDeclaration}, {5, kStoryDeclaration}, {20, kStoryStand}};
    for (const Case& c : cases) {
        Reset();
        MakeStory({c.pattern}, 1);
        fighter->SetAction(kStoryStand);
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->action, c.want) << c.pattern;
    }
    Reset();
    MakeStory({250}, 1);
    fighter->SetAction(kStoryStand);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->action, 0) << "the CPU cards leave the story stand";
}

}  // namespace kestal_story_test_local
}  // namespace
