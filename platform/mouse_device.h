#pragma once

namespace platform {

// The mouse in relative mode: motion and wheel since the last read, and buttons
// (0 left, 1 right, 2 middle, 3 and 4 the side buttons) at 0x80 while held.
struct MouseReading {
    int dx = 0;
    int dy = 0;
    int wheel = 0;  // 120 per notch, away from the user positive
    unsigned char buttons[8] = {};
};

void StartMouse();
// Takes the motion gathered since the last read; false while the window has no focus.
bool ReadMouse(MouseReading* reading);

}  // namespace platform
