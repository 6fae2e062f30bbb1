#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hand-made little-endian file bytes, written field by field from a file layout.
struct LeBytes {
    std::vector<uint8_t> data;

    LeBytes& U8(uint8_t v) {
        data.push_back(v);
        return *this;
    }
    LeBytes& U16(uint16_t v) {
        return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8));
    }
    LeBytes& U32(uint32_t v) {
        return U16(static_cast<uint16_t>(v)).U16(static_cast<uint16_t>(v >> 16));
    }
    // A 32-bit length and the text's bytes.
    LeBytes& Text(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    // A key map: the device byte, 3 reserved bytes and twelve 32-bit codes.
    LeBytes& Key(int8_t device, const std::vector<int32_t>& codes) {
        U8(static_cast<uint8_t>(device)).U8(0).U8(0).U8(0);
        for (int32_t code : codes) U32(static_cast<uint32_t>(code));
        return *this;
    }
};
