/*
 * Handles the folders and names around a run's output: moving into the input's folder and back,
 * making the output folder, and naming and claiming numbered pictures. Enter remembers the
 * starting folder and Leave returns there, so a relative output path means the same again only
 * after Leave.
 */
#include "tools/render/render_output.h"

#include <cstdio>
#include <system_error>

#include "devtools/io/path_argument.h"
#include "tools/render/render_command_line.h"

bool InputFolder::Enter(const std::string& file, std::string* error) {
    const std::filesystem::path path(file);
    std::error_code ec;
    start_ = std::filesystem::current_path(ec);
    // A bare file name has no parent path, so "." stands in for it. The move is skipped when the
    // starting folder could not be read.
    if (!ec) std::filesystem::current_path(path.has_parent_path() ? path.parent_path() : ".", ec);
    if (ec) {
        *error = "cannot open the folder of " + file + ": " + ec.message();
        return false;
    }
    return true;
}

bool InputFolder::Leave(std::string* error) {
    std::error_code ec;
    // With no starting folder recorded there is nothing to return to, and this succeeds.
    if (!start_.empty()) std::filesystem::current_path(start_, ec);
    if (ec) {
        *error = "cannot come back to the folder the tool was started in: " + ec.message();
        return false;
    }
    return true;
}

bool MakeOutputFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder's presence decides, not the result of creating it, so one that already exists is
    // accepted.
    if (!std::filesystem::is_directory(folder, ec)) {
        *error = "cannot make the folder " + folder.string();
        return false;
    }
    return true;
}

std::string PictureStem(const std::string& file, const std::string& fallback) {
    const std::string stem = std::filesystem::path(file).stem().string();
    return stem.empty() ? fallback : stem;
}

std::string NumberedPictureName(const std::string& stem, long long number) {
    char digits[32];
    // Pads to six digits, so 7 gives "_000007.png"; longer numbers are kept whole.
    std::snprintf(digits, sizeof digits, "_%06lld.png", number);
    return stem + digits;
}

int ClaimNumberedPictures(const std::string& folder, const std::string& stem,
                          const std::vector<long long>& numbers) {
    // `folder` must not be empty, as its last character is read.
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    for (long long number : numbers) {
        const std::string path = prefix + NumberedPictureName(stem, number);
        if (int refused = CheckOutputFileMakingFolder(kRenderTool, "OUT_DIR", path)) return refused;
    }
    return 0;
}
