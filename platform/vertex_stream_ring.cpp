/*
 * Places batches one after another in the current half, switching halves or enlarging both when
 * one doesn't fit.
 */
#include "platform/vertex_stream_ring.h"

#include <algorithm>

namespace platform {

VertexStreamRing::Placement VertexStreamRing::Place(size_t vertices) {
    Placement placement;
    if (vertices > half_) {
        half_ = std::max(2 * half_, vertices);
        half_in_use_ = 0;
        next_ = vertices;
        placement.grown = true;
        return placement;
    }
    const size_t half_end = static_cast<size_t>(half_in_use_ + 1) * half_;
    // With halves of 100 and next_ at 80, 30 vertices would end at 110, so they start at 100.
    if (next_ + vertices > half_end) {
        placement.left = half_in_use_;
        half_in_use_ = 1 - half_in_use_;
        placement.entered = half_in_use_;
        next_ = static_cast<size_t>(half_in_use_) * half_;
    }
    placement.first = next_;
    next_ += vertices;
    return placement;
}

}  // namespace platform
