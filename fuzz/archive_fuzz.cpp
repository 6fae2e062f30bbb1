// Mounts the input as an archive and reads every entry through the data-file reader.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "devtools/io/archive_writer.h"
#include "engine/io/archive_table.h"
#include "engine/io/data_file.h"
#include "engine/io/file_reader.h"
#include "engine/io/package_manager.h"
#include "fuzz/fuzz_target.h"

// Seeds an archive without entries, one with a single file, and one with an empty file and two
// names that differ only in case. An archive that fails to build is left out.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<std::vector<uint8_t>> seeds;
    const std::vector<std::vector<ArchiveSource>> archives = {
        {},
        {{"data/a.txt", {'a', 'b', 'c'}}},
        {{"data/csv/system/music_limit.cv1", {1, 2, 3, 4, 5}},
         {"data/empty", {}},
         {"DATA/CSV/SYSTEM/MUSIC_LIMIT.CV1", std::vector<uint8_t>(300, 7)}},
    };
    for (const auto& entries : archives) {
        std::vector<uint8_t> archive;
        std::string error;
        if (BuildArchive(entries, &archive, &error)) seeds.push_back(std::move(archive));
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = memfd_create("archive", 0);
    if (fd < 0) return 0;
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        return 0;
    }
    // The in-memory file is reached by a path through its descriptor, so fd must stay open until
    // the package manager is reset at the end.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    ResetPackageManager();
    MountArchive(path);
    CFileReader file;
    ArchiveTable table;
    // This direct read only supplies the names; the contents are opened by name through CDataFile.
    if (file.Open(path)) ReadArchiveTable(file, &table);
    uint8_t buffer[512];
    size_t opened = 0;
    for (const ArchiveRecord& record : table.records) {
        // Counts records tried, including those that do not open, so a huge table costs at most 64
        // attempts.
        if (++opened > 64) break;
        CDataFile entry;
        if (!entry.Open(record.name)) continue;
        CFileReader& reader = *entry.GetReader();
        while (reader.Read(buffer, sizeof(buffer))) {
        }
        // The offsets are the same for every size, so an empty entry is also asked for positions
        // outside it.
        reader.Seek(3, kSeekEnd);
        reader.Read(buffer, sizeof(buffer));
        reader.Seek(-7, kSeekCurrent);
        reader.Read(buffer, 5);
    }
    ResetPackageManager();
    close(fd);
    return 0;
}
