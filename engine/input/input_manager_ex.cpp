#include "engine/input/input_manager_ex.h"

namespace {

InputWord ButtonBit(int index) {
    return static_cast<InputWord>(kInputButton1 << index);
}

}  // namespace

void CInputManagerEx::Update() {
    if (external_feed_) {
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
    InputWord word = 0;
    if (horizontal_ < 0) word |= kInputLeft;
    if (horizontal_ > 0) word |= kInputRight;
    if (vertical_ < 0) word |= kInputUp;
    if (vertical_ > 0) word |= kInputDown;
    for (int i = 0; i < kInputButtonCount; ++i) {
        if (buttons_[i] != 0) word |= ButtonBit(i);
    }
    current_word_ = word;
}
