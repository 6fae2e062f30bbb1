/*
 * Shrinks a rectangle that starts 20000 units wide and high around the origin to the overlap of
 * the boxes given to it, and negates y when reporting its centre.
 */
#include "battle/collision/hit_region.h"

#include <algorithm>

void HitRegion::Reset() {
    *this = HitRegion{};
}

void HitRegion::Extend(const WorldBox& box) {
    left = std::max(left, std::min(box.x1, box.x2));
    right = std::min(right, std::max(box.x1, box.x2));
    top = std::max(top, box.y1);
    bottom = std::min(bottom, box.y2);
}

float HitRegion::CenterX() const {
    return (static_cast<float>(left) + static_cast<float>(right)) * 0.5f;
}

float HitRegion::CenterY() const {
    return -(static_cast<float>(top) + static_cast<float>(bottom)) * 0.5f;
}
