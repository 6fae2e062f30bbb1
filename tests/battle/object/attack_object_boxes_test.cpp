/*
 * Checks how an attack object turns the boxes of its current frame into world boxes for collision.
 * Each BuildBoxes test fills a CharacterFrameData, shows it on a BoxObject, sets position, facing
 * or rotation, calls BuildBoxes and reads the results. Boxes land in worldBoxes, while boxSlots
 * holds pointers into that array for the boxes that have a shape and for the push box, or null.
 * Frame boxes have y pointing down and the object's position has y pointing up, so heights change
 * sign. The counts are taken when the frame changes, the coordinates on every build.
 */
#include <gtest/gtest.h>

#include "battle/object/attack_object.h"

namespace {

// The empty overrides keep action logic out, so the object changes only through the test and
// BuildBoxes. Show stores the frame's address, not a copy, so the frame must outlive its use and
// later edits to it are seen.
class BoxObject : public AttackObject {
  public:
    void UpdateAction() override {}
    void EnterAction() override {}

    // Shows `shown` as the current frame.
    void Show(CharacterFrameData& shown) { characterFrame = &shown; }
};

// The parentheses of a call keep the four numbers together inside EXPECT_EQ, where the commas of a
// bare braced list would split the macro's arguments.
WorldBox Box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return {x1, y1, x2, y2};
}

}  // namespace

// gtest finds the printer through the type's namespace.
void PrintTo(const WorldBox& b, std::ostream* out) {
    *out << "(" << b.x1 << ", " << b.y1 << ", " << b.x2 << ", " << b.y2 << ")";
}

