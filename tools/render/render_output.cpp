#include "tools/render/render_output.h"

#include <system_error>

std::filesystem::path AbsoluteOutputPath(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? std::filesystem::path(path) : absolute;
}

bool MakeOutputFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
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
