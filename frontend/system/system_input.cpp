/*
 * Owns the keyboard state and one input manager per device, and lends them out as plain pointers
 * to the menu cluster and the two player slots. InitSystemInput builds the set, UpdateSystemInput
 * advances it, and ReleaseSystemInput takes the pointers back before the joystick managers go.
 * AssignInputDevice ties a player to the device last active in the menus, by way of the device
 * byte.
 */
#include "frontend/system/system_input.h"

#include <memory>
#include <vector>

#include "engine/input/direct_input.h"
#include "engine/input/input_manager_cluster.h"
#include "engine/input/input_manager_ex.h"
#include "engine/input/keyboard_state.h"

namespace {

// Esc, F1 to F10, F11, F12.
constexpr int kWatchedKeys[] = {1, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88};

// The cluster and the slots point at managers but do not own them, so they must let go before a
// joystick manager is destroyed.
struct SystemInput {
    CKeyboardState keyboardState;
    CInputManagerEx keyboard;
    std::vector<std::unique_ptr<CInputManagerEx>> joysticks;
    CInputManagerCluster menu;
    PlayerInputSlot players[2];
};

SystemInput& Input() {
    static SystemInput input;
    return input;
}

KeyConfig DefaultKeyboardConfig() {
    KeyConfig config{};
    config.device = kKeyConfigKeyboard;
    config.up = 200;
    config.down = 208;
    config.left = 203;
    config.right = 205;
    const int32_t buttons[8] = {44, 45, 46, 30, 31, 32, 1, 0};
    for (int i = 0; i < 8; ++i) config.buttons[i] = buttons[i];
    return config;
}

KeyConfig DefaultJoystickConfig(int index) {
    KeyConfig config{};
    // The index doubles as the device number; the direction fields stay zero from the initialiser.
    config.device = static_cast<int8_t>(index);
    for (int i = 0; i < 7; ++i) config.buttons[i] = i;
    config.buttons[7] = 0;
    return config;
}

bool ValidPlayer(int player) {
    return player == 0 || player == 1;
}

}  // namespace

void InitSystemInput() {
    SystemInput& input = Input();
    input.keyboardState.Reset();
    for (int key : kWatchedKeys) input.keyboardState.Watch(key);
    // The cluster is emptied before the joystick list below, so a second call leaves it no pointer
    // to a destroyed manager and does not list the keyboard twice.
    input.menu.ClearMembers();
    input.keyboard.SetKeyConfig(DefaultKeyboardConfig());
    input.menu.AddMember(&input.keyboard);
    input.joysticks.clear();
    const int count = GetDirectInput().GetJoystickCount();
    for (int i = 0; i < count; ++i) {
        auto manager = std::make_unique<CInputManagerEx>();
        manager->SetKeyConfig(DefaultJoystickConfig(i));
        // The pointer is taken before the move; it stays good as the vector grows, because only
        // the unique_ptr moves and not the manager.
        input.menu.AddMember(manager.get());
        input.joysticks.push_back(std::move(manager));
    }
    // After a repeated call the slots could still point at joystick managers destroyed above.
    UnbindPlayerInput(0);
    UnbindPlayerInput(1);
}

void ReleaseSystemInput() {
    SystemInput& input = Input();
    UnbindPlayerInput(0);
    UnbindPlayerInput(1);
    input.menu.ClearMembers();
    input.joysticks.clear();
}

void UpdateSystemInput() {
    SystemInput& input = Input();
    input.keyboardState.Update();
    input.keyboard.Update();
    for (auto& joystick : input.joysticks) joystick->Update();
    // The cluster comes last because it merges the devices' counters; updated earlier, it would
    // work from the previous frame's.
    input.menu.Update();
}

CInputManagerEx* GetKeyboardInput() {
    return &Input().keyboard;
}

CInputManagerEx* GetJoystickInput(int index) {
    SystemInput& input = Input();
    if (index < 0 || index >= static_cast<int>(input.joysticks.size())) return nullptr;
    return input.joysticks[index].get();
}

int GetJoystickInputCount() {
    return static_cast<int>(Input().joysticks.size());
}

CInputManager* GetDeviceInput(uint8_t device) {
    // Bit 7 alone decides, so 254 (kDeviceUnbound) gives the keyboard just as 255 does. A byte of
    // 2 gives the third joystick, or null when fewer are attached.
    if (device & 0x80) return GetKeyboardInput();
    return GetJoystickInput(device);
}

CInputManager* GetPlayerInput(int player) {
    return ValidPlayer(player) ? Input().players[player].manager : nullptr;
}

uint8_t GetPlayerDevice(int player) {
    return ValidPlayer(player) ? Input().players[player].device : kDeviceUnbound;
}

void SetPlayerInput(int player, uint8_t device, CInputManager* manager) {
    if (!ValidPlayer(player)) return;
    Input().players[player] = {device, manager};
}

void UnbindPlayerInput(int player) {
    SetPlayerInput(player, kDeviceUnbound, nullptr);
}

CInputManagerCluster* GetMenuInput() {
    return &Input().menu;
}

const CInputManager& GetMenuInputCounters() {
    return Input().menu;
}

uint8_t GetActiveMenuDevice() {
    return Input().menu.GetActiveDevice();
}

bool IsKeyJustPressed(int key_code, bool shift, bool alt, bool ctrl) {
    return Input().keyboardState.IsJustPressed(key_code, shift, alt, ctrl);
}

void SetKeyState(int key_code, int32_t value) {
    Input().keyboardState.SetCounter(key_code, value);
}

CKeyboardState* GetKeyboardState() {
    return &Input().keyboardState;
}

void AssignInputDevice(int player, bool refuse_shared) {
    if (!ValidPlayer(player)) return;
    PlayerInputSlot* slots = Input().players;
    PlayerInputSlot& slot = slots[player];
    // The manager, not the device byte, tells whether a player is bound.
    if (slot.manager) return;
    slot.device = GetActiveMenuDevice();
    PlayerInputSlot& other = slots[1 - player];
    // Say the other player holds joystick 0 and the menus were last moved with it: with
    // refuse_shared this player goes back to 254 and a null manager, without it the other slot is
    // emptied and this one gets joystick 0.
    if (slot.device == other.device) {
        if (refuse_shared) {
            slot.device = kDeviceUnbound;
            return;
        }
        other = PlayerInputSlot{};
    }
    slot.manager = GetDeviceInput(slot.device);
}
