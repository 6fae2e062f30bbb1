#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The stage floor: one height (world y) per unit of stage x, 0 to 1279, held by the current
// BattleGlobals (its FloorTable). Fighter code may raise parts of it; every grounded test
// reads it.
constexpr int kFloorTableSize = 1280;

// The heights, written only through Fill, so that their hash is worked out again only after
// they changed: the battle's state hash asks for it every frame, and the floor changes only
// now and then.
class FloorHeights {
  public:
    float operator[](std::size_t index) const { return heights_[index]; }
    // Entries `first` to `last` (inclusive, both on the table) take `height`.
    void Fill(std::size_t first, std::size_t last, float height);
    // The state hash of every height in order, kept until the next Fill.
    std::uint64_t Hash() const;

  private:
    std::array<float, kFloorTableSize> heights_{};
    mutable std::optional<std::uint64_t> hash_;
};

// All heights 0, as at the start of a match and after a story continue.
void ResetFloorTable();
// Entries trunc(x0) (at least 0) to trunc(x1) (at most 1279) take the height; nothing
// changes when the range is empty.
void SetFloorHeight(float x0, float x1, float height);
// The floor under x; positions off the stage read the edge entries, and a position that is
// not a number reads entry 0.
float FloorHeightAt(float x);

// The grounded tests of fighters and their objects, for an object at (x, y).
// On the floor when the floor height is at least y.
bool IsOnFloorAt(float x, float y);
// Blocked when the floor at x + dx rises more than 5 above y; smaller steps are walked over.
bool IsBlockedAheadAt(float x, float y, float dx);
// 1 touching the left wall (x - 40 <= 0), -1 the right one (x + 40 >= 1280), else 0.
std::int8_t CheckWallAt(float x);
