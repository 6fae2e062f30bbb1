#pragma once

#include <cstdint>

// True for the first byte of a two-byte Shift-JIS character (0x81 to 0x9F and 0xE0 to
// 0xFE); text walkers step two bytes after one.
inline bool IsShiftJisLeadByte(uint8_t byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFE);
}
