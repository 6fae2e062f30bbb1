/*
 * Answers lookups by character and by music path from a constant table and a set of path hashes.
 * The character lookups scan the table and need no preparation. The set is filled once, under a
 * once_flag, and IsQuietMusic sees to that itself, so it also works before start-up has built the
 * tables.
 */
#include "frontend/system/system_tables.h"

#include <strings.h>

#include <cstdio>
#include <mutex>
#include <set>

#include "engine/io/name_hash.h"
#include "frontend/playerdata/character_folder_name.h"

namespace {

struct CharacterEntry {
    CharacterId id;
    uint8_t stage;
    uint8_t music;  // n of "data/bgm/st%02d.ogg"
};

// There is no id 20, so ids are not indexes into this table: index 20 holds id 21. Look entries up
// with FindEntry.
constexpr CharacterEntry kCharacters[] = {
    {0, 10, 40}, {1, 11, 41},  {2, 12, 12},  {3, 13, 42},  {4, 14, 43},  {5, 15, 14},  {6, 16, 17},
    {7, 17, 16}, {8, 10, 18},  {9, 5, 19},   {10, 18, 20}, {11, 3, 21},  {12, 2, 22},  {13, 4, 4},
    {14, 5, 5},  {15, 31, 30}, {16, 30, 31}, {17, 32, 32}, {18, 34, 33}, {19, 31, 34}, {21, 38, 35},
};

const CharacterEntry* FindEntry(CharacterId id) {
    for (const CharacterEntry& entry : kCharacters) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

std::once_flag tablesBuilt;
std::set<uint32_t> quietMusic;

void FillQuietMusic() {
    const char* const named[] = {"data/bgm/op.ogg", "data/bgm/ta02.ogg", "data/bgm/ta08.ogg",
                                 "data/bgm/ta07.ogg", "data/bgm/sr.ogg"};
    for (const char* path : named) quietMusic.insert(NameHashString(path));
    char path[32];
    for (int n = 0; n <= 6; ++n) {
        // The number is padded to two digits: 3 gives "data/bgm/st03.ogg". Numbers 7 to 9 and
        // those above 22 stay out of the set.
        std::snprintf(path, sizeof(path), "data/bgm/st%02d.ogg", n);
        quietMusic.insert(NameHashString(path));
    }
    for (int n = 10; n <= 22; ++n) {
        std::snprintf(path, sizeof(path), "data/bgm/st%02d.ogg", n);
        quietMusic.insert(NameHashString(path));
    }
}

}  // namespace

void BuildSystemTables() {
    std::call_once(tablesBuilt, FillQuietMusic);
}

CharacterId FindCharacterId(const std::string& name) {
    for (const CharacterEntry& entry : kCharacters) {
        const char* folder = GetCharacterFolderName(static_cast<int>(entry.id));
        if (strcasecmp(folder, name.c_str()) == 0) return entry.id;
    }
    // 0 is also the id of the first entry, so the result alone does not tell a miss from that
    // character.
    return 0;
}

uint8_t GetCharacterStage(CharacterId id) {
    const CharacterEntry* entry = FindEntry(id);
    return entry ? entry->stage : 0;
}

uint8_t GetCharacterMusic(CharacterId id) {
    const CharacterEntry* entry = FindEntry(id);
    return entry ? entry->music : 0;
}

bool IsQuietMusic(const std::string& path) {
    BuildSystemTables();
    return quietMusic.count(NameHashString(path)) != 0;
}
