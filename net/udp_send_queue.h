#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/critical_section.h"
#include "engine/core/handle_manager.h"
#include "net/socket_address.h"
#include "net/udp_message.h"

// One queued datagram: the type byte and the game packet lie together in datagram[].
struct NET_PACKET_UDP_BUFFER {
    SocketAddress destination;
    uint32_t queuedTime = 0;  // milliseconds of the transport's clock
    uint32_t lifetime = 0;    // milliseconds; 0 never expires
    uint32_t length = 0;      // bytes of datagram[] to send
    uint8_t datagram[kUdpMaxDatagramSize] = {};
};

// The transport's send queue: datagrams wait here for the send thread, each with a
// lifetime, and a caller that passes the same handle slot for every packet of one kind
// makes a newer packet replace an older one still waiting.
class UdpSendQueue {
  public:
    using SendFunction = std::function<void(const SocketAddress&, const uint8_t*, size_t)>;

    // Queues the type byte and the packet for the destination. With a handle slot, a
    // waiting packet whose handle the slot holds is removed unsent, and the slot then
    // holds the new packet's handle. False (nothing queued) when the packet is empty or
    // does not fit one datagram, or the pool is exhausted.
    bool Enqueue(uint8_t type, const SocketAddress& destination, const uint8_t* packet,
                 size_t length, uint32_t lifetimeMs, uint32_t now, uint32_t* handleSlot);
    // Takes every waiting datagram in order: the ones still alive at `now` go to the send
    // function, the expired ones are dropped. The send runs outside the queue's lock.
    void Drain(uint32_t now, const SendFunction& send);
    // Drops everything that waits.
    void Clear();
    size_t Size();

    // Milliseconds since the packet was queued; never negative.
    static uint32_t Age(uint32_t now, uint32_t queuedTime);

  private:
    uint32_t PopFront();

    CHandleManager<NET_PACKET_UDP_BUFFER> pool_;
    std::deque<uint32_t> queue_;
    CCriticalSection lock_;  // SendQueueLock
};
