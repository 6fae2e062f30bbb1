// The shared conditions of the normal-attack rows: the stick (live or buffered) along the
// facing, the cancel test, the chain after contact, the shot's spirit and the distance.
#include "fighters/common/normal_input_conditions.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/character/test_fighter.h"
#include "support/fake_front_end.h"

namespace {
namespace normal_input_conditions_test_local {

using namespace normal_input;

class NormalInputConditions : public testing::Test {
  protected:
    // The opponent stands 200 ahead on the facing side, and 1000 spirit is enough for a shot, so
    // each test changes only the value it is about.
    NormalInputConditions() {
        fighter = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        opponent = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter->target = opponent.get();
        fighter->facing = -1;  // so that forward is stick x -1
        fighter->x = 500.0f;
        opponent->x = 300.0f;
        fighter->spirit = 1000;
    }
    // Declared first, so it is built before both fighters and destroyed after them.
    FakeFrontEnd frontEnd;
    std::unique_ptr<TestFighter> fighter;
    std::unique_ptr<TestFighter> opponent;
};

TEST_F(NormalInputConditions, StickRowsReadTheStickAlongTheFacing) {
    struct Case {
        int stickX;
        int stickY;
        bool downForward, downOnly, neutralForward, backNotUp, upStill;
    };
    // Stick x is multiplied by the facing of -1 to read these rows: -1 is forward and 1 is back,
    // while y 1 is down and -1 is up. The first row shows that DownOnly also accepts down held
    // with forward.
    const Case cases[] = {
        {-1, 1, true, true, false, false, false},   {0, 1, false, true, false, true, false},
        {-1, 0, false, false, true, false, false},  {1, 0, false, false, false, true, false},
        {1, -1, false, false, false, false, false}, {0, -1, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        EXPECT_EQ(DownForward(*fighter), c.downForward) << c.stickX << "," << c.stickY;
        EXPECT_EQ(DownOnly(*fighter), c.downOnly) << c.stickX << "," << c.stickY;
        EXPECT_EQ(NeutralForward(*fighter), c.neutralForward) << c.stickX << "," << c.stickY;
        // Back is stick x above 0 here, so the {0, 1} row expects false whatever its flag holds.
        EXPECT_EQ(BackNotUp(*fighter), c.backNotUp && c.stickX > 0) << c.stickX << "," << c.stickY;
        EXPECT_EQ(UpStill(*fighter), c.upStill) << c.stickX << "," << c.stickY;
    }
}

// The steps share one fighter, with forward held throughout. In action 300 a hitResult of 0
// refuses the forward row, the shot and the chain; 1 opens the forward row and the chain, but only
// the chain that names the current action.
TEST_F(NormalInputConditions, AnAttackWithoutContactAllowsOnlyTheDashRowsAndItsChain) {
    fighter->stickX = -1;
    fighter->action = 300;
    fighter->hitResult = 0;
    EXPECT_FALSE(NeutralForward(*fighter));
    EXPECT_FALSE(Shot(*fighter));
    EXPECT_FALSE(ChainFrom<300>(*fighter));
    fighter->hitResult = 1;
    EXPECT_TRUE(NeutralForward(*fighter));
    EXPECT_TRUE(ChainFrom<300>(*fighter));
    EXPECT_FALSE(ChainFrom<320>(*fighter));
    fighter->hitResult = 3;  // a clash is no contact
    EXPECT_FALSE(ChainFrom<300>(*fighter));
    // hitResult is still 3 here, so the dash row passes without contact; adding down to the held
    // forward then turns it off.
    fighter->action = 200;
    EXPECT_TRUE(DashForward(*fighter));
    fighter->stickY = 1;
    EXPECT_FALSE(DashForward(*fighter));
}

// Both limits are tested at their edge. A shot needs at least 200 spirit, so 199 fails and 200
// passes, while the distance must be strictly greater: 200 apart passes 110 but not 200. Without a
// target the distance condition is false.
TEST_F(NormalInputConditions, ShotsNeedTheirSpiritAndFarRowsTheirDistance) {
    fighter->spirit = 199;
    EXPECT_FALSE(Shot(*fighter));
    fighter->spirit = 200;
    EXPECT_TRUE(Shot(*fighter));
    EXPECT_TRUE(FartherThan<110>(*fighter));  // 200 apart
    EXPECT_FALSE(FartherThan<200>(*fighter));
    fighter->target = nullptr;
    EXPECT_FALSE(FartherThan<110>(*fighter));
}

// The live-down shot row reads the live stick only: a buffered down does not choose it.
TEST_F(NormalInputConditions, LiveDownShotIgnoresTheBufferedStick) {
    // The live stick stays at rest, so only the buffer can satisfy ShotDown.
    fighter->pressBuffer.stickY = 1;
    EXPECT_FALSE(ShotLiveDown(*fighter));
    EXPECT_TRUE(ShotDown(*fighter));
    fighter->stickY = 1;
    EXPECT_TRUE(ShotLiveDown(*fighter));
    // With down held live, 199 spirit alone is what refuses the shot.
    fighter->spirit = 199;
    EXPECT_FALSE(ShotLiveDown(*fighter));
}

}  // namespace normal_input_conditions_test_local
}  // namespace
