/*
 * Checks the front end's input layer on scripted devices: the default key maps, the menu's button
 * counters, the watched keys, the device given to each player and the clearing of a scene request.
 * The device tests build a ScriptedSystemInput, change a key or button, then tick, because a
 * change is seen only at the next poll. The device that gave the last menu input is remembered
 * between ticks, and AssignInputDevice picks from it.
 */
#include "frontend/system/system_input.h"

#include <gtest/gtest.h>

#include "engine/input/input_manager_ex.h"
#include "frontend/system/game_system.h"
#include "system_fixture.h"

namespace {

constexpr int kZ = 44;

TEST(SystemInput, DefaultMapsAndTheMenuClusterFollowTheDevices) {
    ScriptedSystemInput input(2);
    EXPECT_EQ(GetJoystickInputCount(), 2);
    const KeyConfig& keyboard = GetKeyboardInput()->GetKeyConfig();
    EXPECT_EQ(keyboard.device, kKeyConfigKeyboard);
    EXPECT_EQ(keyboard.up, 200);
    EXPECT_EQ(keyboard.buttons[0], 44);
    EXPECT_EQ(keyboard.buttons[6], 1);  // Esc
    EXPECT_EQ(GetJoystickInput(1)->GetKeyConfig().device, 1);
    EXPECT_EQ(GetJoystickInput(1)->GetKeyConfig().buttons[6], 6);
    EXPECT_EQ(GetPlayerDevice(0), kDeviceUnbound);
    EXPECT_EQ(GetPlayerInput(1), nullptr);

    input.keys()->SetKey(kZ, true);
    input.Tick();
    EXPECT_EQ(GetMenuInputCounters().GetButton(0), 1);  // confirm pressed this frame
    input.Tick();
    // The counter holds the number of frames the button has been down, so only a value of 1 means
    // a new press.
    EXPECT_EQ(GetMenuInputCounters().GetButton(0), 2);
    EXPECT_EQ(GetActiveMenuDevice(), kDeviceKeyboard);
    input.keys()->SetKey(kZ, false);
    input.TapJoystickButton(1, 0);
    // The button is already up again here: the active device is the one used last, not one that is
    // held now.
    EXPECT_EQ(GetActiveMenuDevice(), 1);
}

TEST(SystemInput, EscAndTheFunctionKeysAreWatched) {
    ScriptedSystemInput input;
    input.keys()->SetKey(1, true);
    input.keys()->SetKey(88, true);
    input.Tick();
    EXPECT_TRUE(IsKeyJustPressed(1, false, false, false));
    EXPECT_TRUE(IsKeyJustPressed(88, false, false, false));
    input.Tick();
    EXPECT_FALSE(IsKeyJustPressed(1, false, false, false));
    // Writing a state of 1 makes the key read as just pressed again without a poll, although it is
    // still held from before.
    SetKeyState(1, 1);
    EXPECT_TRUE(IsKeyJustPressed(1, false, false, false));
}

TEST(SystemInput, AssignInputDeviceTable) {
    struct Case {
        const char* name;
        uint8_t holder0;  // device of player 1 before (unbound: 254)
        int last;         // -1 the keyboard gave the last input, else that joystick
        int player;
        bool refuse_shared;
        uint8_t device0, device1;  // afterwards
    };
    // In the first row player 1 holds the keyboard and it is tapped for player 2, so it changes
    // hands; with refuse_shared, in the second row, nothing moves. In the last row player 1 keeps
    // the keyboard although the joystick gave the last input.
    const Case cases[] = {
        {"keyboard moves from player 1 to player 2", kDeviceKeyboard, -1, 1, false, kDeviceUnbound,
         kDeviceKeyboard},
        {"refusing to share leaves player 2 unbound", kDeviceKeyboard, -1, 1, true, kDeviceKeyboard,
         kDeviceUnbound},
        {"a different device binds beside the other player", kDeviceKeyboard, 0, 1, true,
         kDeviceKeyboard, 0},
        {"a player that holds a manager keeps it", kDeviceKeyboard, 0, 0, false, kDeviceKeyboard,
         kDeviceUnbound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSystemInput input(1);
        SetPlayerInput(0, c.holder0, GetDeviceInput(c.holder0));
        if (c.last < 0) {
            input.TapKey(kZ);
        } else {
            input.TapJoystickButton(c.last, 0);
        }
        AssignInputDevice(c.player, c.refuse_shared);
        EXPECT_EQ(GetPlayerDevice(0), c.device0);
        EXPECT_EQ(GetPlayerDevice(1), c.device1);
        // A binding has two halves, the device number and its input manager, and they must agree;
        // an unbound player has a null manager.
        for (int player = 0; player < 2; ++player) {
            const uint8_t device = GetPlayerDevice(player);
            EXPECT_EQ(GetPlayerInput(player),
                      device == kDeviceUnbound ? nullptr : GetDeviceInput(device));
        }
    }
}

TEST(SystemInput, SceneRequestStartsAsNone) {
    ClearSceneRequest();
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
    GetSceneRequest()->scene = 3;
    GetSceneRequest()->mode = kGameModeVersusPlayer;
    EXPECT_EQ(GetSceneRequest()->scene, 3);
    ClearSceneRequest();
    EXPECT_EQ(GetSceneRequest()->scene, 22);
}

}  // namespace
