#pragma once

#include <cstdint>

// One player's binding: the keyboard or one joystick, four directions and eight
// buttons. Stored byte for byte in profile files, so the layout is fixed.
struct KeyConfig {
    int8_t device;  // kKeyConfigKeyboard, kKeyConfigNone, or a joystick number from 0
    uint8_t padding[3];
    // Keyboard: key codes (taken modulo 256). Joystick: button numbers; a joystick's
    // directions come from its stick, so up to right are not used. Negative: unassigned.
    int32_t up;
    int32_t down;
    int32_t left;
    int32_t right;
    int32_t buttons[8];
};
static_assert(sizeof(KeyConfig) == 52, "profile files store KeyConfig as 52 bytes");

constexpr int8_t kKeyConfigKeyboard = -1;
constexpr int8_t kKeyConfigNone = -2;

// The input of one player for one frame. At most one of up and down and one of left
// and right is set. Replays and network packets carry the low 10 bits.
using InputWord = uint16_t;

constexpr InputWord kInputUp = 0x1;
constexpr InputWord kInputDown = 0x2;
constexpr InputWord kInputLeft = 0x4;
constexpr InputWord kInputRight = 0x8;
constexpr InputWord kInputButton1 = 0x10;  // button n is kInputButton1 << (n - 1)
constexpr int kInputButtonCount = 8;
