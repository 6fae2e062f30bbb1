// World boxes of an attack object: the frame's boxes placed at the object's position and
// facing, turned with the sprite where the frame asks for it.
#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/object/attack_object.h"
#include "engine/core/cos_table.h"

namespace {

// Box arithmetic wraps like the 32-bit registers it was made for: numbers a file or code
// hands over never overflow into undefined behaviour.
std::int32_t Plus(std::int32_t a, std::int32_t b) {
    // Unsigned addition wraps by definition where signed overflow would be undefined: 2147483647
    // plus 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Negate(std::int32_t a) {
    // The lowest value has no positive partner and comes back unchanged.
    return Minus(0, a);
}

// Float to int towards zero; values past the 32-bit range stop at its ends.
std::int32_t Trunc(float v) {
    // The comparison is negated so that NaN, which fails every comparison, also lands here and
    // becomes 0.
    if (!(v > -2147483648.0f)) return v != v ? 0 : INT32_MIN;
    // The bound is 2 to the power 31 because a float cannot hold 2147483647 exactly; anything
    // below it fits the cast.
    if (!(v < 2147483648.0f)) return INT32_MAX;
    return static_cast<std::int32_t>(v);
}

// The shape as seen by a left-facing owner: mirrored, with the edges swapped so that the
// first one still leads to the upper corner.
WorldBox MirrorShape(const FrameBoxShape& shape, std::int8_t facing) {
    if (facing > 0) return {shape.firstX, shape.firstY, shape.secondX, shape.secondY};
    // Mirroring makes the opposite corner the leftmost, so both edges run backwards from there: x
    // keeps its sign and y changes it. Edges (3, -4) and (4, 3) become (4, -3) and (3, 4), with
    // the upward one still first.
    return {shape.secondX, Negate(shape.secondY), shape.firstX, Negate(shape.firstY)};
}

struct Vector {
    std::int32_t x;
    std::int32_t y;
    Vector operator-() const { return {Negate(x), Negate(y)}; }
};

}  // namespace

// Collision space has y pointing down, so the object's height is subtracted. At x 100.2 the centre
// is 101: a box from -10 to 20 covers 91 to 121 facing right and 81 to 111 facing left. Swapping
// left and right keeps the smaller x first.
WorldBox AttackObject::ToWorldBox(const FrameBox& box) const {
    const std::int32_t cx = Trunc(std::ceil(x));
    const std::int32_t cy = Trunc(std::ceil(y));
    if (facing == 1) {
        return {Plus(cx, box.left), Minus(box.top, cy), Plus(cx, box.right), Minus(box.bottom, cy)};
    }
    return {Minus(cx, box.right), Minus(box.top, cy), Minus(cx, box.left), Minus(box.bottom, cy)};
}

WorldBox AttackObject::ToWorldBoxFlipped(const FrameBox& box) const {
    if (facing == 1) return ToWorldBox(box);
    const std::int32_t cx = Trunc(std::ceil(x));
    const std::int32_t cy = Trunc(std::ceil(y));
    // A turned box stores two opposite corners, leftmost first. Mirroring makes the other one
    // leftmost, so its y has to move along with its x; the first y may therefore be the larger.
    return {Minus(cx, box.right), Minus(box.bottom, cy), Minus(cx, box.left), Minus(box.top, cy)};
}

