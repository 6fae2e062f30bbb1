/*
 * Finds the archives in the tool's own folder, for protecting them from the outputs and for
 * mounting them, and prints the failures of a run. Both archive functions get the folder from the
 * same helper, so the files protected are looked for where the mounted ones are.
 */
#include "tools/render/render_device.h"

#include <cstdio>

#include "devtools/io/path_argument.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/game_archives.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "platform/program_folder.h"

namespace {

// The build makes the archives beside the tool.
bool ToolFolder(std::string* folder, std::string* error) {
    *folder = platform::GetProgramFolder();
    if (folder->empty()) *error = "cannot find the tool's own folder";
    return !folder->empty();
}

}  // namespace

int Fail(const std::string& message) {
    // The message is passed through OneLine to keep the report to a single line.
    std::fprintf(stderr, "velmora-render: %s\n", OneLine(message).c_str());
    return 1;
}

int ProtectBuiltArchives() {
    std::string folder;
    std::string error;
    if (!ToolFolder(&folder, &error)) return Fail(error);
    ProtectProgramFiles(folder);
    return 0;
}

// Pictures load from the archives the build makes beside the tool, as in the game.
bool MountBuiltArchives(std::string* error) {
    std::string folder;
    if (!ToolFolder(&folder, error)) return false;
    SetPackedDataEnabled(true);
    // Stops at the first archive that does not mount and names its path; those mounted before it
    // are left mounted.
    for (const char* archive : kGameArchives) {
        const std::string path = folder + "/" + archive;
        if (!MountArchive(path)) {
            *error = "cannot mount " + path;
            return false;
        }
    }
    return true;
}
