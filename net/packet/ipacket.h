#pragma once

#include <cstddef>
#include <cstdint>

// The first byte of every game packet.
enum GamePacketType : uint8_t {
    kPacketScene = 1,
    kPacketSceneAck = 2,
    kPacketInput = 3,
    kPacketAckInfo = 4,
    kPacketReqInfo = 5,
    kPacketDelay = 7,
    kPacketTerminate = 8,
    kPacketReplay = 9,
    kPacketReplayAlias = 10,  // read like kPacketReplay by the joining side
    kPacketReqReplay = 11,
};

// Queue lifetimes in milliseconds (0: never expires).
constexpr uint32_t kSceneLifetimeMs = 80;
constexpr uint32_t kSceneAckLifetimeMs = 80;
constexpr uint32_t kInputLifetimeMs = 80;
constexpr uint32_t kAckInfoLifetimeMs = 0;
constexpr uint32_t kReqInfoHostLifetimeMs = 32;
constexpr uint32_t kReqInfoJoinerLifetimeMs = 80;
constexpr uint32_t kDelayLifetimeMs = 0;
constexpr uint32_t kTerminateLifetimeMs = 80;
constexpr uint32_t kReplayLifetimeMs = 160;
constexpr uint32_t kReqReplayLifetimeMs = 32;

// The protocol objects serialize into a buffer of this size.
constexpr size_t kPacketSendBufferSize = 256;

// One game packet: one per data datagram, written into and read from a byte buffer.
class IPacket {
  public:
    virtual ~IPacket() = default;

    // Writes the type byte and the fields; returns the length, 0 when the packet does not
    // fit the capacity or its fields cannot be sent.
    virtual int Serialize(uint8_t* buffer, size_t capacity) const = 0;
    // Reads a whole received packet (type byte first, `length` bytes). False when it is
    // malformed: a wrong type, size or count, or a value out of range; the caller drops it.
    virtual bool Parse(const uint8_t* buffer, size_t length) = 0;

    // The send queue's replacement handle: a newer packet queued through the same object
    // replaces an older one still waiting.
    uint32_t queueHandle = 0;
};
