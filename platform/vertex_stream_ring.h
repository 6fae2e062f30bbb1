#pragma once

#include <cstddef>

namespace platform {

// Where each batch's vertices go in the device's vertex stream: one buffer in two halves,
// filled one after the other. Leaving a half fences the draws made from it, and a half is
// written again only once that fence has passed, so the buffer is never given up for a
// fresh one. A fresh buffer is a block the driver allocates and clears: with the software
// driver, a page fault for each of its pages on the game thread every time the stream
// wrapped. Only a batch larger than a half makes a larger buffer. Counted in vertices, so
// that every batch starts on a whole vertex.
class VertexStreamRing {
  public:
    explicit VertexStreamRing(size_t half_vertices) : half_(half_vertices) {}

    struct Placement {
        size_t first = 0;    // the batch's first vertex in the buffer
        int left = -1;       // the half the stream left: fence the draws made so far
        int entered = -1;    // the half it entered: wait for the fence set when it was left
        bool grown = false;  // the buffer must be made anew at Capacity(), every fence gone
    };
    Placement Place(size_t vertices);

    size_t Capacity() const { return 2 * half_; }

  private:
    size_t half_;
    int half_in_use_ = 0;
    size_t next_ = 0;  // the next free vertex, from the start of the buffer
};

}  // namespace platform
