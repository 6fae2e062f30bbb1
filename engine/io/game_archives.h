#pragma once

// The game's archives, which the game and its tools mount from the program's (or a data) folder.
inline constexpr const char* kGameArchives[] = {"zk482a.dat", "zk482b.dat", "zk482c.dat"};
