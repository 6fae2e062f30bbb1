/*
 * Builds the list of a folder's program files, one kind after another in a fixed order, and
 * classifies and labels those kinds. Archives come from GameArchivePaths, programs from a folder
 * listing filtered by name, profiles and replays from a directory walk, and the remaining kinds
 * are fixed names joined to the folder.
 */
#include "engine/io/program_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/io/game_archives.h"
#include "platform/file_system.h"

namespace {

// Below the replay folder the browser lists subfolders; deeper than this is no player's.
constexpr int kDeepestReplayFolder = 8;

bool IsProgramName(const std::string& name) {
    // The hyphen is part of the prefix test: "velmora" and "velmora-pack" match, "velmorax"
    // doesn't.
    const std::string game = kGameProgramName;
    return name == game || name.rfind(game + "-", 0) == 0;
}

// The regular files below `folder`, in its subfolders down to `depth` levels; a link to a
// folder below it is not followed (it may lead anywhere), as the sweeps of stale files do not.
void AddFilesBelow(const std::string& folder, ProgramFileKind kind, int depth,
                   std::vector<ProgramFile>* files) {
    namespace fs = std::filesystem;
    // Errors go into this code instead of being thrown. A missing folder sets it at construction,
    // so the loop never runs and nothing is added.
    std::error_code error;
    for (fs::recursive_directory_iterator
             entry(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        // Entries directly in the folder have depth 0, so a limit of 0 lists those alone. With 8,
        // files at depth 8 are still listed but folders there aren't entered.
        if (entry.depth() >= depth) entry.disable_recursion_pending();
        if (entry->is_regular_file(error)) files->push_back({kind, entry->path().string()});
    }
}

}  // namespace

std::vector<ProgramFile> ProgramFilesIn(const std::string& folder,
                                        const std::vector<ProgramFileKind>& leftOut) {
    const auto wanted = [&](ProgramFileKind kind) {
        // A kind is wanted unless it is listed, so the default empty list leaves nothing out.
        return std::find(leftOut.begin(), leftOut.end(), kind) == leftOut.end();
    };
    std::vector<ProgramFile> files;
    if (wanted(ProgramFileKind::kArchive)) {
        for (std::string& archive : GameArchivePaths(folder))
            files.push_back({ProgramFileKind::kArchive, std::move(archive)});
    }
    if (wanted(ProgramFileKind::kProgramSettings))
        files.push_back(
            {ProgramFileKind::kProgramSettings, folder + "/" + kProgramSettingsFileName});
    if (wanted(ProgramFileKind::kProgram)) {
        for (const std::string& name : platform::ListFolder(folder)) {
            const std::string path = folder + "/" + name;
            // The name alone isn't enough: a folder called "velmora-data" would match, so the path
            // must also be a regular file.
            if (IsProgramName(name) &&
                platform::GetFileStatus(path).kind == platform::FileKind::kRegular)
                files.push_back({ProgramFileKind::kProgram, path});
        }
    }
    if (wanted(ProgramFileKind::kSettings))
        files.push_back({ProgramFileKind::kSettings, folder + "/" + kConfigFileName});
    if (wanted(ProgramFileKind::kProgress))
        files.push_back({ProgramFileKind::kProgress, folder + "/" + kScoreFileName});
    if (wanted(ProgramFileKind::kProfile))
        AddFilesBelow(folder + "/" + kProfileFolder, ProgramFileKind::kProfile, 0, &files);
    if (wanted(ProgramFileKind::kReplay)) {
        AddFilesBelow(folder + "/" + kReplayFolder, ProgramFileKind::kReplay, kDeepestReplayFolder,
                      &files);
    }
    return files;
}

bool IsPlayerFile(ProgramFileKind kind) {
    // A new kind counts as not the player's until it is added here.
    return kind == ProgramFileKind::kSettings || kind == ProgramFileKind::kProgress ||
           kind == ProgramFileKind::kProfile || kind == ProgramFileKind::kReplay;
}

const char* ProgramFileLabel(ProgramFileKind kind) {
    switch (kind) {
        case ProgramFileKind::kArchive:
            return "the archive";
        case ProgramFileKind::kProgramSettings:
            return "the program's settings";
        case ProgramFileKind::kProgram:
            return "the program";
        case ProgramFileKind::kSettings:
            return "the player's settings";
        case ProgramFileKind::kProgress:
            return "the player's progress";
        case ProgramFileKind::kProfile:
            return "the player's profile";
        case ProgramFileKind::kReplay:
            return "the player's replay";
    }
    // Reached for a value outside the enumerators; without it the function would end with no
    // return value, which is undefined.
    return "the program's file";
}
