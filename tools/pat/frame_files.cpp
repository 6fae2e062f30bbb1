/*
 * Names a sequence's frame files, claims them all and makes their folder. The claims are meant to
 * run before the folder is made.
 */
#include "tools/pat/frame_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "devtools/io/path_argument.h"
#include "engine/io/diagnostics_name.h"

bool MakeOutputFolder(const std::string& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // The error code decides, because create_directories also returns false for a folder that
    // already exists.
    if (made) {
        std::fprintf(stderr, "velmora-pat: %s: cannot make the folder: %s\n",
                     OneLine(folder).c_str(), made.message().c_str());
        return false;
    }
    return true;
}

// Id 7, part 1, frame 12 gives "7_01_012.png". The widths are minimums: frame 1000 gives
// "7_01_1000.png", so names stay distinct.
std::string FramePngName(std::int32_t id, int part, std::size_t frame) {
    char name[64];
    std::snprintf(name, sizeof name, "%d_%02d_%03zu.png", static_cast<int>(id), part, frame);
    return name;
}

int ClaimFramePngs(const std::string& folder, std::int32_t id,
                   const std::vector<std::size_t>& frames) {
    for (std::size_t part = 0; part < frames.size(); ++part) {
        for (std::size_t frame = 0; frame < frames[part]; ++frame) {
            const std::string path = folder + "/" + FramePngName(id, static_cast<int>(part), frame);
            if (int refused = CheckOutputFileMakingFolder("velmora-pat", "DIR", path)) {
                return refused;
            }
        }
    }
    return 0;
}
