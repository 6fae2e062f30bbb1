/*
 * Checks the collision tests from single shapes up to whole objects: upright boxes, points and
 * segments, turned boxes, then the box sets two objects build from their frames. A hit also
 * narrows a HitRegion to the area common to the contacts so far, so a region must be fresh or
 * reset before an unrelated check. Y grows downward in box coordinates, and boxes that merely
 * share an edge do not touch.
 */
#include "battle/collision/box_tests.h"

#include <gtest/gtest.h>

#include "battle/collision/collision_flags.h"
#include "battle/object/attack_object.h"

namespace {

// Empty overrides let a test place an object and build its boxes with no action logic running.
class BoxObject : public AttackObject {
  public:
    void UpdateAction() override {}
    void EnterAction() override {}
};

// A turned box as the box builder makes it for an object at the origin facing right,
// moved by (dx, dy).
TurnedBox Turned(const FrameBox& box, int angle, std::int32_t dx = 0, std::int32_t dy = 0) {
    const RotatedBox r = AttackObject::RotateBox(box, angle, 0, 0);
    // Only the corners take the offset; the edges are vectors from the first corner, so moving the
    // box leaves them unchanged.
    return {{r.corners.left + dx, r.corners.top + dy, r.corners.right + dx, r.corners.bottom + dy},
            {r.edges.firstX, r.edges.firstY, r.edges.secondX, r.edges.secondY}};
}

TEST(BoxTests, AxisAlignedBoxesTouchOnlyWhenTheyOverlap) {
    const WorldBox a{0, 0, 10, 10};
    struct Row {
        const char* name;
        WorldBox b;
        bool touch;
    };
    for (const Row& row : {
             Row{"SharesRightEdge", {10, 0, 20, 10}, false},
             Row{"SharesLeftEdge", {-10, 0, 0, 10}, false},
             Row{"SharesBottomEdge", {0, 10, 10, 20}, false},
             Row{"SharesTopEdge", {0, -10, 10, 0}, false},
             Row{"SharesACorner", {10, 10, 20, 20}, false},
             Row{"OverlapsByOne", {9, 9, 20, 20}, true},
             Row{"Inside", {2, 2, 3, 3}, true},
             Row{"Around", {-5, -5, 15, 15}, true},
             Row{"Apart", {11, 0, 20, 10}, false},
         }) {
        // A new region for each row, since a hit left over from an earlier row would hide a miss
        // in the last check.
        HitRegion region;
        EXPECT_EQ(BoxesHit(a, row.b, region), row.touch) << row.name;
        EXPECT_EQ(BoxesHit(row.b, a, region), row.touch) << row.name;
        // A left of -10000 marks a region no contact has narrowed, so this shows that a miss
        // writes nothing there.
        EXPECT_EQ(region.left != -10000, row.touch) << row.name;
    }
}

TEST(BoxTests, TheRegionIsTheIntersectionOfEveryContactAndCentresInWorldY) {
    HitRegion region;
    EXPECT_EQ(region.CenterX(), 0.0f);
    EXPECT_EQ(region.CenterY(), 0.0f);
    ASSERT_TRUE(BoxesHit({0, -100, 50, 0}, {40, -60, 90, -10}, region));
    // The first contact leaves x 40 to 50 and y -60 to -10. This one covers x 30 to 45 and y -70
    // to -30, so the common part is x 40 to 45 and y -60 to -30.
    ASSERT_TRUE(BoxesHit({30, -80, 45, -30}, {20, -70, 60, -20}, region));
    EXPECT_EQ(region.left, 40);
    EXPECT_EQ(region.right, 45);
    EXPECT_EQ(region.top, -60);
    EXPECT_EQ(region.bottom, -30);
    EXPECT_EQ(region.CenterX(), 42.5f);
    // The middle of -60 and -30 is -45, and the sign flips because world y grows upward.
    EXPECT_EQ(region.CenterY(), 45.0f);
    region.Reset();
    EXPECT_EQ(region.left, -10000);
    EXPECT_EQ(region.bottom, 10000);
}

TEST(BoxTests, PointAndSegmentTests) {
    // From P the edges lead to (0,0) and (10,10), so the square covers 0 to 10 on both axes.
    const TurnedBox square{{0, 10, 10, 0}, {0, -10, 10, 0}};  // P (0,10), R (10,0)
    // Corners count as inside for a point, unlike the box tests, where a shared edge is no
    // contact.
    EXPECT_TRUE(PointInRotatedBox({0, 10}, square));
    EXPECT_TRUE(PointInRotatedBox({10, 0}, square));
    EXPECT_TRUE(PointInRotatedBox({5, 5}, square));
    EXPECT_FALSE(PointInRotatedBox({11, 5}, square));
    EXPECT_FALSE(PointInRotatedBox({5, -1}, square));

    EXPECT_TRUE(SegmentsCross({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_FALSE(SegmentsCross({0, 0}, {10, 0}, {0, 5}, {10, 5}));  // parallel
    // The second segment lies on x + y = 10, which the first would reach only at (5,5), past its
    // end at (4,4).
    EXPECT_FALSE(SegmentsCross({0, 0}, {4, 4}, {0, 10}, {10, 0}));  // stops short
    // An end lying on the other segment counts as the zero side of the sign test.
    EXPECT_TRUE(SegmentsCross({5, 5}, {5, -10}, {0, 10}, {10, 0}));
}

TEST(BoxTests, TurnedBoxAgainstAxisAlignedBoxFollowsTheShapeNotItsBounds) {
    const FrameBox box{-20, -20, 20, 20};
    struct Row {
        const char* name;
        int angle;
        WorldBox other;
        bool touch;
    };
    // At 45 degrees the square becomes a diamond whose vertices lie about 28.3 from the centre, so
    // a point is inside while |x| + |y| is below that. The box starting at (18,18) has a sum of 36
    // and misses although it lies within the bounds; the one starting at (10,10) has 20 and hits.
    for (const Row& row : {
             Row{"ZeroDegreesOverlap", 0, {18, -2, 30, 2}, true},
             Row{"ZeroDegreesApart", 0, {21, -2, 30, 2}, false},
             Row{"NinetyDegreesOverlap", 90, {-2, 17, 2, 30}, true},
             Row{"NinetyDegreesApart", 90, {-2, 21, 2, 30}, false},
             Row{"FortyFiveInsideTheBoundsOutsideTheShape", 45, {18, 18, 22, 22}, false},
             Row{"FortyFiveNearAVertex", 45, {-2, 24, 2, 27}, true},
             Row{"FortyFiveAcrossAnEdge", 45, {10, 10, 16, 16}, true},
         }) {
        HitRegion region;
        EXPECT_EQ(RotatedBoxHitsBox(Turned(box, row.angle), row.other, region), row.touch)
            << row.name;
    }
}

TEST(BoxTests, TurnedBoxSharingOnlyAnEdgeDoesNotTouch) {
    // A square given as a turned box whose right edge is x = 10.
    const TurnedBox square{{0, 10, 10, 0}, {0, -10, 10, 0}};
    HitRegion region;
    // The point test accepts points on the edge x = 10, so it could not by itself give the miss
    // expected here.
    EXPECT_FALSE(RotatedBoxHitsBox(square, {10, 0, 20, 10}, region));
    EXPECT_TRUE(RotatedBoxHitsBox(square, {9, 0, 20, 10}, region));
    EXPECT_EQ(region.left, 9);
    EXPECT_EQ(region.right, 10);
}

TEST(BoxTests, TwoTurnedBoxes) {
    const FrameBox box{-20, -20, 20, 20};
    struct Row {
        const char* name;
        int angleA;
        int angleB;
        std::int32_t dx;
        std::int32_t dy;
        bool touch;
    };
    // Two diamonds offset by (25,25) are about 35.4 apart across their facing sides, less than the
    // side of 40, so they touch; (30,30) gives about 42.4 and misses. Side by side the limit is
    // twice 28.3, about 56.6, which 50 is within and 60 is not. Diamond against square, it is 28.3
    // + 20 = 48.3, so 45 touches.
    for (const Row& row : {
             Row{"DiamondsCloseDiagonally", 45, 45, 25, 25, true},
             Row{"DiamondsWithOverlappingBoundsOnly", 45, 45, 30, 30, false},
             Row{"DiamondsSideBySide", 45, 45, 50, 0, true},
             Row{"DiamondsApart", 45, 45, 60, 0, false},
             Row{"DiamondAgainstSquareCornerToCorner", 45, 0, 45, 0, true},
             Row{"DiamondAgainstSquareCornersMiss", 45, 0, 40, 40, false},
             Row{"SquaresAtZero", 0, 0, 30, 0, true},
             Row{"SquaresAtNinety", 90, 90, 0, 30, true},
             Row{"SameBox", 45, 45, 0, 0, true},
         }) {
        HitRegion region;
        const TurnedBox a = Turned(box, row.angleA);
        const TurnedBox b = Turned(box, row.angleB, row.dx, row.dy);
        EXPECT_EQ(RotatedBoxesOverlap(a, b, region), row.touch) << row.name;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(RotatedBoxesOverlap(b, a, region), row.touch) << row.name;
    }
}

class BoxSetTest : public testing::Test {
  protected:
    BoxSetTest() {
        attackFrame_.attackBoxes = {{0, -60, 40, -40}, {0, -20, 40, 0}};
        attackFrame_.attackBoxShapes.resize(2);
        attackFrame_.attackBoxShapes.clear();
        // This box and the push box are symmetric about x 0, so the defender's facing of -1 does
        // not shift their extents.
        hurtFrame_.hurtBoxes = {{-10, -100, 10, -50}};
        hurtFrame_.pushBox = FrameBox{-10, -80, 10, 0};
        // The objects point at the fixture's own frames, so a test can edit a frame after
        // construction, as long as it does so before Build.
        attacker_.characterFrame = &attackFrame_;
        defender_.characterFrame = &hurtFrame_;
        defender_.facing = -1;
    }
    // World boxes come from the position and frame at the time of building, so each move needs
    // another call.
    void Build(float defenderX) {
        defender_.x = defenderX;
        attacker_.BuildBoxes();
        defender_.BuildBoxes();
    }

    CharacterFrameData attackFrame_;
    CharacterFrameData hurtFrame_;
    BoxObject attacker_;
    BoxObject defender_;
};

TEST_F(BoxSetTest, AttackBoxesMeetHurtBoxesAndGrabsMeetThePushBox) {
    // The upper attack box reaches the hurt box; only the lower one reaches the push box's
    // foot, which the hurt box does not cover.
    Build(45.0f);
    HitRegion region;
    // At 45 the hurt box spans x 35 to 55 and y -100 to -50; the upper attack box, x 0 to 40 and y
    // -60 to -40, shares x 35 to 40 and y -60 to -50 with it.
    EXPECT_TRUE(AttackBoxesHitHurtBoxes(attacker_, defender_, region));
    EXPECT_EQ(region.left, 35);
    EXPECT_EQ(region.right, 40);
    EXPECT_EQ(region.top, -60);
    EXPECT_EQ(region.bottom, -50);
    region.Reset();
    EXPECT_TRUE(GrabHitsPushBox(attacker_, defender_, region));
    // Edge to edge: nothing touches.
    Build(50.0f);
    // At 50 the defender's boxes begin at x 40, exactly where the attack boxes end.
    EXPECT_FALSE(AttackBoxesHitHurtBoxes(attacker_, defender_, region));
    EXPECT_FALSE(GrabHitsPushBox(attacker_, defender_, region));
}

TEST_F(BoxSetTest, WithoutAPushBoxNothingCanBeGrabbed) {
    // The distance of 45 is one at which the grab otherwise connects, so only the absent push box
    // can explain the miss.
    hurtFrame_.pushBox.reset();
    Build(45.0f);
    HitRegion region;
    EXPECT_FALSE(GrabHitsPushBox(attacker_, defender_, region));
}

TEST_F(BoxSetTest, HurtBoxesOverlapBothWays) {
    attackFrame_.hurtBoxes = {{0, -60, 40, -40}};
    Build(45.0f);
    HitRegion region;
    EXPECT_TRUE(HurtBoxesOverlap(attacker_, defender_, region));
    EXPECT_TRUE(HurtBoxesOverlap(defender_, attacker_, region));
    // At 60 the defender's box starts at x 50, leaving a gap of 10 after the attacker's, which
    // ends at 40.
    Build(60.0f);
    EXPECT_FALSE(HurtBoxesOverlap(attacker_, defender_, region));
}

}  // namespace
