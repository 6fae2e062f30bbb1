#include "engine/core/cos_table.h"

#include <cmath>
#include <cstdint>

#include "engine/core/round_to_nearest.h"

namespace {

std::array<float, kCosTableSize> BuildCosTable() {
    // The game thread computes rounding upward; the table must not depend on who builds it.
    const ScopedRoundToNearest rounding;
    std::array<float, kCosTableSize> table{};
    for (int i = 0; i < kCosTableSize; ++i) {
        table[i] = static_cast<float>(std::cos(i / 10.0 * 3.1415926535 / 180.0));
    }
    table[0] = 1.0f;
    table[900] = 0.0f;
    table[1800] = -1.0f;
    table[2700] = 0.0f;
    return table;
}

[[maybe_unused]] const bool table_ready = (CosTable(), true);

// |tenths| rounded to the nearest index. The sum is taken in double, where it is exact for
// every float. Values that do not fit an int (callers keep angles well inside that range)
// read entry 0 instead of running off the table.
int TableIndex(float tenths) {
    double magnitude = std::fabs(static_cast<double>(tenths)) + 0.5;
    if (!(magnitude < 2147483648.0)) return 0;
    return static_cast<int>(magnitude) % kCosTableSize;
}

int TableIndexInt(int64_t tenths) {
    return static_cast<int>((tenths < 0 ? -tenths : tenths) % kCosTableSize);
}

}  // namespace

const std::array<float, kCosTableSize>& CosTable() {
    static const std::array<float, kCosTableSize> table = BuildCosTable();
    return table;
}

float SinDeg(float degrees) {
    float tenths = degrees * 10.0f;
    tenths = tenths - 900.0f;
    return CosTable()[TableIndex(tenths)];
}

float CosDeg(float degrees) {
    float tenths = degrees * 10.0f;
    return CosTable()[TableIndex(tenths)];
}

float TanDeg(float degrees) {
    float cosine = CosDeg(degrees);
    if (cosine == 0.0f) return 0.0f;
    return SinDeg(degrees) / cosine;
}

float SinDegInt(int degrees) {
    return CosTable()[TableIndexInt(int64_t{degrees} * 10 - 900)];
}

float CosDegInt(int degrees) {
    return CosTable()[TableIndexInt(int64_t{degrees} * 10)];
}

float TanDegInt(int degrees) {
    float cosine = CosDegInt(degrees);
    if (cosine == 0.0f) return 0.0f;
    return SinDegInt(degrees) / cosine;
}

float Atan2Deg(float y, float x) {
    float radians = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    return radians * 180.0f / 3.1415927f;
}

float Square(float x) {
    return static_cast<float>(static_cast<double>(x) * x);
}

int SquareInt(int a) {
    return a * a;
}

float AbsFloat(float x) {
    return std::fabs(x);
}
