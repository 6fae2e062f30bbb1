/*
 * Checks how two fighters whose push boxes overlap are moved apart, in the open and in a corner.
 * Each test places both fighters, calls the separation and reads positions and separation
 * velocities. walls_ carries state from one call to the next: it remembers which fighter holds a
 * wall, so the corner cases need two calls in order.
 */
#include "battle/collision/push_separation.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_globals.h"
#include "battle/character/test_fighter.h"
#include "battle/floor_table.h"
#include "effects/weather_globals.h"
#include "support/fake_front_end.h"

namespace {

class PushSeparationTest : public testing::Test {
  protected:
    ScopedBattleGlobals globals_;  // constructed first, restored last
    PushSeparationTest() {
        PlayerSettings one;
        PlayerSettings two;
        two.side = 1;
        f0_ = std::make_unique<TestFighter>(one, &pattern_);
        f1_ = std::make_unique<TestFighter>(two, &pattern_);
        f0_->ResetForRound();
        f1_->ResetForRound();
        f0_->SetOpponent(f1_.get());
        f1_->SetOpponent(f0_.get());
        frame_.pushBox = FrameBox{-15, -70, 15, 0};
        for (TestFighter* f : {f0_.get(), f1_.get()}) {
            f->characterFrame = &frame_;
            f->y = 0.0f;
            f->vx = 0.0f;
        }
    }
    void Place(float x0, std::int8_t facing0, float x1, std::int8_t facing1) {
        f0_->x = x0;
        f0_->facing = facing0;
        f1_->x = x1;
        f1_->facing = facing1;
    }
    void Separate() { SeparatePushBoxes(*f0_, *f1_, walls_, region_); }

    FakeFrontEnd frontEnd_;
    // Declared before the fighters, which are built with its address, so it exists first and
    // outlives them.
    TestPattern pattern_ = TestPattern::Standard();
    CharacterFrameData frame_;
    std::unique_ptr<TestFighter> f0_;
    std::unique_ptr<TestFighter> f1_;
    WallHolder walls_;
    HitRegion region_;
};

TEST_F(PushSeparationTest, InTheOpenBothMoveApartByHalfTheOverlap) {
    Place(640.0f, 1, 660.0f, -1);
    // vx counts along the facing, so 4 on both means they walk toward each other.
    f0_->vx = 4.0f;
    f1_->vx = 4.0f;
    region_.left = 0;
    Separate();
    // The boxes, 625 to 655 and 645 to 675, overlap by 10. One unit of that stays and the other 9
    // are shared, 4.5 each, leaving the fighters 29 apart.
    EXPECT_FLOAT_EQ(f0_->x, 635.5f);
    EXPECT_FLOAT_EQ(f1_->x, 664.5f);
    EXPECT_EQ(region_.left, -10000);
    // Walking into each other cancels each one's own walk.
    EXPECT_FLOAT_EQ(f0_->separationVelocity, -4.0f);
    EXPECT_FLOAT_EQ(f1_->separationVelocity, -4.0f);
}

TEST_F(PushSeparationTest, ApartNothingMovesAndPushesAreCleared) {
    Place(600.0f, 1, 700.0f, -1);
    f0_->separationVelocity = 3.0f;
    Separate();
    EXPECT_FLOAT_EQ(f0_->x, 600.0f);
    EXPECT_FLOAT_EQ(f1_->x, 700.0f);
    EXPECT_FLOAT_EQ(f0_->separationVelocity, 0.0f);
}

TEST_F(PushSeparationTest, TheFirstFighterToReachACornerKeepsIt) {
    struct Row {
        const char* name;
        float first0, first1;  // the frame one fighter reaches the wall alone
        float x0, x1;          // both pressed into the corner
        float after0, after1;
    };
    for (const Row& row : {
             // Right corner (x + 40 >= 1280).
             Row{"FighterOneHoldsTheRightWall", 1250.0f, 1000.0f, 1250.0f, 1245.0f, 1250.0f,
                 1221.0f},
             Row{"FighterTwoHoldsTheRightWall", 1000.0f, 1250.0f, 1245.0f, 1250.0f, 1221.0f,
                 1250.0f},
             // Left corner (x - 40 <= 0).
             Row{"FighterOneHoldsTheLeftWall", 30.0f, 300.0f, 30.0f, 35.0f, 30.0f, 59.0f},
             Row{"FighterTwoHoldsTheLeftWall", 300.0f, 30.0f, 35.0f, 30.0f, 59.0f, 30.0f},
         }) {
        walls_.Reset();
        Place(row.first0, 1, row.first1, -1);
        // Nobody overlaps yet; this call lets walls_ record the holder. In the next one both
        // fighters meet the corner condition (1250 + 40 and 1245 + 40 pass 1280), so the record
        // decides and the other fighter lands 29 away, at 1221.
        Separate();
        Place(row.x0, 1, row.x1, -1);
        Separate();
        EXPECT_FLOAT_EQ(f0_->x, row.after0) << row.name;
        EXPECT_FLOAT_EQ(f1_->x, row.after1) << row.name;
    }
}

TEST_F(PushSeparationTest, AHolderLeavingTheWallGivesItUp) {
    // Each argument is one fighter's wall: -1 right, 1 left, 0 none. The fields hold a fighter's
    // index, or -1 for a free wall.
    walls_.Update(-1, 0);
    EXPECT_EQ(walls_.right, 0);
    walls_.Update(-1, -1);
    EXPECT_EQ(walls_.right, 0);
    walls_.Update(0, -1);
    EXPECT_EQ(walls_.right, 1);
    walls_.Update(1, 0);
    EXPECT_EQ(walls_.right, -1);
    EXPECT_EQ(walls_.left, 0);
}

}  // namespace