namespace {

TEST(AttackObjectBoxes, PlainBoxesTakeTheCeilingOfThePositionAndMirrorWithTheFacing) {
    CharacterFrameData frame;
    frame.attackBoxes = {{10, -50, 30, 0}};
    // The shape list runs parallel to the attack boxes. A default entry means that the box has no
    // shape, and its slot is then null.
    frame.attackBoxShapes.resize(1);
    frame.hurtBoxes = {{-20, -80, 20, 0}};
    frame.pushBox = FrameBox{-15, -70, 15, 0};
    BoxObject object;
    object.Show(frame);
    object.x = 100.2f;
    object.y = 0.0f;
    object.facing = -1;
    object.BuildBoxes();
    EXPECT_EQ(object.attackBoxCount, 1);
    EXPECT_EQ(object.hurtBoxCount, 1);
    // x 100.2 rounds up to 101. Facing left, 10 to 30 becomes 101 - 30 = 71 to 101 - 10 = 91: the
    // ends swap, so x1 stays the smaller.
    EXPECT_EQ(object.worldBoxes[AttackObject::kAttackBoxFirst], Box(71, -50, 91, 0));
    EXPECT_EQ(object.boxSlots[0], nullptr);
    EXPECT_EQ(object.boxSlots[AttackObject::kHurtShapeSlotFirst], nullptr);
    EXPECT_EQ(object.worldBoxes[0], Box(81, -80, 121, 0));
    ASSERT_EQ(object.boxSlots[AttackObject::kPushBoxSlot],
              &object.worldBoxes[AttackObject::kPushBoxEntry]);
    EXPECT_EQ(object.worldBoxes[AttackObject::kPushBoxEntry], Box(86, -70, 116, 0));

    object.facing = 1;
    object.y = 20.5f;  // 21 units up: collision y is 21 lower
    object.BuildBoxes();
    // Facing right the offsets are added, 101 + 10 = 111 and 101 + 30 = 131, and the height gives
    // -50 - 21 = -71 and 0 - 21 = -21.
    EXPECT_EQ(object.worldBoxes[AttackObject::kAttackBoxFirst], Box(111, -71, 131, -21));
    EXPECT_EQ(object.boxFacing, 1);

    // The frame is edited in place and keeps its address, so the object would take it for the
    // frame it already built.
    frame.pushBox.reset();
    object.boxFrame = nullptr;  // let the counts refresh
    object.BuildBoxes();
    EXPECT_EQ(object.boxSlots[AttackObject::kPushBoxSlot], nullptr);
}

TEST(AttackObjectBoxes, SnapshotTakesTheStateOfThePass) {
    CharacterFrameData frame;
    CharacterSequence part;
    BoxObject object;
    object.Show(frame);
    object.currentSequence = &part;
    // The values all differ, so a box field filled from the wrong source would show.
    object.hp = 321;
    object.action = 45;
    object.hitResult = 7;
    object.hitsLeft = 2;
    object.facing = -1;
    object.BuildBoxes();
    EXPECT_EQ(object.boxHp, 321);
    EXPECT_EQ(object.boxAction, 45);
    EXPECT_EQ(object.boxHitResult, 7);
    EXPECT_EQ(object.boxHitsLeft, 2);
    EXPECT_EQ(object.boxFacing, -1);
    EXPECT_EQ(object.boxSequence, &part);
    EXPECT_EQ(object.boxFrame, &frame);
}

// In edges, (x1, y1) is the first edge vector and (x2, y2) the second. Starting at the box's first
// corner and adding both leads to its second corner: for the plain quarter turn (0, 10) + (50, 0)
// + (0, 20) = (50, 30).
struct RotationCase {
    int angle;
    int facing;
    WorldBox box;
    WorldBox edges;
};

TEST(AttackObjectBoxes, RotatedAttackBoxesGiveCornersAndEdges) {
    // The box (10, -50, 30, 0) turned about the anchor; w 20, h 50.
    const RotationCase cases[] = {
        // Unturned: corners (left, bottom) and (right, top), edges (0, -h) and (w, 0).
        {0, 1, Box(10, 0, 30, -50), Box(0, -50, 20, 0)},
        // A quarter turn: T(x, y) = (-y, x); corners T(10, 0) and T(30, -50).
        {90, 1, Box(0, 10, 50, 30), Box(50, 0, 0, 20)},
        // Facing left: mirrored about x 0, the edges swapped and flipped.
        {90, -1, Box(-50, 30, 0, 10), Box(0, -20, 50, 0)},
    };
    for (const RotationCase& c : cases) {
        // Gives 0, 90 and -90, a different trace for each case.
        SCOPED_TRACE(c.angle * c.facing);
        CharacterFrameData frame;
        frame.frameFlags = frame_flag::kRotateAttackBoxes;
        frame.attackBoxes = {{10, -50, 30, 0}};
        frame.attackBoxShapes.resize(1);
        BoxObject object;
        object.Show(frame);
        object.facing = static_cast<std::int8_t>(c.facing);
        // The fraction has to be cut off, not rounded: 90.7 counts as 90, where rounding would
        // turn the box by 91.
        object.rotationZ = static_cast<float>(c.angle) + 0.7f;  // whole degrees count
        object.BuildBoxes();
        EXPECT_EQ(object.worldBoxes[AttackObject::kAttackBoxFirst], c.box);
        // Under the rotation flag even the unturned box gets a shape, unlike a plain box, whose
        // slot is null.
        ASSERT_EQ(object.boxSlots[0], &object.worldBoxes[AttackObject::kAttackShapeFirst]);
        EXPECT_EQ(*object.boxSlots[0], c.edges);
    }
}

TEST(AttackObjectBoxes, FortyFiveDegreesTruncatesEachTerm) {
    // c = s = 0.7071: T(10, -10) = (7 + 7, 7 - 7); edges (7, -7) and (7, 7).
    const RotatedBox turned = AttackObject::RotateBox({0, -10, 10, 0}, 45, 0, 0);
    // The first corner is T(left, bottom) = T(0, 0), which stays at the origin, and the second is
    // T(right, top) = (14, 0). Although named top and bottom, the two y values are both 0 here, as
    // these are opposite corners and not the extent of the turned box.
    EXPECT_EQ(turned.corners.left, 0);
    EXPECT_EQ(turned.corners.top, 0);
    EXPECT_EQ(turned.corners.right, 14);
    EXPECT_EQ(turned.corners.bottom, 0);
    EXPECT_EQ(turned.edges.firstX, 7);
    EXPECT_EQ(turned.edges.firstY, -7);
    EXPECT_EQ(turned.edges.secondX, 7);
    EXPECT_EQ(turned.edges.secondY, 7);

    // The other three quadrants start from the corner that stays leftmost.
    const RotatedBox back = AttackObject::RotateBox({0, -10, 10, 0}, 135, 0, 0);
    EXPECT_EQ(back.corners.left, -7);  // T(right, bottom) = T(10, 0) = (-7, 7)
    EXPECT_EQ(back.corners.top, 7);
    // From T(10, 0) = (-7, 7) the first edge runs to T(0, 0) = (0, 0), which is (7, -7), and the
    // second on to T(0, -10) = (7, 7), which is (7, 7).
    EXPECT_EQ(back.edges.firstX, 7);   // -trunc(c w)
    EXPECT_EQ(back.edges.secondY, 7);  // -trunc(c h)
    const RotatedBox up = AttackObject::RotateBox({0, -10, 10, 0}, -45, 0, 0);
    EXPECT_EQ(up.corners.left, 0 + 0 - 7);  // T(left, top) = T(0, -10): (-7, -7)
    EXPECT_EQ(up.corners.top, -7);
    EXPECT_EQ(up.edges.firstX, 7);
    EXPECT_EQ(up.edges.firstY, -7);
    // Here T(right, top) = T(10, -10) = (-14, 0) is leftmost. The edges run to T(10, 0) = (-7, -7)
    // and on to T(0, 0), 7 to the right each time.
    const RotatedBox under = AttackObject::RotateBox({0, -10, 10, 0}, 225, 0, 0);
    EXPECT_EQ(under.edges.firstX, 7);   // -trunc(s h), s < 0
    EXPECT_EQ(under.edges.secondX, 7);  // -trunc(c w), c < 0

    // About a pivot: the object's pivot, y up, becomes (px, -py) in frame space.
    CharacterFrameData frame;
    frame.frameFlags = frame_flag::kRotateHurtBoxes;
    frame.hurtBoxes = {{0, -10, 10, 0}};
    BoxObject object;
    object.Show(frame);
    // The pivot is cut to whole units before use, so 5.9 becomes 5, and -5 for y once the axis is
    // flipped.
    object.pivotX = 5.9f;
    object.pivotY = 5.9f;
    object.rotationZ = 90.0f;
    object.BuildBoxes();
    const RotatedBox expected = AttackObject::RotateBox({0, -10, 10, 0}, 90, 5, -5);
    EXPECT_EQ(object.worldBoxes[0], Box(expected.corners.left, expected.corners.top,
                                        expected.corners.right, expected.corners.bottom));
    ASSERT_EQ(object.boxSlots[AttackObject::kHurtShapeSlotFirst],
              &object.worldBoxes[AttackObject::kHurtShapeFirst]);
}

TEST(AttackObjectBoxes, ShapedAttackBoxKeepsItsShapeMirrored) {
    CharacterFrameData frame;
    frame.attackBoxes = {{0, -30, 40, 0}};
    // This shape is stored in the frame, so the box gets one without the rotation flag.
    frame.attackBoxShapes = {FrameBoxShape{10, -30, 30, 10}};
    BoxObject object;
    object.Show(frame);
    object.x = 200.0f;
    object.facing = -1;
    object.BuildBoxes();
    // 0 to 40 mirrored about x 200 gives 160 to 200. A shaped box lists its bottom first, so y
    // runs from 0 to -30.
    EXPECT_EQ(object.worldBoxes[AttackObject::kAttackBoxFirst], Box(160, 0, 200, -30));
    ASSERT_NE(object.boxSlots[0], nullptr);
    // Mirroring negates the x of both vectors, then they swap and change sign: (10, -30) and (30,
    // 10) become (30, -10) and (10, 30). They are offsets, so the position does not enter.
    EXPECT_EQ(*object.boxSlots[0], Box(30, -10, 10, 30));
}

TEST(AttackObjectBoxes, ExtraBoxJoinsTheAttackBoxesAndTheHurtBoxesUnderTheFlag) {
    CharacterFrameData frame;
    frame.attackBoxes = {{0, -10, 10, 0}};
    frame.attackBoxShapes.resize(1);
    frame.hurtBoxes = {{0, -10, 10, 0}};
    BoxObject object;
    object.Show(frame);
    object.x = 50.0f;
    object.extraAttackBox = new ExtraAttackBox{{20, -40, 60, -20}, 0, 0, 0};
    object.BuildBoxes();
    EXPECT_EQ(object.attackBoxCount, 2);
    EXPECT_EQ(object.hurtBoxCount, 1);
    // The extra box follows the frame's single attack box, at 50 + 20 = 70 to 50 + 60 = 110.
    // Without the flag it does not count as a hurt box.
    EXPECT_EQ(object.worldBoxes[AttackObject::kAttackBoxFirst + 1], Box(70, -40, 110, -20));
    EXPECT_EQ(object.boxSlots[1], nullptr);  // angle 0: no shape

    // A second frame object has a new address, which makes the next build take the counts again.
    CharacterFrameData both;
    both.frameFlags = frame_flag::kAttackBoxesAreHurtBoxes;
    both.attackBoxes = {{0, -10, 10, 0}};
    both.attackBoxShapes.resize(1);
    both.hurtBoxes = both.attackBoxes;
    object.Show(both);
    object.extraAttackBox->angle = 90;
    // (40, -30) is the middle of the extra box, so it turns in place.
    object.extraAttackBox->centerX = 40;
    object.extraAttackBox->centerY = -30;
    object.BuildBoxes();
    EXPECT_EQ(object.attackBoxCount, 2);
    EXPECT_EQ(object.hurtBoxCount, 2);
    ASSERT_EQ(object.boxSlots[1], &object.worldBoxes[AttackObject::kAttackShapeFirst + 1]);
    EXPECT_EQ(object.worldBoxes[1], object.worldBoxes[AttackObject::kAttackBoxFirst + 1]);
    // The hurt slot points at the attack box's shape entry itself, not at a copy.
    EXPECT_EQ(object.boxSlots[AttackObject::kHurtShapeSlotFirst + 1], object.boxSlots[1]);
}

TEST(AttackObjectBoxes, FullFrameLeavesNoRoomForTheExtraBoxAndWritesNothingPastIt) {
    CharacterFrameData frame;
    frame.frameFlags = frame_flag::kAttackBoxesAreHurtBoxes;
    for (int i = 0; i < 5; ++i) frame.attackBoxes.push_back({i, -10, i + 10, 0});
    frame.attackBoxShapes.resize(5);
    frame.hurtBoxes = frame.attackBoxes;
    BoxObject object;
    object.Show(frame);
    // The five frame boxes already fill the attack entries. The angle of 30 would give the extra
    // box a shape, so letting it in would also overwrite a marker.
    object.extraAttackBox = new ExtraAttackBox{{20, -40, 60, -20}, 30, 0, 0};
    const WorldBox marker = Box(1, 2, 3, 4);
    for (int i = AttackObject::kAttackShapeFirst; i < AttackObject::kWorldBoxCount; ++i) {
        object.worldBoxes[static_cast<std::size_t>(i)] = marker;
    }
    object.BuildBoxes();
    EXPECT_EQ(object.attackBoxCount, 5);
    EXPECT_EQ(object.hurtBoxCount, 5);
    // Stops before the push box entry, which belongs to no shape.
    for (int i = AttackObject::kAttackShapeFirst; i < AttackObject::kPushBoxEntry; ++i) {
        EXPECT_EQ(object.worldBoxes[static_cast<std::size_t>(i)], marker) << i;
    }
    for (int i = 0; i < AttackObject::kPushBoxSlot; ++i) EXPECT_EQ(object.boxSlots[i], nullptr);
}

TEST(AttackObjectBoxes, CountsChangeOnlyWithTheFrameWhileBoxesFollowThePosition) {
    CharacterFrameData frame;
    frame.attackBoxes = {{0, -10, 10, 0}};
    frame.attackBoxShapes.resize(1);
    frame.hurtBoxes = {{0, -10, 10, 0}, {0, -20, 10, -10}};
    BoxObject object;
    object.Show(frame);
    object.BuildBoxes();
    EXPECT_EQ(object.attackBoxCount, 1);
    EXPECT_EQ(object.hurtBoxCount, 2);

    object.attackBoxCount = 0;  // as collision may lower it
    object.x = 30.0f;
    object.BuildBoxes();
    // A lowered count survives a rebuild on the same frame, so a box taken out by collision does
    // not return while that frame is shown. The coordinates still move: 0 + 30 = 30 and 10 + 30 =
    // 40.
    EXPECT_EQ(object.attackBoxCount, 0);
    EXPECT_EQ(object.worldBoxes[0], Box(30, -10, 40, 0));

    CharacterFrameData next;
    next.attackBoxes = {{0, -10, 10, 0}, {5, -5, 6, 0}};
    next.attackBoxShapes.resize(2);
    object.Show(next);
    object.BuildBoxes();
    EXPECT_EQ(object.attackBoxCount, 2);
    // The new frame has no hurt boxes, so the count drops from 2 to 0 and the old entries are no
    // longer counted.
    EXPECT_EQ(object.hurtBoxCount, 0);
}

}  // namespace
