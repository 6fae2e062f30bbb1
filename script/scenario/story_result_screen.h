#pragma once

#include <cstdint>

// The rank display a story script opens with its Result command. Until the story mode
// brings the rank rows and card awards, it is only up from Start until the player's next
// advance, and draws nothing.
class StoryResultScreen {
  public:
    // The tallies back to their start; the screen down.
    void ResetValues() { Reset(); }
    // The screen down (the tallies stay).
    void Reset() { active = 0; }
    void Start() { active = 1; }
    // One frame; true while the screen is up.
    bool Update() { return active != 0; }
    // The player dismissed the screen.
    void Advance() { active = 0; }
    void Draw() {}

    std::uint8_t active = 0;
};
