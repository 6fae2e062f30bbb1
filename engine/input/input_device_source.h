#pragma once

#include <cstdint>
#include <vector>

// One joystick's state as the input managers read it. Every axis lies in -1000..1000.
struct JoystickState {
    int32_t x;
    int32_t y;
    int32_t z;
    int32_t rx;
    int32_t ry;
    int32_t rz;
    int32_t sliders[2];
    uint32_t pov[4];      // hundredths of a degree clockwise from up; 0xFFFFFFFF centred
    uint8_t buttons[32];  // non-zero while pressed
};
static_assert(sizeof(JoystickState) == 80);

// The mouse in relative mode: motion since the last poll and eight buttons.
struct MouseState {
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t buttons[8];
};
static_assert(sizeof(MouseState) == 20);

// Where CDirectInput gets its device states from: the real devices, or a script in
// tests and headless runs. Called on one thread at a time.
class IInputDeviceSource {
  public:
    virtual ~IInputDeviceSource() = default;

    virtual bool Open() = 0;
    virtual bool OpenKeyboard() = 0;
    virtual bool OpenMouse() = 0;
    // Opens the attached joysticks once (at most 255), in a fixed order, and returns
    // each one's button count. False when the joysticks cannot be listed at all.
    virtual bool OpenJoysticks(std::vector<uint32_t>* button_counts) = 0;

    // Called once per poll before the joysticks are read.
    virtual void UpdateJoysticks() = 0;
    // False when the joystick cannot be read; the caller then keeps its last state.
    virtual bool ReadJoystick(int index, JoystickState* state) = 0;
    // 256 bytes in key-code order, bit 7 set while a key is down. False when the
    // keyboard cannot be read (the window is in the background).
    virtual bool ReadKeyboard(uint8_t keys[256]) = 0;
    virtual bool ReadMouse(MouseState* state) = 0;

    virtual void Close() = 0;
};
