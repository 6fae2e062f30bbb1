#pragma once

struct ConfigData;
class Profile;

// The game system's player records: the settings and the two players' profiles.
ConfigData* GetConfigData();
// Player 0 or 1; any other index gives player 1's profile.
Profile* GetProfile(int player);
