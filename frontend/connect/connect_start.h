#pragma once

#include <cstdint>
#include <string>

// The connect menu's two ways into a netplay game. Each deletes the session before it and
// makes the new one (null factory: false).

// Hosts on the port for one player, with player 1's profile name; the full-data identifier
// is accepted, and in limited-data mode the limited-data one too. False when the port
// cannot be opened.
bool StartHosting(uint16_t port, bool spectatingAllowed);

// Joins host:port to play (with player 1's profile name) or to watch, from the client port
// of "configex482.ini" (any port without the file); a limited-data node presents its own
// identifier first. False when the transport cannot open or the host does not resolve.
bool StartJoining(const std::string& host, int32_t port, bool play);
