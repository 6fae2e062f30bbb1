#pragma once

#include <cstdint>
#include <deque>

#include "net/packet/ipacket.h"

// A run of a match's input log for a spectator, newest word first, as a zlib stream.
class CDPP_REPLAY : public IPacket {
  public:
    static constexpr size_t kMaxCompressed = 254;
    static constexpr size_t kRecordHeaderSize = 10;
    static constexpr size_t kMaxWords = 100;

    // Returns 0 when there are more than 100 words or the record does not compress into
    // 254 bytes: nothing is sent rather than an empty block.
    int Serialize(uint8_t* buffer, size_t capacity) const override;
    // A record that claims more than 100 words, or a block that does not inflate, reads
    // as end index 0, total 0 and no words; a record shorter than its count says is
    // malformed.
    bool Parse(const uint8_t* buffer, size_t length) override;

    uint32_t endIndex = 0;  // one past the index of the newest word carried
    uint32_t total = 0;     // words of the whole match, 0 while it runs
    uint8_t matchId = 0;
    std::deque<uint16_t> inputs;  // newest first
};
