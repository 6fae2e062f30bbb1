/*
 * Opens a small real window and checks that SDL's text input follows the input method's enabled
 * flag and that keys still arrive while it is off. A switch made through the input method is
 * checked only after the window events have been pumped. Keys take a longer path: an event pushed
 * into SDL's queue is pumped, then polled into the keyboard state, and only then asked for. The
 * window must exist before the devices and outlive them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/direct_input.h"
#include "engine/input/ime_input.h"
#include "engine/input/platform_input_source.h"
#include "platform/event_pump.h"
#include "platform/key_codes.h"
#include "platform/text_input.h"
#include "platform/window.h"

namespace {

using platform::TextInputEvent;

// The window, its pump and the real keyboard: an input method composing while text input
// is on takes the keys before they become key events, so text input must be off for play.
class TextInputActiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(platform::Window::Create("text input test", 64, 48, false));
        input_.SetDeviceSource(std::make_unique<PlatformInputSource>());
        ASSERT_TRUE(input_.Create());
        ASSERT_TRUE(input_.CreateKeyboard());
        ime_.Init();
    }
    void TearDown() override {
        // The pump comes after the input method's release and before the window is destroyed, so a
        // change still pending from the release meets a live window.
        ime_.Release();
        Pump();
        input_.Release();
        platform::Window::Destroy();
    }
    static void Pump() {
        platform::PumpWindowEvents([](platform::WindowRequest) {});
    }
    static void PushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym) {
        // Zeroing the event leaves the modifiers and the repeat count at 0, so each push is a
        // fresh, plain key press or release.
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = sym;
        // SDL copies the event into its queue, so the local may go out of scope before the next
        // pump.
        SDL_PushEvent(&event);
    }

    CDirectInput input_;
    CImeInput ime_;
};

TEST_F(TextInputActiveTest, IsOffFromTheStartAndOnOnlyWhileTextEntryIsEnabled) {
    Pump();
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_FALSE(platform::IsTextInputActive());

    ime_.SetEnabled(true);
    Pump();
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_TRUE(platform::IsTextInputActive());

    ime_.SetEnabled(false);
    Pump();
    EXPECT_FALSE(SDL_IsTextInputActive());

    // Esc leaves text entry from the window thread: text input goes off with it.
    ime_.SetEnabled(true);
    Pump();
    TextInputEvent esc;
    esc.key = TextInputEvent::Key::kEscape;
    // The input method's own flag drops at once, inside HandleEvent; SDL's state is looked at only
    // after the pump that follows.
    EXPECT_TRUE(ime_.HandleEvent(esc));
    EXPECT_FALSE(ime_.IsEnabled());
    Pump();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(TextInputActiveTest, ABattlesKeysReachTheKeyboardStateWithTextInputOff) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_Z, SDLK_z);
    Pump();
    ASSERT_FALSE(SDL_IsTextInputActive());
    input_.Poll();
    EXPECT_EQ(input_.IsKeyDown(platform::kKeyRight), 1);
    EXPECT_EQ(input_.IsKeyDown(platform::kKeyZ), 1);

    PushKey(SDL_KEYUP, SDL_SCANCODE_Z, SDLK_z);
    PushKey(SDL_KEYUP, SDL_SCANCODE_RIGHT, SDLK_RIGHT);
    Pump();
    input_.Poll();
    EXPECT_EQ(input_.IsKeyDown(platform::kKeyRight), 0);
    EXPECT_EQ(input_.IsKeyDown(platform::kKeyZ), 0);
}

}  // namespace
