/*
 * Sends SDL events to a real window and checks which WindowRequest the pump reports for each. The
 * fixture makes the window before the test and destroys it afterwards, and its Pump gathers the
 * requests handed to the callback. A table pairs each way of sending an event with the request
 * expected, where nullopt means that none may come.
 */
#include "platform/event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/window.h"

namespace {

class EventPumpTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so nothing is pumped without
    // a window.
    void SetUp() override { ASSERT_TRUE(platform::Window::Create("pump test", 64, 48, false)); }
    void TearDown() override { platform::Window::Destroy(); }

    std::vector<platform::WindowRequest> Pump() {
        std::vector<platform::WindowRequest> requests;
        platform::PumpWindowEvents(
            [&](platform::WindowRequest request) { requests.push_back(request); });
        return requests;
    }
};

// The modifiers travel in the event itself, so no key has to be held down; a nonzero repeat marks
// the key-downs that follow while a key stays pressed.
SDL_Event Key(SDL_Keycode key, Uint16 mod, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

TEST_F(EventPumpTest, MapsTheWindowsOwnKeysAndEvents) {
    using platform::WindowRequest;
    SDL_Event window_close{};
    window_close.type = SDL_WINDOWEVENT;
    window_close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    struct Case {
        const char* name;
        std::function<void()> send;
        std::optional<WindowRequest> expected;
    };
    // Only wraps the push for later: an event pushed while the table is built would be swallowed
    // by the Pump before the loop. The lambda is mutable because SDL_PushEvent takes a pointer to
    // a non-const event.
    auto push = [](SDL_Event event) { return [event]() mutable { SDL_PushEvent(&event); }; };
    const Case cases[] = {
        {"Alt+Enter", push(Key(SDLK_RETURN, KMOD_LALT)), WindowRequest::kToggleWindowMode},
        {"right Alt+keypad Enter", push(Key(SDLK_KP_ENTER, KMOD_RALT)),
         WindowRequest::kToggleWindowMode},
        {"Alt+Enter held down (repeat)", push(Key(SDLK_RETURN, KMOD_LALT, 1)), std::nullopt},
        {"Enter without Alt", push(Key(SDLK_RETURN, KMOD_NONE)), std::nullopt},
        {"Alt+F4", push(Key(SDLK_F4, KMOD_LALT)), WindowRequest::kClose},
        {"F4 without Alt", push(Key(SDLK_F4, KMOD_NONE)), std::nullopt},
        {"another Alt combination", push(Key(SDLK_x, KMOD_LALT)), std::nullopt},
        {"the close button", push(window_close), WindowRequest::kClose},
        {"the system's quit", push(quit), WindowRequest::kClose},
        {"a posted window-mode request", platform::PostWindowModeRequest,
         WindowRequest::kToggleWindowMode},
        {"a posted close request", platform::PostCloseRequest, WindowRequest::kClose},
    };
    Pump();  // whatever the window's creation queued
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        // The queue was emptied before this case's event was sent, so the requests found here
        // belong to this case alone.
        auto requests = Pump();
        if (c.expected) {
            // Must stop the test on failure, since the next line reads the first element; a
            // request reported twice fails here too.
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0], *c.expected);
        } else {
            EXPECT_TRUE(requests.empty());
        }
    }
}

}  // namespace
