/*
 * Lays a number out from right to left, one sheet cell per character. Draw picks the integer or
 * float path from the decimals; both turn the value into an unsigned magnitude, let DrawDigits
 * place the digits, and put the sign at the place it returns.
 */
#include "engine/sprite/number.h"

#include <cmath>

#include "engine/core/saturating.h"

void CNumber::Setup(TextureHandle texture, int left, int top, int right, int bottom, int cells,
                    float spacing_px, int digits, int decimal_count, bool plus) {
    // Subtracted in 64 bits, so extreme coordinates cannot overflow.
    digit_width = static_cast<float>(static_cast<int64_t>(right) - left);
    spacing = spacing_px;
    scale_x = 1.0f;
    scale_y = 1.0f;
    cells_per_row = cells;
    digit_count = digits;
    decimals = decimal_count;
    show_plus = plus;
    sheet.Setup(texture, left, top, SaturatingSubtract(right, left),
                SaturatingSubtract(bottom, top), 0, 0);
}

void CNumber::Draw(float x, float y) {
    if (!value_source) return;
    // A negative decimal count also takes the float path, where it skips the fraction and the
    // point.
    if (decimals != 0) {
        DrawFloat(value_source->GetFloat(), x, y, digit_count, decimals, show_plus);
    } else {
        DrawInt(value_source->GetInt(), x, y, digit_count, show_plus);
    }
}

void CNumber::DrawCell(float x, float y, int cell) {
    // A sheet without a sane row width shows every cell from its first row.
    int per_row = cells_per_row > 0 ? cells_per_row : cell + 1;
    // With 5 cells per row, cell 12 is column 2 of row 2.
    sheet.DrawCell(x, y, cell % per_row, cell / per_row);
}

float CNumber::DrawDigits(uint64_t magnitude, float x, float y, int count) {
    if (count < 1) {
        // The test comes after the draw, so zero still shows one digit.
        do {
            DrawCell(x, y, static_cast<int>(magnitude % 10));
            magnitude /= 10;
            x -= Step();
        } while (magnitude != 0);
        return x;
    }
    // With a count of 3, 7 shows as 007 and 1234 as 234.
    for (int i = 0; i < count; ++i) {
        DrawCell(x, y, static_cast<int>(magnitude % 10));
        magnitude /= 10;
        x -= Step();
    }
    return x;
}

void CNumber::DrawInt(int32_t value, float x, float y, int count, bool plus) {
    // Widened first: the most negative int has no positive counterpart in 32 bits.
    int64_t wide = value;
    bool negative = wide < 0;
    uint64_t magnitude = static_cast<uint64_t>(negative ? -wide : wide);
    // x is the right edge, while a cell is placed by its left edge, hence one digit width back.
    float next = DrawDigits(magnitude, x - digit_width * scale_x, y, count);
    if (negative) {
        DrawCell(next, y, kMinusCell);
    } else if (plus) {
        DrawCell(next, y, kPlusCell);
    }
}

namespace {

// Magnitudes past what 64 bits hold (and NaN) cannot be shown digit by digit.
uint64_t ToMagnitude(double value) {
    if (!(value > 0.0)) return 0;
    // As a double this limit rounds to 2 to the 64th, so a smaller value fits the cast below.
    if (value >= 18446744073709551615.0) return UINT64_MAX;
    return static_cast<uint64_t>(value);
}

}  // namespace

void CNumber::DrawFloat(float value, float x, float y, int count, int decimal_count, bool plus) {
    float magnitude = std::fabs(value);
    float integer_part = std::trunc(magnitude);
    float place = x - digit_width * scale_x;
    if (decimal_count > 0) {
        // For 3.0625 and four decimals this gives 625, which DrawDigits pads to 0625.
        float fraction = (magnitude - integer_part) * std::pow(10.0f, decimal_count);
        place = DrawDigits(ToMagnitude(std::trunc(fraction)), place, y, decimal_count);
        // The point takes a third of a step.
        float point = place + Step() * 0.67f;
        // DrawDigits has already moved a full step past the last decimal; going back 0.67 of it
        // leaves the narrow gap.
        DrawCell(point, y, kPointCell);
        place = point - Step();
    }
    float next = DrawDigits(ToMagnitude(integer_part), place, y, count);
    // The sign comes from the value and not from the digits, so -0.5 keeps its minus before the 0.
    if (value < 0.0f) {
        DrawCell(next, y, kMinusCell);
    } else if (plus) {
        DrawCell(next, y, kPlusCell);
    }
}
