#pragma once

#include <cstdint>

// A box of a fighter frame, relative to the owner's anchor: x forward from the anchor
// (mirrored when the owner faces left), y downward from it (negative above the feet).
struct FrameBox {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// The oriented rectangle of an attack box: two edge vectors leaving the box's left-top
// corner. The box itself then bounds the shape.
struct FrameBoxShape {
    std::int32_t firstX = 0;
    std::int32_t firstY = 0;
    std::int32_t secondX = 0;
    std::int32_t secondY = 0;
};