// Gives the turned rectangle as two opposite corners and the two edges leaving the first. With
// sine 1, cosine 0 and centre (0, 0), a box from (0, 0) to (10, 4) starts at (-4, 0), has edges
// (4, 0) and (0, 10), and ends at (0, 10).
RotatedBox AttackObject::RotateBox(const FrameBox& box, int angle, int centerX, int centerY) {
    const float c = CosDegInt(angle);
    const float s = SinDegInt(angle);
    const float f = static_cast<float>(centerX);
    const float g = static_cast<float>(centerY);
    auto turn = [&](std::int32_t px, std::int32_t py) {
        const float dx = static_cast<float>(px) - f;
        const float dy = static_cast<float>(py) - g;
        return Vector{Minus(Plus(Trunc(c * dx), centerX), Trunc(s * dy)),
                      Plus(Plus(centerY, Trunc(s * dx)), Trunc(c * dy))};
    };
    const float w = static_cast<float>(Minus(box.right, box.left));
    const float h = static_cast<float>(Minus(box.bottom, box.top));
    const Vector alongH{Trunc(s * h), Negate(Trunc(c * h))};
    const Vector alongW{Trunc(c * w), Trunc(s * w)};

    // Each quadrant starts from the corner that stays leftmost.
    Vector first, opposite, edge1, edge2;
    // For a box with right >= left and bottom >= top, every branch makes edge1 point up or level
    // and edge2 down or level. MirrorShape relies on that order when it swaps them.
    if (s >= 0.0f && c >= 0.0f) {
        first = turn(box.left, box.bottom);
        opposite = turn(box.right, box.top);
        edge1 = alongH;
        edge2 = alongW;
    } else if (s >= 0.0f) {
        first = turn(box.right, box.bottom);
        opposite = turn(box.left, box.top);
        edge1 = -alongW;
        edge2 = alongH;
    } else if (c >= 0.0f) {
        first = turn(box.left, box.top);
        opposite = turn(box.right, box.bottom);
        edge1 = alongW;
        edge2 = -alongH;
    } else {
        first = turn(box.right, box.top);
        opposite = turn(box.left, box.bottom);
        edge1 = -alongH;
        edge2 = -alongW;
    }
    RotatedBox out;
    out.corners = {first.x, first.y, opposite.x, opposite.y};
    out.edges = {edge1.x, edge1.y, edge2.x, edge2.y};
    return out;
}

