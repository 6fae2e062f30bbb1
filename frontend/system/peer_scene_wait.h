#pragma once

#include <cstddef>
#include <cstdint>

class INetworkSession;
class ReplayRecorder;

// Blocks the game thread in 16 ms steps until the session's peer has reached the scene
// (the protocol's scene number) or the link is lost; true when the peer is there.
bool WaitForPeerScene(INetworkSession* session, uint8_t scene);

// A spectator's wait: asks the host for the match's input words every 16 ms until the
// recorder's current match holds at least `words` of them or the link is lost; true when
// they are there.
bool WaitForRelayedInputs(INetworkSession* session, ReplayRecorder* recorder, size_t words);
