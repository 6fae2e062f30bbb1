/*
 * Feeds hand-made SDL events and a virtual joystick to the input devices and checks what the game
 * reads back. Keyboard, mouse and text events go through DispatchSdlEvent; CDirectInput is read
 * after a Poll, while CImeInput takes its text as the events are dispatched. Joystick values are
 * set on SDL's virtual device instead and also show after a Poll. What the hub remembers outlasts
 * a single test, so each fixture starts in focus and clears the keys when it ends.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/direct_input.h"
#include "engine/input/ime_input.h"
#include "engine/input/platform_input_source.h"
#include "platform/key_codes.h"
#include "platform/sdl_event_hub.h"

namespace {

using namespace platform;

// The pressed or released state follows from the type, so the two can't disagree; mod carries held
// modifiers such as Alt.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event FocusEvent(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

// SDL_strlcpy cuts text that doesn't fit the event's fixed array and still ends it with a zero.
SDL_Event TextEvent(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    return event;
}

// The real devices, fed by events through the window thread's hub.
class PlatformInputFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The source has to be in place before Create, which opens the devices through it.
        input_.SetDeviceSource(std::make_unique<PlatformInputSource>());
        ASSERT_TRUE(input_.Create());
        ASSERT_TRUE(input_.CreateKeyboard());
        ASSERT_TRUE(input_.CreateMouse());
        // Keys read as up without the focus, so a test that presses keys has to begin with it.
        DispatchSdlEvent(FocusEvent(true));
    }
    void TearDown() override {
        DispatchSdlEvent(FocusEvent(false));  // forgets every key for the next test
        // The focus is given back so that the hub isn't left in the background after this fixture.
        DispatchSdlEvent(FocusEvent(true));
        input_.Release();
    }

    CDirectInput input_;
};

TEST_F(PlatformInputFixture, KeyEventsReachTheKeyboardInGameCodes) {
    DispatchSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Z, SDLK_z));
    DispatchSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP));
    input_.Poll();
    EXPECT_EQ(input_.IsKeyDown(kKeyZ), 1);
    EXPECT_EQ(input_.IsKeyDown(kKeyUp), 1);
    EXPECT_EQ(input_.IsKeyDown(kKeyX), 0);

    DispatchSdlEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_Z, SDLK_z));
    input_.Poll();
    EXPECT_EQ(input_.IsKeyDown(kKeyZ), 0);
    EXPECT_EQ(input_.IsKeyDown(kKeyUp), 1);
}

TEST_F(PlatformInputFixture, FocusLossReleasesEveryKey) {
    // The key is pressed and never released by an event: only the loss of focus can let it go.
    DispatchSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT));
    input_.Poll();
    ASSERT_EQ(input_.IsKeyDown(kKeyLeft), 1);

    DispatchSdlEvent(FocusEvent(false));
    input_.Poll();
    EXPECT_EQ(input_.IsKeyDown(kKeyLeft), 0);
    // A press that arrives in the background must not show either, not only keys held before.
    DispatchSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x));
    input_.Poll();
    EXPECT_EQ(input_.IsKeyDown(kKeyX), 0) << "keys read all up in the background";

    // A key held across the focus change is not stuck down afterwards.
    DispatchSdlEvent(FocusEvent(true));
    input_.Poll();
    EXPECT_EQ(input_.IsKeyDown(kKeyLeft), 0);
}

TEST_F(PlatformInputFixture, MouseGivesTheMotionSinceTheLastPoll) {
    input_.Poll();  // drops motion left over from earlier events
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 3;
    motion.motion.yrel = -2;
    DispatchSdlEvent(motion);
    // The same motion is sent twice to show that a Poll gets the sum: 3 + 3 = 6 across and -2 - 2
    // = -4 down.
    DispatchSdlEvent(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // One wheel step reads as 120 in z.
    wheel.wheel.y = 1;
    DispatchSdlEvent(wheel);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    // The right button is index 1 of the game's buttons; index 0, the left one, must stay up.
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.state = SDL_PRESSED;
    DispatchSdlEvent(button);

    input_.Poll();
    EXPECT_EQ(input_.GetMouseState().x, 6);
    EXPECT_EQ(input_.GetMouseState().y, -4);
    EXPECT_EQ(input_.GetMouseState().z, 120);
    EXPECT_NE(input_.GetMouseState().buttons[1], 0);
    EXPECT_EQ(input_.GetMouseState().buttons[0], 0);

    // Motion and wheel are amounts used up by the Poll before, so they fall to 0 with no new
    // event; a button is a state and remains.
    input_.Poll();
    EXPECT_EQ(input_.GetMouseState().x, 0);
    EXPECT_EQ(input_.GetMouseState().z, 0);
    EXPECT_NE(input_.GetMouseState().buttons[1], 0) << "a held button stays held";
    // Lets the button go in the hub, so that it isn't still held when a later test polls.
    button.type = SDL_MOUSEBUTTONUP;
    button.button.state = SDL_RELEASED;
    DispatchSdlEvent(button);
}

TEST_F(PlatformInputFixture, VirtualJoystickReadsBackAxesHatAndButtons) {
    // Six axes, twelve buttons and two hats; the result is a device index, negative on failure.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 2);
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_TRUE(input_.EnumJoysticks());
    ASSERT_EQ(input_.GetJoystickCount(), 1);
    EXPECT_EQ(input_.GetJoystickButtonCount(0), 12u);

    // The virtual setters need an open SDL_Joystick, so the test holds a handle of its own besides
    // the one the devices use.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    // Axes are scaled to -1000..1000: 32767 gives 1000, -32768 gives -1000, and 16384 gives 500.
    // Axis 5 arrives as rz.
    SDL_JoystickSetVirtualAxis(joystick, 0, 32767);
    SDL_JoystickSetVirtualAxis(joystick, 1, -32768);
    SDL_JoystickSetVirtualAxis(joystick, 5, 16384);
    SDL_JoystickSetVirtualButton(joystick, 0, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(joystick, 11, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_RIGHTDOWN);
    SDL_JoystickSetVirtualHat(joystick, 1, SDL_HAT_LEFT);
    input_.Poll();

    const JoystickState* state = input_.GetJoystickState(0);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->x, 1000);
    EXPECT_EQ(state->y, -1000);
    EXPECT_EQ(state->z, 0);
    EXPECT_EQ(state->rz, 500);
    // A hat reads as hundredths of a degree clockwise from up: right-down is 135 degrees, 13500,
    // and left is 270 degrees, 27000. A centred hat, or one the device doesn't have, reads
    // 0xFFFFFFFF.
    EXPECT_EQ(state->pov[0], 13500u);
    EXPECT_EQ(state->pov[1], 27000u);
    EXPECT_EQ(state->pov[2], 0xFFFFFFFFu);
    EXPECT_NE(state->buttons[0], 0);
    EXPECT_EQ(state->buttons[1], 0);
    EXPECT_NE(state->buttons[11], 0);
    // The device's buttons are 0 to 11; the entry after them stays 0.
    EXPECT_EQ(state->buttons[12], 0);

    SDL_JoystickSetVirtualAxis(joystick, 0, 0);
    SDL_JoystickSetVirtualButton(joystick, 0, SDL_RELEASED);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_CENTERED);
    input_.Poll();
    // The pointer taken before this Poll shows the new values, so it needn't be fetched again.
    EXPECT_EQ(state->x, 0);
    EXPECT_EQ(state->buttons[0], 0);
    EXPECT_EQ(state->pov[0], 0xFFFFFFFFu);

    // The test's handle and the devices' own are closed before the joystick is detached. TearDown
    // calls Release once more, so a second call has to be harmless.
    SDL_JoystickClose(joystick);
    input_.Release();
    SDL_JoystickDetachVirtual(device);
}

// The devices are opened again and again in one run (every test here opens them): a
// joystick stays readable however many times they were.
TEST_F(PlatformInputFixture, AJoystickStaysReadableHoweverOftenTheDevicesWereOpened) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 2);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    // Set once and held by this handle, the value must be read as 1000 in each of the 300
    // openings.
    SDL_JoystickSetVirtualAxis(joystick, 0, 32767);
    for (int opening = 0; opening < 300; ++opening) {
        CDirectInput again;
        again.SetDeviceSource(std::make_unique<PlatformInputSource>());
        ASSERT_TRUE(again.Create());
        ASSERT_TRUE(again.EnumJoysticks());
        again.Poll();
        const JoystickState* state = again.GetJoystickState(0);
        ASSERT_NE(state, nullptr) << opening;
        ASSERT_EQ(state->x, 1000) << opening;
        again.Release();
    }
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
}

// The dispatch result tells whether an event was consumed: true for Left and plain Enter, false
// for Alt+Enter. Left moves the caret between "a" and "b", so the next character lands there. It
// comes in as UTF-8 and is kept as the two Shift-JIS bytes 8A BF. The expected literal is split
// because a "b" right after \xbf would be read as another hex digit.
TEST_F(PlatformInputFixture, TextEntryTakesWindowEventsWithoutHidingKeysFromTheKeyboard) {
    CImeInput ime;
    ime.Init();
    ime.SetEnabled(true);
    DispatchSdlEvent(TextEvent("a"));
    DispatchSdlEvent(TextEvent("b"));
    EXPECT_TRUE(DispatchSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT)));
    DispatchSdlEvent(TextEvent("漢"));
    EXPECT_EQ(ime.GetText(),
              "a\x8a\xbf"
              "b");

    // Text entry consumed the key, yet the keyboard still saw it.
    input_.Poll();
    EXPECT_EQ(input_.IsKeyDown(kKeyLeft), 1);

    // Alt+Enter is the window's: it is not consumed and commits nothing.
    EXPECT_FALSE(
        DispatchSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(ime.TakeCommitted());
    EXPECT_TRUE(DispatchSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN)));
    EXPECT_TRUE(ime.TakeCommitted());

    // After Release text events no longer reach the entry, yet the text typed so far can still be
    // read.
    ime.Release();
    DispatchSdlEvent(TextEvent("c"));
    EXPECT_EQ(ime.GetText(),
              "a\x8a\xbf"
              "b");
}

}  // namespace
