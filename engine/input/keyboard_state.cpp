/*
 * Counts how many Updates in a row each watched key has been down, so a count of 1 marks a new
 * press. Update reads the global input object and should run once per poll, before IsJustPressed.
 */
#include "engine/input/keyboard_state.h"

#include <algorithm>
#include <limits>

#include "engine/input/direct_input.h"
#include "platform/key_codes.h"

void CKeyboardState::Reset() {
    std::fill(std::begin(counts_), std::end(counts_), 0);
    watched_.clear();
    shift_ = alt_ = ctrl_ = false;
}

void CKeyboardState::Watch(int key_code) {
    // Reduced to a byte, so it stays inside counts_ and agrees with the masking in IsJustPressed.
    const uint8_t code = static_cast<uint8_t>(key_code);
    if (std::find(watched_.begin(), watched_.end(), code) == watched_.end()) {
        watched_.push_back(code);
    }
}

void CKeyboardState::Update() {
    const CDirectInput& input = GetDirectInput();
    for (uint8_t code : watched_) {
        int32_t& count = counts_[code];
        if (!input.IsKeyDown(code)) {
            count = 0;
        } else if (count < std::numeric_limits<int32_t>::max()) {
            ++count;
        }
    }
    shift_ = input.IsKeyDown(platform::kKeyLeftShift) || input.IsKeyDown(platform::kKeyRightShift);
    alt_ = input.IsKeyDown(platform::kKeyLeftAlt) || input.IsKeyDown(platform::kKeyRightAlt);
    ctrl_ =
        input.IsKeyDown(platform::kKeyLeftControl) || input.IsKeyDown(platform::kKeyRightControl);
}

bool CKeyboardState::IsJustPressed(int key_code, bool need_shift, bool need_alt,
                                   bool need_ctrl) const {
    // Update never counts an unwatched key, so its count stays 0 unless SetCounter changes it.
    if (counts_[key_code & 0xFF] != 1) return false;
    return (!need_shift || shift_) && (!need_alt || alt_) && (!need_ctrl || ctrl_);
}

void CKeyboardState::SetCounter(int key_code, int32_t value) {
    // Setting 1 on a held key makes the next Update give 2, which is no new press; setting 0 gives
    // 1, which is.
    counts_[key_code & 0xFF] = value;
}
