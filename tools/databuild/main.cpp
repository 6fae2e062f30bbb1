// velmora-databuild: makes the game's data set from the sources in data/.
//   velmora-databuild DATA_DIR OUT_DIR
// writes every file below OUT_DIR/a, OUT_DIR/b and OUT_DIR/c, one folder per archive
// ("zk482a.dat" to "zk482c.dat"), ready for velmora-pack. OUT_DIR must be new, empty or
// made by an earlier run, whose files are replaced; any other file there is refused.
// For the tool tests, VELMORA_DATABUILD_STEPS="tunes,select" runs only those steps of the
// build (names in DataSetBuilder's list) and leaves only their files in OUT_DIR.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "devtools/io/write_fault_from_environment.h"
#include "platform/file_system.h"
#include "tools/databuild/data_set_builder.h"
#include "tools/databuild/output_folder.h"

namespace {

int Fail(const std::string& error) {
    std::fprintf(stderr, "velmora-databuild: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    platform::FailWritesPastTheFileSizeLimit();
    InstallWriteFaultFromEnvironment();
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-databuild DATA_DIR OUT_DIR\n");
        return 2;
    }
    std::string error;
    OutputFolder output(argv[2]);
    if (!output.Claim(&error)) return Fail(error);
    DataSetBuilder builder(argv[1]);
    const char* steps = std::getenv("VELMORA_DATABUILD_STEPS");
    if (steps && *steps && !builder.SelectSteps(steps, &error)) {
        return Fail("VELMORA_DATABUILD_STEPS: " + error);
    }
    std::vector<BuiltFile> files;
    if (!builder.Build(&files, &error)) return Fail(error);
    const char* const kFolders[] = {"a/", "b/", "c/"};
    for (BuiltFile& file : files)
        file.name = kFolders[DataSetBuilder::ArchiveOf(file.name)] + file.name;
    if (!output.Store(files, &error)) return Fail(error);
    return 0;
}
