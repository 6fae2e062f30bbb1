#include "devtools/io/path_argument.h"

#include <unistd.h>

#include <filesystem>

#include "devtools/io/argument_refusal.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUnusable = 1;

int RefuseUnusable(const char* tool, const std::string& argument, const std::string& path,
                   const std::string& why) {
    RefuseValue(tool, argument, path, why);
    return kUnusable;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Writable(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

// The folder a file path lies in ("." for a bare name).
fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// The path itself when it is there, else the nearest folder above it that is ("." at the
// top of a relative path).
fs::path NearestExisting(const fs::path& path) {
    fs::path existing = path;
    while (!Exists(existing) && existing.has_relative_path()) {
        const fs::path parent = existing.parent_path();
        existing = parent.empty() ? fs::path(".") : parent;
    }
    return existing;
}

}  // namespace

int CheckInputFile(const char* tool, const std::string& argument, const std::string& path) {
    if (path.empty()) return RefuseValue(tool, argument, path, "an empty path names no file");
    if (!Exists(path)) return RefuseValue(tool, argument, path, "no such file");
    if (IsFolder(path)) return RefuseUnusable(tool, argument, path, "is a folder, not a file");
    if (::access(path.c_str(), R_OK) != 0) {
        return RefuseUnusable(tool, argument, path, "cannot be read");
    }
    return 0;
}

int CheckInputFolder(const char* tool, const std::string& argument, const std::string& path) {
    if (path.empty()) return RefuseValue(tool, argument, path, "an empty path names no folder");
    if (!Exists(path)) return RefuseValue(tool, argument, path, "no such folder");
    if (!IsFolder(path)) return RefuseUnusable(tool, argument, path, "is not a folder");
    return 0;
}

int CheckOutputFile(const char* tool, const std::string& argument, const std::string& path) {
    if (path.empty()) return RefuseValue(tool, argument, path, "an empty path names no file");
    if (IsFolder(path)) return RefuseUnusable(tool, argument, path, "is a folder, not a file");
    const fs::path folder = FolderOf(path);
    if (!Exists(folder)) {
        return RefuseValue(tool, argument, path, "folder " + folder.string() + " does not exist");
    }
    if (!IsFolder(folder)) {
        return RefuseUnusable(tool, argument, path, folder.string() + " is not a folder");
    }
    if (!Writable(folder) || (Exists(path) && !Writable(path))) {
        return RefuseUnusable(tool, argument, path, "cannot be written");
    }
    return 0;
}

int CheckOutputFileMakingFolder(const char* tool, const std::string& argument,
                                const std::string& path) {
    if (path.empty()) return RefuseValue(tool, argument, path, "an empty path names no file");
    if (IsFolder(path)) return RefuseUnusable(tool, argument, path, "is a folder, not a file");
    const fs::path existing = NearestExisting(FolderOf(path));
    if (!IsFolder(existing)) {
        return RefuseUnusable(tool, argument, path, existing.string() + " is not a folder");
    }
    if (!Writable(existing) || (Exists(path) && !Writable(path))) {
        return RefuseUnusable(tool, argument, path, "cannot be written");
    }
    return 0;
}

int CheckOutputFolder(const char* tool, const std::string& argument, const std::string& path) {
    if (path.empty()) return RefuseValue(tool, argument, path, "an empty path names no folder");
    const fs::path existing = NearestExisting(path);
    if (!IsFolder(existing)) {
        return RefuseUnusable(tool, argument, path,
                              existing == fs::path(path) ? "is a file, not a folder"
                                                         : existing.string() + " is not a folder");
    }
    if (!Writable(existing)) return RefuseUnusable(tool, argument, path, "cannot be written");
    return 0;
}
