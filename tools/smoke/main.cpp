// velmora-smoke: a headless run of the engine on the built data set.
//   velmora-smoke DIR [--frames N] [--png OUT.png]
// Mounts the archives in DIR, loads the system sounds, the three effect pattern files and
// a layout, plays a looping tune, creates every effect id the effect programs know, runs N
// frames (600 by default) and writes one frame as a PNG. Exits 0 when everything loaded
// and ran; otherwise it names what failed and exits 1. "velmora-smoke --help" prints the
// usage line and exits 0; a bad argument is named in one line, exit 2 (1 for a path that
// is there but cannot be used).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/number_argument.h"
#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "devtools/io/write_fault_from_environment.h"
#include "engine/io/diagnostics_name.h"
#include "platform/file_system.h"
#include "tools/smoke/smoke_run.h"

namespace {

constexpr const char* kTool = "velmora-smoke";
constexpr const char* kForm = "DIR [--frames N] [--png OUT.png]";
constexpr long long kMaxFrames = 1000000;

// Asked for with --help; a bad argument gets one line naming it instead.
int Usage() {
    std::printf("usage: velmora-smoke %s\n", kForm);
    return 0;
}

// Reads the arguments into `options`: 0, or the exit code of the one line that refused them.
int ReadArguments(int argc, char** argv, SmokeRun::Options* options) {
    bool has_dir = false;
    const char* png = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool takes_value = argument == "--frames" || argument == "--png";
        if (argument.rfind("--", 0) == 0 && !takes_value) {
            return RefuseArguments(kTool,
                                   ShownArgument(argument) + ": not an option (" + kForm + ")");
        }
        if (takes_value && i + 1 >= argc) {
            return RefuseArguments(kTool, argument + ": its value is missing");
        }
        if (argument == "--frames") {
            long long frames = 0;
            if (!ParseNumberArgument(argv[++i], 1, kMaxFrames, &frames)) {
                return RefuseValue(kTool, argument, argv[i],
                                   "not a whole number from 1 to " + std::to_string(kMaxFrames));
            }
            options->frames = static_cast<int>(frames);
        } else if (argument == "--png") {
            png = argv[++i];
        } else if (!has_dir) {
            options->archive_dir = argument;
            has_dir = true;
        } else {
            return RefuseArguments(
                kTool, ShownArgument(argument) + " is one argument too many (" + kForm + ")");
        }
    }
    if (!has_dir) {
        return RefuseArguments(
            kTool, std::string("DIR is missing (") + kForm + "; --help prints the usage)");
    }
    // A run of many seconds must not end on a folder or picture path it cannot use.
    if (int refused = CheckInputFolder(kTool, "DIR", options->archive_dir)) return refused;
    ProtectProgramFiles(options->archive_dir);
    if (!png) return 0;
    options->png_path = png;
    return CheckOutputFile(kTool, "--png", png);
}

int RunSmoke(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") return Usage();
    SmokeRun::Options options;
    if (int refused = ReadArguments(argc, argv, &options)) return refused;
    // A headless tool: without a video driver asked for, it draws off-screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SmokeRun run(options);
    const bool passed = run.Run();
    std::fprintf(passed ? stdout : stderr, "%s: %s\n", kTool, OneLine(run.Summary()).c_str());
    return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    SetDiagnosticsName("velmora-smoke");
    InstallWriteFaultFromEnvironment();
    return FinishStandardOutput(kTool, RunSmoke(argc, argv));
}
