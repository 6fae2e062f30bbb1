#pragma once

#include <functional>

namespace platform {

// What the window's own events ask of the game.
enum class WindowRequest {
    kClose,             // the close button, Alt+F4 or the system's quit
    kToggleWindowMode,  // Alt+Enter, or a request posted by the game
};

// Pumps every pending event; call on the window thread. Each event goes first to the
// SDL listeners (input devices, text entry); then the window's own behaviours are
// reported through on_request. Other Alt combinations do nothing.
void PumpWindowEvents(const std::function<void(WindowRequest)>& on_request);

// Asks the window thread, from any thread, for the other window mode as Alt+Enter does.
void PostWindowModeRequest();
// Asks the window thread, from any thread, to close the window.
void PostCloseRequest();

}  // namespace platform
