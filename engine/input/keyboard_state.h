#pragma once

#include <cstdint>
#include <vector>

// Hold counts of the keys the front end watches (Esc, the function keys, shortcuts),
// and whether Shift, Alt and Ctrl are held.
class CKeyboardState {
  public:
    CKeyboardState() { Reset(); }

    // Every count 0, nothing watched, no modifier held.
    void Reset();
    // Adds a key code (0 to 255) unless it is already watched.
    void Watch(int key_code);
    void Update();
    // True on the first frame of a press of the key, while every modifier asked for is
    // held (modifiers not asked for may be held too).
    bool IsJustPressed(int key_code, bool need_shift, bool need_alt, bool need_ctrl) const;
    // Sets a count directly, e.g. to swallow a press.
    void SetCounter(int key_code, int32_t value);

  private:
    int32_t counts_[256];
    std::vector<uint8_t> watched_;
    bool shift_ = false;
    bool alt_ = false;
    bool ctrl_ = false;
};
