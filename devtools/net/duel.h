#pragma once

#include <cstdint>
#include <string>

#include "devtools/net/fault_line.h"

enum class DuelRole { kHost, kJoin, kWatch };

// One node of a headless network match: the host (player 1) chooses the fighters, stage and
// seed; a joining player drives player 2, also against a game's host, whose selection it
// passes by confirming until the game ends it; a spectator watches below the host or
// wherever it is redirected.
struct DuelOptions {
    DuelRole role = DuelRole::kHost;
    std::string hostName;  // join and watch
    uint16_t port = 0;     // the host's own port, or the port joined
    std::string dataDir;
    uint32_t characters[2] = {0, 0};
    uint32_t seed = 0;
    int stage = 0;
    // A player's battle frames before it leaves the match for the selection (the other side
    // follows there); -1: until the match ends.
    int64_t frames = -1;
    int cpuLevel = -1;  // -1: the script, or no input
    std::string scriptPath;
    bool every = false;
    bool faults = false;  // mistreat the datagrams this node sends
    FaultSettings faultSettings;
    // Silence before a node gives up (the peer never came, or went quiet).
    uint32_t patienceMs = 10000;
};

// Prints "joined" once linked, with `every` "frame N hash H" per battle frame, and
// "final frame N hash H" at the end; a spectator also prints "replay PATH" of the replay it
// saved. Returns 0 when the match ends (or after the frames), 1 with one line on standard
// error when the link is lost, the peer never comes or goes silent, or the match cannot be
// set up.
int RunDuel(const DuelOptions& options);
