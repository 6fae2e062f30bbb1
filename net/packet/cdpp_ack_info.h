#pragma once

#include <cstdint>
#include <deque>

#include "net/packet/ipacket.h"

// The match settings: both players' selections and decks, the stage, the music, the
// battle's random seed and the match id.
class CDPP_ACK_INFO : public IPacket {
  public:
    static constexpr size_t kFixedSize = 18;

    int Serialize(uint8_t* buffer, size_t capacity) const override;
    // Reads any deck size and any values the layout holds (a profile's deck need not be
    // legal: the battle decides); only a packet whose length does not match its counts is
    // malformed. FindMatchSettingsProblem tells whether the values can be played.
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

// Why the settings cannot be played (a character, palette, deck slot or card this game
// does not have), or null when they can.
const char* FindMatchSettingsProblem(const CDPP_ACK_INFO& info);

// The ranges a match setting may take on the wire.
bool IsNetworkCharacterId(unsigned character);
bool IsCardId(unsigned card);
