#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One entry to store: its name (as the game asks for it) and its plain bytes.
struct ArchiveSource {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Builds a whole archive, entries in the given order, table and data scrambled as the
// reader expects (the shared random generator is reseeded). False, with a one-line
// reason, when there are more than 65535 entries, a name is longer than 255 bytes or
// the archive would pass 4 GB.
bool BuildArchive(const std::vector<ArchiveSource>& entries, std::vector<uint8_t>* archive,
                  std::string* error);

// BuildArchive, then writes the archive to path; a failed write leaves an older archive
// there untouched.
bool WriteArchive(const std::string& path, const std::vector<ArchiveSource>& entries,
                  std::string* error);
