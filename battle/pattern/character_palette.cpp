#include "battle/pattern/character_palette.h"

#include <cstdio>

#include "engine/io/ini_file.h"

namespace {

std::string& AlternateFolder() {
    static std::string folder;
    return folder;
}

// The text settings switch the fighter above to its "b" palettes.
bool AlternatePalettesOn() {
    std::string path;
    if (!FileExistsInCurrentDir(&path, "configex482.ini")) return false;
    return GetIniInt(path, "etc", "limit") == 1;
}

}  // namespace

void SetAlternatePaletteFolder(const std::string& folder) {
    AlternateFolder() = folder;
}

const std::string& AlternatePaletteFolder() {
    return AlternateFolder();
}

std::string CharacterPalettePath(const std::string& folder, int palette) {
    const bool alternate =
        !AlternateFolder().empty() && folder == AlternateFolder() && AlternatePalettesOn();
    char name[32];
    std::snprintf(name, sizeof name, alternate ? "palette%03db.bmp" : "palette%03d.bmp", palette);
    return "data/character/" + folder + "/" + name;
}
