/*
 * Plays scripted keyboards and joysticks through the input layer and checks the counts that come
 * out. A step runs in a fixed order: change the script, Poll the devices into a snapshot, Update
 * the manager from it, then read. Counts tell how many updates a direction or button has been
 * held, negative for left and up, and 0 when released. The extended manager can take its input
 * from a bit word instead of the devices, and the cluster merges several managers into one.
 * Fixture tests share the global device holder, which is filled before each test and emptied after
 * it.
 */
#include "engine/input/input_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/direct_input.h"
#include "engine/input/input_manager_cluster.h"
#include "engine/input/input_manager_ex.h"
#include "engine/input/keyboard_state.h"
#include "engine/input/scripted_input_source.h"
#include "platform/key_codes.h"

namespace {

using namespace platform;

// Installs a scripted device source in the global device holder.
class InputFixture : public ::testing::Test {
  protected:
    // The joystick list is still empty here, so a test starts without joysticks unless it
    // reinstalls with some.
    void SetUp() override { Install(); }
    // The holder is global and outlives the fixture, so the scripted source is removed before the
    // next test.
    void TearDown() override { GetDirectInput().SetDeviceSource(nullptr); }

    // Joysticks must be added before Install (they are listed once at start-up).
    void Install() {
        auto source = std::make_unique<ScriptedInputSource>();
        // The plain pointer is taken before ownership moves to the holder. It is valid only until
        // the next Install or TearDown replaces the source.
        ScriptedInputSource* raw = source.get();
        for (uint32_t buttons : joystick_buttons_) raw->AddJoystick(buttons);
        CDirectInput& input = GetDirectInput();
        // The source must be in place before Create, and the devices are opened after that. A
        // joystick added once EnumJoysticks has run would not be listed.
        input.SetDeviceSource(std::move(source));
        ASSERT_TRUE(input.Create());
        ASSERT_TRUE(input.CreateKeyboard());
        ASSERT_TRUE(input.EnumJoysticks());
        ASSERT_TRUE(input.CreateMouse());
        source_ = raw;
    }
    // This replaces the whole source, so keys and axes set earlier are lost. Call it at the start
    // of a test, before touching source_.
    void ReinstallWithJoysticks(std::vector<uint32_t> buttons) {
        joystick_buttons_ = std::move(buttons);
        Install();
    }

