// World boxes of an attack object: the frame's boxes placed at the object's position and
// facing, turned with the sprite where the frame asks for it.
#include <algorithm>
#include <cmath>

#include "battle/object/attack_object.h"
#include "engine/core/cos_table.h"

namespace {

std::int32_t Trunc(float v) {
    return static_cast<std::int32_t>(v);
}

// The shape as seen by a left-facing owner: mirrored, with the edges swapped so that the
// first one still leads to the upper corner.
WorldBox MirrorShape(const FrameBoxShape& shape, std::int8_t facing) {
    if (facing > 0) return {shape.firstX, shape.firstY, shape.secondX, shape.secondY};
    return {shape.secondX, -shape.secondY, shape.firstX, -shape.firstY};
}

}  // namespace

WorldBox AttackObject::ToWorldBox(const FrameBox& box) const {
    const std::int32_t cx = Trunc(std::ceil(x));
    const std::int32_t cy = Trunc(std::ceil(y));
    if (facing == 1) return {cx + box.left, box.top - cy, cx + box.right, box.bottom - cy};
    return {cx - box.right, box.top - cy, cx - box.left, box.bottom - cy};
}

WorldBox AttackObject::ToWorldBoxFlipped(const FrameBox& box) const {
    const std::int32_t cx = Trunc(std::ceil(x));
    const std::int32_t cy = Trunc(std::ceil(y));
    if (facing == 1) return {cx + box.left, box.top - cy, cx + box.right, box.bottom - cy};
    return {cx - box.right, box.bottom - cy, cx - box.left, box.top - cy};
}

RotatedBox AttackObject::RotateBox(const FrameBox& box, int angle, int centerX, int centerY) {
    const float c = CosDegInt(angle);
    const float s = SinDegInt(angle);
    const float f = static_cast<float>(centerX);
    const float g = static_cast<float>(centerY);
    auto turn = [&](std::int32_t px, std::int32_t py, std::int32_t& outX, std::int32_t& outY) {
        const float dx = static_cast<float>(px) - f;
        const float dy = static_cast<float>(py) - g;
        outX = Trunc(c * dx) + centerX - Trunc(s * dy);
        outY = centerY + Trunc(s * dx) + Trunc(c * dy);
    };
    const float w = static_cast<float>(box.right - box.left);
    const float h = static_cast<float>(box.bottom - box.top);
    const FrameBoxShape alongH{Trunc(s * h), -Trunc(c * h), 0, 0};
    const FrameBoxShape alongW{Trunc(c * w), Trunc(s * w), 0, 0};

    RotatedBox out;
    FrameBox& k = out.corners;
    FrameBoxShape& e = out.edges;
    if (s >= 0.0f && c >= 0.0f) {
        turn(box.left, box.bottom, k.left, k.top);
        turn(box.right, box.top, k.right, k.bottom);
        e = {alongH.firstX, alongH.firstY, alongW.firstX, alongW.firstY};
    } else if (s >= 0.0f) {
        turn(box.right, box.bottom, k.left, k.top);
        turn(box.left, box.top, k.right, k.bottom);
        e = {-alongW.firstX, -alongW.firstY, alongH.firstX, alongH.firstY};
    } else if (c >= 0.0f) {
        turn(box.left, box.top, k.left, k.top);
        turn(box.right, box.bottom, k.right, k.bottom);
        e = {alongW.firstX, alongW.firstY, -alongH.firstX, -alongH.firstY};
    } else {
        turn(box.right, box.top, k.left, k.top);
        turn(box.left, box.bottom, k.right, k.bottom);
        e = {-alongH.firstX, -alongH.firstY, -alongW.firstX, -alongW.firstY};
    }
    return out;
}

void AttackObject::BuildBoxes() {
    boxHp = hp;
    boxAction = action;
    boxHitResult = hitResult;
    boxHitsLeft = hitsLeft;
    boxFacing = facing;
    boxSequence = currentSequence;

    const CharacterFrameData* f = characterFrame;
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
        return static_cast<std::size_t>(i) < f->attackBoxShapes.size() &&
               f->attackBoxShapes[static_cast<std::size_t>(i)].has_value();
    };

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
    const int centerY = -Trunc(pivotY);
    auto placeTurned = [this](const RotatedBox& turned, int boxEntry, int shapeEntry) {
        worldBoxes[boxEntry] = ToWorldBoxFlipped(turned.corners);
        worldBoxes[shapeEntry] = MirrorShape(turned.edges, facing);
    };

    for (int i = 0; i < attacks; ++i) {
        const FrameBox& box = f->attackBoxes[static_cast<std::size_t>(i)];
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
        attackBoxCount = static_cast<std::uint8_t>(v + 1);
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
            worldBoxes[kHurtBoxFirst + c] = worldBoxes[kAttackBoxFirst + v];
            boxSlots[kHurtShapeSlotFirst + c] = boxSlots[kAttackShapeSlotFirst + v];
        }
    }

    if (f->pushBox) {
        worldBoxes[kPushBoxEntry] = ToWorldBox(*f->pushBox);
        boxSlots[kPushBoxSlot] = &worldBoxes[kPushBoxEntry];
    } else {
        boxSlots[kPushBoxSlot] = nullptr;
    }
}
