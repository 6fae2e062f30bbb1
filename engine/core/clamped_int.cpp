/*
 * Parses in one pass over the text, gathering an unsigned magnitude in 64 bits and applying sign
 * and range at the end.
 */
#include "engine/core/clamped_int.h"

#include <limits>

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above both radices, so any non-digit ends the digit loop.
    return 99;
}

}  // namespace

int32_t ParseClampedInt(std::string_view text, int base) {
    size_t i = 0;
    auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && is_space(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int radix = 10;
    // The length test guards the read of the second character; OR with 0x20 also accepts "0X".
    if (base == 0 && i + 1 < text.size() && text[i] == '0' && (text[i + 1] | 0x20) == 'x') {
        radix = 16;
        i += 2;
    }
    // Saturate the magnitude just past the int32 range so long digit runs cannot overflow.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && DigitValue(text[i]) < radix; ++i) {
        magnitude = magnitude * radix + DigitValue(text[i]);
        if (magnitude > kLimit) magnitude = kLimit;
    }
    int64_t value = negative ? -magnitude : magnitude;
    // Only the positive side needs a check: the capped magnitude 2147483648, negated, is exactly
    // the int32 minimum.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}
