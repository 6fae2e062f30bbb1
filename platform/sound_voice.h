#pragma once

// Internal to platform/: the state the mixer keeps for one sound buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/pcm_format.h"

namespace platform {

// A voice's bytes, zero from the start. They come from calloc, which leaves a large block's
// fresh pages untouched: a buffer that is only ever silent (the 64 temporaries, 16 MB)
// then costs no resident memory.
class ZeroedBytes {
  public:
    // False when the memory cannot be had; the bytes are then empty.
    bool Allocate(size_t size) {
        bytes_.reset(static_cast<uint8_t*>(std::calloc(size, 1)));
        size_ = bytes_ ? size : 0;
        return bytes_ != nullptr;
    }
    uint8_t* data() { return bytes_.get(); }
    const uint8_t* data() const { return bytes_.get(); }
    size_t size() const { return size_; }

  private:
    struct Free {
        void operator()(uint8_t* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<uint8_t[], Free> bytes_;
    size_t size_ = 0;
};

struct SoundVoice {
    PcmFormat format;
    ZeroedBytes data;
    bool written = false;  // false while the bytes are still the zeros they started as
    uint32_t frame_count = 0;
    // Read position in frames, 32.32 fixed point, so a resampled voice keeps its fraction.
    uint64_t position = 0;
    bool playing = false;
    bool looping = false;
    int32_t volume = 0;      // hundredths of a decibel, -10000..0
    int32_t pan = 0;         // hundredths of a decibel, -10000 (left) .. 10000 (right)
    uint32_t frequency = 0;  // samples per second; 0 plays at the format's own rate
    float gain_left = 1.0f;
    float gain_right = 1.0f;
};

}  // namespace platform
