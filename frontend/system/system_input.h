#pragma once

#include <cstdint>

class CInputManager;
class CInputManagerEx;
class CInputManagerCluster;
class CKeyboardState;

// Device bytes of the player input slots: 254 unbound, any value with bit 7 set the
// keyboard, 0 to n-1 a joystick.
constexpr uint8_t kDeviceUnbound = 254;
constexpr uint8_t kDeviceKeyboard = 255;

// One player's input: the device byte and the manager the player uses in menus and in a
// local battle (a netplay manager in network modes).
struct PlayerInputSlot {
    uint8_t device = kDeviceUnbound;
    CInputManager* manager = nullptr;
};

// Builds the keyboard state and the input managers: the keyboard manager with the
// default keyboard map, one manager per attached joystick with the joystick map, and the
// menu cluster of all of them (keyboard first); both player slots unbound.
void InitSystemInput();
void ReleaseSystemInput();
// Keyboard state, keyboard manager, joystick managers in order, the menu cluster.
void UpdateSystemInput();

CInputManagerEx* GetKeyboardInput();
// Null for an index that names no attached joystick.
CInputManagerEx* GetJoystickInput(int index);
int GetJoystickInputCount();
// The manager a device byte names: the keyboard's with bit 7 set, else that joystick's.
CInputManager* GetDeviceInput(uint8_t device);

CInputManager* GetPlayerInput(int player);
uint8_t GetPlayerDevice(int player);
void SetPlayerInput(int player, uint8_t device, CInputManager* manager);
void UnbindPlayerInput(int player);

CInputManagerCluster* GetMenuInput();
// The merged counters the menus read (x and y axes, confirm, cancel, the third button).
const CInputManager& GetMenuInputCounters();
uint8_t GetActiveMenuDevice();

bool IsKeyJustPressed(int key_code, bool shift, bool alt, bool ctrl);
void SetKeyState(int key_code, int32_t value);
CKeyboardState* GetKeyboardState();

// Binds the active menu device to the player unless the player has an input already.
// When the other player holds the same device, refuse_shared leaves this player unbound;
// otherwise the device moves from the other player to this one.
void AssignInputDevice(int player, bool refuse_shared);
