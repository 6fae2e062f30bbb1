/*
 * Gathers SDL mouse events into one pending reading, guarded by a mutex. HandleMouseEvent adds up
 * motion and wheel steps and stores button states; ReadMouse copies the result and zeroes the
 * sums, so each movement is reported once.
 */
#include "platform/mouse_device.h"

#include <SDL.h>

#include <mutex>

#include "platform/input_events.h"

namespace platform {
namespace {

struct MouseShared {
    std::mutex mutex;
    MouseReading pending;
    bool focused = true;
};

MouseShared& Shared() {
    // Never destroyed: the devices may be closed from other static destructors.
    static auto* shared = new MouseShared;
    return *shared;
}

// SDL numbers the middle button before the right one, so the order is mapped by hand. Other
// buttons give -1, which HandleMouseEvent ignores.
int ButtonIndex(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

constexpr int kWheelNotch = 120;

}  // namespace

void StartMouse() {
    StartInputEvents();
}

bool ReadMouse(MouseReading* reading) {
    MouseShared& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.mutex);
    *reading = shared.pending;
    // Buttons are kept: a held button sends no further events, so clearing it would make it look
    // released.
    shared.pending.dx = shared.pending.dy = shared.pending.wheel = 0;
    return shared.focused;
}

void HandleMouseEvent(const SDL_Event& event) {
    MouseShared& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.mutex);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            shared.pending.dx += event.motion.xrel;
            shared.pending.dy += event.motion.yrel;
            return;
        case SDL_MOUSEWHEEL:
            // Steps between reads add up: two notches away and one back give 240 - 120 = 120.
            shared.pending.wheel += event.wheel.y * kWheelNotch;
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int index = ButtonIndex(event.button.button);
            if (index >= 0) shared.pending.buttons[index] = event.button.state ? 0x80 : 0;
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                shared.focused = false;
                // Drops unread motion and held buttons, whose release may go to another window.
                shared.pending = MouseReading();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                shared.focused = true;
            }
            return;
        default:
            return;
    }
}

}  // namespace platform
