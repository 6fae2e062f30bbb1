// velmora-files: checks, round-trips and makes the player's own files, for players and
// for checks. The kind of a file comes from its name: "config482.dat" is the settings
// file, "score482.dat" the progress, "*.pf" a profile, "*.rep" a replay.
//   velmora-files check FILE          loads FILE with the game's reader: exit 0, or 1 with
//                                     one line saying why it was refused
//   velmora-files roundtrip FILE OUT  loads FILE and saves it to OUT with the game's
//                                     reader and writer; a file the game wrote comes back
//                                     byte for byte
//   velmora-files defaults KIND OUT   KIND config, profile or progress: writes the file
//                                     the game makes on a first run in this program's
//                                     folder (its "configex482.ini" decides the data
//                                     mode). Decks, cards and story tables come from
//                                     the archives beside this program, or from data/
//                                     below the current folder when there are none.
//   velmora-files --help              the usage, exit 0; a bad argument is named in one
//                                     line, exit 2
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/game_archives.h"
#include "engine/io/output_gate.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/player_file.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/system/predecessor_archives.h"
#include "frontend/system/system_startup.h"
#include "platform/file_system.h"
#include "platform/program_folder.h"

namespace {

enum class FileKind { kUnknown, kConfig, kProfile, kProgress, kReplay };

constexpr const char* kTool = "velmora-files";

// Asked for with --help; a bad argument gets one line naming it instead.
int Usage() {
    std::printf(
        "usage: velmora-files check FILE\n"
        "       velmora-files roundtrip FILE OUT\n"
        "       velmora-files defaults config|profile|progress OUT\n");
    return 0;
}

int Fail(std::string_view file, std::string_view why) {
    std::fprintf(stderr, "velmora-files: %s: %s\n", OneLine(file).c_str(), OneLine(why).c_str());
    return 1;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

FileKind KindOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.size() == sizeof(kConfigFileName) - 1 && EndsWithIgnoringCase(name, kConfigFileName)) {
        return FileKind::kConfig;
    }
    if (name.size() == sizeof(kScoreFileName) - 1 && EndsWithIgnoringCase(name, kScoreFileName)) {
        return FileKind::kProgress;
    }
    if (name.size() > 3 && EndsWithIgnoringCase(name, ".pf")) return FileKind::kProfile;
    if (name.size() > 4 && EndsWithIgnoringCase(name, kReplayExtension)) return FileKind::kReplay;
    return FileKind::kUnknown;
}

// A settings file or profile as the game reads it, ready to be written again.
struct LoadedFile {
    FileKind kind = FileKind::kUnknown;
    ConfigData config;
    uint32_t stamp = 0;
    Profile profile;
    ScoreData progress;
    ReplayFileContents replay;
};

// The stamp of a progress file's plain content (0 when it has none).
uint32_t ProgressStamp(const std::vector<uint8_t>& plain) {
    uint32_t stamp = 0;
    for (size_t i = 0; i < 4 && i < plain.size(); ++i) stamp |= uint32_t{plain[i]} << (8 * i);
    return stamp;
}

// Unlike the game, which starts a fresh progress from a damaged file, this refuses it.
bool LoadProgress(const std::vector<uint8_t>& bytes, LoadedFile* file, std::string* why) {
    std::vector<uint8_t> plain;
    if (!UnpackScoreFile(bytes.data(), bytes.size(), &plain)) {
        *why = "the progress does not unpack";
        return false;
    }
    file->stamp = ProgressStamp(plain);
    file->progress.loaded = 1;
    return DecodeScorePlain(plain.data(), plain.size(), &file->progress, why);
}

// False once the failure is said in one line (by the game's writer, naming this tool).
bool SaveProgress(const ScoreData& progress, uint32_t stamp, const std::string& out) {
    const std::vector<uint8_t> stored = PackScoreFile(EncodeScorePlain(progress, stamp));
    if (stored.empty()) {
        Fail(out, "the progress cannot be packed");
        return false;
    }
    return WritePlayerFile(out, stored);
}

