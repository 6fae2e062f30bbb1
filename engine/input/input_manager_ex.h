#pragma once

#include "engine/input/input_manager.h"

// An input manager that also yields the frame's InputWord, and that can instead take the
// word from outside (a replay or the network peer) and rebuild the counts from it, so
// the battle cannot tell a live player from a recorded or remote one.
class CInputManagerEx : public CInputManager {
  public:
    CInputManagerEx() = default;

    void Update() override;

    // The owner of a replay or network feed sets the word each frame.
    void SetExternalWord(InputWord word) { external_word_ = word; }
    InputWord GetExternalWord() const { return external_word_; }
    void SetExternalFeed(bool on) { external_feed_ = on; }
    bool IsExternalFeed() const { return external_feed_; }
    // This frame's word, valid after Update.
    InputWord GetCurrentWord() const { return current_word_; }

  private:
    InputWord external_word_ = 0;
    InputWord current_word_ = 0;
    bool external_feed_ = false;
};
