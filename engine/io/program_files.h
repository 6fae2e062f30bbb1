#pragma once

#include <string>
#include <vector>

// The program's own files: the names the game's start-up and savers use, and the list of them
// in a folder that the tools' output gate keeps every output of a run off.

// The player's files, in the program's folder.
inline constexpr char kConfigFileName[] = "config482.dat";  // the settings
inline constexpr char kScoreFileName[] = "score482.dat";    // the progress
inline constexpr char kProfileFolder[] = "profile";         // the profiles, "*.pf"
inline constexpr char kReplayFolder[] = "replay";           // the replays, in subfolders too
// The program's settings: the data mode, the predecessor's archives, replay names, ports.
inline constexpr char kProgramSettingsFileName[] = "configex482.ini";
// The game's program; the tools beside it are named "velmora-" and their job.
inline constexpr char kGameProgramName[] = "velmora";

enum class ProgramFileKind {
    kArchive,          // the game's archives and the predecessor's the program's settings name
    kProgramSettings,  // "configex482.ini"
    kProgram,          // the game and its tools
    kSettings,         // the player's: written by the game's saves
    kProgress,
    kProfile,
    kReplay,
};

struct ProgramFile {
    ProgramFileKind kind;
    std::string path;
};

// Every file of the program in `folder`: its archives and the program's settings, there or
// not (the game looks for them there); the programs that are there; the player's settings and
// progress, there or not; and the profiles and replays that are there. The kinds in `leftOut`
// are not looked for (the folders of a kind left out are not listed).
std::vector<ProgramFile> ProgramFilesIn(const std::string& folder,
                                        const std::vector<ProgramFileKind>& leftOut = {});

// Whether the game itself writes files of the kind (the player's files).
bool IsPlayerFile(ProgramFileKind kind);

// How a refusal names a file of the kind: "the archive", "the player's progress".
const char* ProgramFileLabel(ProgramFileKind kind);
