#include "engine/io/archive_table.h"

#include <cstring>

#include "engine/io/file_reader.h"
#include "engine/io/scrambler.h"

namespace {

uint32_t LoadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

bool ReadArchiveTable(CFileReader& file, ArchiveTable* table) {
    table->records.clear();
    table->complete = false;
    const uint64_t file_size = file.GetSize();
    if (file.Seek(0, kSeekBegin) != 0) return false;

    uint8_t header[kArchiveHeaderSize];
    if (!file.Read(header, sizeof(header)) || file.GetTransferred() != sizeof(header)) {
        return false;
    }
    const uint32_t entry_count = static_cast<uint32_t>(header[0]) | header[1] << 8;
    const uint32_t table_size = LoadU32(header + 2);
    // The size comes from the file: check it against the bytes that follow first.
    if (table_size > file_size - kArchiveHeaderSize) return false;

    std::vector<uint8_t> bytes(table_size);
    if (table_size > 0 &&
        (!file.Read(bytes.data(), table_size) || file.GetTransferred() != table_size)) {
        return false;
    }
    ScrambleArchiveTable(bytes.data(), table_size);

    table->records.reserve(entry_count);
    bool complete = true;
    size_t at = 0;
    for (uint32_t i = 0; i < entry_count; ++i) {
        if (table_size - at < kArchiveRecordFixedSize) {
            complete = false;
            break;
        }
        ArchiveRecord record;
        record.offset = LoadU32(&bytes[at]);
        record.size = LoadU32(&bytes[at + 4]);
        const size_t name_length = bytes[at + 8];
        at += kArchiveRecordFixedSize;
        if (table_size - at < name_length) {
            complete = false;
            break;
        }
        record.name.assign(reinterpret_cast<const char*>(&bytes[at]), name_length);
        at += name_length;
        if (static_cast<uint64_t>(record.offset) + record.size > file_size) {
            complete = false;
            continue;
        }
        table->records.push_back(std::move(record));
    }
    table->complete = complete;
    return true;
}
