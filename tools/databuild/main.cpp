// velmora-databuild: makes the game's data set from the sources in data/.
//   velmora-databuild DATA_DIR OUT_DIR
// writes every file below OUT_DIR/a, OUT_DIR/b and OUT_DIR/c, one folder per archive
// ("zk482a.dat" to "zk482c.dat"), ready for velmora-pack. OUT_DIR must be new, empty or
// made by an earlier run, whose files are replaced; any other file there is refused.
// For the tool tests, VELMORA_DATABUILD_STEPS="tunes,select" runs only those steps of the
// build (names in DataSetBuilder's list) and leaves only their files in OUT_DIR.
// --help prints the usage, exit 0; a bad argument is named in one line, exit 2 (1 for a
// folder that is there but cannot be used).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "devtools/io/write_fault_from_environment.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/output_gate.h"
#include "platform/file_system.h"
#include "tools/databuild/data_set_builder.h"
#include "tools/databuild/output_folder.h"

namespace {

constexpr const char* kTool = "velmora-databuild";
constexpr const char* kForm = "DATA_DIR OUT_DIR";

// Asked for with --help; a bad argument gets one line naming it instead.
int Usage() {
    std::printf("usage: velmora-databuild %s\n", kForm);
    return 0;
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", kTool, OneLine(error).c_str());
    return 1;
}

// No file the build writes may be one of the sources it reads, whatever link reaches it.
void ProtectSources(const std::string& dataDir) {
    std::error_code code;
    for (std::filesystem::recursive_directory_iterator it(dataDir, code), end; !code && it != end;
         it.increment(code)) {
        if (it->is_regular_file(code)) GetOutputGate().ProtectInput("the source", it->path());
    }
}

// The two folders, checked before anything is read or written: 0, or the exit code of the
// one line that refused them.
int CheckArguments(const std::vector<std::string>& given) {
    for (const std::string& argument : given) {
        if (argument.rfind("--", 0) == 0)
            return RefuseArguments(kTool,
                                   ShownArgument(argument) + ": not an option (" + kForm + ")");
    }
    if (given.size() < 2) {
        return RefuseArguments(kTool, std::string(given.empty() ? "DATA_DIR" : "OUT_DIR") +
                                          " is missing (" + kForm + "; --help prints the usage)");
    }
    if (given.size() > 2) {
        return RefuseArguments(
            kTool, ShownArgument(given[2]) + " is one argument too many (" + kForm + ")");
    }
    if (int refused = CheckInputFolder(kTool, "DATA_DIR", given[0])) return refused;
    ProtectSources(given[0]);
    ProtectProgramFiles();
    // The files' names come from the sources; OutputFolder::Claim refuses, before the build,
    // any file there the builder did not make.
    return CheckOutputFolder(kTool, "OUT_DIR", given[1], [](const std::string& name) {
        return name == OutputFolder::kManifestName;
    });
}

int RunDatabuild(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") return Usage();
    const std::vector<std::string> given(argv + 1, argv + argc);
    if (int refused = CheckArguments(given)) return refused;
    std::string error;
    DataSetBuilder builder(given[0]);
    const char* steps = std::getenv("VELMORA_DATABUILD_STEPS");
    if (steps && *steps && !builder.SelectSteps(steps, &error)) {
        return Fail("VELMORA_DATABUILD_STEPS: " + error);
    }
    OutputFolder output(given[1]);
    if (!output.Claim(&error)) return Fail(error);
    // A file of the last run is written again (or removed): one that is a source, by a hard
    // link, is refused before the build, not when its turn to be written comes.
    for (const std::string& file : output.FilesOfTheLastRun()) {
        if (int refused = CheckOutputFile(kTool, "the built file", file)) return refused;
    }
    std::vector<BuiltFile> files;
    if (!builder.Build(&files, &error)) return Fail(error);
    const char* const kFolders[] = {"a/", "b/", "c/"};
    for (BuiltFile& file : files)
        file.name = kFolders[DataSetBuilder::ArchiveOf(file.name)] + file.name;
    if (!output.Store(files, &error)) return Fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-databuild");
    InstallWriteFaultFromEnvironment();
    return FinishStandardOutput(kTool, RunDatabuild(argc, argv));
}
