#pragma once

#include <cstdint>
#include <deque>

#include "net/packet/ipacket.h"

// A run of input words for one scene, tagged with the sender's newest frame.
class CDPP_INPUT : public IPacket {
  public:
    static constexpr size_t kHeaderSize = 7;
    // A count byte of this or more carries no words.
    static constexpr unsigned kNoWordsCount = 100;

    int Serialize(uint8_t* buffer, size_t capacity) const override;
    bool Parse(const uint8_t* buffer, size_t length) override;

    uint32_t frame = 0;
    uint8_t scene = 0;
    std::deque<uint16_t> inputs;
};
