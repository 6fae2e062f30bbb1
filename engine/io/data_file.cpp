/*
 * Picks the source of a named data file and hides it behind a CFileReader pointer. With an archive
 * mounted, a name missing there is a failure and the disk is not tried; otherwise the name is
 * checked and opened on disk. ReadRemainingBytes works on either kind of reader.
 */
#include "engine/io/data_file.h"

#include <cstdio>
#include <string>

#include "engine/io/diagnostics_name.h"
#include "engine/io/package_file_reader.h"
#include "engine/io/package_manager.h"
#include "engine/io/scrambler.h"

namespace {

// Data names are relative paths below the game's folder.
bool IsSafeDiskName(std::string_view name) {
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes. The loop runs while
    // start is at most the size, which lets the part after the last slash be checked too.
    if (name.empty() || name.front() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

CDataFile::~CDataFile() = default;

void CDataFile::Close() {
    reader_.reset();
}

bool CDataFile::Open(std::string_view name) {
    Close();
    const CPackageManager& directory = GetPackageManager();
    if (directory.GetMountedCount() != 0) {
        uint32_t size = 0;
        uint32_t offset = 0;
        const platform::FileHandle fd = directory.OpenEntry(name, &size, &offset);
        if (fd == platform::kNoFile) return false;
        // The key is derived from the entry's offset, so it must be the offset OpenEntry returned
        // for this same entry.
        reader_ = std::make_unique<CPackageFileReader>(fd, size, offset, ArchiveEntryKey(offset));
        return true;
    }
    if (!IsSafeDiskName(name)) {
        ReportRejectedFile(name, "name leaves the game folder");
        return false;
    }
    auto reader = std::make_unique<CFileReader>();
    if (!reader->Open(std::string(name))) return false;
    // The reader is stored only once it has opened, so IsOpen stays false after a failure.
    reader_ = std::move(reader);
    return true;
}

bool ReadRemainingBytes(CFileReader& reader, size_t max_size, std::vector<uint8_t>* bytes) {
    const uint32_t size = reader.GetSize();
    const uint32_t position = reader.Seek(0, kSeekCurrent);
    // position > size is tested before the subtraction, which would otherwise wrap around. Size
    // 100 at position 40 leaves 60 bytes to hold against max_size.
    if (position == 0xFFFFFFFFu || position > size || size - position > max_size) return false;
    bytes->resize(size - position);
    if (bytes->empty()) return true;
    // Read also returns true when it delivers fewer bytes than asked, so the count has to be
    // compared as well.
    return reader.Read(bytes->data(), static_cast<uint32_t>(bytes->size())) &&
           reader.GetTransferred() == bytes->size();
}

void ReportRejectedFile(std::string_view name, std::string_view why) {
    std::fprintf(stderr, "%s: rejected \"%s\": %s\n", DiagnosticsName(), OneLine(name).c_str(),
                 OneLine(why).c_str());
}
