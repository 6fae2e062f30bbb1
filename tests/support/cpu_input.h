#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "battle/character/character.h"

// The virtual input a CPU program leaves on its fighter: the stick, the held counts and the
// command and movement flags.
struct CpuInput {
    std::int32_t stickX = 0;
    std::int32_t stickY = 0;
    std::array<std::int32_t, kButtonCount> held{};
    CommandFlags commands = 0;
    MovementFlags movement = 0;
    bool operator==(const CpuInput&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const CpuInput& in) {
    out << "stick (" << in.stickX << ", " << in.stickY << ") held";
    for (std::int32_t h : in.held) out << ' ' << h;
    return out << " commands 0x" << std::hex << in.commands << " movement 0x" << in.movement
               << std::dec;
}

// The input a fighter holds now.
inline CpuInput CpuInputOf(const Character& fighter) {
    CpuInput in;
    in.stickX = fighter.stickX;
    in.stickY = fighter.stickY;
    for (int i = 0; i < kButtonCount; ++i)
        in.held[static_cast<std::size_t>(i)] = fighter.heldCounts[i];
    in.commands = fighter.commandFlags;
    in.movement = fighter.movementFlags;
    return in;
}
