#pragma once

#include <cstdint>
#include <deque>

#include "net/packet/ipacket.h"

// The match settings: both players' selections and decks, the stage, the music, the
// battle's random seed and the match id.
class CDPP_ACK_INFO : public IPacket {
  public:
    // A deck travels whole or not at all (the side that does not fill it sends none).
    static constexpr size_t kDeckSize = 20;
    static constexpr size_t kFixedSize = 18;

    int Serialize(uint8_t* buffer, size_t capacity) const override;
    // Also refuses a deck of another size than 0 or 20 and any character, palette, deck
    // slot or card id outside its range, so nothing bad reaches the match settings.
    bool Parse(const uint8_t* buffer, size_t length) override;

    uint8_t character[2] = {};
    uint8_t palette[2] = {};
    uint8_t deckSlot[2] = {};
    std::deque<uint16_t> deck[2];
    uint8_t binding[2] = {};
    uint8_t stage = 0;
    uint8_t music = 0;
    uint32_t seed = 0;
    uint8_t matchId = 0;
};

// The ranges a match setting may take on the wire.
bool IsNetworkCharacterId(unsigned character);
bool IsCardId(unsigned card);
