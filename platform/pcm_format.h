#pragma once

#include <cstdint>

namespace platform {

// The layout of a buffer's samples: 8-bit unsigned or 16-bit signed little-endian PCM,
// mono or stereo (interleaved), at any rate.
struct PcmFormat {
    uint16_t channels = 1;
    uint32_t samples_per_second = 44100;
    uint16_t bits_per_sample = 16;

    uint32_t BlockAlign() const { return channels * (bits_per_sample / 8u); }
    bool IsSupported() const {
        return (channels == 1 || channels == 2) &&
               (bits_per_sample == 8 || bits_per_sample == 16) && samples_per_second > 0;
    }
};

}  // namespace platform
