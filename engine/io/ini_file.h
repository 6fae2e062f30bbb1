#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The full path of the text settings file, built by FileExistsInCurrentDir right before the
// keys are read. Callers use it one after another (start-up, menus, battle loader); no lock.
std::string& IniPath();

// Writes "<current directory>/<name>" to out_path; true when something that is not a directory
// exists there.
bool FileExistsInCurrentDir(std::string* out_path, std::string_view name);

// Settings in the classic ini form: "[section]" lines and "key=value" lines, with section
// and key names matched without regard to ASCII case and white space trimmed around names and
// values. Only the first section of a name is searched, and the first key of a name wins. A
// value wrapped in matching single or double quotes loses them. Lines starting with ";" are
// comments. The file is read at every call.

// The key's value as an integer (decimal or "0x" hex, clamped to int32); -1 when the file,
// section or key is missing or the value is empty.
int32_t GetIniInt(const std::string& ini_path, std::string_view section, std::string_view key);
// The key's value; "" when the file, section or key is missing.
std::string GetIniString(const std::string& ini_path, std::string_view section,
                         std::string_view key);
