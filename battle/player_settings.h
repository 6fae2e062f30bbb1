#pragma once

#include <cstdint>
#include <deque>

class CInputManager;

// Who drives a fighter: a human through its binding, the CPU, the story script or the
// practice dummy. Any value other than the named ones counts as the CPU.
using ControllerKind = std::uint8_t;
constexpr ControllerKind kControllerHuman = 0;
constexpr ControllerKind kControllerCpu = 1;
constexpr ControllerKind kControllerStory = 2;
constexpr ControllerKind kControllerDummy = 3;

// A human player's input: the manager the fighter reads and the key-set byte, which is not
// 0 when the player has buttons of their own for buttons 5 and 6.
struct InputBinding {
    CInputManager* manager = nullptr;
    std::uint8_t keySet = 0;
};

// One fighter of a match, as the front end hands it to the fighter's constructor.
struct PlayerSettings {
    std::uint32_t character = 0;  // CharacterId
    std::uint8_t side = 0;        // 0 left, 1 right
    std::uint8_t palette = 0;
    ControllerKind control = kControllerCpu;  // used only without a binding
    std::uint8_t deckSlot = 0;
    std::deque<std::uint16_t> deck;   // card ids
    InputBinding* binding = nullptr;  // none for a fighter without human input
};
