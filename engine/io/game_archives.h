#pragma once

#include <string>
#include <vector>

// The game's archives, which the game and its tools mount from the program's (or a data) folder.
inline constexpr const char* kGameArchives[] = {"zk482a.dat", "zk482b.dat", "zk482c.dat"};

// The predecessor's archives that "configex482.ini" in `folder` names, in the order they are
// mounted; none without that file. A relative folder in it is taken from `folder`, where the
// game runs.
std::vector<std::string> PredecessorArchivePaths(const std::string& folder);

// Every archive a run that starts in `folder` mounts: the game's own and the predecessor's.
std::vector<std::string> GameArchivePaths(const std::string& folder);
