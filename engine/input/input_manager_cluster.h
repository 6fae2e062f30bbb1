#pragma once

#include <cstdint>
#include <deque>

#include "engine/input/input_manager.h"

// Merges several managers so that menus answer to whichever player or device is used.
// The members are read as they are; their owners update them first.
class CInputManagerCluster : public CInputManager {
  public:
    void Update() override;

    // Members are merged in the order added; ties keep the earlier member's value.
    void AddMember(CInputManager* member) { members_.push_back(member); }
    void ClearMembers() { members_.clear(); }
    // The KeyConfig device byte of the member that last supplied a direction or button.
    uint8_t GetActiveDevice() const { return active_device_; }

  private:
    std::deque<CInputManager*> members_;
    uint8_t active_device_ = 0;
};
