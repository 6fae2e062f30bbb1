#pragma once

#include <cstdint>
#include <string>

// velmora-pat's commands for fighter pattern files, run on arguments already checked (FILE
// a readable file, DIR a folder that can be made or written). Each returns the exit code.

// fdump FILE: one line per action id (aliases included).
int DumpFighterFile(const std::string& path);

// frender FILE ID DIR: the frames of one action with their boxes as PNG files; an id the file
// does not hold is refused (exit 2) before DIR is made.
int RenderFighterFile(const std::string& path, std::int32_t id, const std::string& folder);
