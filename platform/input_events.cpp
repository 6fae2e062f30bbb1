/*
 * Fans SDL events from the hub out to the keyboard, mouse and text entry handlers.
 */
#include "platform/input_events.h"

#include <mutex>

#include "platform/sdl_event_hub.h"

namespace platform {

void StartInputEvents() {
    static std::once_flag once;
    std::call_once(once, [] {
        AddSdlEventListener([](const SDL_Event& event) {
            HandleKeyboardEvent(event);
            HandleMouseEvent(event);
            // Only text entry's result reaches the hub as the listener's answer.
            return HandleTextInputEvent(event);
        });
    });
}

}  // namespace platform
