/*
 * Builds the path of a character's palette bitmap, choosing the "b" name when the folder belongs
 * to the one character that has such palettes and the ini switch is on.
 */
#include "battle/pattern/character_palette.h"

#include <cstdio>

#include "battle/frontend_services.h"
#include "engine/io/ini_file.h"
#include "engine/io/program_files.h"

bool LimitSettingOn() {
    std::string path;
    if (!FileExistsInCurrentDir(&path, kProgramSettingsFileName)) return false;
    return GetIniInt(path, "etc", "limit") == 1;
}

namespace {

bool UsesAlternatePalettes(const std::string& folder) {
    const std::string alternate =
        GetFrontEndServices().GetCharacterFolderName(kAlternatePaletteCharacter);
    // An empty front-end name matches no folder, and testing the folder first spares the others
    // the ini read.
    return !alternate.empty() && folder == alternate && LimitSettingOn();
}

}  // namespace

std::string CharacterPalettePath(const std::string& folder, int palette) {
    char name[32];
    std::snprintf(name, sizeof name,
                  UsesAlternatePalettes(folder) ? "palette%03db.bmp" : "palette%03d.bmp", palette);
    return "data/character/" + folder + "/" + name;
}
