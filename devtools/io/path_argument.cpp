#include "devtools/io/path_argument.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "devtools/io/argument_refusal.h"
#include "engine/io/game_archives.h"
#include "engine/io/output_gate.h"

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
// taking it for missing would let a run start and fail only when it reads.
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
    if (state.kind == PathState::kUnreachable) {
        if (state.error == std::errc::filename_too_long) {
            return RefuseValue(tool, argument, path, "the name is too long for the file system");
        }
        return RefuseUnusable(tool, argument, path, "cannot be reached: " + state.error.message());
    }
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

// The line and exit code of the gate's refusal, or 0.
int Refused(const char* tool, const std::string& argument, const std::string& path,
            const OutputVerdict& verdict) {
    if (verdict.Accepted()) return 0;
    std::string why = verdict.why;
    if (!verdict.sameAsLabel.empty()) {
        why += " " + verdict.sameAsLabel + " " + ShownArgument(verdict.sameAsPath);
    }
    if (verdict.refusal == OutputRefusal::kUnusable) {
        return RefuseUnusable(tool, argument, path, why);
    }
    return RefuseValue(tool, argument, path, why);
}

}  // namespace

int CheckInputFile(const char* tool, const std::string& argument, const std::string& path) {
    if (const int refused = CheckToRead(tool, argument, path, false)) return refused;
    GetOutputGate().ProtectInput(argument, path);
    return 0;
}

int CheckRewrittenFile(const char* tool, const std::string& argument, const std::string& path) {
    return CheckToRead(tool, argument, path, false);
}

void ProtectInputFiles(const std::string& label, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) GetOutputGate().ProtectInput(label, path);
}

int CheckInputFolder(const char* tool, const std::string& argument, const std::string& path) {
    return CheckToRead(tool, argument, path, true);
}

void ProtectGameArchives(const std::string& folder) {
    ProtectInputFiles("the archive", GameArchivePaths(folder));
}

int CheckOutputFile(const char* tool, const std::string& argument, const std::string& path) {
    return Refused(tool, argument, path, GetOutputGate().ClaimOutput(argument, path));
}

int CheckOutputFileMakingFolder(const char* tool, const std::string& argument,
                                const std::string& path) {
    return Refused(tool, argument, path, GetOutputGate().ClaimOutput(argument, path, true));
}

int CheckOutputFolder(const char* tool, const std::string& argument, const std::string& path,
                      const std::function<bool(const std::string&)>& writes) {
    const auto none = [](const std::string&) { return false; };
    return Refused(tool, argument, path,
                   GetOutputGate().ClaimOutputFolder(path, writes ? writes : none));
}
