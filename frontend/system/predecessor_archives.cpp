#include "frontend/system/predecessor_archives.h"

#include "engine/io/ini_file.h"
#include "engine/io/package_manager.h"
#include "frontend/system/limited_data_mode.h"
#include "platform/file_system.h"

void MountPredecessorArchives(const std::string& programFolder) {
    SetLimitedDataMode(false);
    const std::string folder = programFolder.empty() ? "." : programFolder;
    const std::string ini = folder + "/configex482.ini";
    const platform::FileKind kind = platform::GetFileStatus(ini).kind;
    if (kind == platform::FileKind::kMissing || kind == platform::FileKind::kFolder) {
        SetLimitedDataMode(true);
        return;
    }
    std::string archives = GetIniString(ini, "zk309path", "path");
    if (!archives.empty() && archives[0] != '/') archives = folder + "/" + archives;
    if (!MountArchive(archives + "/zk309b.dat") || !MountArchive(archives + "/zk309a.dat")) {
        SetLimitedDataMode(true);
    }
}
