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

ArchiveRecord DecodeArchiveRecord(const char* record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(record);
    // A stored name ends at its first zero byte, whatever its length byte says.
    const char* name = record + kArchiveRecordFixedSize;
    return {std::string_view(name, strnlen(name, bytes[8])), LoadU32(bytes), LoadU32(bytes + 4)};
}

bool ReadArchiveTableBytes(CFileReader& file, ArchiveTable* table) {
    *table = ArchiveTable{};
    table->file_size = file.GetSize();
    if (file.Seek(0, kSeekBegin) != 0) return false;

    uint8_t header[kArchiveHeaderSize];
    if (!file.Read(header, sizeof(header)) || file.GetTransferred() != sizeof(header)) {
        return false;
    }
    const uint32_t entry_count = static_cast<uint32_t>(header[0]) | header[1] << 8;
    const uint32_t table_size = LoadU32(header + 2);
    // The size comes from the file: check it against the bytes that follow first.
    if (table_size > table->file_size - kArchiveHeaderSize) return false;

    // Left uninitialised: the read fills it. At start-up every fresh page costs a fault,
    // which is most of what a mount costs.
    std::unique_ptr<char[]> buffer(new char[table_size > 0 ? table_size : 1]);
    auto* bytes = reinterpret_cast<uint8_t*>(buffer.get());
    if (table_size > 0 && (!file.Read(bytes, table_size) || file.GetTransferred() != table_size)) {
        return false;
    }
    ScrambleArchiveTable(bytes, table_size);
    table->bytes = std::move(buffer);
    table->size = table_size;
    table->entry_count = entry_count;
    return true;
}

bool ReadArchiveTable(CFileReader& file, ArchiveTable* table) {
    if (!ReadArchiveTableBytes(file, table)) return false;
    table->records.reserve(table->entry_count);
    table->complete = ForEachArchiveRecord(*table, [table](const char* record) {
        table->records.push_back(DecodeArchiveRecord(record));
    });
    return true;
}
