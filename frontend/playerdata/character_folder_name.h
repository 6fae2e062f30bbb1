#pragma once

// The data folder word of each character, used in every per-character path
// ("data/csv/%s/deck.csv", "data/character/%s/%s.pat" ...): ids 0 to 19 are the playable
// fighters, 21 the story boss.
constexpr int kPlayableCharacterCount = 20;
constexpr int kBossCharacterId = 21;

// The folder name of a character id; "" for an id that names no character.
const char* GetCharacterFolderName(int id);
