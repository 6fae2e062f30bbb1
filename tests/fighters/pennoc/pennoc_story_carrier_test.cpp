// The scripted falling unit 999 of scenario event 8: it carries nothing, drops from where the
// fighter boarded it, reports its landing, waits for the script's go as long as it takes,
// then turns right, takes off and ends with its flight.
#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_story_carrier_test_local {

using namespace pennoc;

constexpr std::int16_t kCarried = 139;
constexpr std::int16_t kLanded = 1;
constexpr std::int16_t kWaiting = 2;
constexpr std::int16_t kTakingOff = 3;
constexpr std::int16_t kFlyingAway = 4;

class PennocStoryCarrier : public PennocFixture {
  protected:
    PennocObject* Board(float y) {
        fighter->y = y;
        fighter->scriptLanded = 0;
        fighter->scriptResume = 0;
        EXPECT_FALSE(fighter->OnScriptEvent(8));
        EXPECT_EQ(fighter->action, kCarried);
        const auto carriers = Units(kObjectScriptCarrier);
        EXPECT_EQ(carriers.size(), 1u);
        return carriers.empty() ? nullptr : carriers.front();
    }
};

// Falling 0.3 more each frame from 300 up, it reaches the floor on its 45th frame (the
// shared drop's 0.35 would take 41) and leaves the fighter where it was.
TEST_F(PennocStoryCarrier, ItDropsFromTheFighterAndReportsItsLanding) {
    PennocObject* carrier = Board(300.0f);
    ASSERT_NE(carrier, nullptr);
    EXPECT_FLOAT_EQ(carrier->x, 480.0f);
    EXPECT_EQ(RunUntil([&] { return fighter->scriptLanded == 1; }, 100), 45);
    EXPECT_EQ(carrier->part, kLanded);
    EXPECT_FLOAT_EQ(carrier->y, 0.0f);
    EXPECT_FLOAT_EQ(carrier->vx, 0.0f);
    EXPECT_FLOAT_EQ(carrier->vy, 0.0f);
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
}

// Landed, it waits however long the script takes; given the go it turns right whichever way
// it faced, takes off at 15 both ways and ends once its flight's sequence is over.
TEST_F(PennocStoryCarrier, ItWaitsForTheScriptsGoThenFliesOffRightAndEnds) {
    fighter->facing = -1;
    PennocObject* carrier = Make(kObjectScriptCarrier, 640.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_GT(RunUntil([&] { return carrier->part == kWaiting; }, 60), 0);
    Run(600);
    EXPECT_NE(carrier->alive, 0);
    EXPECT_EQ(carrier->part, kWaiting);
    EXPECT_FLOAT_EQ(carrier->x, 640.0f);

    fighter->scriptResume = 1;
    RunFrame();
    EXPECT_EQ(carrier->part, kTakingOff);
    EXPECT_EQ(carrier->facing, 1);
    ASSERT_GT(RunUntil([&] { return carrier->part == kFlyingAway; }, 60), 0);
    EXPECT_FLOAT_EQ(carrier->vx, 15.0f);
    EXPECT_FLOAT_EQ(carrier->vy, 15.0f);
    EXPECT_FLOAT_EQ(carrier->gravity, 0.2f);
    RunFrame();
    EXPECT_GT(carrier->x, 640.0f);
    EXPECT_LT(carrier->vy, 15.0f);
    EXPECT_GT(RunUntil([&] { return carrier->alive == 0; }, 200), 0);
}

}  // namespace pennoc_story_carrier_test_local
}  // namespace
