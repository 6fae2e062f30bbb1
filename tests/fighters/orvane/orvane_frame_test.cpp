// What Orvane's frame does before its action, also in hit-stop and while frozen: the body
// pivot, the warp marks dropped on a knock-out, the walls and floor brought back by a hit,
// and one pair of guard effects a guard.
#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_frame_test_local {

constexpr std::int16_t kGuardEffect = 998;
constexpr std::int16_t kStandingGuard = 150;
constexpr std::int16_t kCrouchingGuard = 154;

class OrvaneFrame : public OrvaneFixture {};

TEST_F(OrvaneFrame, AKnockOutOfEitherFighterDropsTheWarpMarks) {
    struct Case {
        const char* name;
        std::int16_t ownHp;
        std::int16_t opponentHp;
        std::int16_t marksLeft;
    };
    const Case cases[] = {
        {"both standing", 100, 100, 2},
        {"knocked out", 0, 100, 0},
        {"the opponent knocked out", 100, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->warpMarkCount = 2;
        fighter->hp = c.ownHp;
        opponent->hp = c.opponentHp;
        fighter->hitStop = 5;  // the frame's duties run in hit-stop too
        fighter->UpdateAction();
        EXPECT_EQ(fighter->warpMarkCount, c.marksLeft) << c.name;
    }
}

TEST_F(OrvaneFrame, AHitBringsBackTheWallsAndTheFloorEvenInHitStop) {
    fighter->stageBound = 0;
    fighter->snapToFloor = 0;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->stageBound, 0) << "standing leaves them as they are";
    fighter->SetAction(50);
    fighter->hitStop = 8;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->stageBound, 1);
    EXPECT_EQ(fighter->snapToFloor, 1);
    EXPECT_EQ(fighter->bodyPivotY, 100);
}

TEST_F(OrvaneFrame, AGuardShowsOnePairOfEffectsTurningOppositeWays) {
    fighter->SetAction(kStandingGuard);
    fighter->UpdateAction();
    auto effects = Objects(*fighter, kGuardEffect);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_FLOAT_EQ(effects[0]->params.at(0), 10.0f);
    EXPECT_FLOAT_EQ(effects[1]->params.at(0), -10.0f);
    EXPECT_FLOAT_EQ(effects[0]->x, fighter->x + 80.0f);
    EXPECT_FLOAT_EQ(effects[0]->y, fighter->y + 130.0f);
    // Into the crouching guard: the same pair moves to the new stance.
    fighter->SetAction(kCrouchingGuard);
    fighter->UpdateAction();
    fighter->objects->UpdateAll();
    effects = Objects(*fighter, kGuardEffect);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_FLOAT_EQ(effects[1]->x, fighter->x + 60.0f);
    EXPECT_FLOAT_EQ(effects[1]->y, fighter->y + 80.0f);
    EXPECT_FLOAT_EQ(effects[0]->rotationZ, 10.0f);
    EXPECT_FLOAT_EQ(effects[1]->rotationZ, -10.0f);
}

}  // namespace orvane_frame_test_local
}  // namespace
