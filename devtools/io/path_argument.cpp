#include "devtools/io/path_argument.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "devtools/io/argument_refusal.h"
#include "engine/io/game_archives.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUnusable = 1;

int RefuseUnusable(const char* tool, const std::string& argument, const std::string& path,
                   const std::string& why) {
    RefuseValue(tool, argument, path, why);
    return kUnusable;
}

// What a path names. A path whose lookup fails for another reason than its absence (a name
// too long for the file system, a folder on the way that cannot be searched) is unreachable:
// taking it for missing would let a run start and fail only when it writes.
struct PathState {
    enum Kind { kMissing, kFile, kFolder, kUnreachable } kind;
    std::error_code error;
};

PathState StateOf(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return {PathState::kMissing, {}};
    if (ec) {
        const bool missing =
            ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
        return {missing ? PathState::kMissing : PathState::kUnreachable, ec};
    }
    return {fs::is_directory(status) ? PathState::kFolder : PathState::kFile, {}};
}

// The refusal of an unreachable path: a name too long names nothing that can be (2), a path
// that cannot be searched exists out of reach (1).
int RefuseUnreachable(const char* tool, const std::string& argument, const std::string& path,
                      const PathState& state) {
    if (state.error == std::errc::filename_too_long) {
        return RefuseValue(tool, argument, path, "the name is too long for the file system");
    }
    return RefuseUnusable(tool, argument, path, "cannot be reached: " + state.error.message());
}

bool Writable(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

// The folder a file path lies in ("." for a bare name).
fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// The path itself when it is there (or cannot be reached), else the nearest folder above it
// that is ("." at the top of a relative path).
fs::path NearestExisting(const fs::path& path, PathState* state) {
    fs::path existing = path;
    *state = StateOf(existing);
    while (state->kind == PathState::kMissing && existing.has_relative_path()) {
        const fs::path parent = existing.parent_path();
        existing = parent.empty() ? fs::path(".") : parent;
        *state = StateOf(existing);
    }
    return existing;
}

}  // namespace

namespace {

// A file or folder to read: it must be there, be what is asked and be readable.
int CheckToRead(const char* tool, const std::string& argument, const std::string& path,
                bool folder) {
    const char* noun = folder ? "folder" : "file";
    if (path.empty()) {
        return RefuseValue(tool, argument, path, std::string("an empty path names no ") + noun);
    }
    const PathState state = StateOf(path);
    if (state.kind == PathState::kMissing) {
        return RefuseValue(tool, argument, path, std::string("no such ") + noun);
    }
    if (state.kind == PathState::kUnreachable)
        return RefuseUnreachable(tool, argument, path, state);
    if ((state.kind == PathState::kFolder) != folder) {
        return RefuseUnusable(tool, argument, path,
                              folder ? "is not a folder" : "is a folder, not a file");
    }
    // A folder is read by listing it, which also needs the right to search it.
    if (::access(path.c_str(), folder ? R_OK | X_OK : R_OK) != 0) {
        return RefuseUnusable(tool, argument, path, "cannot be read");
    }
    return 0;
}

// A file to write, in a folder that must be there or, when the tool makes it, below the
// nearest folder that is.
int CheckToWrite(const char* tool, const std::string& argument, const std::string& path,
                 bool toolMakesFolder) {
    if (path.empty()) return RefuseValue(tool, argument, path, "an empty path names no file");
    const PathState state = StateOf(path);
    if (state.kind == PathState::kUnreachable)
        return RefuseUnreachable(tool, argument, path, state);
    if (state.kind == PathState::kFolder)
        return RefuseUnusable(tool, argument, path, "is a folder, not a file");
    PathState folderState;
    const fs::path folder =
        toolMakesFolder ? NearestExisting(FolderOf(path), &folderState) : FolderOf(path);
    if (!toolMakesFolder) folderState = StateOf(folder);
    if (folderState.kind == PathState::kMissing) {
        return RefuseValue(tool, argument, path, "folder " + folder.string() + " does not exist");
    }
    if (folderState.kind == PathState::kUnreachable)
        return RefuseUnreachable(tool, argument, path, folderState);
    if (folderState.kind != PathState::kFolder) {
        return RefuseUnusable(tool, argument, path, folder.string() + " is not a folder");
    }
    if (!Writable(folder) || (state.kind == PathState::kFile && !Writable(path))) {
        return RefuseUnusable(tool, argument, path, "cannot be written");
    }
    return 0;
}

}  // namespace

int CheckInputFile(const char* tool, const std::string& argument, const std::string& path) {
    return CheckToRead(tool, argument, path, false);
}

int CheckInputFolder(const char* tool, const std::string& argument, const std::string& path) {
    return CheckToRead(tool, argument, path, true);
}

int CheckOutputFile(const char* tool, const std::string& argument, const std::string& path) {
    return CheckToWrite(tool, argument, path, false);
}

int CheckOutputFileMakingFolder(const char* tool, const std::string& argument,
                                const std::string& path) {
    return CheckToWrite(tool, argument, path, true);
}

int CheckOutputFolder(const char* tool, const std::string& argument, const std::string& path) {
    if (path.empty()) return RefuseValue(tool, argument, path, "an empty path names no folder");
    PathState existingState;
    const fs::path existing = NearestExisting(path, &existingState);
    if (existingState.kind == PathState::kUnreachable)
        return RefuseUnreachable(tool, argument, path, existingState);
    if (existingState.kind != PathState::kFolder) {
        return RefuseUnusable(tool, argument, path,
                              existing == fs::path(path) ? "is a file, not a folder"
                                                         : existing.string() + " is not a folder");
    }
    if (!Writable(existing)) return RefuseUnusable(tool, argument, path, "cannot be written");
    return 0;
}

int CheckDistinctPaths(const char* tool, const std::string& argument, const std::string& path,
                       const std::string& otherArgument, const std::string& otherPath) {
    std::error_code ec;
    // One file under two names (a link, "./a" and "a") when both are there; otherwise the
    // same place once "..", "." and links above it are resolved.
    bool same = fs::equivalent(path, otherPath, ec);
    if (ec) {
        std::error_code ignored;
        same = fs::weakly_canonical(fs::absolute(path, ignored), ignored) ==
               fs::weakly_canonical(fs::absolute(otherPath, ignored), ignored);
    }
    if (!same) return 0;
    return RefuseValue(tool, argument, path,
                       "names the same file as " + otherArgument + " " + ShownArgument(otherPath));
}

int CheckOutputSparesArchives(const char* tool, const std::string& argument,
                              const std::string& path, const std::string& folder) {
    for (const char* archive : kGameArchives) {
        if (const int refused = CheckDistinctPaths(tool, argument, path, "the archive",
                                                   (fs::path(folder) / archive).string()))
            return refused;
    }
    return 0;
}
