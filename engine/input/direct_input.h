#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_device_source.h"

// The devices the game reads: the keyboard, the mouse and the joysticks attached at
// start-up (a joystick's index is the number key configurations store). Created on the
// window thread before the game thread runs; polled and read on the game thread.
class CDirectInput {
  public:
    CDirectInput();
    ~CDirectInput();
    CDirectInput(const CDirectInput&) = delete;
    CDirectInput& operator=(const CDirectInput&) = delete;

    // Replaces where the device states come from (tests and headless runs feed a
    // script); releases every device first. Null restores the real devices.
    void SetDeviceSource(std::unique_ptr<IInputDeviceSource> source);

    // Start-up, in this order; each shows its error and returns false on failure.
    bool Create();
    bool CreateKeyboard();
    // Joysticks are listed once; one attached later is seen at the next start.
    bool EnumJoysticks();
    bool CreateMouse();

    // One tick's polling: joysticks, then keyboard, then mouse.
    void Poll();
    void PollJoysticks();
    // A keyboard that cannot be read (the window is in the background) reads all up.
    void PollKeyboard();
    void PollMouse();

    // 1 while the key (a code 0 to 255) is down, else 0.
    int IsKeyDown(int key_code) const;
    int GetJoystickCount() const { return joystick_count_; }
    // 0 for a number that is not an attached joystick.
    uint32_t GetJoystickButtonCount(int joystick) const;
    // Null for a number that is not an attached joystick.
    const JoystickState* GetJoystickState(int joystick) const;
    const MouseState& GetMouseState() const { return mouse_state_; }

    // Closes every device; polling afterwards reads nothing. Safe to call twice.
    void Release();
    void ShowError(const std::string& text) const;

  private:
    std::unique_ptr<IInputDeviceSource> source_;
    bool created_ = false;
    bool keyboard_ = false;
    bool mouse_ = false;
    bool joysticks_listed_ = false;
    uint8_t keyboard_state_[256] = {};
    int joystick_count_ = 0;
    std::vector<JoystickState> joystick_states_;
    std::vector<uint32_t> joystick_button_counts_;
    MouseState mouse_state_{};
};

// The global device holder.
CDirectInput& GetDirectInput();
