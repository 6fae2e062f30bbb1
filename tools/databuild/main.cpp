// velmora-databuild: makes the game's data set from the sources in data/.
//   velmora-databuild DATA_DIR OUT_DIR
// writes every file below OUT_DIR/a, OUT_DIR/b and OUT_DIR/c, one folder per archive
// ("zk482a.dat" to "zk482c.dat"), ready for velmora-pack. Anything left there by an
// earlier run is removed first.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devtools/io/write_fault_from_environment.h"
#include "engine/io/file_writer.h"
#include "tools/databuild/data_set_builder.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
               std::string* error) {
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    return WriteWholeFile(path.string(), bytes.data(), bytes.size(), error);
}

}  // namespace

int main(int argc, char** argv) {
    InstallWriteFaultFromEnvironment();
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-databuild DATA_DIR OUT_DIR\n");
        return 2;
    }
    std::vector<BuiltFile> files;
    std::string error;
    if (!DataSetBuilder(argv[1]).Build(&files, &error)) {
        std::fprintf(stderr, "velmora-databuild: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path out_dir(argv[2]);
    const char* const kFolders[] = {"a", "b", "c"};
    std::error_code code;
    for (const char* folder : kFolders) std::filesystem::remove_all(out_dir / folder, code);
    for (const BuiltFile& file : files) {
        const auto path = out_dir / kFolders[DataSetBuilder::ArchiveOf(file.name)] / file.name;
        if (!WriteFile(path, file.bytes, &error)) {
            std::fprintf(stderr, "velmora-databuild: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