    ScriptedInputSource* source_ = nullptr;
    std::vector<uint32_t> joystick_buttons_;
};

KeyConfig KeyboardConfig() {
    KeyConfig config{};
    config.device = kKeyConfigKeyboard;
    config.up = kKeyUp;
    config.down = kKeyDown;
    config.left = kKeyLeft;
    config.right = kKeyRight;
    // Escape is at index 6, which the live word test relies on. The last entry is key code 0.
    const int buttons[8] = {kKeyZ, kKeyX, kKeyC, kKeyA, kKeyS, kKeyD, kKeyEscape, 0};
    for (int i = 0; i < 8; ++i) config.buttons[i] = buttons[i];
    return config;
}

// Directions come from the stick, so the four direction codes stay 0.
KeyConfig JoystickConfig(int8_t joystick) {
    KeyConfig config{};
    config.device = joystick;
    // The eighth entry keeps its zero, which means that joystick button 0 drives both index 0 and
    // index 7.
    for (int i = 0; i < 7; ++i) config.buttons[i] = i;
    return config;
}

// One step of a scenario: which of the two opposite keys are down, and the count expected after
// that step's Update.
struct Frame {
    bool first;   // left or up
    bool second;  // right or down
    int32_t expected;
};

TEST_F(InputFixture, KeyboardAxesFollowTheCountingRule) {
    struct Case {
        std::string name;
        std::vector<Frame> frames;
    };
    // Changing sides restarts at 1 on the new side instead of counting back through zero: -3 is
    // followed by 1. With both keys down the negative side wins, so 1 is followed by -1.
    const Case cases[] = {
        {"held left then right", {{1, 0, -1}, {1, 0, -2}, {1, 0, -3}, {0, 1, 1}, {0, 1, 2}}},
        {"release goes to zero", {{0, 1, 1}, {0, 1, 2}, {0, 0, 0}, {1, 0, -1}}},
        {"both count as the negative side", {{0, 1, 1}, {1, 1, -1}, {1, 1, -2}}},
    };
    for (const Case& c : cases) {
        for (bool vertical : {false, true}) {
            // A new manager per run starts with counts at 0, so no scenario inherits the one
            // before.
            CInputManager manager;
            manager.SetKeyConfig(KeyboardConfig());
            const int negative = vertical ? kKeyUp : kKeyLeft;
            const int positive = vertical ? kKeyDown : kKeyRight;
            int frame = 0;
            for (const Frame& f : c.frames) {
                source_->SetKey(negative, f.first);
                source_->SetKey(positive, f.second);
                GetDirectInput().Poll();
                manager.Update();
                const int32_t count = vertical ? manager.GetVertical() : manager.GetHorizontal();
                EXPECT_EQ(count, f.expected)
                    << c.name << (vertical ? " (vertical)" : " (horizontal)") << " frame " << frame;
                // The other axis must stay at rest, which would expose swapped direction codes.
                EXPECT_EQ(vertical ? manager.GetHorizontal() : manager.GetVertical(), 0);
                ++frame;
            }
            // Unlike the manager, the source is shared by all the runs, so keys still held would
            // leak into the next one.
            source_->ReleaseAllKeys();
        }
    }
}

TEST_F(InputFixture, KeyboardButtonsCountWhileHeldAndCodesWrapAt256) {
    KeyConfig config = KeyboardConfig();
    // 256 + kKeyX has to act as plain kKeyX, so both buttons are expected to count alike.
    config.buttons[1] = 256 + kKeyX;  // codes are taken modulo 256
    CInputManager manager;
    manager.SetKeyConfig(config);
    source_->SetKey(kKeyZ, true);
    source_->SetKey(kKeyX, true);
    for (int frame = 1; frame <= 3; ++frame) {
        GetDirectInput().Poll();
        manager.Update();
        EXPECT_EQ(manager.GetButton(0), frame);
        EXPECT_EQ(manager.GetButton(1), frame);
    }
    source_->SetKey(kKeyZ, false);
    GetDirectInput().Poll();
    manager.Update();
    EXPECT_EQ(manager.GetButton(0), 0);
    // X was held through three loop frames and this one, making 4, while Z fell to 0 in the first
    // frame after its release.
    EXPECT_EQ(manager.GetButton(1), 4);
    EXPECT_EQ(manager.GetButton(2), 0);
}

TEST_F(InputFixture, UnassignedKeysLeaveTheirCountsAlone) {
    CInputManager manager;
    manager.SetKeyConfig(KeyboardConfig());
    source_->SetKey(kKeyRight, true);
    source_->SetKey(kKeyZ, true);
    for (int i = 0; i < 2; ++i) {
        GetDirectInput().Poll();
        manager.Update();
    }
    ASSERT_EQ(manager.GetHorizontal(), 2);
    ASSERT_EQ(manager.GetButton(0), 2);

    KeyConfig config = KeyboardConfig();
    // A code of -1 marks a key as unassigned. Its count is then neither raised nor cleared by
    // Update, and SetKeyConfig does not reset it either, so the 2 from above stays.
    config.right = -1;
    config.buttons[0] = -1;
    manager.SetKeyConfig(config);
    source_->ReleaseAllKeys();
    // Left still has a code, but with right unassigned the whole axis is skipped. Pressing left
    // neither turns the 2 into -1 nor does releasing it give 0.
    for (bool left : {true, false, true}) {
        source_->SetKey(kKeyLeft, left);
        GetDirectInput().Poll();
        manager.Update();
        EXPECT_EQ(manager.GetHorizontal(), 2);
        EXPECT_EQ(manager.GetButton(0), 2);
    }
}

TEST_F(InputFixture, StickBeyondFiveHundredIsADirection) {
    ReinstallWithJoysticks({8});
    struct Case {
        int32_t value;
        int32_t expected;
    };
    // The limit itself still counts as centred: 500 gives 0 and 501 gives 1, and the same holds on
    // the negative side.
    const Case cases[] = {{-1000, -1}, {-501, -1}, {-500, 0}, {0, 0}, {500, 0}, {501, 1}};
    for (const Case& c : cases) {
        CInputManager manager;
        manager.SetKeyConfig(JoystickConfig(0));
        source_->SetJoystickAxes(0, c.value, 0);
        GetDirectInput().Poll();
        manager.Update();
        EXPECT_EQ(manager.GetHorizontal(), c.expected) << "x " << c.value;
        EXPECT_EQ(manager.GetVertical(), 0);
        // The value moves to the other axis with the first one centred. The vertical count was 0
        // until now, so one Update gives exactly 1 or -1.
        source_->SetJoystickAxes(0, 0, c.value);
        GetDirectInput().Poll();
        manager.Update();
        EXPECT_EQ(manager.GetVertical(), c.expected) << "y " << c.value;
    }
}

TEST_F(InputFixture, JoystickButtonsOutsideThePadCountAsUnassigned) {
    ReinstallWithJoysticks({4});
    // Every scripted button is down, so a count of 0 below can only come from how the configured
    // number is judged.
    for (int button = 0; button < 32; ++button) source_->SetJoystickButton(0, button, true);
    KeyConfig config = JoystickConfig(0);
    config.buttons[0] = 2;   // on the pad
    config.buttons[1] = 5;   // beyond the pad's four buttons
    config.buttons[2] = 40;  // beyond any pad's state
    // The largest 32-bit value must be rejected by a range check before it is used as an index or
    // a shift.
    config.buttons[3] = 0x7FFFFFFF;
    config.buttons[4] = -1;
    CInputManager manager;
    manager.SetKeyConfig(config);
    GetDirectInput().Poll();
    manager.Update();
    EXPECT_EQ(manager.GetButton(0), 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(manager.GetButton(i), 0) << "button " << i + 1;
}

TEST_F(InputFixture, AbsentJoystickBecomesDeviceNone) {
    ReinstallWithJoysticks({8});
    // The attached joystick is pushed and pressed on purpose. If the absent number 2 were mapped
    // to it, the counts would not be 0.
    source_->SetJoystickAxes(0, -1000, 1000);
    source_->SetJoystickButton(0, 0, true);
    GetDirectInput().Poll();

    CInputManager manager;
    // Presence is checked when the configuration is set, not on each Update. Number 2 is not in
    // the list, so the stored device becomes none at once.
    manager.SetKeyConfig(JoystickConfig(2));
    EXPECT_EQ(manager.GetKeyConfig().device, kKeyConfigNone);
    EXPECT_EQ(manager.GetKeyConfig().buttons[0], 0);
    manager.Update();
    EXPECT_EQ(manager.GetHorizontal(), 0);
    EXPECT_EQ(manager.GetVertical(), 0);
    EXPECT_EQ(manager.GetButton(0), 0);

    // The attached one reads normally, and the keyboard and none are kept as given.
    manager.SetKeyConfig(JoystickConfig(0));
    // No new Poll is needed, because the snapshot in the device holder still has the stick at
    // -1000 and 1000.
    manager.Update();
    EXPECT_EQ(manager.GetHorizontal(), -1);
    EXPECT_EQ(manager.GetVertical(), 1);
    EXPECT_EQ(manager.GetButton(0), 1);
    manager.SetKeyConfig(KeyboardConfig());
    EXPECT_EQ(manager.GetKeyConfig().device, kKeyConfigKeyboard);
}

TEST_F(InputFixture, DeviceNoneClearsEveryCount) {
    CInputManagerEx manager;
    manager.SetExternalFeed(true);
    // The counts are first made non-zero through the word, giving -1, 1 and 1, so that there is
    // something to clear.
    manager.SetExternalWord(kInputLeft | kInputDown | kInputButton1);
    manager.Update();
    KeyConfig none{};
    none.device = kKeyConfigNone;
    manager.SetKeyConfig(none);
    // The feed has to be off for the device setting to matter. Device none sets the counts to 0,
    // unlike an unassigned key, which freezes its own.
    manager.SetExternalFeed(false);
    manager.Update();
    EXPECT_EQ(manager.GetHorizontal(), 0);
    EXPECT_EQ(manager.GetVertical(), 0);
    EXPECT_EQ(manager.GetButton(0), 0);
    EXPECT_EQ(manager.GetCurrentWord(), 0);
}

TEST_F(InputFixture, ExternalWordRebuildsTheCountsAndIgnoresTheDevices) {
    CInputManagerEx manager;
    manager.SetKeyConfig(KeyboardConfig());
    // These held keys contradict the word that follows, so any reading of the devices would change
    // the sign or raise button 1.
    source_->SetKey(kKeyRight, true);
    source_->SetKey(kKeyX, true);
    manager.SetExternalFeed(true);
    // 0x14 is the left bit 0x04 together with the first button's bit 0x10. The word stays set
    // until replaced, so two updates count to -2 and 2.
    manager.SetExternalWord(0x14);
    for (int i = 0; i < 2; ++i) {
        GetDirectInput().Poll();
        manager.Update();
    }
    EXPECT_EQ(manager.GetHorizontal(), -2);
    EXPECT_EQ(manager.GetVertical(), 0);
    EXPECT_EQ(manager.GetButton(0), 2);
    EXPECT_EQ(manager.GetButton(1), 0);
    EXPECT_EQ(manager.GetCurrentWord(), 0x14);

    // Buttons begin at 0x10 and move up one bit per index, so index 7 is 0x10 << 7 = 0x800. The
    // bits no longer present drop their counts to 0 in the same Update.
    manager.SetExternalWord(kInputUp | 0x800);
    manager.Update();
    EXPECT_EQ(manager.GetHorizontal(), 0);
    EXPECT_EQ(manager.GetVertical(), -1);
    EXPECT_EQ(manager.GetButton(0), 0);
    EXPECT_EQ(manager.GetButton(7), 1);
}

TEST_F(InputFixture, LiveWordIsBuiltFromTheCounts) {
    CInputManagerEx manager;
    manager.SetKeyConfig(KeyboardConfig());
    struct Case {
        std::vector<int> keys;
        InputWord expected;
    };
    // The word follows the counts, not the raw keys: left and right together count as left, so
    // just the left bit appears. Escape is button index 6, hence 0x10 << 6 = 0x400.
    const Case cases[] = {
        {{}, 0},
        {{kKeyLeft, kKeyZ}, 0x14},
        {{kKeyLeft, kKeyRight, kKeyUp}, kInputLeft | kInputUp},
        {{kKeyDown, kKeyRight, kKeyEscape}, kInputDown | kInputRight | 0x400},
    };
    for (const Case& c : cases) {
        source_->ReleaseAllKeys();
        for (int key : c.keys) source_->SetKey(key, true);
        GetDirectInput().Poll();
        manager.Update();
        EXPECT_EQ(manager.GetCurrentWord(), c.expected);
    }
}

TEST_F(InputFixture, ClusterTakesTheStrongestMemberAndItsDevice) {
    ReinstallWithJoysticks({8});
    CInputManagerEx keyboard;
    keyboard.SetKeyConfig(KeyboardConfig());
    CInputManagerEx pad;
    pad.SetKeyConfig(JoystickConfig(0));
    // The word feed lets the test give each member the count it wants, while the members keep
    // their own configured device for the cluster to report.
    keyboard.SetExternalFeed(true);
    pad.SetExternalFeed(true);

    CInputManagerCluster cluster;
    // The order of adding matters, since the earlier member wins a tie. The cluster holds
    // pointers, so the members have to outlive its use.
    cluster.AddMember(&keyboard);
    cluster.AddMember(&pad);
    keyboard.SetExternalWord(kInputRight);
    // The members are updated by the test, and the cluster just reads their counts. If it updated
    // them too, the 7 below would become 8.
    for (int frame = 0; frame < 5; ++frame) keyboard.Update();
    pad.SetExternalWord(kInputLeft);
    for (int frame = 0; frame < 7; ++frame) pad.Update();
    ASSERT_EQ(keyboard.GetHorizontal(), 5);
    ASSERT_EQ(pad.GetHorizontal(), -7);

    cluster.Update();
    // Strength is the distance from zero, so -7 beats 5 and keeps its sign. The active device is
    // then joystick 0.
    EXPECT_EQ(cluster.GetHorizontal(), -7);
    EXPECT_EQ(cluster.GetActiveDevice(), 0);

    // Ties keep the earlier member; buttons take the largest count.
    pad.ResetCounters();
    keyboard.ResetCounters();
    keyboard.SetExternalWord(kInputDown | kInputButton1);
    pad.SetExternalWord(kInputDown | kInputButton1);
    keyboard.Update();
    pad.Update();
    // The second update puts the pad at 2 against the keyboard's 1, so the pad wins without a tie.
    pad.Update();
    cluster.Update();
    EXPECT_EQ(cluster.GetVertical(), 2);
    EXPECT_EQ(cluster.GetButton(0), 2);
    EXPECT_EQ(cluster.GetActiveDevice(), 0);
    // Now both stand at 2. The keyboard was added first, so the active device changes to 255, its
    // device number, although the counts stay the same.
    keyboard.Update();
    cluster.Update();
    EXPECT_EQ(cluster.GetVertical(), 2);
    EXPECT_EQ(cluster.GetActiveDevice(), 255);

    // A frame in which no member supplies anything keeps the last active device.
    keyboard.ResetCounters();
    pad.ResetCounters();
    cluster.Update();
    EXPECT_EQ(cluster.GetVertical(), 0);
    EXPECT_EQ(cluster.GetButton(0), 0);
    EXPECT_EQ(cluster.GetActiveDevice(), 255);
}

TEST_F(InputFixture, KeyboardStateSeesOnlyTheFirstFrameOfAPress) {
    CKeyboardState keys;
    keys.Watch(kKeyF1);
    keys.Watch(kKeyEscape);
    // F1 is watched a second time to show that a repeated entry does not make it count twice in
    // one Update.
    keys.Watch(kKeyF1);
    source_->SetKey(kKeyF1, true);
    source_->SetKey(kKeyF2, true);  // not watched
    std::vector<bool> pressed;
    for (int frame = 0; frame < 3; ++frame) {
        // The key stays down for all three frames, and just the first of them reports a press.
        GetDirectInput().Poll();
        keys.Update();
        pressed.push_back(keys.IsJustPressed(kKeyF1, false, false, false));
        EXPECT_FALSE(keys.IsJustPressed(kKeyF2, false, false, false));
    }
    EXPECT_EQ(pressed, (std::vector<bool>{true, false, false}));
    source_->SetKey(kKeyF1, false);
    GetDirectInput().Poll();
    // An Update with the key up has to come in between. Without it, the hold would carry on and no
    // new press would be seen.
    keys.Update();
    source_->SetKey(kKeyF1, true);
    GetDirectInput().Poll();
    keys.Update();
    EXPECT_TRUE(keys.IsJustPressed(kKeyF1, false, false, false));

    // Swallowing a press.
    keys.SetCounter(kKeyF1, 2);
    EXPECT_FALSE(keys.IsJustPressed(kKeyF1, false, false, false));
}

TEST_F(InputFixture, KeyboardStateModifiers) {
    struct Case {
        int modifier_key;
        bool shift, alt, ctrl;
    };
    const Case cases[] = {
        {kKeyLeftShift, true, false, false},   {kKeyRightShift, true, false, false},
        {kKeyLeftAlt, false, true, false},     {kKeyRightAlt, false, true, false},
        {kKeyLeftControl, false, false, true}, {kKeyRightControl, false, false, true},
    };
    for (const Case& c : cases) {
        CKeyboardState keys;
        keys.Watch(kKeyF3);
        // The source outlives each case, so the previous modifier has to be released before the
        // next one is held.
        source_->ReleaseAllKeys();
        source_->SetKey(c.modifier_key, true);
        source_->SetKey(kKeyF3, true);
        GetDirectInput().Poll();
        keys.Update();
        // The flags are requirements, not an exact match: with none asked for, the press is
        // reported even though a modifier is held.
        EXPECT_TRUE(keys.IsJustPressed(kKeyF3, false, false, false)) << c.modifier_key;
        // Left and right variants count the same, and asking for a modifier that is not held makes
        // the answer false.
        EXPECT_EQ(keys.IsJustPressed(kKeyF3, true, false, false), c.shift) << c.modifier_key;
        EXPECT_EQ(keys.IsJustPressed(kKeyF3, false, true, false), c.alt) << c.modifier_key;
        EXPECT_EQ(keys.IsJustPressed(kKeyF3, false, false, true), c.ctrl) << c.modifier_key;
    }
    CKeyboardState keys;
    keys.Watch(kKeyF3);
    // F3 is still held in the script from the last case above, so the false answer comes from the
    // forgotten watch and not from a released key.
    keys.Reset();
    GetDirectInput().Poll();
    keys.Update();
    EXPECT_FALSE(keys.IsJustPressed(kKeyF3, false, false, false)) << "Reset forgets watched keys";
}

TEST_F(InputFixture, KeyboardReadsAllUpWithoutFocus) {
    source_->SetKey(kKeyZ, true);
    GetDirectInput().Poll();
    EXPECT_EQ(GetDirectInput().IsKeyDown(kKeyZ), 1);
    // Focus takes effect at the next Poll. The script still holds Z, which is why it reads as down
    // again when focus returns without another SetKey.
    source_->SetFocus(false);
    GetDirectInput().Poll();
    EXPECT_EQ(GetDirectInput().IsKeyDown(kKeyZ), 0);
    source_->SetFocus(true);
    GetDirectInput().Poll();
    EXPECT_EQ(GetDirectInput().IsKeyDown(kKeyZ), 1);
    // Codes outside 0 to 255 read as up here, whereas the manager wraps configured codes before
    // asking.
    EXPECT_EQ(GetDirectInput().IsKeyDown(-1), 0);
    EXPECT_EQ(GetDirectInput().IsKeyDown(256), 0);
}

TEST_F(InputFixture, JoysticksAreListedOnceAndKeepTheirLastReadableState) {
    auto source = std::make_unique<ScriptedInputSource>();
    ScriptedInputSource* script = source.get();
    script->AddJoystick(6);
    script->AddJoystick(12);
    script->AddBrokenJoystick();
    script->AddJoystick(4);  // after the broken one: never used
    // This test uses its own holder, so it can list and release devices without disturbing the
    // global one.
    CDirectInput input;
    input.SetDeviceSource(std::move(source));
    ASSERT_TRUE(input.Create());
    ASSERT_TRUE(input.EnumJoysticks());
    // Listing stops at the broken joystick, so the working one behind it gets no number. Index 2
    // is then out of range: 0 buttons and a null state.
    EXPECT_EQ(input.GetJoystickCount(), 2);
    EXPECT_EQ(input.GetJoystickButtonCount(1), 12u);
    EXPECT_EQ(input.GetJoystickButtonCount(2), 0u);
    EXPECT_EQ(input.GetJoystickButtonCount(-1), 0u);
    EXPECT_EQ(input.GetJoystickState(2), nullptr);
    ASSERT_NE(input.GetJoystickState(0), nullptr);
    // A listed joystick has a state straight away, centred, before the first Poll.
    EXPECT_EQ(input.GetJoystickState(0)->x, 0);

    script->SetJoystickAxes(1, 700, -700);
    input.Poll();
    EXPECT_EQ(input.GetJoystickState(1)->x, 700);
    // With reading switched off, the axes set next do not arrive, and Poll keeps the last good
    // values instead of clearing them.
    script->SetJoystickReadable(1, false);
    script->SetJoystickAxes(1, 0, 0);
    input.Poll();
    EXPECT_EQ(input.GetJoystickState(1)->y, -700);

    // A second listing finds nothing new, and a release forgets every device.
    script->AddJoystick(2);
    // Calling it again succeeds but adds nothing, so the numbers already stored in configurations
    // keep their meaning.
    EXPECT_TRUE(input.EnumJoysticks());
    EXPECT_EQ(input.GetJoystickCount(), 2);
    input.Release();
    EXPECT_EQ(input.GetJoystickCount(), 0);
    EXPECT_EQ(input.GetJoystickState(0), nullptr);
}

TEST(DirectInputWithoutDevices, HasNoJoysticksAndNoKeys) {
    CDirectInput input;
    input.SetDeviceSource(std::make_unique<ScriptedInputSource>());
    ASSERT_TRUE(input.Create());
    ASSERT_TRUE(input.CreateKeyboard());
    // Finding no joystick is still a success, so a start-up sequence need not treat it as an
    // error. Poll then works with just the keyboard created.
    ASSERT_TRUE(input.EnumJoysticks());
    input.Poll();
    EXPECT_EQ(input.GetJoystickCount(), 0);
    EXPECT_EQ(input.GetJoystickState(0), nullptr);
    EXPECT_EQ(input.IsKeyDown(kKeyEscape), 0);
}

}  // namespace
