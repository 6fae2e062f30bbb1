// velmora-pack: builds, lists and unpacks the game's archives.
//   velmora-pack pack DIR ARCHIVE     every file below DIR, named by its path below DIR
//   velmora-pack list ARCHIVE         one entry name per line
//   velmora-pack extract ARCHIVE DIR  the entries back as plain files below DIR
//   velmora-pack --help               the usage, exit 0; a bad argument is named in one
//                                     line, exit 2
#include <cstdio>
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

// The paths the command was given, checked before any work: 0, or the refusal's exit code.
int CheckPaths(const std::string& command, const std::vector<std::string>& given) {
    if (command == "pack") {
        if (int refused = CheckInputFolder(kTool, "DIR", given[0])) return refused;
        return CheckOutputFile(kTool, "ARCHIVE", given[1]);
    }
    if (int refused = CheckInputFile(kTool, "ARCHIVE", given[0])) return refused;
    return command == "extract" ? CheckOutputFolder(kTool, "DIR", given[1]) : 0;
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
    if (int refused = CheckPaths(command, given)) return refused;
    std::string error;
    bool ok;
    if (command == "pack") {
        ok = PackFolder(given[0], given[1], &error);
    } else if (command == "list") {
        ok = ListArchive(given[0], stdout, &error);
    } else {
        ok = ExtractArchive(given[0], given[1], &error);
    }
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", kTool, OneLine(error).c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-pack");
    InstallWriteFaultFromEnvironment();
    return FinishStandardOutput(kTool, RunPack(argc, argv));
}
