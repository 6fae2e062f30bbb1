#include "tools/render/render_device.h"

#include <cstdio>
#include <filesystem>

#include "devtools/io/path_argument.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/game_archives.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"

namespace {

// The build makes the archives beside the tool.
bool ToolFolder(std::filesystem::path* folder, std::string* error) {
    std::error_code ec;
    *folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) *error = "cannot find the tool's own folder";
    return !ec;
}

}  // namespace

int Fail(const std::string& message) {
    std::fprintf(stderr, "velmora-render: %s\n", OneLine(message).c_str());
    return 1;
}

int ProtectBuiltArchives() {
    std::filesystem::path folder;
    std::string error;
    if (!ToolFolder(&folder, &error)) return Fail(error);
    ProtectGameArchives(folder.string());
    return 0;
}

// Pictures load from the archives the build makes beside the tool, as in the game.
bool MountBuiltArchives(std::string* error) {
    std::filesystem::path folder;
    if (!ToolFolder(&folder, error)) return false;
    SetPackedDataEnabled(true);
    for (const char* archive : kGameArchives) {
        const std::string path = (folder / archive).string();
        if (!MountArchive(path)) {
            *error = "cannot mount " + path;
            return false;
        }
    }
    return true;
}