// A replay as a full-data game reads it: the stamp's low 16 bits must be the game's.
bool LoadReplay(const std::string& path, ReplayFileContents* replay, std::string* why) {
    if (!LoadReplayContents(path, replay, why)) {
        if (why->empty()) *why = "cannot be opened";
        return false;
    }
    SetLimitedDataMode(false);
    if (!IsReplayStampAccepted(replay->stamp)) {
        *why = "made by another version (stamp " + std::to_string(replay->stamp) + ")";
        return false;
    }
    return true;
}

size_t CountInputs(const ReplayFileContents& replay) {
    size_t count = 0;
    for (const ReplayMatchRecord& record : replay.records) count += record.inputs.size();
    return count;
}

// Loads the file; on refusal gives false with the reason in *why.
bool Load(const std::string& path, LoadedFile* file, std::string* why) {
    file->kind = KindOf(path);
    if (file->kind == FileKind::kUnknown) {
        *why = "not a file kind this tool knows (config482.dat, score482.dat, *.pf or *.rep)";
        return false;
    }
    if (file->kind == FileKind::kReplay) return LoadReplay(path, &file->replay, why);
    const size_t cap = file->kind == FileKind::kConfig     ? kConfigFileMaxSize
                       : file->kind == FileKind::kProgress ? kScoreFileMaxSize
                                                           : kProfileFileMaxSize;
    std::vector<uint8_t> bytes;
    if (!ReadPlayerFile(path, cap, &bytes, why)) {
        if (why->empty()) *why = "cannot be opened";
        return false;
    }
    if (file->kind == FileKind::kProfile)
        return file->profile.Decode(bytes.data(), bytes.size(), why);
    if (file->kind == FileKind::kProgress) return LoadProgress(bytes, file, why);
    const ConfigDecodeResult result = DecodeConfigData(bytes.data(), bytes.size(), &file->config);
    file->stamp = result.stamp;
    *why = result.problem;
    return result.accepted;
}

int Check(const std::string& path) {
    LoadedFile file;
    std::string why;
    if (!Load(path, &file, &why)) return Fail(path, why);
    // A file taken with a part left out (a profile's bytes after its last deck, a setting out
    // of range), as the game takes it: said, as the game says it.
    if (!why.empty()) std::fprintf(stderr, "%s: %s\n", OneLine(path).c_str(), OneLine(why).c_str());
    if (file.kind == FileKind::kReplay) {
        std::printf("%s: replay, %zu match records, %zu input words\n", path.c_str(),
                    file.replay.records.size(), CountInputs(file.replay));
        return 0;
    }
    std::printf("%s: %s\n", path.c_str(),
                file.kind == FileKind::kConfig     ? "settings file"
                : file.kind == FileKind::kProgress ? "progress"
                                                   : "profile");
    return 0;
}

// False once the failure is said in one line: the game's writer names this tool, the file and
// the system's reason.
bool Save(const LoadedFile& file, const std::string& out) {
    if (file.kind == FileKind::kReplay) return SaveReplayContents(out, file.replay);
    if (file.kind == FileKind::kProgress) return SaveProgress(file.progress, file.stamp, out);
    return file.kind == FileKind::kConfig ? file.config.WriteTo(out, file.stamp)
                                          : file.profile.WriteTo(out);
}

int Roundtrip(const std::string& path, const std::string& out) {
    LoadedFile file;
    std::string why;
    if (!Load(path, &file, &why)) return Fail(path, why);
    return Save(file, out) ? 0 : 1;
}

// A first run's data mode, decided as the game decides it in the program's folder; the stamp
// follows it.
uint32_t FirstRunStamp() {
    MountPredecessorArchives(platform::GetProgramFolder());
    return DataVersionStamp();
}

// The game reads its tables from its archives, in their packed form.
void MountGameArchives() {
    const std::string folder = platform::GetProgramFolder();
    bool mounted = false;
    for (const char* name : kGameArchives) {
        mounted = MountArchive(folder + "/" + name) || mounted;
    }
    SetPackedDataEnabled(mounted);
}

