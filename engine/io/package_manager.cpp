#include "engine/io/package_manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "engine/io/archive_table.h"
#include "engine/io/file_reader.h"
#include "engine/io/name_hash.h"

namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + ('a' - 'A'));
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + ('a' - 'A'));
        if (x != y) return false;
    }
    return true;
}

std::unique_ptr<CPackageManager>& GlobalDirectory() {
    static std::unique_ptr<CPackageManager> directory = std::make_unique<CPackageManager>();
    return directory;
}

}  // namespace

bool CPackageManager::Mount(const std::string& path) {
    CFileReader file;
    if (!file.Open(path)) return false;

    const auto archive_index = static_cast<uint32_t>(archive_paths_.size());
    archive_paths_.push_back(path);
    mounted_count_ = static_cast<uint32_t>(archive_paths_.size());

    ArchiveTable table;
    if (!ReadArchiveTable(file, &table)) {
        std::fprintf(stderr, "velmora: archive \"%s\": entry table unreadable\n", path.c_str());
        return true;
    }
    if (!table.complete) {
        std::fprintf(stderr, "velmora: archive \"%s\": damaged entry table, %zu entries kept\n",
                     path.c_str(), table.records.size());
    }
    entries_.reserve(entries_.size() + table.records.size());
    for (ArchiveRecord& record : table.records) {
        AddEntry(std::move(record.name), archive_index, record.size, record.offset);
    }
    return true;
}

void CPackageManager::AddEntry(std::string name, uint32_t archive_index, uint32_t size,
                               uint32_t offset) {
    const uint32_t hash = NameHashString(name);
    auto [first, added] = entries_.try_emplace(hash, std::move(name), archive_index, size, offset);
    // try_emplace leaves the name alone when the hash is already there.
    if (added) return;
    PackageEntry* entry = &first->second;
    while (true) {
        if (EqualsIgnoringAsciiCase(entry->name, name)) {
            entry->archive_index = archive_index;
            entry->size = size;
            entry->offset = offset;
            return;
        }
        if (!entry->next) break;
        entry = entry->next.get();
    }
    entry->next = std::make_unique<PackageEntry>(std::move(name), archive_index, size, offset);
}

const PackageEntry* CPackageManager::FindEntry(std::string_view name) const {
    auto found = entries_.find(NameHashString(name));
    if (found == entries_.end()) return nullptr;
    // Names are compared even when only one shares the hash: otherwise a missing name
    // would open an unrelated entry.
    for (const PackageEntry* entry = &found->second; entry; entry = entry->next.get()) {
        if (EqualsIgnoringAsciiCase(entry->name, name)) return entry;
    }
    return nullptr;
}

int CPackageManager::OpenEntry(std::string_view name, uint32_t* size, uint32_t* offset) const {
    const PackageEntry* entry = FindEntry(name);
    if (!entry || entry->archive_index >= archive_paths_.size()) return -1;
    if (size) *size = entry->size;
    if (offset) *offset = entry->offset;
    int fd = ::open(archive_paths_[entry->archive_index].c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::lseek(fd, entry->offset, SEEK_SET) != static_cast<off_t>(entry->offset)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

CPackageManager& GetPackageManager() {
    return *GlobalDirectory();
}

void ResetPackageManager() {
    GlobalDirectory() = std::make_unique<CPackageManager>();
}

bool MountArchive(const std::string& path) {
    return GetPackageManager().Mount(path);
}
