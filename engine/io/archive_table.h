#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CFileReader;

// Archive file: u16 entry count, u32 table size, the scrambled entry table, then the
// entry data. A table record is u32 offset, u32 size, a name-length byte and the name.
inline constexpr uint32_t kArchiveHeaderSize = 6;
inline constexpr uint32_t kArchiveRecordFixedSize = 9;

struct ArchiveRecord {
    std::string name;
    uint32_t offset = 0;  // from the start of the archive file
    uint32_t size = 0;
};

struct ArchiveTable {
    // In table order; only records whose bytes lie inside the archive file.
    std::vector<ArchiveRecord> records;
    // False when a record ran past the table, lay outside the file, or the table held
    // fewer records than the header promised.
    bool complete = false;
};

// Reads and unscrambles the entry table of an open archive (reseeding the shared random
// generator). False, with no records, when the header or the table cannot be read
// whole. Otherwise walks only inside the table and skips records that point outside
// the file.
bool ReadArchiveTable(CFileReader& file, ArchiveTable* table);
