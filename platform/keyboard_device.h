#pragma once

namespace platform {

// The keyboard as the game reads it: 256 bytes in key-code order (platform/key_codes.h),
// 0x80 while a key is down. Built from the window's key events (SDL's own key state is
// not updated by injected events) and cleared whenever the window loses input focus.
void StartKeyboard();
// Copies the current state; returns false, with every key up, while the window has no
// input focus.
bool ReadKeyboard(unsigned char keys[256]);

}  // namespace platform
