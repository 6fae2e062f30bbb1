// velmora-smoke: a headless run of the engine on the built data set.
//   velmora-smoke DIR [--frames N] [--png OUT.png]
// Mounts the archives in DIR, loads the system sounds, the three effect pattern files and
// a layout, plays a looping tune, creates every effect id the effect programs know, runs N
// frames (600 by default) and writes one frame as a PNG. Exits 0 when everything loaded
// and ran; otherwise it names what failed and exits 1. "velmora-smoke --help" prints the
// usage line and exits 0.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devtools/io/output_stream.h"
#include "devtools/io/write_fault_from_environment.h"
#include "engine/io/file_writer.h"
#include "platform/file_system.h"
#include "tools/smoke/smoke_run.h"

namespace {

// The usage line, on standard error for bad arguments or on standard output when asked for.
int Usage(std::FILE* out = stderr) {
    std::fprintf(out, "usage: velmora-smoke DIR [--frames N] [--png OUT.png]\n");
    return out == stderr ? 2 : 0;
}

int RunSmoke(int argc, char** argv) {
    if (argc < 2) return Usage();
    if (std::string(argv[1]) == "--help") return Usage(stdout);
    SmokeRun::Options options;
    options.archive_dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 1 || frames > 1000000) return Usage();
            options.frames = static_cast<int>(frames);
        } else if (option == "--png" && i + 1 < argc) {
            options.png_path = argv[++i];
        } else {
            return Usage();
        }
    }
    // A run of many seconds must not end in an unwritable picture: try the path first.
    if (!options.png_path.empty()) {
        std::string error;
        if (!CheckWritablePath(options.png_path, &error)) {
            std::fprintf(stderr, "velmora-smoke: %s\n", error.c_str());
            return 1;
        }
    }
    // A headless tool: without a video driver asked for, it draws off-screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SmokeRun run(options);
    const bool passed = run.Run();
    std::fprintf(passed ? stdout : stderr, "velmora-smoke: %s\n", run.Summary().c_str());
    return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    InstallWriteFaultFromEnvironment();
    return FinishStandardOutput("velmora-smoke", RunSmoke(argc, argv));
}
