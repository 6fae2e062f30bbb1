// Cradda's leaping quakes strike with the leap itself at difficulty 2 and 3: the leap's frames
// carry an attack box that the hit allowance of 740 and 741 arms only there.
#include "cradda_fixture.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_leap_test_local {

using namespace cradda;

constexpr std::int16_t kQuakeLanding = 4;  // 740's landing part
constexpr std::int16_t kLeapsLanding = 3;  // 741's

class CraddaStoryLeap : public CraddaFixture {};

TEST_F(CraddaStoryLeap, TheLeapStrikesAnOpponentInItsPathOnlyAtTheHigherDifficulties) {
    const struct {
        std::int16_t leap;
        std::int16_t landing;
        std::uint32_t difficulty;
        bool strikes;
    } cases[] = {
        {kStoryLeap, kQuakeLanding, 0, false},  {kStoryLeap, kQuakeLanding, 1, false},
        {kStoryLeap, kQuakeLanding, 2, true},   {kStoryLeap, kQuakeLanding, 3, true},
        {kStoryLeaps, kLeapsLanding, 1, false}, {kStoryLeaps, kLeapsLanding, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leap << " at difficulty " << c.difficulty);
        Reset();
        Seed(5);
        MakeStory({12}, c.difficulty);
        opponentGuardsNothing = true;
        opponent->x = 620.0f;
        fighter->SetAction(c.leap);
        bool reeled = false;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrameAndCollide();
            reeled = reeled || opponent->IsInHitStun();
            if (fighter->action != c.leap || fighter->part >= c.landing) break;
        }
        EXPECT_EQ(fighter->part, c.landing);
        EXPECT_EQ(reeled, c.strikes);
        EXPECT_EQ(opponent->hp < opponent->maxHp, c.strikes);
    }
}

}  // namespace cradda_story_leap_test_local
}  // namespace
