#pragma once

#include <cstddef>
#include <cstdint>

#include "net/join_identifier.h"
#include "net/socket_address.h"

// The first byte of every transport datagram.
enum UdpMessageType : uint8_t {
    kUdpPunchProbe = 1,
    kUdpPunchRelay = 2,
    kUdpReachable = 3,
    kUdpKeepalive = 4,
    kUdpJoinRequest = 5,
    kUdpJoinAccepted = 6,
    kUdpJoinRejected = 7,
    kUdpRedirect = 8,
    kUdpDisconnect = 11,
    kUdpDataToPeer = 13,
    kUdpDataToHost = 14,
};

// Every message is sent with exactly its size; the receiver drops any other size.
constexpr size_t kUdpPunchProbeSize = 37;
constexpr size_t kUdpPunchRelaySize = 21;
constexpr size_t kUdpSignalSize = 1;  // reachable and disconnect
constexpr size_t kUdpKeepaliveSize = 5;
constexpr size_t kUdpJoinRequestHeaderSize = 25;
constexpr size_t kUdpJoinAcceptedHeaderSize = 13;
constexpr size_t kUdpJoinRejectedSize = 5;
constexpr size_t kUdpRedirectSize = 69;
constexpr int kUdpRedirectMaxAddresses = 4;

// The receive buffer; a datagram that fills it (1024 bytes or more) is dropped.
constexpr size_t kUdpReceiveBufferSize = 1024;
constexpr size_t kUdpMaxDatagramSize = kUdpReceiveBufferSize - 1;
// A data message is the type byte and one game packet.
constexpr size_t kUdpMaxGamePacketSize = kUdpMaxDatagramSize - 1;
constexpr size_t kUdpMaxJoinPayload = kUdpMaxDatagramSize - kUdpJoinRequestHeaderSize;
constexpr size_t kUdpMaxReplyBlock = kUdpMaxDatagramSize - kUdpJoinAcceptedHeaderSize;

struct PunchProbe {
    SocketAddress receiver;  // A: the receiver, as the sender addresses it
    SocketAddress target;    // B: the node the sender is trying to reach
    uint16_t portHint = 0;
};

struct JoinRequest {
    const uint8_t* identifier = nullptr;  // 16 bytes
    uint16_t portValue = 0;
    uint8_t maxPeers = 0;
    const uint8_t* payload = nullptr;
    uint16_t payloadLength = 0;
};

struct JoinAccepted {
    uint8_t slot = 0;
    uint16_t portValue = 0;
    uint32_t code = 0;
    const uint8_t* reply = nullptr;
    uint16_t replyLength = 0;
};

struct Redirect {
    int count = 0;
    SocketAddress addresses[kUdpRedirectMaxAddresses];
};

// Writers fill a buffer of at least the message's size and return the size written.
size_t WritePunchProbe(uint8_t* out, const PunchProbe& probe);
size_t WritePunchRelay(uint8_t* out, const SocketAddress& prober);
size_t WriteSignal(uint8_t* out, UdpMessageType type);
size_t WriteKeepalive(uint8_t* out, uint32_t freePlaces);
// Returns 0 when the payload does not fit one datagram.
size_t WriteJoinRequest(uint8_t* out, size_t capacity, const JoinIdentifier& identifier,
                        uint16_t portValue, uint8_t maxPeers, const uint8_t* payload,
                        uint16_t payloadLength);
// Returns 0 when the reply block does not fit one datagram.
size_t WriteJoinAccepted(uint8_t* out, size_t capacity, uint8_t slot, uint16_t portValue,
                         uint32_t code, const uint8_t* reply, uint16_t replyLength);
size_t WriteJoinRejected(uint8_t* out, uint32_t code);
size_t WriteRedirect(uint8_t* out, const Redirect& redirect);

// Readers take the whole datagram (type byte first) and fail on a wrong type, a wrong
// size, a length field that disagrees with the bytes received or an address that is not
// IPv4. Pointers in the results point into the datagram.
bool ReadPunchProbe(const uint8_t* data, size_t size, PunchProbe* probe);
bool ReadPunchRelay(const uint8_t* data, size_t size, SocketAddress* prober);
bool ReadKeepalive(const uint8_t* data, size_t size, uint32_t* freePlaces);
bool ReadJoinRequest(const uint8_t* data, size_t size, JoinRequest* request);
bool ReadJoinAccepted(const uint8_t* data, size_t size, JoinAccepted* accepted);
bool ReadJoinRejected(const uint8_t* data, size_t size, uint32_t* code);
bool ReadRedirect(const uint8_t* data, size_t size, Redirect* redirect);
// Reachable and disconnect: the type byte alone.
bool ReadSignal(const uint8_t* data, size_t size, UdpMessageType type);
