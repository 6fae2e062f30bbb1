// Cradda's ground pound 416 and its rocks 807: the impact's mark, pieces and three rocks each
// way, paid once; a rock armed for one hit only at full size, bursting where it comes down.
#include "cradda_fixture.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_pound_test_local {

using cradda::kObjectRock;

// One test runs the whole action and reads what it made from the bench's record; the other makes a
// single rock by hand and follows it frame by frame. The record is read by index, so the order in
// which the landing makes its objects is checked along with their number.
class CraddaPound : public CraddaFixture {};

TEST_F(CraddaPound, TheLandingThrowsItsMarkPiecesAndRocksEachWay) {
    const ActionRun run = RunAction(416, {.air = true});
    const auto made = run.Only(kObjectRock);
    ASSERT_EQ(made.size(), 13u);
    EXPECT_EQ(made[0].part, 3);
    EXPECT_EQ(made[0].layer, -1);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(made[i].part, 2) << i;
        EXPECT_GE(made[i].params[0], -99.0f) << i;
        EXPECT_LE(made[i].params[0], -80.0f) << i;
        EXPECT_GE(made[i].params[3], 0.79f) << i;
        EXPECT_LE(made[i].params[3], 1.41f) << i;
    }
    const float rocks[][2] = {{-85.0f, 30.0f}, {-78.0f, 25.0f}, {-70.0f, 22.5f}};
    for (int pair = 0; pair < 3; ++pair) {
        for (int side = 0; side < 2; ++side) {
            // The mark and the six pieces fill 0 to 6, so the rocks start at 7, facing 1 before -1
            // in each pair: pair 2, side 1 is 7 + 4 + 1 = 12, the last of the 13.
            const MadeObject& rock = made[7 + 2 * pair + side];
            EXPECT_EQ(rock.part, 0);
            EXPECT_EQ(rock.facing, side == 0 ? 1 : -1) << pair;
            EXPECT_FLOAT_EQ(rock.params[0], rocks[pair][0]);
            EXPECT_FLOAT_EQ(rock.params[1], rocks[pair][1]);
        }
    }
    EXPECT_EQ(run.spent, 200);
    EXPECT_EQ(run.gauge, 50);
    EXPECT_EQ(run.ending, 0);
}

TEST_F(CraddaPound, ARockHitsOnlyAtFullSizeAndBurstsOnTheFloor) {
    opponent->x = 100.0f;
    const float params[] = {-85.0f, 30.0f, 0.0f};
    fighter->CreateObject(kObjectRock, 600.0f, 0.0f, 1, 1, params, 3);
    CharacterObject* rock = Objects(*fighter, kObjectRock).front();
    const ObjectHandle handle = rock->handle;
    bool armedSmall = false;
    int frames = 0;
    while (StillLive(rock, handle) && rock->part == 0 && frames < 200) {
        RunFrame();
        ++frames;
        // The frame just run may have ended the rock and given its slot to another object, so the
        // handle is checked again before any field is read.
        if (!StillLive(rock, handle)) break;
        if (rock->part == 0 && rock->scaleX < 1.0f && rock->hitsLeft > 0) armedSmall = true;
    }
    EXPECT_FALSE(armedSmall);
    ASSERT_TRUE(StillLive(rock, handle));
    EXPECT_EQ(rock->part, 1) << "burst on the floor";
    EXPECT_LT(frames, 200);
}

}  // namespace cradda_pound_test_local
}  // namespace
