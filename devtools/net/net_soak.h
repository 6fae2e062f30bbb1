#pragma once

#include <cstdint>
#include <string>

#include "devtools/net/fault_relay.h"

struct SoakOptions {
    double seconds = 20;
    FaultSettings faults;
    int spectators = 0;
};

struct SoakResult {
    int joined = 0;
    int nodes = 0;  // nodes that had to join: the player and the spectators
    uint64_t sent = 0;
    uint64_t received = 0;
    uint64_t malformed = 0;
    uint64_t crashes = 0;
    uint64_t datagrams = 0;  // fuzz-peer: stray datagrams sent to the nodes
    bool stalled = false;    // a link that stopped carrying packets
    // The share of sent packets the injected faults let through (1 - loss); below 0 the
    // delivery is not judged (stray datagrams).
    double expectedDelivery = -1;
    uint64_t backlog = 0;  // datagrams still queued on any one node at the end
    // The line the tool prints.
    std::string Summary() const;
    // Fewer packets arrived than the injected loss explains, beyond a margin for those in
    // flight at the end and the few a newer packet of their kind replaced.
    bool LostMoreThanInjected() const;
    bool BackedUp() const { return backlog > kMaxBacklog; }
    bool Passed() const {
        return joined == nodes && malformed == 0 && crashes == 0 && !stalled &&
               !LostMoreThanInjected() && !BackedUp();
    }
    static constexpr uint64_t kMaxBacklog = 64;
};

// A host and a player (and spectators reaching the game through redirects) on 127.0.0.1
// behind a fault-injecting relay, exchanging game packets for the given time.
SoakResult RunSoak(const SoakOptions& options);

// A host and a player exchange game packets while random and mutated datagrams hit both;
// the player must stay joined and served throughout.
SoakResult RunFuzzPeer(double seconds, uint32_t seed);
