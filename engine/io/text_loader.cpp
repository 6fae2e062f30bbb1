/*
 * Loads whole text and table files into memory, choosing the plain or the packed name by the
 * global switch. Both routes end in ReadTextFile; the packed one then unscrambles the result in
 * place. With packed data on, a missing packed file is a failure and the plain one isn't tried.
 */
#include "engine/io/text_loader.h"

#include <cstdint>

#include "engine/io/data_file.h"
#include "engine/io/packed_data.h"
#include "engine/io/scrambler.h"

namespace {

// Texts and tables are small; a larger size is a damaged file, not one to allocate for.
constexpr uint32_t kMaxTextSize = 64u << 20;

bool LoadPackedOrPlain(FileBuffer* buffer, std::string_view path, std::string_view packed_ext) {
    if (!IsPackedDataEnabled()) return ReadTextFile(buffer, path);
    std::optional<std::string> packed = PackedName(path, packed_ext);
    if (!packed) {
        ReportRejectedFile(path, "name too short for its packed variant");
        return false;
    }
    return ReadPackedText(buffer, *packed);
}

}  // namespace

bool ReadTextFile(FileBuffer* buffer, std::string_view path) {
    CDataFile file;
    if (!file.Open(path)) return false;
    CFileReader& reader = *file.GetReader();
    const uint32_t size = reader.GetSize();
    if (size > kMaxTextSize) {
        ReportRejectedFile(path, "too large");
        return false;
    }
    // The extra zero byte ends the text for code that reads it as a C string; buffer->size doesn't
    // count it.
    std::vector<char> bytes(static_cast<size_t>(size) + 1, 0);
    // An empty file skips the read, since a reader may return false for zero bytes, as
    // CPackageFileReader does.
    if (size > 0 && (!reader.Read(bytes.data(), size) || reader.GetTransferred() != size)) {
        ReportRejectedFile(path, "short read");
        return false;
    }
    buffer->bytes = std::move(bytes);
    buffer->size = size;
    return true;
}

bool ReadPackedText(FileBuffer* buffer, std::string_view path) {
    if (!ReadTextFile(buffer, path)) return false;
    // The size leaves out the closing zero, which must stay unscrambled.
    ScramblePackedText(reinterpret_cast<uint8_t*>(buffer->bytes.data()), buffer->size);
    return true;
}

bool LoadTextFile(FileBuffer* buffer, std::string_view path) {
    return LoadPackedOrPlain(buffer, path, ".cv0");
}

bool LoadCsvFile(FileBuffer* buffer, std::string_view path) {
    return LoadPackedOrPlain(buffer, path, ".cv1");
}
