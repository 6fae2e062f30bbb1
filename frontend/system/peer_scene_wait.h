#pragma once

#include <cstdint>

class INetworkSession;

// Blocks the game thread in 16 ms steps until the session's peer has reached the scene
// (the protocol's scene number) or the link is lost; true when the peer is there.
bool WaitForPeerScene(INetworkSession* session, uint8_t scene);
