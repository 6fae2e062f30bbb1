#pragma once

#include <cstdint>
#include <vector>

// A whole text or table file: size bytes followed by one 0 byte.
struct FileBuffer {
    std::vector<char> bytes;  // size + 1 bytes, the last one 0
    uint32_t size = 0;

    const char* Data() const { return bytes.empty() ? "" : bytes.data(); }
};
