#include "net/udp_send_queue.h"

#include <algorithm>
#include <cstring>

bool UdpSendQueue::Enqueue(uint8_t type, const SocketAddress& destination, const uint8_t* packet,
                           size_t length, uint32_t lifetimeMs, uint32_t now, uint32_t* handleSlot) {
    if (length == 0 || length > kUdpMaxGamePacketSize) return false;
    uint32_t handle = 0;
    NET_PACKET_UDP_BUFFER* buffer = pool_.Alloc(&handle);
    if (!buffer) return false;
    buffer->destination = destination;
    buffer->queuedTime = now;
    buffer->lifetime = lifetimeMs;
    buffer->length = static_cast<uint32_t>(length + 1);
    buffer->datagram[0] = type;
    std::memcpy(buffer->datagram + 1, packet, length);

    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (handleSlot) {
        auto waiting = std::find(queue_.begin(), queue_.end(), *handleSlot);
        if (*handleSlot != 0 && waiting != queue_.end()) {
            pool_.Free(*waiting);
            queue_.erase(waiting);
        }
        *handleSlot = handle;
    }
    queue_.push_back(handle);
    return true;
}

uint32_t UdpSendQueue::PopFront() {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    if (queue_.empty()) return 0;
    uint32_t handle = queue_.front();
    queue_.pop_front();
    return handle;
}

uint32_t UdpSendQueue::Age(uint32_t now, uint32_t queuedTime) {
    // `now` is read once per drain, so a packet queued while the drain runs carries a
    // later time; its age is 0, not a wrapped-around difference of 4 billion ms.
    const uint32_t age = now - queuedTime;
    return static_cast<int32_t>(age) < 0 ? 0 : age;
}

void UdpSendQueue::Drain(uint32_t now, const SendFunction& send) {
    while (uint32_t handle = PopFront()) {
        // Nothing else holds a popped handle, so its buffer is ours until it is freed.
        const NET_PACKET_UDP_BUFFER* buffer = pool_.Get(handle);
        if (buffer && (buffer->lifetime == 0 || Age(now, buffer->queuedTime) < buffer->lifetime)) {
            send(buffer->destination, buffer->datagram, buffer->length);
        }
        pool_.Free(handle);
    }
}

void UdpSendQueue::Clear() {
    while (uint32_t handle = PopFront()) pool_.Free(handle);
}

size_t UdpSendQueue::Size() {
    lock_.Lock();
    CScopedLock scoped(&lock_);
    return queue_.size();
}
