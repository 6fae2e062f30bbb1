#pragma once

#include <array>
#include <cstdint>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/tile.h"

class CDesignObjectBase;

// The rank display a story script opens with its Result command: three tallies as rank
// letters, each row sliding in from the right with its letter stamped onto it; the player
// dismisses it, the rows slide out to the left, and each tally gives a chance of a random
// card. The story battle manager lowers the tallies during the stages; they return to 3
// when the screen closes.
class StoryResultScreen {
  public:
    static constexpr int kRows = 3;
    static constexpr std::int32_t kFullTally = 3;

    StoryResultScreen();
    ~StoryResultScreen();
    StoryResultScreen(const StoryResultScreen&) = delete;
    StoryResultScreen& operator=(const StoryResultScreen&) = delete;

    // The screen down and its rows out; the tallies stay.
    void Reset();
    // Reset, and the tallies back to 3.
    void ResetValues();
    void Start() { active = 1; }
    // Each tally moves by its delta, never below 0.
    void AddScores(std::int32_t first, std::int32_t second, std::int32_t third);
    // One frame of the phases; false while the screen is down.
    bool Update();
    // The player's dismissal: only while the screen waits for it.
    void Advance();
    void StampRank(int row, std::int32_t frame);
    void Draw();

    std::uint8_t active = 0;
    std::uint8_t phase = 0;  // 0 fade in, 1 rows slide in, 2 waiting, 3 slide out
    std::int32_t counter = 0;
    std::array<std::int32_t, kRows> tallies{kFullTally, kFullTally, kFullTally};
    std::array<std::uint32_t, kRows> rankColours{};
    std::array<float, kRows> rankScales{1.0f, 1.0f, 1.0f};
    std::uint8_t dimAlpha = 0;

  private:
    CDesignBase layout_;
    CDesignObjectBase* backdrop_ = nullptr;
    std::array<CDesignObjectBase*, kRows> rows_{};
    std::array<CDesignObjectBase*, kRows> anchors_{};
    TextureHandle rankFont_ = 0;
    CTile rankTile_;
};
