#pragma once

#include <cstdint>
#include <deque>

// One match of a replay: the settings that start it and the input queue that drives it.
struct ReplayMatchRecord {
    std::uint8_t character[2] = {};
    std::uint8_t palette[2] = {};
    std::uint8_t control[2] = {};
    std::uint8_t side[2] = {};
    std::deque<std::uint16_t> deck[2];
    std::uint8_t keyOption[2] = {};  // the key-set byte of each player's binding
    std::uint8_t difficulty = 0;
    std::uint8_t stage = 0;
    std::uint8_t music = 0;
    std::uint32_t seed = 0;
    // Per fight frame player 1's word then player 2's (each only when that player is
    // recorded), with the dialogue markers of a story battle in between.
    std::deque<std::uint16_t> inputs;

    // The front word, removed; 0 when the queue is empty. The caller holds the recorder's
    // lock.
    void PopInput(std::uint16_t* out) {
        if (inputs.empty()) {
            *out = 0;
            return;
        }
        *out = inputs.front();
        inputs.pop_front();
    }
    bool IsInputEmpty() const { return inputs.empty(); }

    bool operator==(const ReplayMatchRecord&) const = default;
};
