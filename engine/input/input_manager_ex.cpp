/*
 * Rebuilds the counts from an external word with the same stepping as live input, or runs the base
 * update and derives the word from its counts.
 */
#include "engine/input/input_manager_ex.h"

namespace {

InputWord ButtonBit(int index) {
    return static_cast<InputWord>(kInputButton1 << index);
}

}  // namespace

void CInputManagerEx::Update() {
    if (external_feed_) {
        // An unchanged word counts as still held.
        const InputWord word = external_word_;
        horizontal_ = StepAxis(horizontal_, word & kInputLeft, word & kInputRight);
        vertical_ = StepAxis(vertical_, word & kInputUp, word & kInputDown);
        for (int i = 0; i < kInputButtonCount; ++i) {
            buttons_[i] = StepButton(buttons_[i], (word & ButtonBit(i)) != 0);
        }
        current_word_ = word;
        return;
    }
    CInputManager::Update();
    current_word_ = GetHeldWord();
}
