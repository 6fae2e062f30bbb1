/*
 * Keeps one process-wide text handler and one on/off request for SDL text input, and passes SDL
 * events to the handler in a simpler form. SetTextInputActive only stores the request;
 * ApplyTextInputActive carries it out, and g_active then reports the state reached. An event goes
 * through Translate, which turns away unrelated ones before the lock is taken, and then to a copy
 * of the handler.
 */
#include "platform/text_input.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <utility>

#include "platform/input_events.h"

namespace platform {
namespace {

struct TextInputShared {
    std::mutex mutex;
    TextInputHandler handler;
};

std::atomic<bool> g_wanted_active{false};
std::atomic<bool> g_active{false};

TextInputShared& Shared() {
    // Never destroyed: the devices may be closed from other static destructors.
    static auto* shared = new TextInputShared;
    return *shared;
}

TextInputEvent::Key KeyOf(const SDL_Keysym& keysym) {
    switch (keysym.sym) {
        case SDLK_BACKSPACE:
            return TextInputEvent::Key::kBackspace;
        case SDLK_DELETE:
            return TextInputEvent::Key::kDelete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return TextInputEvent::Key::kEnter;
        case SDLK_LEFT:
            return TextInputEvent::Key::kLeft;
        case SDLK_RIGHT:
            return TextInputEvent::Key::kRight;
        case SDLK_ESCAPE:
            return TextInputEvent::Key::kEscape;
        case SDLK_TAB:
            return TextInputEvent::Key::kTab;
        default:
            // Printable ASCII keycodes count as characters: SDLK_a is 0x61 and passes. Keys
            // without a character, such as SDLK_F1, have codes far above 0x7F and become kOther.
            return keysym.sym >= 0x20 && keysym.sym < 0x7F ? TextInputEvent::Key::kCharacter
                                                           : TextInputEvent::Key::kOther;
    }
}

// False for events that are not text entry's; keys pressed with Alt are window
// commands (Alt+Enter) and never reach text entry.
bool Translate(const SDL_Event& event, TextInputEvent* out) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.keysym.mod & KMOD_ALT) return false;
            out->kind = TextInputEvent::Kind::kKey;
            out->key = KeyOf(event.key.keysym);
            return true;
        case SDL_TEXTINPUT:
            out->kind = TextInputEvent::Kind::kText;
            out->text = event.text.text;
            return true;
        case SDL_TEXTEDITING:
            out->kind = TextInputEvent::Kind::kComposition;
            out->text = event.edit.text;
            out->composition_offset = event.edit.start;
            return true;
        default:
            return false;
    }
}

}  // namespace

void SetTextInputHandler(TextInputHandler handler) {
    StartInputEvents();
    TextInputShared& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.mutex);
    shared.handler = std::move(handler);
}

void SetTextInputArea(int x, int y, int width, int height) {
    SDL_Rect rect{x, y, width, height};
    SDL_SetTextInputRect(&rect);
}

void SetTextInputActive(bool active) {
    g_wanted_active.store(active);
}

bool IsTextInputActive() {
    return g_active.load();
}

void ApplyTextInputActive() {
    // Until SDL video is up there is nothing to switch; the request stays stored for a later call.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    const bool wanted = g_wanted_active.load();
    // Compared with SDL's own state, not g_active, because SDL itself may have text input on
    // before anyone asks here.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) {
        g_active.store(wanted);
        return;
    }
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    g_active.store(wanted);
}

bool HandleTextInputEvent(const SDL_Event& event) {
    TextInputEvent translated;
    if (!Translate(event, &translated)) return false;
    TextInputHandler handler;
    {
        TextInputShared& shared = Shared();
        std::lock_guard<std::mutex> guard(shared.mutex);
        if (!shared.handler) return false;
        // Copied so that the call below runs without the lock: a handler may then install or
        // remove a handler without deadlocking on the mutex. A handler replaced meanwhile can
        // still get this one event.
        handler = shared.handler;
    }
    return handler(translated);
}

}  // namespace platform