// KIND is config, profile or progress. A failed write is said by the game's writer.
int Defaults(std::string_view kind, const std::string& out) {
    if (kind == "config") return FirstRunSettings().WriteTo(out, FirstRunStamp()) ? 0 : 1;
    if (kind == "profile") {
        MountGameArchives();
        Profile profile;
        profile.SetDefaults();
        return profile.WriteTo(out) ? 0 : 1;
    }
    const uint32_t stamp = FirstRunStamp();
    MountGameArchives();
    ScoreData progress;
    progress.InitNew();
    return SaveProgress(progress, stamp, out) ? 0 : 1;
}

bool IsDefaultsKind(std::string_view kind) {
    return kind == "config" || kind == "profile" || kind == "progress";
}

// The program's files OUT may be: writing the player's file of the kind the command writes is
// its job, even in the program's folder.
std::vector<ProgramFileKind> WrittenKinds(const std::string& command,
                                          const std::vector<std::string>& given) {
    const FileKind kind = command == "defaults" ? given[0] == "config"    ? FileKind::kConfig
                                                  : given[0] == "profile" ? FileKind::kProfile
                                                                          : FileKind::kProgress
                                                : KindOf(given[0]);
    switch (kind) {
        case FileKind::kConfig:
            return {ProgramFileKind::kSettings};
        case FileKind::kProfile:
            return {ProgramFileKind::kProfile};
        case FileKind::kProgress:
            return {ProgramFileKind::kProgress};
        case FileKind::kReplay:
            return {ProgramFileKind::kReplay};
        case FileKind::kUnknown:
            break;
    }
    return {};
}

// Every path is looked at before a file is read or written: 0 when each can be used. What
// the run reads is protected before OUT is claimed: the program's own files (defaults mounts
// its archives and reads its settings) but the player's files of the kind OUT is, and FILE
// but in roundtrip, whose job may be to rewrite it in place (`roundtrip F F`). A replay's
// writer makes the folder it goes in, as the game's does.
int CheckPaths(const std::string& command, const std::vector<std::string>& given) {
    if (command != "defaults") {
        const auto check = command == "roundtrip" ? CheckRewrittenFile : CheckInputFile;
        if (int refused = check(kTool, "FILE", given[0])) return refused;
    }
    if (command == "check") return 0;
    ProtectProgramFiles("", WrittenKinds(command, given));
    if (command == "defaults") return CheckOutputFile(kTool, "OUT", given[1]);
    return KindOf(given[0]) == FileKind::kReplay
               ? CheckOutputFileMakingFolder(kTool, "OUT", given[1])
               : CheckOutputFile(kTool, "OUT", given[1]);
}

constexpr const char* kCommands = "check, roundtrip or defaults";

int RunFiles(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") return Usage();
    if (argc < 2)
        return RefuseArguments(
            kTool, std::string("no command: ") + kCommands + " (--help prints the usage)");
    const std::string command = argv[1];
    const std::vector<std::string> given(argv + 2, argv + argc);
    const char* form = command == "check"       ? "FILE"
                       : command == "roundtrip" ? "FILE OUT"
                       : command == "defaults"  ? "KIND OUT"
                                                : nullptr;
    if (!form)
        return RefuseArguments(kTool, ShownArgument(command) + ": not a command: " + kCommands);
    const size_t operands = command == "check" ? 1 : 2;
    if (given.size() != operands) return RefuseOperands(kTool, command, form, given);
    if (command == "defaults" && !IsDefaultsKind(given[0])) {
        return RefuseValue(kTool, "defaults", given[0], "not a kind: config, profile or progress");
    }
    if (int refused = CheckPaths(command, given)) return refused;
    if (command == "check") return Check(given[0]);
    if (command == "roundtrip") return Roundtrip(given[0], given[1]);
    return Defaults(given[0], given[1]);
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-files");
    return FinishStandardOutput("velmora-files", RunFiles(argc, argv));
}
