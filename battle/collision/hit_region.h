#pragma once

#include <cstdint>

#include "battle/object/world_box.h"

// The intersection of every pair of boxes that touched since the last reset; hit effects
// appear at its centre.
class HitRegion {
  public:
    void Reset();
    // Narrows the region to `box` (left, top, right, bottom with left <= right).
    void Extend(const WorldBox& box);
    // The centre in world space (y up).
    float CenterX() const;
    float CenterY() const;

    std::int32_t left = -10000;
    std::int32_t top = -10000;
    std::int32_t right = 10000;
    std::int32_t bottom = 10000;
};
