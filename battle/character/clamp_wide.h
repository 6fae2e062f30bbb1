#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A value computed in a wider type, stopped at the ends of the field it is stored in, so a
// big change never wraps around.
template <typename T>
T ClampWide(std::int64_t value) {
    return static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                   std::numeric_limits<T>::max()));
}

// Float to int toward zero; values past the 32-bit range stop at its ends, NaN gives 0.
inline std::int32_t TruncWide(float v) {
    if (v != v) return 0;
    if (!(v > -2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
    if (!(v < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}
