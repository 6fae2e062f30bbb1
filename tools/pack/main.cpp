// velmora-pack: builds, lists and unpacks the game's archives.
//   velmora-pack pack DIR ARCHIVE     every file below DIR, named by its path below DIR
//   velmora-pack list ARCHIVE         one entry name per line
//   velmora-pack extract ARCHIVE DIR  the entries back as plain files below DIR
//   velmora-pack --help               the usage, exit 0; a bad argument is named in one
//                                     line, exit 2
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "devtools/io/write_fault_from_environment.h"
#include "engine/io/diagnostics_name.h"
#include "platform/file_system.h"
#include "tools/pack/pack_commands.h"

namespace {

constexpr const char* kTool = "velmora-pack";
constexpr const char* kCommands = "pack, list or extract";

// Asked for with --help; a bad argument gets one line naming it instead.
int Usage() {
    std::printf(
        "usage: velmora-pack pack DIR ARCHIVE\n"
        "       velmora-pack list ARCHIVE\n"
        "       velmora-pack extract ARCHIVE DIR\n");
    return 0;
}

// One line for a failure of the work, exit 1.
int Fail(const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", kTool, OneLine(error).c_str());
    return 1;
}

// DIR's files are protected before ARCHIVE is claimed: an ARCHIVE that reaches one of them,
// through a link or not, is refused before anything is read.
int Pack(const std::string& folder, const std::string& archive) {
    if (int refused = CheckInputFolder(kTool, "DIR", folder)) return refused;
    std::vector<std::string> files;
    std::string error;
    if (!ListFilesToPack(folder, archive, &files, &error)) return Fail(error);
    for (const std::string& file : files) {
        if (int refused = CheckInputFile(kTool, "the file to pack", file)) return refused;
    }
    // Packing the game's archives is this command's job (the build does it); the program's
    // other files are kept.
    ProtectProgramFiles("", {ProgramFileKind::kArchive});
    if (int refused = CheckOutputFile(kTool, "ARCHIVE", archive)) return refused;
    return PackFiles(folder, files, archive, &error) ? 0 : Fail(error);
}

// Every file the archive gives is claimed, against the archive, before the first is written.
int Extract(const std::string& archive, const std::string& folder) {
    if (int refused = CheckInputFile(kTool, "ARCHIVE", archive)) return refused;
    ProtectProgramFiles();
    if (int refused = CheckOutputFolder(kTool, "DIR", folder)) return refused;
    std::vector<NamedBytes> plains;
    std::string error;
    if (!ReadPlainFiles(archive, folder, &plains, &error)) return Fail(error);
    for (const NamedBytes& plain : plains) {
        const std::string target = (std::filesystem::path(folder) / plain.name).string();
        if (int refused = CheckOutputFileMakingFolder(kTool, "the extracted file", target))
            return refused;
    }
    return WritePlainFiles(folder, plains, &error) ? 0 : Fail(error);
}

int RunPack(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") return Usage();
    if (argc < 2)
        return RefuseArguments(
            kTool, std::string("no command: ") + kCommands + " (--help prints the usage)");
    const std::string command = argv[1];
    const std::vector<std::string> given(argv + 2, argv + argc);
    const char* form = command == "pack"      ? "DIR ARCHIVE"
                       : command == "list"    ? "ARCHIVE"
                       : command == "extract" ? "ARCHIVE DIR"
                                              : nullptr;
    if (!form)
        return RefuseArguments(kTool, ShownArgument(command) + ": not a command: " + kCommands);
    if (given.size() != (command == "list" ? 1u : 2u))
        return RefuseOperands(kTool, command, form, given);
    if (command == "pack") return Pack(given[0], given[1]);
    if (command == "extract") return Extract(given[0], given[1]);
    if (int refused = CheckInputFile(kTool, "ARCHIVE", given[0])) return refused;
    std::string error;
    return ListArchive(given[0], stdout, &error) ? 0 : Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-pack");
    InstallWriteFaultFromEnvironment();
    return FinishStandardOutput(kTool, RunPack(argc, argv));
}
