// Wirrac's sweeping wave 550 / 551 and its object 822 by the numbers their text gives: the
// burst at 0:2 (the stronger burst from level 3), the piece at 0:7, the eight puffs and the
// wave at 0:8 with its speed, part and lifetime by level; the wave rolling its lifetime,
// then fading.
#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_sweep_test_local {

class WirracSweep : public WirracFixture {};

TEST_F(WirracSweep, TheWaveGoesOutAtFrameEightWithItsLifetimeByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        float burst;
        float speed;
        float part;
        float lifetime;
    };
    const Case cases[] = {{550, 0, 0.0f, 10.0f, 12.0f, 40.0f}, {550, 2, 0.0f, 10.0f, 12.0f, 50.0f},
                          {550, 3, 4.0f, 10.0f, 13.0f, 50.0f}, {550, 4, 4.0f, 10.0f, 13.0f, 60.0f},
                          {551, 1, 0.0f, 22.5f, 12.0f, 40.0f}, {551, 2, 0.0f, 22.5f, 12.0f, 80.0f},
                          {551, 4, 4.0f, 22.5f, 13.0f, 160.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        Reset();
        SetLevel(10, c.level);
        const ActionRun run = RunAction(c.action);
        const std::vector<MadeObject> made = run.Only(822);
        ASSERT_EQ(made.size(), 3u);
        EXPECT_EQ(made[0].params, (std::vector<float>{0.0f, 0.0f, c.burst, 0.0f}));
        EXPECT_EQ(made[0].fighterFrame, 2);
        EXPECT_EQ(made[1].params, (std::vector<float>{0.0f, 0.0f, 8.0f, 0.0f}));
        EXPECT_EQ(made[1].fighterFrame, 7);
        EXPECT_EQ(made[2].params, (std::vector<float>{0.0f, c.speed, c.part, c.lifetime}));
        EXPECT_EQ(made[2].fighterFrame, 8);
        std::size_t puffs = 0;
        for (const MadeObject& m : run.Only(848)) puffs += m.fighterFrame == 8 ? 1 : 0;
        EXPECT_EQ(puffs, 8u);
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
    }
}

// The wave rolls at its speed for its lifetime, then slows by 0.92 a tick and fades by 15.
TEST_F(WirracSweep, TheWaveRollsItsLifetimeThenFades) {
    const float params[] = {0.0f, 10.0f, 12.0f, 30.0f};
    auto* wave =
        static_cast<WirracObject*>(fighter->CreateObject(822, 300.0f, 0.0f, 1, 1, params, 4));
    int rolled = 0;
    while (wave->alive && wave->counters[0] == 0 && rolled < 100) {
        fighter->objects->UpdateAll();
        ++rolled;
    }
    EXPECT_EQ(rolled, 31);
    EXPECT_EQ(wave->hitsLeft, 0);
    int faded = 0;
    while (wave->alive && wave->action == 822 && faded < 100) {
        fighter->objects->UpdateAll();
        ++faded;
    }
    EXPECT_EQ(faded, 17) << "255 down by 15";
}

}  // namespace wirrac_sweep_test_local
}  // namespace
