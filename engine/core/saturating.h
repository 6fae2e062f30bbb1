#pragma once

#include <cstdint>
#include <limits>

// Integer arithmetic on values read from files, where damage can put any int32 anywhere:
// the exact result clamped to the int range instead of signed overflow.
inline int ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int SaturatingAdd(int a, int b) {
    return ClampToInt(static_cast<int64_t>(a) + b);
}

inline int SaturatingSubtract(int a, int b) {
    return ClampToInt(static_cast<int64_t>(a) - b);
}

inline int SaturatingNegate(int a) {
    return ClampToInt(-static_cast<int64_t>(a));
}
