#pragma once

#include <functional>

// The number font ("data/number/0000.bmp") and the frame-rate display of the battle.
void LoadNumberFont();
void ReleaseNumberFont();

// Where the game frames per second of the last second come from (the application frame
// installs it; without one the display shows 0).
void SetGameFpsSource(std::function<int()> source);

// With the settings' frame-rate display on: the game frames per second at the bottom
// right and, in network play, the input delay at the bottom left.
void DrawFpsAndDelay();
