#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class CFileReader;

// Archive file: u16 entry count, u32 table size, the scrambled entry table, then the
// entry data. A table record is u32 offset, u32 size, a name-length byte and the name;
// a name ends at its first zero byte.
inline constexpr uint32_t kArchiveHeaderSize = 6;
inline constexpr uint32_t kArchiveRecordFixedSize = 9;

struct ArchiveRecord {
    std::string_view name;  // inside ArchiveTable::bytes
    uint32_t offset = 0;    // from the start of the archive file
    uint32_t size = 0;
};

// The record that starts at the given byte of an unscrambled table (whole, as walked).
ArchiveRecord DecodeArchiveRecord(const char* record);

struct ArchiveTable {
    // The unscrambled table, which holds the names: whoever keeps the names keeps this.
    std::unique_ptr<char[]> bytes;
    uint32_t size = 0;         // of the table
    uint32_t entry_count = 0;  // as the header says
    uint64_t file_size = 0;
    // In table order; only records whose bytes lie inside the archive file. Filled by
    // ReadArchiveTable only.
    std::vector<ArchiveRecord> records;
    // False when a record ran past the table, lay outside the file, or the table held
    // fewer records than the header promised.
    bool complete = false;
};

// Reads and unscrambles the entry table of an open archive (reseeding the shared random
// generator), without listing its records. False when the header or the table cannot be
// read whole.
bool ReadArchiveTableBytes(CFileReader& file, ArchiveTable* table);

// Walks the records of a table read by ReadArchiveTableBytes, only inside the table,
// calling visit(first byte of the record) for each whose bytes lie inside the archive
// file. Returns whether the table was whole (see ArchiveTable::complete).
template <typename Visit>
bool ForEachArchiveRecord(const ArchiveTable& table, Visit&& visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(table.bytes.get());
    bool complete = true;
    size_t at = 0;
    for (uint32_t i = 0; i < table.entry_count; ++i) {
        if (table.size - at < kArchiveRecordFixedSize ||
            table.size - at - kArchiveRecordFixedSize < bytes[at + 8]) {
            return false;
        }
        const ArchiveRecord record = DecodeArchiveRecord(table.bytes.get() + at);
        if (static_cast<uint64_t>(record.offset) + record.size > table.file_size) {
            complete = false;
        } else {
            visit(table.bytes.get() + at);
        }
        // The length byte counts, even where the name ends at an earlier zero byte.
        at += kArchiveRecordFixedSize + bytes[at + 8];
    }
    return complete;
}

// ReadArchiveTableBytes, then lists the records in table->records and sets complete.
bool ReadArchiveTable(CFileReader& file, ArchiveTable* table);
