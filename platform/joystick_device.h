#pragma once

#include <vector>

namespace platform {

// One joystick as the game reads it. Axes are scaled to -1000..1000 so that one
// threshold fits every pad.
struct JoystickReading {
    int axes[8] = {};  // x, y, z, x rotation, y rotation, z rotation, two sliders
    // Hats as angles in hundredths of a degree clockwise from up; 0xFFFFFFFF when centred.
    unsigned int pov[4] = {};
    unsigned char buttons[32] = {};  // 0x80 while pressed
};

constexpr unsigned int kPovCentred = 0xFFFFFFFFu;

// Starts SDL's joystick support (joysticks keep reporting while the window is in the
// background); once started it stays so, however often this is called. False when it
// cannot be started.
bool StartJoysticks();
// Opens the attached joysticks once, in SDL's order, up to max_count; the first one that
// cannot be opened ends the list. Returns each opened joystick's button count.
std::vector<int> OpenJoysticks(int max_count);
// Brings every opened joystick's state up to date; call once before reading them.
void UpdateJoysticks();
// False when the joystick is not open or no longer attached.
bool ReadJoystick(int index, JoystickReading* reading);
void CloseJoysticks();

// SDL's -32768..32767 axis range to -1000..1000.
int ScaleJoystickAxis(int raw);

}  // namespace platform
