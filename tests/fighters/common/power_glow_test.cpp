// The power glow shared by fighters with a timed power: red and green swell 0-128 over the
// added tint every 45 frames, a system card's tint or the grey mode suppress it, and its end
// puts back the plain colour mode only when nothing else tints the fighter.
#include "fighters/common/power_glow.h"

#include <gtest/gtest.h>

#include "battle/character/test_fighter.h"
#include "support/fake_front_end.h"

namespace {

namespace power_glow_test_local {

class PowerGlowTest : public testing::Test {
  protected:
    PowerGlowTest() : fighter_(PlayerSettings{}, nullptr) { fighter_.ResetForRound(); }

    std::uint32_t Red() const { return (fighter_.tint >> 16) & 0xFFu; }
    std::uint32_t Green() const { return (fighter_.tint >> 8) & 0xFFu; }

    FakeFrontEnd frontEnd_;
    TestFighter fighter_;
};

TEST_F(PowerGlowTest, SwellsRedAndGreenOverTheAddedTintKeepingBlue) {
    fighter_.tint = 0x00000077u;
    power_glow::Step(fighter_);
    EXPECT_EQ(fighter_.colorMode, 3u);
    EXPECT_FLOAT_EQ(fighter_.moduleValue, 8.0f);
    // 64 - 64 cos 8 degrees, truncated.
    EXPECT_EQ(Red(), 0u);
    EXPECT_EQ(fighter_.tint & 0xFFu, 0x77u);
    for (int i = 1; i < 22; ++i) power_glow::Step(fighter_);  // 176 degrees
    EXPECT_EQ(Red(), 127u);
    EXPECT_EQ(Green(), Red());
    for (int i = 22; i < 45; ++i) power_glow::Step(fighter_);  // a whole turn
    EXPECT_EQ(Red(), 0u);
}

TEST_F(PowerGlowTest, ACardTintOrGreyModeSuppressesItAndTheEndRestoresOnlyItsOwnTint) {
    struct Case {
        const char* name;
        std::int16_t steady;
        std::uint32_t mode;
        std::uint32_t modeAfterStep;
        bool glows;
        std::uint32_t modeAfterEnd;
    };
    const Case cases[] = {
        {"plain", 0, 0, 3, true, 0},
        {"card tint", 30, 0, 0, false, 0},
        {"card tint in mask mode", 30, 3, 3, false, 3},
        {"grey", 0, 1, 1, false, 1},
        {"flash mode", 0, 2, 2, true, 0},
    };
    for (const Case& c : cases) {
        fighter_.steadyTimer = c.steady;
        fighter_.colorMode = c.mode;
        fighter_.moduleValue = 0.0f;
        power_glow::Step(fighter_);
        EXPECT_EQ(fighter_.colorMode, c.modeAfterStep) << c.name;
        EXPECT_EQ(fighter_.moduleValue, c.glows ? 8.0f : 0.0f) << c.name;
        power_glow::End(fighter_);
        EXPECT_EQ(fighter_.colorMode, c.modeAfterEnd) << c.name;
    }
}

}  // namespace power_glow_test_local

}  // namespace
