/*
 * Turns the polled keyboard or joystick state into hold counts. Update picks the device from
 * key_config_, and StepAxis and StepButton move each count by one per call, so counts equal frames
 * only if Update runs once a frame. GetHeldWord reads only the signs and non-zero counts, so it
 * reflects the last Update.
 */
#include "engine/input/input_manager.h"

#include <cstring>
#include <limits>

#include "engine/input/direct_input.h"

namespace {

// Half of the axis range of 1000; the comparisons are strict, so exactly 500 still counts as
// centred.
constexpr int32_t kStickThreshold = 500;
constexpr int kJoystickStateButtons = 32;

bool KeyDown(int32_t code) {
    return GetDirectInput().IsKeyDown(code & 0xFF) != 0;
}

}  // namespace

CInputManager::CInputManager() {
    // Device 0 is the first joystick, so that is what Update reads until SetKeyConfig is called.
    std::memset(&key_config_, 0, sizeof(key_config_));
}

void CInputManager::SetKeyConfig(const KeyConfig& config) {
    key_config_ = config;
    // Keyboard and none are negative and pass this test. With two joysticks, devices 0 and 1 are
    // kept and 2 becomes none, so the joysticks must be counted before this call.
    if (config.device >= GetDirectInput().GetJoystickCount()) {
        std::memset(&key_config_, 0, sizeof(key_config_));
        key_config_.device = kKeyConfigNone;
    }
}

InputWord CInputManager::GetHeldWord() const {
    InputWord word = 0;
    if (horizontal_ < 0) word |= kInputLeft;
    if (horizontal_ > 0) word |= kInputRight;
    if (vertical_ < 0) word |= kInputUp;
    if (vertical_ > 0) word |= kInputDown;
    for (int i = 0; i < kInputButtonCount; ++i) {
        // Index 0 gives 0x10 and index 7 gives 0x800.
        if (buttons_[i] != 0) word |= static_cast<InputWord>(kInputButton1 << i);
    }
    return word;
}

void CInputManager::ResetCounters() {
    horizontal_ = 0;
    vertical_ = 0;
    for (int32_t& count : buttons_) count = 0;
}

int32_t CInputManager::StepAxis(int32_t count, bool negative, bool positive) {
    if (negative) {
        // Reversing from +12 to left yields -1, not 11. The limits below stop a very long hold
        // from overflowing.
        if (count > 0) count = 0;
        return count > std::numeric_limits<int32_t>::min() ? count - 1 : count;
    }
    if (positive) {
        if (count < 0) count = 0;
        return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
    }
    return 0;
}

int32_t CInputManager::StepButton(int32_t count, bool active) {
    if (!active) return 0;
    return count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
}

void CInputManager::Update() {
    if (key_config_.device == kKeyConfigKeyboard) {
        UpdateFromKeyboard();
    } else if (key_config_.device >= 0) {
        UpdateFromJoystick();
    } else {
        ResetCounters();
    }
}

void CInputManager::UpdateFromKeyboard() {
    const KeyConfig& config = key_config_;
    // An axis with one side unassigned is left alone.
    if (config.left >= 0 && config.right >= 0) {
        horizontal_ = StepAxis(horizontal_, KeyDown(config.left), KeyDown(config.right));
    }
    if (config.up >= 0 && config.down >= 0) {
        vertical_ = StepAxis(vertical_, KeyDown(config.up), KeyDown(config.down));
    }
    for (int i = 0; i < kInputButtonCount; ++i) {
        if (config.buttons[i] >= 0)
            buttons_[i] = StepButton(buttons_[i], KeyDown(config.buttons[i]));
    }
}

void CInputManager::UpdateFromJoystick() {
    const CDirectInput& input = GetDirectInput();
    const JoystickState* state = input.GetJoystickState(key_config_.device);
    // Without a state the counts stay as they were instead of dropping to 0.
    if (!state) return;
    horizontal_ = StepAxis(horizontal_, state->x<-kStickThreshold, state->x> kStickThreshold);
    vertical_ = StepAxis(vertical_, state->y<-kStickThreshold, state->y> kStickThreshold);
    // Button numbers come from profile files: one the pad does not have is unassigned.
    int64_t pad_buttons = input.GetJoystickButtonCount(key_config_.device);
    if (pad_buttons > kJoystickStateButtons) pad_buttons = kJoystickStateButtons;
    for (int i = 0; i < kInputButtonCount; ++i) {
        int32_t button = key_config_.buttons[i];
        // A skipped button keeps its old count; SetKeyConfig does not clear counts, ResetCounters
        // does.
        if (button < 0 || button >= pad_buttons) continue;
        buttons_[i] = StepButton(buttons_[i], state->buttons[button] != 0);
    }
}
