// Nebbit's shots by the numbers its text gives: each B fan's angles and start point, held
// or let go before the charge check, the C bullets' parameters, and what a shot costs.
#include "fighters/nebbit/nebbit_fixture.h"

namespace {
namespace nebbit_normals_test_local {

class NebbitNormals : public NebbitFixture {};

struct ShotCase {
    const char* name;
    std::int16_t action;
    int button;
    bool held;
    bool air;
    std::int16_t object;
    float dx, dy;  // from where the fighter started
    std::vector<std::vector<float>> params;
    std::int16_t gauge;
};

TEST_F(NebbitNormals, EachShotFiresItsObjectsWithTheirParametersAndCost) {
    const std::vector<ShotCase> cases = {
        {"400 let go",
         400,
         1,
         false,
         false,
         800,
         60.0f,
         132.0f,
         {{40, 8, 0}, {20, 8, 0}, {0, 8, 0}, {-20, 8, 0}, {-40, 8, 0}},
         30},
        {"400 held",
         400,
         1,
         true,
         false,
         800,
         60.0f,
         132.0f,
         {{60, 8, 0},
          {45, 8, 0},
          {30, 8, 0},
          {15, 8, 0},
          {0, 8, 0},
          {-15, 8, 0},
          {-30, 8, 0},
          {-45, 8, 0},
          {-60, 8, 0}},
         50},
        {"402 let go",
         402,
         1,
         false,
         false,
         800,
         55.0f,
         85.0f,
         {{12, 8, 0}, {0, 8, 0}, {-12, 8, 0}},
         30},
        {"402 held leans down",
         402,
         1,
         true,
         false,
         800,
         55.0f,
         85.0f,
         {{10, 8, 0}, {0, 8, 0}, {-10, 8, 0}, {-20, 8, 0}, {-30, 8, 0}},
         50},
        {"404 let go",
         404,
         1,
         false,
         true,
         800,
         52.0f,
         450.0f,
         {{40, 8, 0}, {20, 8, 0}, {0, 8, 0}, {-20, 8, 0}, {-40, 8, 0}},
         30},
        {"410 let go", 410, 2, false, false, 801, 130.0f, 140.0f, {{0, 15, 0}}, 50},
        {"410 held", 410, 2, true, false, 801, 130.0f, 140.0f, {{0, 22.5f, 0}}, 50},
        {"411 let go",
         411,
         2,
         false,
         false,
         801,
         70.0f,
         140.0f,
         {{10, 35, 3}, {-10, 35, 3}, {20, 35, 3}, {-20, 35, 3}},
         50},
        {"411 held",
         411,
         2,
         true,
         false,
         801,
         70.0f,
         140.0f,
         {{15, 35, 3}, {0, 35, 3}, {-15, 35, 3}, {35, 35, 3}, {-35, 35, 3}},
         50},
        {"416 held", 416, 2, true, true, 801, 62.0f, 414.0f, {{30, 15, 5}, {50, 15, 5}}, 50},
        {"417 let go", 417, 2, false, true, 801, 46.0f, 406.0f, {{50, 15, 5}}, 50},
    };
    for (const ShotCase& c : cases) {
        Reset();
        const ActionRun play = RunAction(c.action, {c.button, c.held, c.air});
        std::vector<MadeObject> shots;
        for (const MadeObject& o : play.Only(c.object)) {
            // A zigzag shot makes its trail carrier (part 4) as it starts.
            if (o.part != 4) shots.push_back(o);
        }
        ASSERT_EQ(shots.size(), c.params.size()) << c.name;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].params, c.params[i]) << c.name << " shot " << i;
            EXPECT_FLOAT_EQ(shots[i].x, 480.0f + c.dx) << c.name;
            EXPECT_FLOAT_EQ(shots[i].y, c.dy) << c.name;
        }
        EXPECT_EQ(play.spent, 200) << c.name;
        EXPECT_EQ(play.gauge, c.gauge) << c.name;
    }
}

// 412 skips one shot along the floor and splashes six pieces at the fighter's feet, in
// front for angles up to 180.
TEST_F(NebbitNormals, TheLowHopSkipsAShotAndSplashesSixPiecesLayeredByAngle) {
    ActionRun play = RunAction(412, {2, false, false});
    // The shot makes its glow (part 3) as it starts.
    ASSERT_EQ(play.made.size(), 8u);
    ASSERT_EQ(play.made[1].part, 3);
    play.made.erase(play.made.begin() + 1);
    EXPECT_EQ(play.made[0].params, (std::vector<float>{-20, 13, 0}));
    for (std::size_t k = 1; k < 7; ++k) {
        const MadeObject& splash = play.made[k];
        const float least = 30.0f + 60.0f * static_cast<float>(k - 1);
        EXPECT_GE(splash.params[0], least);
        EXPECT_LT(splash.params[0], least + 30.0f);
        EXPECT_EQ(splash.y, 0.0f) << "on the floor";
        EXPECT_EQ(splash.layer, splash.params[0] <= 180.0f ? 1 : -1);
    }
}

}  // namespace nebbit_normals_test_local
}  // namespace
