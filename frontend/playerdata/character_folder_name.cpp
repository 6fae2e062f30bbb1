/*
 * Maps a character id to its folder word by table position, so the order of the names matters. Ids
 * outside the table, including 20 and negative ones, give an empty string, except the boss's 21.
 */
#include "frontend/playerdata/character_folder_name.h"

namespace {

// In id order; the boss (21) follows the twenty playable fighters.
constexpr const char* kFolderNames[] = {
    "tavren", "qolbey", "vindra", "pennoc", "morvath", "kestal", "dovrak",
    "halmet", "orvane", "luddra", "pirrel", "gorra",   "zandow", "nebbit",
    "wirrac", "heltor", "ostlin", "jaspet", "vossel",  "cradda",
};
static_assert(sizeof(kFolderNames) / sizeof(kFolderNames[0]) == kPlayableCharacterCount);

}  // namespace

const char* GetCharacterFolderName(int id) {
    if (id >= 0 && id < kPlayableCharacterCount) return kFolderNames[id];
    if (id == kBossCharacterId) return "grubbar";
    return "";
}
