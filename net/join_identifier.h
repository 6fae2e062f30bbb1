#pragma once

#include <array>
#include <cstdint>

// The 16 bytes a joining node presents; a node takes joiners whose identifier equals one
// of the two it holds.
using JoinIdentifier = std::array<uint8_t, 16>;

inline bool CompareJoinIdentifier(const JoinIdentifier& a, const uint8_t* b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}
