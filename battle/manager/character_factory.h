#pragma once

#include <cstdint>

#include "battle/player_settings.h"

class Character;

// Builds the fighter of one character id (its module's constructor); the fighter is not
// loaded yet.
using CharacterFactory = Character* (*)(const PlayerSettings& settings);

// Character ids 0 to 21; id 20 belongs to no fighter.
constexpr std::uint32_t kCharacterIdCount = 22;
constexpr std::uint32_t kNoFighterId = 20;
constexpr std::uint32_t kStoryBossId = 21;

// Each fighter module enters its constructor here; tools and tests may enter fighters of their
// own. Ids 20 and past 21 take no entry (returns false). A null factory clears the entry.
bool RegisterCharacterFactory(std::uint32_t characterId, CharacterFactory factory);
// The fighter of the settings' character id, or null when no module has that id.
Character* BuildCharacter(const PlayerSettings& settings);
