#include "devtools/io/path_argument.h"

#include <unistd.h>

#include <cerrno>

#include "devtools/io/argument_refusal.h"
#include "engine/io/output_gate.h"
#include "platform/file_system.h"
#include "platform/program_folder.h"

namespace {

constexpr int kUnusable = 1;

int RefuseUnusable(const char* tool, const std::string& argument, const std::string& path,
                   const std::string& why) {
    RefuseValue(tool, argument, path, why);
    return kUnusable;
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

// A file or folder to read: it must be there, be what is asked and be readable.
int CheckToRead(const char* tool, const std::string& argument, const std::string& path,
                bool folder) {
    const char* noun = folder ? "folder" : "file";
    if (path.empty()) {
        return RefuseValue(tool, argument, path, std::string("an empty path names no ") + noun);
    }
    // A path whose lookup fails for another reason than its absence (a name too long, a folder
    // on the way that cannot be searched) is refused as the gate refuses it: taking it for
    // missing would let a run start and fail only when it reads.
    const platform::PathLookup lookup = platform::LookUpPath(path);
    if (lookup.kind == platform::FileKind::kMissing && lookup.error != ENOENT &&
        lookup.error != ENOTDIR) {
        return Refused(tool, argument, path, UnreachablePathVerdict(lookup));
    }
    if (lookup.kind == platform::FileKind::kMissing) {
        return RefuseValue(tool, argument, path, std::string("no such ") + noun);
    }
    if ((lookup.kind == platform::FileKind::kFolder) != folder) {
        return RefuseUnusable(tool, argument, path,
                              folder ? "is not a folder" : "is a folder, not a file");
    }
    // A folder is read by listing it, which also needs the right to search it.
    if (::access(path.c_str(), folder ? R_OK | X_OK : R_OK) != 0) {
        return RefuseUnusable(tool, argument, path, "cannot be read");
    }
    return 0;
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

void ProtectProgramFiles(const std::string& dataFolder,
                         const std::vector<ProgramFileKind>& written) {
    const std::string programFolder = platform::GetProgramFolder();
    if (!programFolder.empty()) GetOutputGate().ProtectProgramFiles(programFolder, written);
    if (!dataFolder.empty()) GetOutputGate().ProtectProgramFiles(dataFolder, written);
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
    return Refused(tool, argument, path, GetOutputGate().ClaimOutputFolder(argument, path, writes));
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
