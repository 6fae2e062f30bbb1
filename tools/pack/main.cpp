// velmora-pack: builds, lists and unpacks the game's archives.
//   velmora-pack pack DIR ARCHIVE     every file below DIR, named by its path below DIR
//   velmora-pack list ARCHIVE         one entry name per line
//   velmora-pack extract ARCHIVE DIR  the entries back as plain files below DIR
#include <cstdio>
#include <string>

#include "devtools/io/output_stream.h"
#include "devtools/io/write_fault_from_environment.h"
#include "platform/file_system.h"
#include "tools/pack/pack_commands.h"

namespace {

int RunPack(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    std::string error;
    bool ok;
    if (command == "pack" && argc == 4) {
        ok = PackFolder(argv[2], argv[3], &error);
    } else if (command == "list" && argc == 3) {
        ok = ListArchive(argv[2], stdout, &error);
    } else if (command == "extract" && argc == 4) {
        ok = ExtractArchive(argv[2], argv[3], &error);
    } else {
        std::fprintf(stderr,
                     "usage: velmora-pack pack DIR ARCHIVE | list ARCHIVE | extract ARCHIVE DIR\n");
        return 2;
    }
    if (!ok) {
        std::fprintf(stderr, "velmora-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    InstallWriteFaultFromEnvironment();
    return FinishStandardOutput("velmora-pack", RunPack(argc, argv));
}
