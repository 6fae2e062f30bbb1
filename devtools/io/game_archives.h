#pragma once

// The game's archives, which a tool mounts from its data folder.
inline constexpr const char* kGameArchives[] = {"zk482a.dat", "zk482b.dat", "zk482c.dat"};
