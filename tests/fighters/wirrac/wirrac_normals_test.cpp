// Wirrac's ranged normals by the numbers its text gives: each bullet's start point, its aim
// held in the attack's range, the short and held branches, the rings' objects, and what a
// shot costs; the rush's orbiting auras and the stamp's dust.
#include <cmath>

#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_normals_test_local {

class WirracNormals : public WirracFixture {};

constexpr float kStartX = 480.0f;
constexpr float kAirHeight = 300.0f;
// The opponent stands 720 ahead on the floor: from the air it lies 22.6 degrees down.
const float kDownToOpponent = std::atan2(300.0f, 720.0f) * 180.0f / 3.1415927f;

// The shots an action made, without the pair of flashes (parts 2 and 3) each bullet 800
// starts with.
std::vector<MadeObject> Shots(const ActionRun& run, std::int16_t id) {
    std::vector<MadeObject> shots;
    for (const MadeObject& m : run.Only(id)) {
        if (id != 800 || (m.part != 2 && m.part != 3)) shots.push_back(m);
    }
    return shots;
}

struct ShotCase {
    const char* name;
    std::int16_t action;
    int button;
    bool held;
    bool air;
    std::int16_t object;
    float dx, dy;  // from where the fighter started
    std::vector<float> firstParams;
    std::size_t count;
    std::int32_t spent;
    std::int32_t gauge;
};

TEST_F(WirracNormals, EachShotFiresItsObjectsWithTheirParametersAndCost) {
    const std::vector<ShotCase> cases = {
        {"400: the heavy bullet level", 400, 1, false, false, 800, 50, 110, {0, 15, 6}, 1, 200, 30},
        {"401 let go", 401, 1, false, false, 800, 50, 110, {0, 17.5f, 4, 0}, 1, 200, 30},
        {"401 held", 401, 1, true, false, 800, 50, 110, {0, 17.5f, 4, 1}, 1, 200, 30},
        {"402 always down at -45 or steeper",
         402,
         1,
         false,
         false,
         800,
         70,
         50,
         {-45, 17.5f, 4, 0},
         1,
         200,
         30},
        {"404 aimed down at the opponent",
         404,
         1,
         false,
         true,
         800,
         70,
         115,
         {kDownToOpponent, 15, 6},
         1,
         200,
         30},
        {"405 held, held within 10",
         405,
         1,
         true,
         true,
         800,
         70,
         115,
         {10, 17.5f, 4, 1},
         1,
         200,
         30},
        {"406 let go, at least 25 down",
         406,
         1,
         false,
         true,
         800,
         70,
         115,
         {25, 17.5f, 4, 0},
         1,
         200,
         30},
        {"410: the burst", 410, 2, false, false, 801, 70, 115, {-10, 20, 4}, 1, 200, 50},
        {"414: the burst from the air",
         414,
         2,
         false,
         true,
         801,
         70,
         115,
         {-10, 20, 4},
         1,
         200,
         50},
        // The first of ten pairs, 18 degrees up the circle of 80 about 100 up.
        {"412: the ring at once",
         412,
         2,
         false,
         false,
         801,
         80 * std::cos(18 * 3.1415927f / 180),
         100 - 80 * std::sin(18 * 3.1415927f / 180),
         {108, 15, 0},
         20,
         200,
         50},
        {"416: the ring from the air",
         416,
         2,
         false,
         true,
         801,
         80 * std::cos(18 * 3.1415927f / 180),
         120 - 80 * std::sin(18 * 3.1415927f / 180),
         {108, 15, 0},
         20,
         200,
         50},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const ActionRun run =
            RunAction(c.action, {.button = c.button, .held = c.held, .air = c.air});
        const std::vector<MadeObject> made = Shots(run, c.object);
        ASSERT_EQ(made.size(), c.count);
        EXPECT_NEAR(made[0].x, kStartX + c.dx, 0.01f);
        EXPECT_NEAR(made[0].y, (c.air ? kAirHeight : 0.0f) + c.dy, 0.01f);
        ASSERT_EQ(made[0].params.size(), c.firstParams.size());
        for (std::size_t i = 0; i < c.firstParams.size(); ++i) {
            EXPECT_NEAR(made[0].params[i], c.firstParams[i], 0.01f) << "parameter " << i;
        }
        EXPECT_EQ(run.spent, c.spent);
        EXPECT_EQ(run.gauge, c.gauge);
    }
}

// Held past the check, the held branch fires from its part 1; let go a frame before it, the
// short form plays and its part 1 never starts by itself.
TEST_F(WirracNormals, AHeldCheckChoosesTheBranchAndTheShortFormEndsStanding) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "let go");
        Reset();
        const ActionRun run = RunAction(401, {.button = 1, .held = held});
        ASSERT_EQ(Shots(run, 800).size(), 1u);
        EXPECT_EQ(Shots(run, 800)[0].fighterPart, held ? 1 : 0);
        const std::vector<std::int16_t> parts =
            held ? std::vector<std::int16_t>{0, 1} : std::vector<std::int16_t>{0};
        EXPECT_EQ(run.parts, parts);
        EXPECT_EQ(run.ending, 0);
    }
}

TEST_F(WirracNormals, TheRushOrbitsThreeAurasAndTheStampThrowsEightPuffsAsItLands) {
    const ActionRun rush = RunAction(307, {.air = true});
    const std::vector<MadeObject> auras = rush.Only(848);
    ASSERT_EQ(auras.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(auras[k].params, (std::vector<float>{120.0f * k, 150.0f, 0.0f, 0.0f}));
    }
    Reset();
    const ActionRun stamp = RunAction(308, {.air = true});
    const std::vector<MadeObject> puffs = stamp.Only(848);
    ASSERT_EQ(puffs.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        const float angle = puffs[k].params[0];
        EXPECT_GE(angle, 45.0f * k);
        EXPECT_LT(angle, 45.0f * k + 30.0f);
        EXPECT_EQ(puffs[k].layer, angle < 180.0f ? 1 : -1);
        EXPECT_EQ(puffs[k].y, 0.0f) << "thrown from the floor";
    }
}

}  // namespace wirrac_normals_test_local
}  // namespace
