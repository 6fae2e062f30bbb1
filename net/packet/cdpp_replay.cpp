/*
 * Packs a run of input words into a plain record, compresses it and puts it behind two bytes, the
 * type and the compressed length. Parse reverses this and tells apart a malformed packet, which it
 * refuses, and an unusable record, which it accepts as one without words.
 */
#include "net/packet/cdpp_replay.h"

#include <algorithm>

#include "engine/io/byte_reader.h"
#include "engine/io/compression.h"
#include "net/packet/packet_writer.h"

namespace {

// The largest record takes 10 + 2 * 100 = 210 bytes, so it fits.
constexpr size_t kPlainCapacity = 256;

}  // namespace

int CDPP_REPLAY::Serialize(uint8_t* buffer, size_t capacity) const {
    if (inputs.size() > kMaxWords || !buffer || capacity < 2) return 0;
    uint8_t plain[kPlainCapacity];
    PacketWriter record(plain, sizeof(plain));
    record.U32(endIndex);
    record.U32(total);
    record.U8(matchId);
    record.U8(static_cast<uint8_t>(inputs.size()));
    for (uint16_t word : inputs) record.U16(word);
    // Answers to spectators are compressed on the receive thread many times a second: each
    // thread keeps one stream.
    thread_local ZlibDeflater deflater;
    // The limit keeps the compressed length within its single byte at buffer[1].
    const size_t compressed = deflater.Compress(plain, static_cast<size_t>(record.Result()),
                                                buffer + 2, std::min(kMaxCompressed, capacity - 2));
    if (compressed == 0) return 0;
    buffer[0] = kPacketReplay;
    buffer[1] = static_cast<uint8_t>(compressed);
    return static_cast<int>(compressed + 2);
}

bool CDPP_REPLAY::Parse(const uint8_t* buffer, size_t length) {
    if (!buffer || length < 2) return false;
    if (buffer[0] != kPacketReplay && buffer[0] != kPacketReplayAlias) return false;
    if (length != 2u + buffer[1]) return false;
    uint8_t plain[kPlainCapacity];
    const size_t plainSize = UncompressBuffer(buffer + 2, buffer[1], plain, sizeof(plain));
    // Cleared before the block is judged, so words of an earlier packet do not outlive a bad one.
    inputs.clear();
    endIndex = 0;
    total = 0;
    if (plainSize == 0) return true;  // read as a record without words
    if (plainSize < kRecordHeaderSize) return false;
    ByteReader in(plain, plainSize);
    uint32_t readEnd = 0, readTotal = 0;
    uint8_t count = 0;
    in.U32(&readEnd);
    in.U32(&readTotal);
    in.U8(&matchId);
    in.U8(&count);
    // matchId has been taken over by now; the end index and total stay 0.
    if (count > kMaxWords) return true;
    if (in.Remaining() < 2u * count) return false;
    endIndex = readEnd;
    total = readTotal;
    for (int i = 0; i < count; ++i) {
        uint16_t word = 0;
        in.U16(&word);
        inputs.push_back(word);
    }
    return true;
}
