#include "frontend/system/session_player_data.h"

#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"

void GiveSessionPlayerData(INetworkSession& session) {
    session.SetReplaySaving(GetConfigData()->replaySaving);
    // Read when the settings are exchanged, so a deck edited since is the one played.
    session.SetDeckSource([](uint32_t character, uint8_t slot) {
        CardDeck deck;
        GetProfile(0)->GetDeck(&deck, static_cast<int>(character), slot);
        return deck;
    });
}
