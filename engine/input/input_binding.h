#pragma once

#include <cstdint>

class CInputManager;

// What a human-driven fighter reads its input through: the input manager of the player's
// device and the key option byte. Profiles, the netplay object and the replay recorder
// each own bindings; a player's match settings point at one of them.
struct InputBinding {
    CInputManager* manager = nullptr;
    uint8_t keyOption = 0;  // 0 or 1
};
