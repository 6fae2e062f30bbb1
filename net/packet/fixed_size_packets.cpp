/*
 * Writes and reads the packets whose length follows from their type alone: two bytes for a scene,
 * its acknowledgement or a delay, one byte for packets without fields, and six for a replay
 * request. The classes hand their type and field to the shared helpers, except CDPP_REQ_REPLAY,
 * which lays out its own fields. Each Parse compares the whole length and the type, and leaves the
 * object unchanged when it refuses.
 */
#include "net/packet/fixed_size_packets.h"

#include "engine/io/byte_reader.h"
#include "net/packet/packet_writer.h"

namespace {

// Scene, scene acknowledgement and delay share one layout: the type and one byte.
int WriteOneByte(uint8_t* buffer, size_t capacity, GamePacketType type, uint8_t value) {
    PacketWriter out(buffer, capacity);
    out.U8(type);
    out.U8(value);
    // With a capacity of 1 the second write fails and this gives 0, not half a packet.
    return out.Result();
}

// Takes any byte as the value: whether a scene or delay makes sense is left to the caller.
bool ReadOneByte(const uint8_t* buffer, size_t length, GamePacketType type, uint8_t* value) {
    if (!buffer || length != 2 || buffer[0] != type) return false;
    *value = buffer[1];
    return true;
}

int WriteTypeOnly(uint8_t* buffer, size_t capacity, GamePacketType type) {
    PacketWriter out(buffer, capacity);
    out.U8(type);
    return out.Result();
}

bool ReadTypeOnly(const uint8_t* buffer, size_t length, GamePacketType type) {
    return buffer && length == 1 && buffer[0] == type;
}

}  // namespace

int CDPP_SCENE::Serialize(uint8_t* buffer, size_t capacity) const {
    return WriteOneByte(buffer, capacity, kPacketScene, scene);
}

bool CDPP_SCENE::Parse(const uint8_t* buffer, size_t length) {
    return ReadOneByte(buffer, length, kPacketScene, &scene);
}

int CDPP_SCENE_ACK::Serialize(uint8_t* buffer, size_t capacity) const {
    return WriteOneByte(buffer, capacity, kPacketSceneAck, scene);
}

bool CDPP_SCENE_ACK::Parse(const uint8_t* buffer, size_t length) {
    return ReadOneByte(buffer, length, kPacketSceneAck, &scene);
}

int CDPP_DELAY::Serialize(uint8_t* buffer, size_t capacity) const {
    return WriteOneByte(buffer, capacity, kPacketDelay, delay);
}

bool CDPP_DELAY::Parse(const uint8_t* buffer, size_t length) {
    return ReadOneByte(buffer, length, kPacketDelay, &delay);
}

int CDPP_REQ_INFO::Serialize(uint8_t* buffer, size_t capacity) const {
    return WriteTypeOnly(buffer, capacity, kPacketReqInfo);
}

bool CDPP_REQ_INFO::Parse(const uint8_t* buffer, size_t length) {
    return ReadTypeOnly(buffer, length, kPacketReqInfo);
}

int CDPP_TERMINATE::Serialize(uint8_t* buffer, size_t capacity) const {
    return WriteTypeOnly(buffer, capacity, kPacketTerminate);
}

bool CDPP_TERMINATE::Parse(const uint8_t* buffer, size_t length) {
    return ReadTypeOnly(buffer, length, kPacketTerminate);
}

int CDPP_REQ_REPLAY::Serialize(uint8_t* buffer, size_t capacity) const {
    // One byte of type, four of index, low byte first, and one of match id: index 300 goes out as
    // 2C 01 00 00.
    PacketWriter out(buffer, capacity);
    out.U8(kPacketReqReplay);
    out.U32(firstIndex);
    out.U8(matchId);
    return out.Result();
}

bool CDPP_REQ_REPLAY::Parse(const uint8_t* buffer, size_t length) {
    if (!buffer || length != 6 || buffer[0] != kPacketReqReplay) return false;
    ByteReader in(buffer + 1, length - 1);
    in.U32(&firstIndex);
    in.U8(&matchId);
    return true;
}
