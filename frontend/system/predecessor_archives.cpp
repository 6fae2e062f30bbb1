/*
 * Mounts the listed archives and sets limited data mode from the outcome; an empty list counts as
 * failure.
 */
#include "frontend/system/predecessor_archives.h"

#include <vector>

#include "engine/io/game_archives.h"
#include "engine/io/package_manager.h"
#include "frontend/system/limited_data_mode.h"

void MountPredecessorArchives(const std::string& programFolder) {
    const std::vector<std::string> archives =
        PredecessorArchivePaths(programFolder.empty() ? "." : programFolder);
    bool mounted = !archives.empty();
    // After one failure the && skips the remaining mounts.
    for (const std::string& archive : archives) mounted = mounted && MountArchive(archive);
    SetLimitedDataMode(!mounted);
}
