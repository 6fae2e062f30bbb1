/*
 * Keeps key, joystick and mouse states in memory, where setters change them and the read calls
 * copy them out. States persist until a setter changes them, so repeated reads return the same
 * values. Losing focus blocks keyboard and mouse reads but leaves joysticks readable.
 */
#include "engine/input/scripted_input_source.h"

#include <cstring>

void ScriptedInputSource::SetKey(int code, bool down) {
    // 0x80 is bit 7, the bit that marks a key as down.
    keys_[code & 0xFF] = down ? 0x80 : 0;
}

void ScriptedInputSource::ReleaseAllKeys() {
    std::memset(keys_, 0, sizeof(keys_));
}

void ScriptedInputSource::SetFocus(bool focused) {
    focused_ = focused;
}

int ScriptedInputSource::AddJoystick(uint32_t button_count) {
    ScriptedJoystick joystick;
    joystick.button_count = button_count;
    joysticks_.push_back(joystick);
    // The number is the index in joysticks_, which only grows, so it stays valid.
    return static_cast<int>(joysticks_.size()) - 1;
}

void ScriptedInputSource::AddBrokenJoystick() {
    ScriptedJoystick joystick;
    joystick.broken = true;
    joysticks_.push_back(joystick);
}

ScriptedInputSource::ScriptedJoystick* ScriptedInputSource::Find(int index) {
    if (index < 0 || index >= static_cast<int>(joysticks_.size())) return nullptr;
    return &joysticks_[index];
}

void ScriptedInputSource::SetJoystickAxes(int index, int32_t x, int32_t y) {
    if (ScriptedJoystick* joystick = Find(index)) {
        joystick->state.x = x;
        joystick->state.y = y;
    }
}

void ScriptedInputSource::SetJoystickButton(int index, int button, bool down) {
    ScriptedJoystick* joystick = Find(index);
    // 32 is the size of the state's button array; other numbers are ignored.
    if (joystick && button >= 0 && button < 32) joystick->state.buttons[button] = down ? 0x80 : 0;
}

void ScriptedInputSource::SetJoystickReadable(int index, bool readable) {
    if (ScriptedJoystick* joystick = Find(index)) joystick->readable = readable;
}

void ScriptedInputSource::SetMouse(const MouseState& state) {
    mouse_ = state;
}

bool ScriptedInputSource::OpenJoysticks(std::vector<uint32_t>* button_counts) {
    for (const ScriptedJoystick& joystick : joysticks_) {
        // Two working joysticks, a broken one and another working one list only two counts.
        if (joystick.broken) break;
        button_counts->push_back(joystick.button_count);
    }
    return true;
}

bool ScriptedInputSource::ReadJoystick(int index, JoystickState* state) {
    ScriptedJoystick* joystick = Find(index);
    // The output is left untouched on failure, so the caller can keep its last state.
    if (!joystick || joystick->broken || !joystick->readable) return false;
    *state = joystick->state;
    return true;
}

bool ScriptedInputSource::ReadKeyboard(uint8_t keys[256]) {
    if (!focused_) return false;
    std::memcpy(keys, keys_, sizeof(keys_));
    return true;
}

// Motion is not cleared by reading: the same movement is reported until SetMouse replaces it.
bool ScriptedInputSource::ReadMouse(MouseState* state) {
    if (!focused_) return false;
    *state = mouse_;
    return true;
}
