/*
 * Builds the list of archives to mount by joining folder and file names; no archive is opened or
 * looked up, so a listed path may name nothing.
 */
#include "engine/io/game_archives.h"

#include "engine/io/ini_file.h"
#include "engine/io/program_files.h"
#include "platform/file_system.h"

std::vector<std::string> PredecessorArchivePaths(const std::string& folder) {
    const std::string ini = folder + "/" + kProgramSettingsFileName;
    const platform::FileKind kind = platform::GetFileStatus(ini).kind;
    if (kind == platform::FileKind::kMissing || kind == platform::FileKind::kFolder) return {};
    std::string from = GetIniString(ini, "zk309path", "path");
    // An empty setting leaves from as folder + "/", so the first path becomes folder//zk309b.dat,
    // which still resolves inside folder.
    if (from.empty() || from.front() != '/') from = folder + "/" + from;
    return {from + "/zk309b.dat", from + "/zk309a.dat"};
}

std::vector<std::string> GameArchivePaths(const std::string& folder) {
    std::vector<std::string> paths;
    for (const char* name : kGameArchives) paths.push_back(folder + "/" + name);
    for (std::string& path : PredecessorArchivePaths(folder)) paths.push_back(std::move(path));
    return paths;
}
