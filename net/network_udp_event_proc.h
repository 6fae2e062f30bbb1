#pragma once

#include <cstdint>

// Where the transport reports what arrives. Every call but OnPeerDropped comes on the
// transport's receive thread; all of them are made under its EventProcLock.
class INetworkUDPEventProc {
  public:
    virtual ~INetworkUDPEventProc() = default;

    // This node was accepted by the host it joined.
    virtual void OnJoinAccepted(uint32_t code, const uint8_t* reply, uint16_t replyLength) {
        (void)code;
        (void)reply;
        (void)replyLength;
    }
    // The host refused this node.
    virtual void OnJoinRejected(uint32_t code) { (void)code; }
    // A game packet from the host (length >= 1).
    virtual void OnServerData(const uint8_t* packet, uint32_t length) {
        (void)packet;
        (void)length;
    }
    // A game packet from a joined peer (length >= 1).
    virtual void OnPeerData(int peer, const uint8_t* packet, uint32_t length) {
        (void)peer;
        (void)packet;
        (void)length;
    }
    // A node asks to join and is offered the slot. Returns 0 to take it into the slot
    // (with the code and an optional reply block the sink keeps alive until the call
    // returns), 9 to refuse it with the code, anything else to offer the next free slot.
    virtual int OnJoinRequest(int slot, uint32_t* code, const uint8_t* payload,
                              uint16_t payloadLength, const uint8_t** reply,
                              uint16_t* replyLength) {
        (void)slot;
        (void)code;
        (void)payload;
        (void)payloadLength;
        (void)reply;
        (void)replyLength;
        return 9;
    }
    // A peer slot was freed; called on the thread that dropped the peer, outside the
    // transport's peer lock.
    virtual void OnPeerDropped(int peer) { (void)peer; }
};
