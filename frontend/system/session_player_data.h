#pragma once

class INetworkSession;

// Hands the session what it takes from this player's data: the replay-saving setting and
// the profile's decks (the joining side plays its own).
void GiveSessionPlayerData(INetworkSession& session);
