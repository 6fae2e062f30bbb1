#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/archive_table.h"
#include "platform/file_system.h"

// One distinct entry name (compared without regard to ASCII case) and where its bytes
// are now: a later archive's entry of the same name replaces an earlier one.
struct PackageEntry {
    // Records in the unscrambled tables the directory keeps: the one that added the name
    // (the stored name stays the first spelling) and the one whose bytes it names now.
    const char* first_record = nullptr;
    const char* record = nullptr;
    uint32_t hash = 0;  // the directory's own hash of the name, blind to ASCII case
    uint32_t archive_index = 0;

    std::string_view Name() const { return DecodeArchiveRecord(first_record).name; }
    uint32_t Size() const { return DecodeArchiveRecord(record).size; }
    uint32_t Offset() const { return DecodeArchiveRecord(record).offset; }
};

// The archive directory: every entry name of every mounted archive. Archives are
// mounted on the main thread before any other thread starts; afterwards the directory
// is only read, so lookups from several threads need no lock.
//
// Mounting runs once per process, at start-up, on fresh memory, where every page first
// touched costs a fault: the entries point at their records in the tables as read, lie in
// one array, and the index is an open table of entry numbers, so a mount makes a handful
// of allocations and touches little more than the table itself.
class CPackageManager {
  public:
    // False when the archive cannot be opened (the directory is unchanged). Once
    // opened, it counts as mounted even when its table is unreadable, in which case
    // nothing of it is added.
    bool Mount(const std::string& path);

    // Opens the archive holding the entry and positions it at the entry's first byte.
    // Returns the open file (the caller owns it) and the entry's size and offset, or
    // platform::kNoFile when no entry has this name or its archive cannot be opened.
    platform::FileHandle OpenEntry(std::string_view name, uint32_t* size, uint32_t* offset) const;

    // Looks the entry up without opening anything; null when there is none. Here and in
    // OpenEntry a name ends at its first zero byte, as stored names do.
    const PackageEntry* FindEntry(std::string_view name) const;

    uint32_t GetMountedCount() const { return mounted_count_; }

  private:
    // Adds the entry, or moves an entry of the same name to the new record. The record
    // lies in one of tables_.
    void AddEntry(const char* record, uint32_t archive_index);
    // The slot of the index holding the entry, or the empty slot where it would go.
    size_t FindSlot(std::string_view name, uint32_t hash) const;
    // Makes room for count more entries at most half full.
    void ReserveIndex(size_t count);

    std::vector<std::string> archive_paths_;
    std::vector<std::unique_ptr<char[]>> tables_;  // the names of every mounted archive
    std::vector<PackageEntry> entries_;
    std::vector<uint32_t> index_;  // entry number + 1 per slot, 0 when empty; size 2^k
    uint32_t mounted_count_ = 0;
};

// The global archive directory.
CPackageManager& GetPackageManager();
// Replaces the global directory with an empty one and has the loaders read the plain files
// again: the data set as a fresh process finds it, whatever a test mounted before (tests).
void ResetPackageManager();

// Mounts an archive into the global directory; see CPackageManager::Mount.
bool MountArchive(const std::string& path);
