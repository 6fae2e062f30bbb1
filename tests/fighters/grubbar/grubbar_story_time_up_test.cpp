// The final pattern's time-up against an opponent that is down from a lost life: it waits
// until the opponent is up again, and only then ends the stage for it.
#include "battle/character/character.h"
#include "fighters/grubbar/grubbar_fixture.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_time_up_test_local {

using namespace grubbar;

constexpr std::int16_t kTremblingPart = 1;
constexpr std::int16_t kBeforeTheTimeUp = 2;
constexpr std::uint8_t kLivesLeft = 2;

class GrubbarStoryTimeUp : public GrubbarFixture {};

// Down in the trembling part with the time out, or in the part before the time-up: the
// last stand waits; up again, the time is up.
TEST_F(GrubbarStoryTimeUp, ItWaitsForAnOpponentDownFromALostLife) {
    for (const std::int16_t part : {kTremblingPart, kBeforeTheTimeUp}) {
        SCOPED_TRACE(part);
        Reset();
        MakeStory({17}, 1);
        fighter->SetActionAtPart(kStoryLastStand, part);
        fighter->displayNumber = 0;
        opponent->roundWins = kLivesLeft;
        opponent->knockOutState = kKnockedOutInStory;
        opponent->hp = 0;
        Run(120);
        EXPECT_EQ(fighter->action, kStoryLastStand);
        EXPECT_EQ(fighter->part, part) << "waiting";
        EXPECT_EQ(opponent->knockOutState, kKnockedOutInStory);
        EXPECT_EQ(opponent->roundWins, kLivesLeft);
        // Up again (the round-over phase has given it its health back): the time is up.
        opponent->knockOutState = kNotKnockedOut;
        opponent->hp = opponent->maxHp;
        opponent->SetAction(0);
        ASSERT_GT(RunUntil([&] { return opponent->knockOutState == kStorySpecialEnd; }, 120), 0);
        EXPECT_EQ(opponent->roundWins, 0);
        EXPECT_EQ(opponent->hp, 0);
    }
}

}  // namespace grubbar_story_time_up_test_local
}  // namespace
