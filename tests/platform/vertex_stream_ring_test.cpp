#include "platform/vertex_stream_ring.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::VertexStreamRing;

struct Step {
    size_t vertices;
    size_t first;
    int left;
    int entered;
    bool grown;
};

// Halves of 100 vertices: batches fill a half in turn; one that would cross its end moves to the
// other half (fencing the one left, waiting for the one entered), and one larger than a half
// makes the buffer anew, larger, from its start.
TEST(VertexStreamRing, BatchesFillEachHalfInTurnAndALargerOneGrowsTheBuffer) {
    VertexStreamRing ring(100);
    const std::vector<Step> steps = {
        {60, 0, -1, -1, false},  {40, 60, -1, -1, false},   // exactly fills half 0
        {1, 100, 0, 1, false},   {99, 101, -1, -1, false},  // half 1, then full
        {50, 0, 1, 0, false},                               // back to half 0
        {60, 100, 0, 1, false},                             // 50 + 60 would cross
        {100, 0, 1, 0, false},                              // a whole half
        {250, 0, -1, -1, true},                             // halves of 250 now
        {250, 250, 0, 1, false}, {10, 0, 1, 0, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const Step& step = steps[i];
        const VertexStreamRing::Placement placement = ring.Place(step.vertices);
        EXPECT_EQ(placement.first, step.first);
        EXPECT_EQ(placement.left, step.left);
        EXPECT_EQ(placement.entered, step.entered);
        EXPECT_EQ(placement.grown, step.grown);
        EXPECT_LE(placement.first + step.vertices, ring.Capacity());
    }
    EXPECT_EQ(ring.Capacity(), 500u);
}

}  // namespace
