#pragma once

#include <cstdint>
#include <deque>

#include "engine/render/texture_handle.h"

class BackgroundBase;

// The pictures of scenery (or a fighter) built ahead that the device has not been handed yet,
// handed a few a frame while they wait: handed all at their first draw, a stage's thirty
// pictures cost that frame about 50 ms of the game thread.
class PictureUploadQueue {
  public:
    // About four tiles of 256 by 256 a frame.
    static constexpr std::int64_t kTexelsPerFrame = 4 * 256 * 256;

    PictureUploadQueue() = default;
    // Every picture the background draws, tiles first.
    explicit PictureUploadQueue(const BackgroundBase& background);
    // Queues one more picture (none for 0).
    void Add(TextureHandle texture);

    // On the drawing thread: hands the device the next pictures, at least one, and no more
    // than kTexelsPerFrame texels in all unless the first alone is larger.
    void UploadSome();
    bool Empty() const { return waiting_.empty(); }

  private:
    struct Waiting {
        TextureHandle texture;
        std::int64_t texels;
    };
    std::deque<Waiting> waiting_;
};
