#include "engine/io/package_manager.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/io/diagnostics_name.h"
#include "engine/io/file_reader.h"
#include "engine/io/packed_data.h"
#include "platform/file_system.h"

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

// The index's own hash of a name, equal for names that differ only in ASCII case (bit
// 0x20 cleared, as NameHash does): eight bytes at a time, since a mount hashes every name
// of every archive and zlib's CRC costs more than the rest of the mount on short names.
uint32_t IndexHash(std::string_view name) {
    constexpr uint64_t kFold = ~0x2020202020202020ull;
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash = name.size() * kMultiplier;
    size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, name.data() + at, 8);
        hash = (hash ^ (word & kFold)) * kMultiplier;
        hash ^= hash >> 29;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, name.data() + at, name.size() - at);
    hash = (hash ^ (tail & kFold)) * kMultiplier;
    hash ^= hash >> 32;
    return static_cast<uint32_t>(hash);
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
    if (!ReadArchiveTableBytes(file, &table)) {
        std::fprintf(stderr, "%s: archive \"%s\": entry table unreadable\n", DiagnosticsName(),
                     OneLine(path).c_str());
        return true;
    }
    const size_t before = entries_.size();
    entries_.reserve(before + table.entry_count);
    ReserveIndex(table.entry_count);
    size_t kept = 0;
    const bool complete = ForEachArchiveRecord(table, [&](const char* record) {
        AddEntry(record, archive_index);
        ++kept;
    });
    if (!complete) {
        std::fprintf(stderr, "%s: archive \"%s\": damaged entry table, %zu entries kept\n",
                     DiagnosticsName(), OneLine(path).c_str(), kept);
    }
    tables_.push_back(std::move(table.bytes));
    return true;
}

void CPackageManager::ReserveIndex(size_t count) {
    // At most about two thirds full: short probes with a small index.
    const size_t wanted = (entries_.size() + count) * 3 / 2 + 1;
    if (index_.size() >= wanted) return;
    size_t size = 64;
    while (size < wanted) size *= 2;
    index_.assign(size, 0);
    for (size_t i = 0; i < entries_.size(); ++i) {
        index_[FindSlot(entries_[i].Name(), entries_[i].hash)] = static_cast<uint32_t>(i + 1);
    }
}

size_t CPackageManager::FindSlot(std::string_view name, uint32_t hash) const {
    const size_t mask = index_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t number = index_[slot];
        if (number == 0) return slot;
        const PackageEntry& entry = entries_[number - 1];
        // Names are compared even when the hashes match: otherwise a missing name would
        // open an unrelated entry.
        if (entry.hash == hash && EqualsIgnoringAsciiCase(entry.Name(), name)) return slot;
    }
}

void CPackageManager::AddEntry(const char* record, uint32_t archive_index) {
    ReserveIndex(1);
    const std::string_view name = DecodeArchiveRecord(record).name;
    const uint32_t hash = IndexHash(name);
    const size_t slot = FindSlot(name, hash);
    if (index_[slot] != 0) {
        PackageEntry& entry = entries_[index_[slot] - 1];
        entry.record = record;
        entry.archive_index = archive_index;
        return;
    }
    entries_.push_back({record, record, hash, archive_index});
    index_[slot] = static_cast<uint32_t>(entries_.size());
}

const PackageEntry* CPackageManager::FindEntry(std::string_view name) const {
    // Names end at their first zero byte, as the stored ones do.
    name = name.substr(0, name.find('\0'));
    if (index_.empty()) return nullptr;
    const uint32_t number = index_[FindSlot(name, IndexHash(name))];
    return number == 0 ? nullptr : &entries_[number - 1];
}

platform::FileHandle CPackageManager::OpenEntry(std::string_view name, uint32_t* size,
                                                uint32_t* offset) const {
    const PackageEntry* entry = FindEntry(name);
    if (!entry || entry->archive_index >= archive_paths_.size()) return platform::kNoFile;
    const ArchiveRecord record = DecodeArchiveRecord(entry->record);
    if (size) *size = record.size;
    if (offset) *offset = record.offset;
    const platform::FileHandle fd =
        platform::OpenFileForReading(archive_paths_[entry->archive_index]);
    if (fd == platform::kNoFile) return platform::kNoFile;
    if (platform::SeekFile(fd, record.offset, platform::SeekOrigin::kBegin) != record.offset) {
        platform::CloseFile(fd);
        return platform::kNoFile;
    }
    return fd;
}

CPackageManager& GetPackageManager() {
    return *GlobalDirectory();
}

void ResetPackageManager() {
    GlobalDirectory() = std::make_unique<CPackageManager>();
    // The packed names live only in the archives: left on, every later load would look for
    // them on the disk.
    SetPackedDataEnabled(false);
}

bool MountArchive(const std::string& path) {
    return GetPackageManager().Mount(path);
}
