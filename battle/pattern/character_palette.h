#pragma once

#include <string>

// The character whose palettes have a "b" variant.
inline constexpr unsigned kAlternatePaletteCharacter = 18;

// The text settings' "limit": "configex482.ini" in the current directory has [etc] limit=1
// (character 18 then draws plainly, over its "b" palettes).
bool LimitSettingOn();

// "data/character/<folder>/palette%03d.bmp", or "palette%03db.bmp" for the folder of
// character 18 (as the front end names it) when "configex482.ini" in the current directory
// has [etc] limit=1.
std::string CharacterPalettePath(const std::string& folder, int palette);
