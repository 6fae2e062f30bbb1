/*
 * Keeps the settings and both profiles in static storage, so the pointers handed out are not null.
 */
#include "frontend/system/player_records.h"

#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/profile.h"

namespace {

ConfigData configData;
Profile profiles[2];

}  // namespace

ConfigData* GetConfigData() {
    return &configData;
}

Profile* GetProfile(int player) {
    return &profiles[player == 1 ? 1 : 0];
}
