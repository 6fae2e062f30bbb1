#pragma once

#include "frontend/playerdata/player_file_saves.h"

// A save a menu waits for over its frames (drawn, deaf to input) before it closes or goes
// on. A failed save is told to the player in the message window rather than passed over.
class MenuSaveWait {
  public:
    void Start(SaveTicket ticket);
    // From Start until Poll has given the save's end.
    bool IsWaiting() const { return waiting_; }
    // kPending while the file is being written; then its end, once, and the wait is over.
    // On failure the message window shows failureNotice first (none when null: the caller
    // tells the player itself).
    SaveState Poll(const char* failureNotice);

  private:
    SaveTicket ticket_;
    bool waiting_ = false;
};
