/*
 * Answers floor, step and wall questions for the battle from one table of heights kept in the
 * battle globals. Writes pass through FloorHeights::Fill, which drops the cached hash, and Hash
 * works it out again when next asked. Range writes truncate their bounds, while reads round to the
 * nearest entry.
 */
#include "battle/floor_table.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_globals.h"
#include "effects/effect_state_hash.h"

namespace {

constexpr float kWallInset = 40.0f;
constexpr float kWalkableStep = 5.0f;

}  // namespace

void FloorHeights::Fill(std::size_t first, std::size_t last, float height) {
    std::fill(heights_.begin() + static_cast<std::ptrdiff_t>(first),
              heights_.begin() + static_cast<std::ptrdiff_t>(last) + 1, height);
    // Without this reset Hash would go on returning the value of the old heights.
    hash_.reset();
}

std::uint64_t FloorHeights::Hash() const {
    if (!hash_) {
        StateHash hash;
        hash.AddRange(heights_.data(), heights_.size());
        hash_ = hash.Value();
    }
    return *hash_;
}

void ResetFloorTable() {
    GetBattleGlobals().FloorTable.Fill(0, kFloorTableSize - 1, 0.0f);
}

void SetFloorHeight(float x0, float x1, float height) {
    // Truncation toward zero, with the clamps done before converting so that positions far
    // off the stage cannot overflow; a bound that is not a number changes nothing.
    if (std::isnan(x0) || std::isnan(x1)) return;
    // The limit is -1 and not 0 because truncation takes -0.5 to 0, so a range from -3 to -0.5
    // still writes entry 0.
    if (x0 >= static_cast<float>(kFloorTableSize) || x1 <= -1.0f) return;
    int first = x0 > 0.0f ? static_cast<int>(x0) : 0;
    int last = x1 >= kFloorTableSize - 1.0f ? kFloorTableSize - 1 : static_cast<int>(x1);
    if (first > last) return;
    GetBattleGlobals().FloorTable.Fill(static_cast<std::size_t>(first),
                                       static_cast<std::size_t>(last), height);
}

float FloorHeightAt(float x) {
    const auto& table = GetBattleGlobals().FloorTable;
    if (std::isnan(x) || x <= 0.0f) return table[0];
    // Rounds to the nearest entry: x = 10.4 reads entry 10 and x = 10.5 reads entry 11.
    float shifted = x + 0.5f;
    if (shifted >= static_cast<float>(kFloorTableSize)) return table[kFloorTableSize - 1];
    return table[static_cast<std::size_t>(shifted)];
}

bool IsOnFloorAt(float x, float y) {
    return FloorHeightAt(x) >= y;
}

bool IsBlockedAheadAt(float x, float y, float dx) {
    float ahead = x + dx;
    // With y = 100 a floor of 105 ahead is still walked over, and 106 blocks.
    return FloorHeightAt(ahead) > y + kWalkableStep;
}

std::int8_t CheckWallAt(float x) {
    if (x - kWallInset <= 0.0f) return 1;
    if (x + kWallInset >= static_cast<float>(kFloorTableSize)) return -1;
    return 0;
}
