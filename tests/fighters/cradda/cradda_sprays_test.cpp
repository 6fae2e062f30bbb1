// Cradda's C sprays (415 in the air, 418 out of the run) and their drops 808: ten drops each,
// spread about the aim, and a drop that splashes into two once it reaches the floor.
#include "cradda_fixture.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_sprays_test_local {

using cradda::kObjectSprayDrop;

class CraddaSprays : public CraddaFixture {};

TEST_F(CraddaSprays, EachSprayThrowsTenDropsAboutItsAim) {
    struct Case {
        std::int16_t action;
        bool air;
        std::int32_t spent;
        std::int32_t gauge;
        float aimMin;  // of the stream's aim, before the spread of 5 either way
        float aimMax;
    };
    const Case cases[] = {
        {415, true, 200, 50, -45.0f, 45.0f},
        {418, false, 0, 30, 20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        Reset();
        const ActionRun run = RunAction(c.action, {.air = c.air});
        const auto drops = run.Only(kObjectSprayDrop);
        ASSERT_EQ(drops.size(), 10u) << c.action;
        for (const MadeObject& drop : drops) {
            EXPECT_GE(drop.params[0], c.aimMin - 5.0f) << c.action;
            EXPECT_LE(drop.params[0], c.aimMax + 5.0f) << c.action;
            EXPECT_FLOAT_EQ(drop.params[1], 25.0f) << c.action;
        }
        EXPECT_EQ(drops[1].tick - drops[0].tick, 2) << c.action << ": every other frame";
        EXPECT_EQ(run.spent, c.spent) << c.action;
        EXPECT_EQ(run.gauge, c.gauge) << c.action;
    }
}

TEST_F(CraddaSprays, ADropOnTheFloorSplashesIntoTwoAndStopsHitting) {
    opponent->x = 100.0f;
    const float params[] = {90.0f, 10.0f, 0.0f};
    fighter->CreateObject(kObjectSprayDrop, 600.0f, 100.0f, 1, 1, params, 3);
    for (int frame = 0; frame < 30; ++frame) RunFrame();
    int splashes = 0;
    int drops = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectSprayDrop)) {
        if (o->part == 1) ++splashes;
        if (o->part == 0) {
            ++drops;
            EXPECT_EQ(o->hitsLeft, 0);
        }
    }
    EXPECT_EQ(splashes, 2);
    EXPECT_LE(drops, 1);
}

}  // namespace cradda_sprays_test_local
}  // namespace
