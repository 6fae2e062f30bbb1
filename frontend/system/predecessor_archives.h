#pragma once

#include <string>

// Mounts the predecessor game's archives named in "configex482.ini" in the program's folder
// (empty: the current one), a relative path in the file taken from there; both must mount,
// else the game runs in limited data mode (limited_data_mode.h) and stamps its files so.
void MountPredecessorArchives(const std::string& programFolder);
