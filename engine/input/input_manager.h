#pragma once

#include <cstdint>

#include "engine/input/key_config.h"

// Applies one player's KeyConfig to the polled devices (GetDirectInput) and counts, per
// direction axis and per button, the frames it has been held.
class CInputManager {
  public:
    CInputManager();
    virtual ~CInputManager() = default;

    virtual void Update();

    // A joystick that is not attached turns the configuration into device none.
    void SetKeyConfig(const KeyConfig& config);
    const KeyConfig& GetKeyConfig() const { return key_config_; }
    void ResetCounters();

    // -n while left (up) has been held n frames, +n for right (down), 0 for neither.
    int32_t GetHorizontal() const { return horizontal_; }
    int32_t GetVertical() const { return vertical_; }
    // The two axis counters themselves, for list cursors that follow them frame by frame.
    const int32_t* GetHorizontalCounter() const { return &horizontal_; }
    const int32_t* GetVerticalCounter() const { return &vertical_; }
    // Frames button index + 1 has been held (index 0 to 7), 0 while released.
    int32_t GetButton(int index) const { return buttons_[index]; }
    // The InputWord the counters stand for: the held directions and buttons.
    InputWord GetHeldWord() const;

  protected:
    // The negative direction wins when both are active; reversing restarts from 0.
    static int32_t StepAxis(int32_t count, bool negative, bool positive);
    static int32_t StepButton(int32_t count, bool active);

    KeyConfig key_config_;
    int32_t horizontal_ = 0;
    int32_t vertical_ = 0;
    int32_t buttons_[kInputButtonCount] = {};

  private:
    void UpdateFromKeyboard();
    void UpdateFromJoystick();
};
