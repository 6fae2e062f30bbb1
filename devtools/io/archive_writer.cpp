/*
 * Lays out an archive in memory as a header, a scrambled table of entry records and the entries'
 * data, each entry XORed with a key from its position. BuildArchive checks the limits first, then
 * makes the table from offsets computed ahead, and last appends the data in the same order.
 */
#include "devtools/io/archive_writer.h"

#include "engine/io/archive_table.h"
#include "engine/io/byte_writer.h"
#include "engine/io/file_writer.h"
#include "engine/io/scrambler.h"

bool BuildArchive(const std::vector<ArchiveSource>& entries, std::vector<uint8_t>* archive,
                  std::string* error) {
    if (entries.size() > 0xFFFF) {
        *error = "more than 65535 entries";
        return false;
    }
    // Summed in 64 bits so that the size test sees the true total and not a wrapped one.
    uint64_t table_size = 0;
    for (const ArchiveSource& entry : entries) {
        if (entry.name.size() > 255) {
            *error = "entry name longer than 255 bytes: " + entry.name;
            return false;
        }
        table_size += kArchiveRecordFixedSize + entry.name.size();
    }
    uint64_t total = kArchiveHeaderSize + table_size;
    for (const ArchiveSource& entry : entries) total += entry.bytes.size();
    // Past this test every size and offset fits 32 bits, which the casts below rely on.
    if (total > 0xFFFFFFFFu) {
        *error = "archive would be larger than 4 GB";
        return false;
    }

    ByteWriter table;
    // Offsets count from the start of the archive. If the first entry holds 100 bytes, the second
    // one's offset is 100 higher.
    uint32_t offset = kArchiveHeaderSize + static_cast<uint32_t>(table_size);
    for (const ArchiveSource& entry : entries) {
        table.U32(offset);
        table.U32(static_cast<uint32_t>(entry.bytes.size()));
        table.U8(static_cast<uint8_t>(entry.name.size()));
        table.Bytes(entry.name.data(), entry.name.size());
        offset += static_cast<uint32_t>(entry.bytes.size());
    }
    std::vector<uint8_t> table_bytes = table.Take();
    ScrambleArchiveTable(table_bytes.data(), static_cast<uint32_t>(table_bytes.size()));

    ByteWriter out;
    out.U16(static_cast<uint16_t>(entries.size()));
    out.U32(static_cast<uint32_t>(table_bytes.size()));
    out.Bytes(table_bytes.data(), table_bytes.size());
    for (const ArchiveSource& entry : entries) {
        // The key must come from the offset that the table records for this entry, so it is taken
        // before the bytes are appended. This needs kArchiveHeaderSize to equal the six bytes of
        // count and table size written above.
        const uint8_t key = ArchiveEntryKey(static_cast<uint32_t>(out.Size()));
        const size_t start = out.Size();
        out.Bytes(entry.bytes.data(), entry.bytes.size());
        // Works on the copy in `out`; the caller's bytes stay plain.
        XorWithKey(out.At(start), entry.bytes.size(), key);
    }
    *archive = out.Take();
    return true;
}

bool WriteArchive(const std::string& path, const std::vector<ArchiveSource>& entries,
                  std::string* error) {
    std::vector<uint8_t> archive;
    if (!BuildArchive(entries, &archive, error)) return false;
    return WriteWholeFile(path, archive.data(), archive.size(), error);
}
