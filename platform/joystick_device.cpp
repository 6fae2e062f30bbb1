/*
 * Opens SDL joysticks and turns their raw state into JoystickReading values. The opened handles
 * sit in one mutex-guarded list, and a handle's position there is the index ReadJoystick takes.
 * The order is StartJoysticks, OpenJoysticks, then UpdateJoysticks before each round of reads.
 * CloseJoysticks empties the list, after which every index reads false.
 */
#include "platform/joystick_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct JoystickShared {
    std::mutex mutex;
    std::vector<SDL_Joystick*> joysticks;
};

JoystickShared& Shared() {
    // Never destroyed: the devices may be closed from other static destructors.
    static auto* shared = new JoystickShared;
    return *shared;
}

// SDL reports a diagonal as two direction bits combined, so it needs its own case: right plus down
// gives 13500. Any other value counts as centred.
unsigned int PovFromHat(Uint8 hat) {
    switch (hat) {
        case SDL_HAT_UP:
            return 0;
        case SDL_HAT_RIGHTUP:
            return 4500;
        case SDL_HAT_RIGHT:
            return 9000;
        case SDL_HAT_RIGHTDOWN:
            return 13500;
        case SDL_HAT_DOWN:
            return 18000;
        case SDL_HAT_LEFTDOWN:
            return 22500;
        case SDL_HAT_LEFT:
            return 27000;
        case SDL_HAT_LEFTUP:
            return 31500;
        default:
            return kPovCentred;
    }
}

}  // namespace

int ScaleJoystickAxis(int raw) {
    raw = std::clamp(raw, -32768, 32767);
    // The negative side is one step longer, so each side divides by its own end: 32767 gives 1000,
    // -32768 gives -1000 and 16384 gives 500.
    return raw >= 0 ? raw * 1000 / 32767 : raw * 1000 / 32768;
}

bool StartJoysticks() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Started once for the whole run: SDL counts the starts without a quit in a byte, and
    // the 256th made the joysticks read as never started (and their updates stop).
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "input: SDL joysticks failed: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

std::vector<int> OpenJoysticks(int max_count) {
    JoystickShared& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.mutex);
    std::vector<int> button_counts;
    int attached = SDL_NumJoysticks();
    // max_count limits the whole list, including handles that were in it before this call.
    for (int i = 0; i < attached && static_cast<int>(shared.joysticks.size()) < max_count; ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (!joystick) {
            std::fprintf(stderr, "input: joystick %d cannot be opened: %s\n", i, SDL_GetError());
            break;
        }
        shared.joysticks.push_back(joystick);
        // SDL returns a negative count on failure; it is stored as 0 so that the result keeps one
        // entry per opened joystick.
        button_counts.push_back(std::max(0, SDL_JoystickNumButtons(joystick)));
    }
    return button_counts;
}

void UpdateJoysticks() {
    SDL_JoystickUpdate();
}

bool ReadJoystick(int index, JoystickReading* reading) {
    JoystickShared& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.mutex);
    if (index < 0 || index >= static_cast<int>(shared.joysticks.size())) return false;
    // Must come before the first use of the handle, which dangles once SDL's joystick support has
    // quit.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return false;
    SDL_Joystick* joystick = shared.joysticks[index];
    if (!SDL_JoystickGetAttached(joystick)) return false;

    // Filled locally, so a false return leaves the caller's reading untouched. Axes and buttons
    // the device lacks stay 0.
    JoystickReading result;
    int axes = std::min(SDL_JoystickNumAxes(joystick), 8);
    for (int i = 0; i < axes; ++i) {
        result.axes[i] = ScaleJoystickAxis(SDL_JoystickGetAxis(joystick, i));
    }
    int hats = SDL_JoystickNumHats(joystick);
    // Runs over all four entries, because a missing hat left at 0 would read as pushed up.
    for (int i = 0; i < 4; ++i) {
        result.pov[i] = i < hats ? PovFromHat(SDL_JoystickGetHat(joystick, i)) : kPovCentred;
    }
    int buttons = std::min(SDL_JoystickNumButtons(joystick), 32);
    for (int i = 0; i < buttons; ++i) {
        result.buttons[i] = SDL_JoystickGetButton(joystick, i) ? 0x80 : 0;
    }
    *reading = result;
    return true;
}

void CloseJoysticks() {
    JoystickShared& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.mutex);
    // Once SDL has shut its joysticks down they are closed and freed already.
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) {
        for (SDL_Joystick* joystick : shared.joysticks) SDL_JoystickClose(joystick);
    }
    shared.joysticks.clear();
}

}  // namespace platform
