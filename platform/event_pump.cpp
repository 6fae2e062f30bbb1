/*
 * Drains SDL's queue and turns window events and shortcuts into requests for the caller. The Post
 * functions queue an event instead of calling back, so their requests come out of the same loop
 * when it next polls.
 */
#include "platform/event_pump.h"

#include <SDL.h>

#include "platform/sdl_event_hub.h"
#include "platform/text_input.h"

namespace platform {
namespace {

Uint32 WindowModeEventType() {
    // Registered once, on first use, so poster and pump compare the same number.
    static Uint32 type = SDL_RegisterEvents(1);
    return type;
}

bool IsAltDown(const SDL_KeyboardEvent& key) {
    return (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

void PumpWindowEvents(const std::function<void(WindowRequest)>& on_request) {
    ApplyTextInputActive();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == WindowModeEventType()) {
            on_request(WindowRequest::kToggleWindowMode);
            // Skips the dispatch below, so listeners do not see this event.
            continue;
        }
        // Listeners never take the window's own keys and events away from it: the text
        // entry may consume a key press, but Alt+Enter and Alt+F4 still work.
        DispatchSdlEvent(event);
        switch (event.type) {
            case SDL_QUIT:
                on_request(WindowRequest::kClose);
                break;
            case SDL_WINDOWEVENT:
                // Closing the last window also makes SDL queue SDL_QUIT, so the callback can get
                // kClose twice.
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) on_request(WindowRequest::kClose);
                break;
            case SDL_KEYDOWN:
                // Repeats are skipped, so holding Alt+Enter toggles once.
                if (!IsAltDown(event.key) || event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                    on_request(WindowRequest::kToggleWindowMode);
                } else if (event.key.keysym.sym == SDLK_F4) {
                    on_request(WindowRequest::kClose);
                }
                break;
            default:
                break;
        }
    }
}

void PostWindowModeRequest() {
    SDL_Event event{};
    event.type = WindowModeEventType();
    // SDL copies the event into its queue, so a local is enough.
    SDL_PushEvent(&event);
}

void PostCloseRequest() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace platform
