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

std::function<bool(const std::string&)> NumberedPictureNames(const std::string& prefix) {
    return [prefix](const std::string& name) {
        const std::string png = ".png";
        if (name.size() <= prefix.size() + png.size() || name.rfind(prefix, 0) != 0 ||
            name.compare(name.size() - png.size(), png.size(), png) != 0) {
            return false;
        }
        const std::string digits =
            name.substr(prefix.size(), name.size() - prefix.size() - png.size());
        return digits.find_first_not_of("0123456789") == std::string::npos;
    };
}
