#pragma once

#include <cstdint>
#include <string>

#include "battle/match_settings.h"
#include "battle/weather_cycle.h"  // GetWeatherBannerEffect

// The read-only lookup tables of the game system: characters (folder name, home stage,
// theme music) and the quieter music (the weather banners are the battle's). Built once at
// start-up.
void BuildSystemTables();

// Character ids 0 to 19 and 21 (folder names: frontend/playerdata); any other id gives 0.
// Compares folder names without regard to case; 0 when none matches.
CharacterId FindCharacterId(const std::string& name);
uint8_t GetCharacterStage(CharacterId id);
uint8_t GetCharacterMusic(CharacterId id);
// Whether music at this path plays at volume 0.9 instead of 1.0.
bool IsQuietMusic(const std::string& path);
