#pragma once

#include <string>

// Mounts the predecessor game's archives named in "configex482.ini" in the program's folder
// (empty: the current one; PredecessorArchivePaths); both must mount, else the game runs in
// limited data mode (limited_data_mode.h) and stamps its files so.
void MountPredecessorArchives(const std::string& programFolder);
