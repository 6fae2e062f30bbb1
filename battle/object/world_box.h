#pragma once

#include <cstdint>

#include "battle/pattern/frame_box.h"

// A box in collision space: x is the stage x, y grows downward with the ground at 0 (a point
// h above the ground has y = -h). An oriented shape uses the same four numbers for two edge
// vectors leaving the box's first corner (x1, y1).
struct WorldBox {
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
};

inline bool operator==(const WorldBox& a, const WorldBox& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// One more attack box that code sets on an object: a box with sorted corners and, when
// `angle` is not 0, the angle and centre it turns by.
struct ExtraAttackBox {
    FrameBox box;
    std::int16_t angle = 0;
    std::int16_t centerX = 0;
    std::int16_t centerY = 0;
};

// A box turned about a centre: a pair of opposite corners (the first in left/top, the other
// in right/bottom) and the two edge vectors leaving the first one.
struct RotatedBox {
    FrameBox corners;
    FrameBoxShape edges;
};
