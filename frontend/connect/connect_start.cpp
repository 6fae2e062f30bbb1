/*
 * Opens the network session for either side of a netplay game and hands it the join identifiers,
 * player 1's name and the port. Both entry points create the session first, give up with false
 * when none comes back, and otherwise return the result of the open call.
 */
#include "frontend/connect/connect_start.h"

#include <algorithm>

#include "engine/io/ini_file.h"
#include "engine/io/program_files.h"
#include "frontend/connect/connect_address.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"

namespace {

using Identifier = INetworkSession::Identifier;

// Copies as many bytes as the session's array holds, so JoinIdentifier::bytes must be at least
// that long.
Identifier ToArray(const JoinIdentifier& identifier) {
    Identifier bytes{};
    std::copy(identifier.bytes, identifier.bytes + bytes.size(), bytes.begin());
    return bytes;
}

Identifier FullData() {
    JoinIdentifier identifier{};
    FullDataJoinIdentifier(&identifier);
    return ToArray(identifier);
}

Identifier LimitedData() {
    JoinIdentifier identifier{};
    LimitedDataJoinIdentifier(&identifier);
    return ToArray(identifier);
}

std::string PlayerName() {
    const Profile* profile = GetProfile(0);
    return profile ? profile->displayName : std::string();
}

}  // namespace

bool StartHosting(uint16_t port, bool spectatingAllowed) {
    INetworkSession* session = CreateNetworkServer();
    if (!session) return false;
    const Identifier limited = LimitedData();
    return session->OpenHost(port, FullData(), IsLimitedDataMode() ? &limited : nullptr,
                             PlayerName(), spectatingAllowed);
}

// The port is narrowed on the way out: an entered 70000 becomes 70000 - 65536 = 4464.
bool StartJoining(const std::string& host, int32_t port, bool play) {
    INetworkSession* session = CreateNetworkClient();
    if (!session) return false;
    std::string ini;
    FileExistsInCurrentDir(&ini, kProgramSettingsFileName);
    const uint16_t localPort = ReadClientPort(ini);
    const Identifier full = FullData();
    const Identifier limited = LimitedData();
    // The second identifier is passed in both modes, unlike in hosting, where the limited one is
    // null outside limited-data mode.
    const bool limitedMode = IsLimitedDataMode();
    // The transport takes the low 16 bits of the port entered.
    return session->OpenJoin(localPort, limitedMode ? limited : full,
                             limitedMode ? &full : &limited, host, static_cast<uint16_t>(port),
                             play, PlayerName());
}
