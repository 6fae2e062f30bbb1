#pragma once

#include <cstdint>
#include <vector>

// The 18-byte sound format record as stored in sound files.
struct WaveFormat {
    uint16_t format_tag = 0;
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    uint32_t average_bytes_per_second = 0;
    uint16_t block_align = 0;
    uint16_t bits_per_sample = 0;
    uint16_t extra_size = 0;

    static constexpr uint32_t kStoredSize = 18;
};

// A whole sound: its format and its sample bytes.
struct WaveData {
    WaveFormat format;
    std::vector<uint8_t> samples;
    uint32_t size = 0;  // byte count of the samples
};
