#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One distinct entry name (compared without regard to ASCII case) and where its bytes
// are now: a later archive's entry of the same name replaces an earlier one. Names
// that share a NameHash form a chain.
struct PackageEntry {
    std::string name;  // as first added
    uint32_t archive_index = 0;
    uint32_t size = 0;
    uint32_t offset = 0;
    std::unique_ptr<PackageEntry> next;

    PackageEntry() = default;
    PackageEntry(std::string entry_name, uint32_t index, uint32_t entry_size, uint32_t entry_offset)
        : name(std::move(entry_name)),
          archive_index(index),
          size(entry_size),
          offset(entry_offset) {}
    PackageEntry(PackageEntry&&) = default;
    PackageEntry& operator=(PackageEntry&&) = default;
    // Frees the chain one node at a time, however long a crafted archive made it.
    ~PackageEntry() {
        std::unique_ptr<PackageEntry> rest = std::move(next);
        while (rest) rest = std::move(rest->next);
    }
};

// The archive directory: every entry name of every mounted archive. Archives are
// mounted on the main thread before any other thread starts; afterwards the directory
// is only read, so lookups from several threads need no lock.
class CPackageManager {
  public:
    // False when the archive cannot be opened (the directory is unchanged). Once
    // opened, it counts as mounted even when its table is unreadable, in which case
    // nothing of it is added.
    bool Mount(const std::string& path);

    // Adds the entry, or moves an entry of the same name to the new place.
    void AddEntry(std::string name, uint32_t archive_index, uint32_t size, uint32_t offset);

    // Opens the archive holding the entry and positions it at the entry's first byte.
    // Returns the open descriptor (the caller owns it) and the entry's size and
    // offset, or -1 when no entry has this name or its archive cannot be opened.
    int OpenEntry(std::string_view name, uint32_t* size, uint32_t* offset) const;

    // Looks the entry up without opening anything; null when there is none.
    const PackageEntry* FindEntry(std::string_view name) const;

    uint32_t GetMountedCount() const { return mounted_count_; }

  private:
    std::vector<std::string> archive_paths_;
    // The first entry of each NameHash's chain. Only looked up, never walked in order.
    std::unordered_map<uint32_t, PackageEntry> entries_;
    uint32_t mounted_count_ = 0;
};

// The global archive directory.
CPackageManager& GetPackageManager();
// Replaces the global directory with an empty one (tests).
void ResetPackageManager();

// Mounts an archive into the global directory; see CPackageManager::Mount.
bool MountArchive(const std::string& path);
