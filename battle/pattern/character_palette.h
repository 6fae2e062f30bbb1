#pragma once

#include <string>

// The folder word of the fighter whose palettes have a "b" variant (character id 18); the
// code that knows the folder names installs it. Empty (the default): no fighter has one.
void SetAlternatePaletteFolder(const std::string& folder);
const std::string& AlternatePaletteFolder();

// "data/character/<folder>/palette%03d.bmp", or "palette%03db.bmp" for the fighter above
// when "configex482.ini" in the current directory has [etc] limit=1.
std::string CharacterPalettePath(const std::string& folder, int palette);
