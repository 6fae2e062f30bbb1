/*
 * Writes and reads a run of input words behind a 7-byte header: type, frame, scene and count.
 */
#include "net/packet/cdpp_input.h"

#include "engine/io/byte_reader.h"
#include "net/packet/packet_writer.h"

int CDPP_INPUT::Serialize(uint8_t* buffer, size_t capacity) const {
    PacketWriter out(buffer, capacity);
    out.U8(kPacketInput);
    out.U32(frame);
    out.U8(scene);
    out.U8(static_cast<uint8_t>(inputs.size()));
    // Senders hold at most 99 words; a larger count goes out without words.
    if (!inputs.empty() && inputs.size() < kNoWordsCount) {
        for (uint16_t word : inputs) out.U16(word);
    }
    return out.Result();
}

bool CDPP_INPUT::Parse(const uint8_t* buffer, size_t length) {
    if (!buffer || length < kHeaderSize || buffer[0] != kPacketInput) return false;
    const uint8_t count = buffer[6];
    const size_t words = count < kNoWordsCount ? count : 0;
    // The length must match exactly: a count of 3 needs 13 bytes, a count of 100 or more just the
    // 7 of the header.
    if (length != kHeaderSize + 2 * words) return false;
    ByteReader in(buffer + 1, length - 1);
    // The length is already proven, so these reads need no failure check.
    in.U32(&frame);
    in.U8(&scene);
    in.Skip(1);
    inputs.clear();
    for (size_t i = 0; i < words; ++i) {
        uint16_t word = 0;
        in.U16(&word);
        inputs.push_back(word);
    }
    return true;
}
