#pragma once

#include <vector>

#include "engine/input/input_device_source.h"

// Device states fed by a script instead of real devices, for tests and headless runs.
// Joysticks added before CDirectInput::EnumJoysticks are the ones it finds.
class ScriptedInputSource : public IInputDeviceSource {
  public:
    void SetKey(int code, bool down);
    void ReleaseAllKeys();
    // Without focus the keyboard cannot be read, as when the window is in the background.
    void SetFocus(bool focused);

    // Returns the new joystick's number.
    int AddJoystick(uint32_t button_count);
    // A joystick that cannot be opened; the enumeration stops at it.
    void AddBrokenJoystick();
    void SetJoystickAxes(int index, int32_t x, int32_t y);
    void SetJoystickButton(int index, int button, bool down);
    void SetJoystickReadable(int index, bool readable);

    void SetMouse(const MouseState& state);

    bool Open() override { return true; }
    bool OpenKeyboard() override { return true; }
    bool OpenMouse() override { return true; }
    bool OpenJoysticks(std::vector<uint32_t>* button_counts) override;
    void UpdateJoysticks() override {}
    bool ReadJoystick(int index, JoystickState* state) override;
    bool ReadKeyboard(uint8_t keys[256]) override;
    bool ReadMouse(MouseState* state) override;
    void Close() override {}

  private:
    struct ScriptedJoystick {
        bool broken = false;
        bool readable = true;
        uint32_t button_count = 0;
        JoystickState state{};
    };

    ScriptedJoystick* Find(int index);

    uint8_t keys_[256] = {};
    bool focused_ = true;
    std::vector<ScriptedJoystick> joysticks_;
    MouseState mouse_{};
};
