#include "engine/io/output_gate.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/io/file_writer.h"

namespace {

using platform::FileKind;
using platform::PathLookup;

bool IsAbsent(const PathLookup& lookup) {
    return lookup.kind == FileKind::kMissing &&
           (lookup.error == ENOENT || lookup.error == ENOTDIR || lookup.error == 0);
}

OutputVerdict GateRefusal(OutputRefusal refusal, std::string why) {
    OutputVerdict verdict;
    verdict.refusal = refusal;
    verdict.why = std::move(why);
    return verdict;
}

// The refusal of a target that is the file given as `label` `path` (an input or an output).
OutputVerdict SameFileRefusal(const std::string& label, const std::string& path) {
    OutputVerdict verdict = GateRefusal(OutputRefusal::kBadName, "names the same file as");
    verdict.sameAsLabel = label;
    verdict.sameAsPath = path;
    return verdict;
}

// The folder part of a path without its slash ("." for a bare name, "/" at the root), and the
// name after it.
std::string FolderPartOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NamePartOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The nearest folder at or above `folder` that is there ("." or "/" at the top), with what
// its lookup found.
std::string NearestPresent(std::string folder, PathLookup* lookup) {
    *lookup = platform::LookUpPath(folder);
    while (IsAbsent(*lookup) && folder != "." && folder != "/") {
        folder = FolderPartOf(folder);
        *lookup = platform::LookUpPath(folder);
    }
    return folder;
}

std::string IdentityKey(const platform::FileIdentity& id) {
    return std::to_string(id.device) + ":" + std::to_string(id.inode);
}

// Where /proc/self/fd/1, /dev/fd or /dev/stdout lead: the process's open descriptors, which the
// writer cannot put a file beside and must not follow to whatever they name.
OutputVerdict ProcessFilesRefusal() {
    return GateRefusal(OutputRefusal::kBadName,
                       "leads into /proc, a process's open files, not a place to write");
}

}  // namespace

OutputVerdict UnreachablePathVerdict(const PathLookup& lookup) {
    if (lookup.error == ENAMETOOLONG) {
        return GateRefusal(OutputRefusal::kBadName, "the name is too long for the file system");
    }
    return GateRefusal(OutputRefusal::kUnusable,
                       std::string("cannot be reached: ") + std::strerror(lookup.error));
}

void COutputGate::ProtectInput(const std::string& label, const std::string& path) {
    const PathLookup lookup = platform::LookUpPath(path);
    const std::string place = lookup.kind == FileKind::kMissing ? PlaceOf(path, lookup) : "";
    std::lock_guard<std::mutex> lock(mutex_);
    if (lookup.kind == FileKind::kMissing) {
        absentInputs_.emplace(place, Named{label, path});
    } else {
        inputs_.emplace(lookup.identity, Named{label, path});
    }
}

void COutputGate::ProtectProgramFiles(const std::string& folder,
                                      const std::vector<ProgramFileKind>& written) {
    // A run's data folder is often the program's own, spelt another way: listed once.
    const PathLookup lookup = platform::LookUpPath(folder);
    if (lookup.kind != FileKind::kFolder) return;
    std::string key = IdentityKey(lookup.identity);
    for (ProgramFileKind kind : written) key += "," + std::to_string(static_cast<int>(kind));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!programFolders_.insert(key).second) return;
    }
    for (const ProgramFile& file : ProgramFilesIn(folder, written)) {
        const char* label = ProgramFileLabel(file.kind);
        if (!IsPlayerFile(file.kind)) {
            ProtectInput(label, file.path);
            continue;
        }
        const std::string place = PlaceOf(file.path, platform::LookUpPath(file.path));
        std::lock_guard<std::mutex> lock(mutex_);
        playerFiles_.emplace(place, Named{label, file.path});
    }
}

OutputVerdict COutputGate::CheckPlayerFile(const std::string& place) const {
    const auto same = playerFiles_.find(place);
    if (same == playerFiles_.end()) return {};
    return SameFileRefusal(same->second.label, same->second.path);
}

