/*
 * Builds a 256-byte key state from SDL events and hands out copies of it. HandleKeyboardEvent
 * writes the keys and the focus flag and ReadKeyboard reads them, both under one mutex, so a copy
 * never catches a half-made change.
 */
#include "platform/keyboard_device.h"

#include <SDL.h>

#include <cstring>
#include <mutex>

#include "platform/input_events.h"
#include "platform/key_codes.h"

namespace platform {
namespace {

// Written on the window thread, read on the game thread.
struct KeyboardShared {
    std::mutex mutex;
    unsigned char keys[256] = {};
    // Starts true so that keys can be read before the first focus event arrives.
    bool focused = true;
};

KeyboardShared& Shared() {
    // Never destroyed: the devices may be closed from other static destructors.
    static auto* shared = new KeyboardShared;
    return *shared;
}

}  // namespace

void StartKeyboard() {
    StartInputEvents();
}

bool ReadKeyboard(unsigned char keys[256]) {
    KeyboardShared& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.mutex);
    if (!shared.focused) {
        std::memset(keys, 0, 256);
        return false;
    }
    std::memcpy(keys, shared.keys, 256);
    return true;
}

void HandleKeyboardEvent(const SDL_Event& event) {
    KeyboardShared& shared = Shared();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int code = KeyCodeFromScancode(event.key.keysym.scancode);
            // A key without a game code is dropped, so it cannot mark the kKeyNone slot as
            // pressed.
            if (code == kKeyNone) return;
            std::lock_guard<std::mutex> guard(shared.mutex);
            // Auto-repeat sends more key-down events, which merely store 0x80 again.
            shared.keys[code] = event.type == SDL_KEYDOWN ? 0x80 : 0;
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                std::lock_guard<std::mutex> guard(shared.mutex);
                shared.focused = false;
                // A key let go while another window has the focus may send no release here, and
                // would otherwise stay down after the focus returns.
                std::memset(shared.keys, 0, sizeof(shared.keys));
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                std::lock_guard<std::mutex> guard(shared.mutex);
                shared.focused = true;
            }
            return;
        default:
            return;
    }
}

}  // namespace platform
