#pragma once

// Internal to platform/: the state the mixer keeps for one sound buffer.
#include <cstdint>
#include <vector>

#include "platform/pcm_format.h"

namespace platform {

struct SoundVoice {
    PcmFormat format;
    std::vector<uint8_t> data;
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