OutputVerdict COutputGate::CheckFile(const std::string& path, bool folderMadeByWriter,
                                     std::string* place) const {
    if (path.empty()) return GateRefusal(OutputRefusal::kBadName, "an empty path names no file");
    // The name as given must be reachable as the system reaches it, links and all.
    const PathLookup given = platform::LookUpPath(path);
    if (given.kind == FileKind::kMissing && !IsAbsent(given)) return UnreachablePathVerdict(given);
    // A link at the name is written through: every check below is of the file it names.
    const platform::WritePlace written = platform::FindWritePlace(path);
    if (written.throughProcessFiles) return ProcessFilesRefusal();
    if (written.error != 0) return UnreachablePathVerdict({FileKind::kMissing, {}, written.error});
    const std::string& target = written.path;
    const PathLookup lookup = target == path ? given : platform::LookUpPath(target);
    if (lookup.kind == FileKind::kMissing && !IsAbsent(lookup))
        return UnreachablePathVerdict(lookup);
    if (lookup.kind == FileKind::kFolder || target.back() == '/') {
        return GateRefusal(OutputRefusal::kUnusable, "is a folder, not a file");
    }
    if (lookup.kind == FileKind::kOther) {
        return GateRefusal(OutputRefusal::kUnusable, "is not a regular file");
    }
    const std::string folder = FolderPartOf(target);
    PathLookup folderLookup;
    const std::string present = folderMadeByWriter ? NearestPresent(folder, &folderLookup) : folder;
    if (!folderMadeByWriter) folderLookup = platform::LookUpPath(folder);
    if (IsAbsent(folderLookup)) {
        return GateRefusal(OutputRefusal::kBadName, "folder " + folder + " does not exist");
    }
    if (folderLookup.kind == FileKind::kMissing) return UnreachablePathVerdict(folderLookup);
    if (folderLookup.kind != FileKind::kFolder) {
        return GateRefusal(OutputRefusal::kUnusable, present + " is not a folder");
    }
    // The writer's temporary file stands beside the target under a longer name.
    const std::string name = NamePartOf(target);
    const size_t longest = LongestTemporaryName(name.size());
    if ((present == folder && longest > platform::MaxNameLength(folder)) || longest > 255 ||
        target.size() - name.size() + longest >= 4096) {
        return GateRefusal(OutputRefusal::kBadName, "the name is too long for the file system");
    }
    if (!platform::MayWrite(present) ||
        (lookup.kind == FileKind::kRegular && !platform::MayWrite(target))) {
        return GateRefusal(OutputRefusal::kUnusable, "cannot be written");
    }
    // The rename over it would fail: a sticky folder keeps another user's file from us.
    if (lookup.kind == FileKind::kRegular && !platform::MayReplace(target)) {
        return GateRefusal(OutputRefusal::kUnusable,
                           "cannot be replaced: another user's file in a sticky folder");
    }
    // Where it lands, from the lookups made: the file, or its folder's identity and its name.
    const std::string landing = lookup.kind != FileKind::kMissing ? IdentityKey(lookup.identity)
                                : present == folder
                                    ? IdentityKey(folderLookup.identity) + "/" + name
                                    : "path:" + target;
    if (place) *place = landing;
    std::lock_guard<std::mutex> lock(mutex_);
    const auto input =
        lookup.kind == FileKind::kMissing ? absentInputs_.find(landing) : absentInputs_.end();
    if (input != absentInputs_.end()) {
        return SameFileRefusal(input->second.label, input->second.path);
    }
    const auto same = inputs_.find(lookup.identity);
    if (lookup.kind == FileKind::kRegular && same != inputs_.end()) {
        return SameFileRefusal(same->second.label, same->second.path);
    }
    OutputVerdict accepted;
    accepted.writtenPath = target;
    return accepted;
}

OutputVerdict COutputGate::CheckTarget(const std::string& path) const {
    return CheckFile(path, false);
}

