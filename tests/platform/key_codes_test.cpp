/*
 * Checks the table between SDL scancodes and the game's key numbers in both directions. One test
 * pins the numbers of chosen keys, and the other sweeps the whole range for keys that clash or
 * don't lead back, then tries values outside it.
 */
#include "platform/key_codes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using namespace platform;

// Every key the default bindings, the watched keys and the shortcuts use, with the
// number profiles store for it.
TEST(KeyCodes, DefaultBindingKeysHaveTheirStoredNumbers) {
    struct Case {
        SDL_Scancode scancode;
        int code;
    };
    // Profiles hold these numbers, so a changed one would turn a saved binding into another key.
    // Several paired keys differ by 0x80: left Ctrl is 0x1D and right Ctrl 0x9D, Enter 0x1C and
    // keypad Enter 0x9C.
    const Case cases[] = {
        {SDL_SCANCODE_UP, 200},      {SDL_SCANCODE_DOWN, 208},    {SDL_SCANCODE_LEFT, 203},
        {SDL_SCANCODE_RIGHT, 205},   {SDL_SCANCODE_Z, 44},        {SDL_SCANCODE_X, 45},
        {SDL_SCANCODE_C, 46},        {SDL_SCANCODE_A, 30},        {SDL_SCANCODE_S, 31},
        {SDL_SCANCODE_D, 32},        {SDL_SCANCODE_ESCAPE, 1},    {SDL_SCANCODE_F1, 59},
        {SDL_SCANCODE_F2, 60},       {SDL_SCANCODE_F3, 61},       {SDL_SCANCODE_F4, 62},
        {SDL_SCANCODE_F5, 63},       {SDL_SCANCODE_F6, 64},       {SDL_SCANCODE_F7, 65},
        {SDL_SCANCODE_F8, 66},       {SDL_SCANCODE_F9, 67},       {SDL_SCANCODE_F10, 68},
        {SDL_SCANCODE_F11, 87},      {SDL_SCANCODE_F12, 88},      {SDL_SCANCODE_LSHIFT, 0x2A},
        {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_LALT, 0x38},   {SDL_SCANCODE_RALT, 0xB8},
        {SDL_SCANCODE_LCTRL, 0x1D},  {SDL_SCANCODE_RCTRL, 0x9D},  {SDL_SCANCODE_1, 2},
        {SDL_SCANCODE_2, 3},         {SDL_SCANCODE_5, 6},         {SDL_SCANCODE_9, 10},
        {SDL_SCANCODE_0, 11},        {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_SPACE, 0x39},  {SDL_SCANCODE_LANG5, 148},   {SDL_SCANCODE_DELETE, 0xD3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeFromScancode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(ScancodeFromKeyCode(c.code), c.scancode) << c.code;
    }
}

TEST(KeyCodes, TableIsOneToOne) {
    std::set<int> codes;
    int mapped = 0;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        int code = KeyCodeFromScancode(scancode);
        if (code == kKeyNone) continue;
        ++mapped;
        // insert reports false for a number already in the set, which means two scancodes share
        // it.
        EXPECT_TRUE(codes.insert(code).second) << "code " << code << " used twice";
        EXPECT_EQ(ScancodeFromKeyCode(code), scancode) << code;
    }
    // The sweep from the other side finds what the first can't: a second number leading to a
    // scancode that already has its own.
    for (int code = 1; code < 256; ++code) {
        int scancode = ScancodeFromKeyCode(code);
        if (scancode == SDL_SCANCODE_UNKNOWN) continue;
        EXPECT_EQ(KeyCodeFromScancode(scancode), code);
    }
    // Both sweeps skip unmapped entries, so an empty table would pass them; this count rules that
    // out.
    EXPECT_GE(mapped, 100) << "the whole keyboard is mapped";
    // Lookups outside the table, just below it, just past its end or well beyond a byte, must give
    // the "none" value of their side.
    EXPECT_EQ(KeyCodeFromScancode(-1), kKeyNone);
    EXPECT_EQ(KeyCodeFromScancode(SDL_NUM_SCANCODES), kKeyNone);
    EXPECT_EQ(ScancodeFromKeyCode(0), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(ScancodeFromKeyCode(300), SDL_SCANCODE_UNKNOWN);
}

}  // namespace
