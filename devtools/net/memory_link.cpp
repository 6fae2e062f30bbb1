/*
 * Keeps packets in a queue in place of a network and moves them between a host and a client when
 * Pump is called. Sends append to the sender's queue; Pump empties both queues and hands the
 * packets to the other end's sink. The lifetime is recorded but expires nothing here.
 */
#include "devtools/net/memory_link.h"

#include <algorithm>

void MemoryLink::Queue(int peer, const uint8_t* packet, uint32_t length, uint32_t lifetime,
                       uint32_t* handle) {
    // Without a handle nothing is replaced and 0 is stored. With one, the packet still waiting is
    // erased and the new one goes to the back under a fresh number: if *handle is 3 and
    // nextHandle_ is 5, packet 3 is removed and *handle becomes 5.
    if (handle) {
        auto waiting = std::find_if(queue.begin(), queue.end(), [&](const Datagram& datagram) {
            return *handle != 0 && datagram.handle == *handle;
        });
        if (waiting != queue.end()) queue.erase(waiting);
        *handle = nextHandle_++;
    }
    queue.push_back(
        {peer, std::vector<uint8_t>(packet, packet + length), lifetime, handle ? *handle : 0});
}

void MemoryLink::SendToHost(const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                            uint32_t* handle) {
    Queue(-1, packet, length, lifetimeMs, handle);
}

void MemoryLink::SendToPeer(int peer, const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                            uint32_t* handle) {
    Queue(peer, packet, length, lifetimeMs, handle);
}

std::vector<MemoryLink::Datagram> MemoryLink::Take() {
    std::vector<Datagram> taken(queue.begin(), queue.end());
    queue.clear();
    return taken;
}

std::vector<MemoryLink::Datagram> MemoryLink::Waiting(uint8_t type) const {
    std::vector<Datagram> found;
    for (const Datagram& datagram : queue) {
        if (!datagram.bytes.empty() && datagram.bytes[0] == type) found.push_back(datagram);
    }
    return found;
}

int MemoryLinkPair::Pump(const std::function<bool(const MemoryLink::Datagram&)>& keep) {
    int moved = 0;
    // Both queues are emptied before any delivery, so a reply sent from a sink waits for the next
    // Pump.
    const std::vector<MemoryLink::Datagram> fromHost = host_->Take();
    const std::vector<MemoryLink::Datagram> fromClient = client_->Take();
    for (const MemoryLink::Datagram& datagram : fromHost) {
        if (keep && !keep(datagram)) continue;
        // The client is peer 0; a packet for another peer, or with no sink set, is lost uncounted.
        if (datagram.peer != 0 || !client_->Sink()) continue;
        client_->Sink()->OnServerData(datagram.bytes.data(),
                                      static_cast<uint32_t>(datagram.bytes.size()));
        ++moved;
    }
    for (const MemoryLink::Datagram& datagram : fromClient) {
        if (keep && !keep(datagram)) continue;
        if (datagram.peer != -1 || !host_->Sink()) continue;
        host_->Sink()->OnPeerData(0, datagram.bytes.data(),
                                  static_cast<uint32_t>(datagram.bytes.size()));
        ++moved;
    }
    return moved;
}
