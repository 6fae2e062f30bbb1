// Gorra's carried dash 710 against an opponent cornered at the wall behind it: the run back
// goes through that opponent to the wall, where the last carrier lifts Gorra in.
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_story_run_back_test_local {

using namespace gorra;

constexpr float kRightWall = 1240.0f;
constexpr std::int16_t kBehindTheWall = 3;

class GorraStoryRunBack : public GorraFixture {};

TEST_F(GorraStoryRunBack, TheRunBackReachesTheWallBehindACorneredOpponent) {
    MakeStory({0}, 0);
    fighter->x = 800.0f;
    fighter->facing = -1;
    opponent->x = kRightWall;
    fighter->SetAction(kStoryCarriedDash);
    bool behindTheWall = false;
    for (int frame = 0; frame < 600 && fighter->action == kStoryCarriedDash; ++frame) {
        RunFightFrame();
        behindTheWall = behindTheWall || fighter->part == kBehindTheWall;
    }
    EXPECT_TRUE(behindTheWall);
    EXPECT_NE(fighter->action, kStoryCarriedDash) << "stopped in part " << fighter->part;
    EXPECT_EQ(opponent->x, kRightWall);
}

}  // namespace gorra_story_run_back_test_local
}  // namespace
