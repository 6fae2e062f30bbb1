// Grubbar's wall charge 730 by CPU difficulty: how long it charges, how fast it runs and how
// many rocks the wall gives; and the thrown rocks 920, which shatter once the boss is hit.
#include "fighters/grubbar/grubbar_fixture.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_charges_test_local {

using namespace grubbar;

class GrubbarCharges : public GrubbarFixture {};

TEST_F(GrubbarCharges, TheWallChargeGrowsWithTheDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        int chargeFrames;
        float slowestRun;
        std::size_t rocks;
    };
    for (const Case& c : {Case{0, 150, 27.5f, 10}, Case{3, 40, 35.0f, 40}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        MakeStory({8}, c.difficulty);
        fighter->x = 640.0f;
        opponent->x = 900.0f;
        fighter->SetAction(kStoryWallCharge);
        RunUntil([&] { return fighter->part == 1; }, 100);
        const int charged = RunUntil([&] { return fighter->part != 1; }, 400);
        EXPECT_EQ(charged, c.chargeFrames + 1);
        RunUntil([&] { return fighter->part == 3; }, 100);
        EXPECT_GE(fighter->vx, c.slowestRun);
        EXPECT_LT(fighter->vx, c.slowestRun + 5.0f);
        RunUntil([&] { return fighter->part == 4; }, 200);
        EXPECT_EQ(Objects(*fighter, kObjectThrownRock).size(), c.rocks);
        EXPECT_FLOAT_EQ(fighter->vx, -3.0f) << "bounced off the wall";
    }
}

// An opponent cornered at the wall ahead does not stop the run short of it: the boss runs
// through, striking, and crashes into the wall.
TEST_F(GrubbarCharges, TheRunReachesTheWallPastAnOpponentCorneredThere) {
    constexpr float kRightWall = 1240.0f;
    constexpr std::int16_t kBounced = 4;
    MakeStory({11}, 3);
    opponentGuardsNothing = true;
    fighter->x = 640.0f;
    opponent->x = kRightWall;
    fighter->SetAction(kStoryWallCharge);
    bool reeled = false;
    for (int frame = 0; frame < 400 && fighter->part < kBounced; ++frame) {
        RunFightFrame();
        reeled = reeled || opponent->IsInHitStun();
    }
    EXPECT_EQ(fighter->part, kBounced) << "x " << fighter->x;
    EXPECT_TRUE(reeled);
}

TEST_F(GrubbarCharges, ThrownRocksShatterWhenTheBossIsHit) {
    const float params[3] = {-150.0f, 5.0f, 0.0f};
    fighter->CreateObject(kObjectThrownRock, 600.0f, 300.0f, 1, 1, params, 3);
    const auto rocks = Objects(*fighter, kObjectThrownRock);
    ASSERT_EQ(rocks.size(), 1u);
    Run(5);
    ASSERT_TRUE(StillLive(*fighter, rocks.front(), kObjectThrownRock));
    EXPECT_EQ(rocks.front()->part, 0) << "still flying";
    fighter->SetAction(50);
    Run(2);
    ASSERT_TRUE(StillLive(*fighter, rocks.front(), kObjectThrownRock));
    EXPECT_EQ(rocks.front()->part, 1) << "shattered";
}

}  // namespace grubbar_story_charges_test_local
}  // namespace
