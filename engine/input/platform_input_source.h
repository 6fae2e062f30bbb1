#pragma once

#include "engine/input/input_device_source.h"

// The real devices of the platform layer: the window's keyboard and mouse and the
// attached joysticks.
class PlatformInputSource : public IInputDeviceSource {
  public:
    bool Open() override;
    bool OpenKeyboard() override;
    bool OpenMouse() override;
    bool OpenJoysticks(std::vector<uint32_t>* button_counts) override;
    void UpdateJoysticks() override;
    bool ReadJoystick(int index, JoystickState* state) override;
    bool ReadKeyboard(uint8_t keys[256]) override;
    bool ReadMouse(MouseState* state) override;
    void Close() override;
};