// Saves the state that contacts are judged by, then places the boxes. SetClashResult and
// CopyHitState later subtract from boxHitsLeft, so this has to run before them in each frame.
void AttackObject::BuildBoxes() {
    boxHp = hp;
    boxAction = action;
    boxHitResult = hitResult;
    boxHitsLeft = hitsLeft;
    boxFacing = facing;
    boxSequence = currentSequence;

    const CharacterFrameData* f = characterFrame;
    // Without a frame the counts drop to 0 and all slots become null, so no old box can take part
    // in a collision.
    if (!f) {
        attackBoxCount = 0;
        hurtBoxCount = 0;
        boxSlots.fill(nullptr);
        return;
    }
    // The loader keeps both lists within kMaxBoxesPerKind; the clamps keep every write
    // inside `worldBoxes` whatever a frame built by code holds.
    const int attacks = std::min<int>(static_cast<int>(f->attackBoxes.size()), kMaxBoxesPerKind);
    const int hurts = std::min<int>(static_cast<int>(f->hurtBoxes.size()), kMaxBoxesPerKind);
    const bool rotateAttacks = (f->frameFlags & frame_flag::kRotateAttackBoxes) != 0;
    const bool rotateHurts = (f->frameFlags & frame_flag::kRotateHurtBoxes) != 0;
    auto hasShape = [f](int i) {
        // The shape list may be shorter than the box list, so its size is checked before the
        // entry.
        return static_cast<std::size_t>(i) < f->attackBoxShapes.size() &&
               f->attackBoxShapes[static_cast<std::size_t>(i)].has_value();
    };

    // Counts and shape slots depend only on the frame and are kept while it stays the same;
    // coordinates are recalculated on every call because the object moves. The slots point into
    // this object's own array, so a plain copy would still refer to the original's boxes.
    if (boxFrame != f) {
        boxFrame = f;
        attackBoxCount = static_cast<std::uint8_t>(attacks);
        hurtBoxCount = static_cast<std::uint8_t>(hurts);
        for (int i = 0; i < kMaxBoxesPerKind; ++i) {
            boxSlots[kAttackShapeSlotFirst + i] = i < attacks && (hasShape(i) || rotateAttacks)
                                                      ? &worldBoxes[kAttackShapeFirst + i]
                                                      : nullptr;
            boxSlots[kHurtShapeSlotFirst + i] =
                i < hurts && rotateHurts ? &worldBoxes[kHurtShapeFirst + i] : nullptr;
        }
    }

    // Turned boxes pivot where the sprite does, in frame space (y down).
    const int angle = Trunc(rotationZ);
    const int centerX = Trunc(pivotX);
    const int centerY = Negate(Trunc(pivotY));
    auto placeTurned = [this](const RotatedBox& turned, int boxEntry, int shapeEntry) {
        worldBoxes[boxEntry] = ToWorldBoxFlipped(turned.corners);
        worldBoxes[shapeEntry] = MirrorShape(turned.edges, facing);
    };

    for (int i = 0; i < attacks; ++i) {
        const FrameBox& box = f->attackBoxes[static_cast<std::size_t>(i)];
        // A shape stored with the frame wins over the rotate flag, so such a box does not turn
        // with the sprite.
        if (hasShape(i)) {
            worldBoxes[kAttackBoxFirst + i] = ToWorldBoxFlipped(box);
            worldBoxes[kAttackShapeFirst + i] =
                MirrorShape(*f->attackBoxShapes[static_cast<std::size_t>(i)], facing);
        } else if (rotateAttacks) {
            placeTurned(RotateBox(box, angle, centerX, centerY), kAttackBoxFirst + i,
                        kAttackShapeFirst + i);
        } else {
            worldBoxes[kAttackBoxFirst + i] = ToWorldBox(box);
        }
    }
    for (int i = 0; i < hurts; ++i) {
        const FrameBox& box = f->hurtBoxes[static_cast<std::size_t>(i)];
        if (rotateHurts) {
            placeTurned(RotateBox(box, angle, centerX, centerY), kHurtBoxFirst + i,
                        kHurtShapeFirst + i);
        } else {
            worldBoxes[kHurtBoxFirst + i] = ToWorldBox(box);
        }
    }

    // The extra box joins the attack boxes while there is room for it.
    const int v = attacks;
    if (extraAttackBox && v < kMaxBoxesPerKind) {
        const ExtraAttackBox& extra = *extraAttackBox;
        // The count is set from the frame's own boxes, not incremented, so repeated calls on one
        // frame do not let it grow. With five attack boxes already present the extra one is left
        // out.
        attackBoxCount = static_cast<std::uint8_t>(v + 1);
        // The extra box turns about its own centre by its own angle, independent of the sprite. At
        // angle 0 its slot is cleared, marking it as an upright box.
        if (extra.angle != 0) {
            placeTurned(RotateBox(extra.box, extra.angle, extra.centerX, extra.centerY),
                        kAttackBoxFirst + v, kAttackShapeFirst + v);
            boxSlots[kAttackShapeSlotFirst + v] = &worldBoxes[kAttackShapeFirst + v];
        } else {
            boxSlots[kAttackShapeSlotFirst + v] = nullptr;
            worldBoxes[kAttackBoxFirst + v] = ToWorldBox(extra.box);
        }
        const int c = hurts;
        if ((f->frameFlags & frame_flag::kAttackBoxesAreHurtBoxes) != 0 && c < kMaxBoxesPerKind) {
            hurtBoxCount = static_cast<std::uint8_t>(c + 1);
            // The attack entry must be filled before it is copied here. The hurt slot takes the
            // attack slot's pointer, so both kinds share one shape, or null when the box is
            // upright.
            worldBoxes[kHurtBoxFirst + c] = worldBoxes[kAttackBoxFirst + v];
            boxSlots[kHurtShapeSlotFirst + c] = boxSlots[kAttackShapeSlotFirst + v];
        }
    }

    // The push box is never turned, and its slot is set on every call, even when the frame has not
    // changed.
    if (f->pushBox) {
        worldBoxes[kPushBoxEntry] = ToWorldBox(*f->pushBox);
        boxSlots[kPushBoxSlot] = &worldBoxes[kPushBoxEntry];
    } else {
        boxSlots[kPushBoxSlot] = nullptr;
    }
}
