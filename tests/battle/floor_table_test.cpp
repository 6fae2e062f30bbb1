/*
 * Checks the floor's height table: how a position picks an entry, which entries a write covers,
 * and how the table's hash follows its contents. The fixture gives each entry its own height, so
 * that a wrong read or a stray write shows. Reads round to the nearest entry, while writes
 * truncate both ends. The last test covers the grounded, step and wall checks on a floor with one
 * raised stretch.
 */
#include "battle/floor_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/battle_globals.h"

namespace {

// Entry i holds i + 1000, so a read shows which entry it took.
class FloorTableTest : public testing::Test {
  protected:
    ScopedBattleGlobals globals_;
    // Tests also call this by hand to restore the numbered heights after writing over them.
    void SetUp() override {
        for (std::size_t i = 0; i < kFloorTableSize; ++i) {
            GetBattleGlobals().FloorTable.Fill(i, i, static_cast<float>(i + 1000));
        }
    }
    static const FloorHeights& Table() { return GetBattleGlobals().FloorTable; }
    // Only meaningful while the entry read still holds its numbered height.
    static int EntryRead(float x) { return static_cast<int>(FloorHeightAt(x)) - 1000; }
};

TEST_F(FloorTableTest, HeightAtRoundsToTheNearestEntryAndStaysOnTheTable) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float x;
        int entry;
    };
    // Positions off either end take the end entry: 1279.5 would round to 1280, one past the last,
    // and is held at 1279. NaN reads entry 0.
    for (Case c : {Case{0.4f, 0}, Case{0.6f, 1}, Case{0.0f, 0}, Case{-3.0f, 0}, Case{-inf, 0},
                   Case{nan, 0}, Case{640.49f, 640}, Case{1278.6f, 1279}, Case{1279.4f, 1279},
                   Case{1279.5f, 1279}, Case{5000.0f, 1279}, Case{inf, 1279}}) {
        EXPECT_EQ(EntryRead(c.x), c.entry) << "x " << c.x;
    }
}

TEST_F(FloorTableTest, SetHeightFillsTheTruncatedRangeInclusively) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x0, x1;
        int first, last;  // last < first: nothing changes
    };
    // Truncation is toward zero, so -0.5 still writes entry 0 while -1 misses the table. A range
    // partly outside is cut to the table; one that is wholly outside, reversed or has a NaN end
    // writes nothing.
    for (Case c :
         {Case{10.9f, 12.2f, 10, 12}, Case{100.9f, 99.5f, 0, -1}, Case{-20.0f, 2000.0f, 0, 1279},
          Case{-0.5f, -0.5f, 0, 0}, Case{-5.0f, -1.0f, 0, -1}, Case{1279.9f, 4000.0f, 1279, 1279},
          Case{1280.0f, 1e9f, 0, -1}, Case{-1e30f, 1e30f, 0, 1279}, Case{nan, 10.0f, 0, -1},
          Case{0.0f, nan, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x0 << " to " << c.x1);
        // Without this, the previous row's -7 would remain and count as a stray write.
        SetUp();
        SetFloorHeight(c.x0, c.x1, -7.0f);
        for (int i = 0; i < kFloorTableSize; ++i) {
            bool inside = i >= c.first && i <= c.last;
            ASSERT_EQ(Table()[i], inside ? -7.0f : static_cast<float>(i + 1000)) << i;
        }
    }
    ResetFloorTable();
    EXPECT_EQ(FloorHeightAt(700.0f), 0.0f);
}

// The heights' hash is kept between writes and follows every one of them: a height changed
// and put back, and a whole table written over with what it held, hash as before.
TEST_F(FloorTableTest, TheHashFollowsEveryWrite) {
    const std::uint64_t start = Table().Hash();
    EXPECT_EQ(Table().Hash(), start);
    SetFloorHeight(700.0f, 700.0f, 2.0f);
    const std::uint64_t raised = Table().Hash();
    EXPECT_NE(raised, start);
    SetFloorHeight(1279.0f, 1279.0f, 0.0f);
    EXPECT_NE(Table().Hash(), raised);
    // 2279 is what entry 1279 held at first, so only entry 700 still differs from the start.
    SetFloorHeight(1279.0f, 1279.0f, 2279.0f);
    EXPECT_EQ(Table().Hash(), raised);
    SetFloorHeight(700.0f, 700.0f, 1700.0f);
    EXPECT_EQ(Table().Hash(), start);
    SetUp();
    EXPECT_EQ(Table().Hash(), start);
    ResetFloorTable();
    EXPECT_EQ(Table().Hash(), FloorHeights().Hash());
}

TEST(FloorTests, GroundedWallAndStepTests) {
    // This test has no fixture, so it clears the shared table itself, before and after.
    ResetFloorTable();
    SetFloorHeight(200.0f, 300.0f, 20.0f);
    EXPECT_TRUE(IsOnFloorAt(100.0f, 0.0f));  // exactly at the floor counts
    EXPECT_FALSE(IsOnFloorAt(100.0f, 0.01f));
    EXPECT_TRUE(IsOnFloorAt(250.0f, 19.0f));

    // The probe is at 190 + 20 = 210, on the raised stretch. A step of 20 - 15 = 5 passes and 5.01
    // blocks; with a reach of 5 the probe at 195 is still on the low floor.
    EXPECT_FALSE(IsBlockedAheadAt(190.0f, 15.0f, 20.0f));  // 5 above: walked over
    EXPECT_TRUE(IsBlockedAheadAt(190.0f, 14.99f, 20.0f));
    EXPECT_FALSE(IsBlockedAheadAt(190.0f, 0.0f, 5.0f));  // not there yet

    // Both limits, 40 and 1240, count as touching; the sign tells the left wall (1) from the right
    // (-1).
    EXPECT_EQ(CheckWallAt(40.0f), 1);
    EXPECT_EQ(CheckWallAt(40.001f), 0);
    EXPECT_EQ(CheckWallAt(1240.0f), -1);
    EXPECT_EQ(CheckWallAt(1239.99f), 0);
    ResetFloorTable();
}

}  // namespace
