#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/io/program_files.h"
#include "platform/file_system.h"

// The one gate every file the game and its tools write passes. The file writer asks it before
// it makes its temporary file, a tool's log asks it before it opens, and a tool asks it, before
// any work, about every output its run will write: that dry run is the same check the writer
// makes, so an output it passes is one the writer takes, and one it refuses is refused before
// anything is read or written. Every check looks the path up and never opens it, so a pipe
// without a reader cannot block it; each costs the same however many outputs came before.
//
// A symbolic link at a target's name is written through: the checks are of the file the link
// (after every link it leads to) names, or of the name it gives when it names nothing yet, and
// the link stays. A target is refused when its name, or one a link leads to, goes through /proc
// (/proc/self/fd/1, /dev/fd/1, /dev/stdout: a process's open descriptors, no place to write);
// when it is not a regular file or absent (a folder, a pipe, a device, a socket); when it is
// another user's file in a sticky folder, which the writer's rename could not replace; when its
// folder is not there, is no folder or cannot be written, or the file cannot be written; when its
// name, or the writer's temporary name beside it, is too long for the file system; when it is the
// same file (device and inode, whatever the spelling or link) as an input of the run or an archive
// the run mounts (ProtectInput); and, in a dry run, when it names the same file as an output
// claimed before it or as one of the program's own files (ProtectProgramFiles).

// What kind of refusal: a name that names nothing usable (a tool exits 2), or a file or
// folder that is there but cannot be used (exit 1).
enum class OutputRefusal { kNone, kBadName, kUnusable };

struct OutputVerdict {
    OutputRefusal refusal = OutputRefusal::kNone;
    std::string why;          // "is not a regular file"; empty when accepted
    std::string sameAsLabel;  // when the target is an input or another output: its label...
    std::string sameAsPath;   // ...and the path it was given as, for the caller to show
    // An accepted file's: where the write lands, the path itself or, when a symbolic link is
    // there, the file the link (after every link it leads to) names.
    std::string writtenPath;

    bool Accepted() const { return refusal == OutputRefusal::kNone; }
};

class COutputGate {
  public:
    // A file the run reads (a script, a replay, an archive it mounts): no output of the run
    // may be that file, nor, while it is not there, be written where the run will look for it.
    // `label` names it in a refusal ("SCRIPT", "the archive").
    void ProtectInput(const std::string& label, const std::string& path);
    // The program's own files in `folder` (program_files.h): no output a run claims may be one
    // of them, whatever the spelling or link, nor land where one is looked for, but those of
    // the kinds in `written`, whose writing is the command's job. The archives, the program's
    // settings and the programs are inputs as above; the player's files are kept from the
    // claims alone, as the game's own saves write them through the writer.
    void ProtectProgramFiles(const std::string& folder,
                             const std::vector<ProgramFileKind>& written = {});

    // The writer's check of a file it is about to write.
    OutputVerdict CheckTarget(const std::string& path) const;
    // The dry run's: CheckTarget, and the same file as an output claimed before is refused;
    // an accepted target is claimed under `label`. With `folderMadeByWriter` a missing folder
    // on the way is the writer's to make (the nearest one there must be writable).
    OutputVerdict ClaimOutput(const std::string& label, const std::string& path,
                              bool folderMadeByWriter = false);
    // A folder the run writes files into (made when missing), under names that `writes`
    // accepts: the folder must be one that can be written or made and is claimed under `label`
    // (no file output of the run may take its name), and every file already in it under such a
    // name is claimed as ClaimOutput claims a file, so none may be another output of the run.
    // Without `writes` (names the run cannot tell before the work) only the folder is checked.
    OutputVerdict ClaimOutputFolder(const std::string& label, const std::string& path,
                                    const std::function<bool(const std::string&)>& writes);

    // Forgets every input and output (a new run; tests).
    void Reset();

  private:
    // Where a target lands: the file when it is there, else its folder's identity and name.
    std::string PlaceOf(const std::string& path, const platform::PathLookup& lookup) const;
    // The folders between `present`, the nearest one there, and the output folder `path`.
    OutputVerdict ClaimFoldersToMake(const std::string& label, const std::string& path,
                                     const std::string& present);
    // Records `place` as the output `label` (path): refused when an output took it before,
    // a folder the run makes stands there, or it is one of the player's files.
    OutputVerdict Claim(const std::string& place, const std::string& label, const std::string& path,
                        const OutputVerdict& accepted);
    // The check of a file to write; *place (when given) tells where it lands.
    OutputVerdict CheckFile(const std::string& path, bool folderMadeByWriter,
                            std::string* place = nullptr) const;
    // A claim's check of where a target lands against the player's files; the caller locks.
    OutputVerdict CheckPlayerFile(const std::string& place) const;

    struct Named {
        std::string label;
        std::string path;
    };
    struct IdentityHash {
        std::size_t operator()(const platform::FileIdentity& id) const {
            return std::hash<std::uint64_t>()(id.inode * 31 + id.device);
        }
    };
    // The tools' dry runs fill these before the work; the game's writers read them on any
    // thread.
    mutable std::mutex mutex_;
    std::unordered_map<platform::FileIdentity, Named, IdentityHash> inputs_;
    std::unordered_map<std::string, Named> absentInputs_;  // by PlaceOf
    std::unordered_map<std::string, Named> outputs_;       // by PlaceOf
    // The folders above an output folder that the run makes, by PlaceOf: no file output may
    // take one's name, while two output folders may share them.
    std::unordered_map<std::string, Named> foldersToMake_;
    std::unordered_map<std::string, Named> playerFiles_;  // by PlaceOf
    std::unordered_set<std::string> programFolders_;      // protected, with the kinds spared
};

// The refusal of a path whose lookup failed for another reason than its absence: a name too
// long names nothing that can be (kBadName), a folder on the way that cannot be searched is
// there out of reach (kUnusable). The tools' checks of what they read say the same.
OutputVerdict UnreachablePathVerdict(const platform::PathLookup& lookup);

// The process's gate.
COutputGate& GetOutputGate();
