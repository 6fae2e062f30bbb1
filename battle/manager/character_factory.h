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

// The id under which tools and tests enter a fighter of their own (the test fighter); no
// fighter module and nothing the game enters uses it.
constexpr std::uint32_t kTestFighterId = 100;

// Each fighter module enters its constructor here; tools and tests may enter fighters of their
// own. Ids 20 and past 21 take no entry (returns false), except kTestFighterId. A null
// factory clears the entry.
bool RegisterCharacterFactory(std::uint32_t characterId, CharacterFactory factory);
// Whether an entry exists for the id.
bool HasCharacterFactory(std::uint32_t characterId);
// The fighter of the settings' character id, or null when no module has that id.
Character* BuildCharacter(const PlayerSettings& settings);