std::string COutputGate::PlaceOf(const std::string& path, const PathLookup& lookup) const {
    if (lookup.kind != FileKind::kMissing) return IdentityKey(lookup.identity);
    // A dangling link is looked for where it leads, as a write through it lands there.
    const std::string target = platform::FindWritePlace(path).path;
    const PathLookup folder = platform::LookUpPath(FolderPartOf(target));
    if (folder.kind == FileKind::kFolder)
        return IdentityKey(folder.identity) + "/" + NamePartOf(target);
    // Below a folder still to be made: the spelling is all there is.
    return "path:" + target;
}

OutputVerdict COutputGate::ClaimOutput(const std::string& label, const std::string& path,
                                       bool folderMadeByWriter) {
    std::string place;
    const OutputVerdict verdict = CheckFile(path, folderMadeByWriter, &place);
    if (!verdict.Accepted()) return verdict;
    return Claim(place, label, path, verdict);
}

OutputVerdict COutputGate::Claim(const std::string& place, const std::string& label,
                                 const std::string& path, const OutputVerdict& accepted) {
    std::lock_guard<std::mutex> lock(mutex_);
    const OutputVerdict player = CheckPlayerFile(place);
    if (!player.Accepted()) return player;
    const auto folder = foldersToMake_.find(place);
    if (folder != foldersToMake_.end()) {
        return SameFileRefusal(folder->second.label, folder->second.path);
    }
    const auto [claimed, added] = outputs_.emplace(place, Named{label, path});
    if (added) return accepted;
    return SameFileRefusal(claimed->second.label, claimed->second.path);
}

OutputVerdict COutputGate::ClaimOutputFolder(
    const std::string& label, const std::string& path,
    const std::function<bool(const std::string&)>& writes) {
    if (path.empty()) return GateRefusal(OutputRefusal::kBadName, "an empty path names no folder");
    if (platform::LeadsThroughProcessFiles(path + "/")) return ProcessFilesRefusal();
    PathLookup lookup;
    const std::string present = NearestPresent(path, &lookup);
    if (lookup.kind == FileKind::kMissing) return UnreachablePathVerdict(lookup);
    if (lookup.kind != FileKind::kFolder) {
        return GateRefusal(OutputRefusal::kUnusable, present == path
                                                         ? "is a file, not a folder"
                                                         : present + " is not a folder");
    }
    if (!platform::MayWrite(present))
        return GateRefusal(OutputRefusal::kUnusable, "cannot be written");
    // The folder is claimed as a file would be: a file output of the run under its name would
    // take the name the folder is to be made under.
    OutputVerdict verdict = Claim(PlaceOf(path, platform::LookUpPath(path)), label, path, {});
    if (!verdict.Accepted()) return verdict;
    if (present != path) return ClaimFoldersToMake(label, path, present);
    if (!writes) return {};
    // Each file already there under a name the run writes is claimed: the writer must take it,
    // and two of them, or one and another output of the run, must not be one file.
    const std::string prefix = path.back() == '/' ? path : path + "/";
    for (const std::string& name : platform::ListFolder(path)) {
        if (!writes(name)) continue;
        verdict = ClaimOutput(label, prefix + name);
        if (!verdict.Accepted()) {
            verdict.why = "would write " + name + ", which " + verdict.why;
            return verdict;
        }
    }
    return {};
}

OutputVerdict COutputGate::ClaimFoldersToMake(const std::string& label, const std::string& path,
                                              const std::string& present) {
    // Every folder the run makes on the way to its output folder: a file output under one's
    // name would stand where the folder goes.
    std::vector<std::string> places;
    for (std::string folder = FolderPartOf(path);
         folder != present && folder != "." && folder != "/" && folder.size() > present.size();
         folder = FolderPartOf(folder)) {
        places.push_back(PlaceOf(folder, platform::LookUpPath(folder)));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& place : places) {
        const auto file = outputs_.find(place);
        if (file != outputs_.end()) return SameFileRefusal(file->second.label, file->second.path);
    }
    for (const std::string& place : places) foldersToMake_.emplace(place, Named{label, path});
    return {};
}

void COutputGate::Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    inputs_.clear();
    absentInputs_.clear();
    outputs_.clear();
    foldersToMake_.clear();
    playerFiles_.clear();
    programFolders_.clear();
}

COutputGate& GetOutputGate() {
    static COutputGate gate;
    return gate;
}
