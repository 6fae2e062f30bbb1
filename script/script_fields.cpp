/*
 * Cuts argument text at its commas into views and converts a field only when asked. The views
 * point into the caller's text, which must outlive the ScriptFields object; String makes a copy
 * that may be kept. Numbers go through the clamped integer parser or ParseLeadingFloat.
 */
#include "script/script_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/clamped_int.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace

// start is npos between fields and marks the first byte inside one. Empty fields vanish, so later
// ones move down: "5,,7" gives 7 at index 1, not 2.
ScriptFields::ScriptFields(std::string_view text) {
    size_t start = std::string_view::npos;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ',') {
            if (start != std::string_view::npos) fields_.push_back(text.substr(start, i - start));
            start = std::string_view::npos;
            ++i;
            continue;
        }
        if (start == std::string_view::npos) start = i;
        ++i;
    }
    if (start != std::string_view::npos) fields_.push_back(text.substr(start));
}

std::string_view ScriptFields::At(size_t index) const {
    return index < fields_.size() ? fields_[index] : std::string_view();
}

int32_t ScriptFields::Int(size_t index) const {
    return ParseClampedInt(At(index), 10);
}

float ScriptFields::Float(size_t index) const {
    return ParseLeadingFloat(At(index));
}

uint8_t ScriptFields::Byte(size_t index) const {
    // Keeps the low eight bits instead of clamping: "300" gives 44 and "-1" gives 255.
    return static_cast<uint8_t>(static_cast<uint32_t>(Int(index)) & 0xFF);
}

bool ScriptFields::Bool(size_t index) const {
    return Int(index) != 0;
}

std::string ScriptFields::String(size_t index) const {
    return std::string(At(index));
}

void ScriptFields::Color(size_t index, uint8_t* red, uint8_t* green, uint8_t* blue) const {
    const std::string_view field = At(index);
    // Digits past the end read as 0, so "FF8" gives red 255, green 128 and blue 0.
    auto digit = [&](size_t at) { return at < field.size() ? HexDigit(field[at]) : 0; };
    *red = static_cast<uint8_t>(digit(0) << 4 | digit(1));
    *green = static_cast<uint8_t>(digit(2) << 4 | digit(3));
    *blue = static_cast<uint8_t>(digit(4) << 4 | digit(5));
}

// Finds the extent of the number by hand first, then converts just that part, so trailing text is
// ignored.
float ParseLeadingFloat(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t number_at = i;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "." alone gives
    // 0.
    size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    }
    if (digits == 0) return 0.0f;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Looks ahead without moving i, so an "e" with no digits after it stays outside the
        // number.
        size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            negative_exponent = text[exponent] == '-';
            ++exponent;
        }
        if (exponent < text.size() && IsDigit(text[exponent])) {
            i = exponent;
            while (i < text.size() && IsDigit(text[i])) ++i;
        } else {
            negative_exponent = false;  // "1e" or "1e+": the number ends before the "e"
        }
    }
    // from_chars takes a minus but no plus: parse the unsigned digits and apply the sign.
    double value = 0.0;
    const char* first = text.data() + number_at;
    const char* last = text.data() + i;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars reports overflow and underflow with the same error and leaves value unchanged.
    // The exponent's sign tells them apart: "1e999" becomes infinity and "1e-999" becomes 0.
    if (result.ec == std::errc::result_out_of_range) {
        value = negative_exponent ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    // A double such as 1e39 is finite but too large for a float, and converting it directly would
    // be undefined behaviour, so it becomes infinity first.
    if (value > std::numeric_limits<float>::max()) value = std::numeric_limits<double>::infinity();
    const float magnitude = static_cast<float>(value);
    return negative ? -magnitude : magnitude;
}
