/*
 * Builds a PNG in memory from ARGB pixels and can write it to a file. The pixels are first
 * reordered into filtered rows, then compressed as one zlib stream and wrapped in a header, data
 * and end chunk. An empty result is the failure signal that WritePng turns into an error text.
 */
#include "engine/image/png_writer.h"

#include <zlib.h>

#include "engine/io/file_writer.h"

namespace {

// PNG stores its integers with the highest byte first: 0x01020304 is appended as 1, 2, 3, 4.
void AppendBigEndian(std::vector<uint8_t>* out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out->push_back(static_cast<uint8_t>(value >> shift));
}

// The length field counts the data alone, while the checksum covers the type and the data. That is
// why type_at is noted after the length is appended.
void AppendChunk(std::vector<uint8_t>* out, const char type[4], const std::vector<uint8_t>& data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    size_t type_at = out->size();
    out->insert(out->end(), type, type + 4);
    out->insert(out->end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out->data() + type_at, static_cast<uInt>(4 + data.size()));
    AppendBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> EncodePng(const uint32_t* argb, int width, int height, int pitch) {
    if (!argb || width <= 0 || height <= 0 || pitch < width) return {};
    // Each row: filter byte 0 (none), then RGBA.
    std::vector<uint8_t> raw;
    // For 2 x 3 pixels this is 3 * (1 + 8) = 27 bytes.
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 4));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint32_t* row = argb + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            // The pixel 0x80FF4020 becomes the bytes FF, 40, 20, 80, with alpha moved to the end.
            uint32_t p = row[x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
            raw.push_back(static_cast<uint8_t>(p >> 24));
        }
    }
    // packed_size goes in as the worst-case capacity and comes back from compress2 as the real
    // length, so the buffer is cut to it afterwards.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        return {};
    }
    packed.resize(packed_size);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    AppendBigEndian(&header, static_cast<uint32_t>(width));
    AppendBigEndian(&header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    AppendChunk(&png, "IHDR", header);
    AppendChunk(&png, "IDAT", packed);
    AppendChunk(&png, "IEND", {});
    return png;
}

bool WritePng(const std::string& path, const uint32_t* argb, int width, int height, int pitch,
              std::string* error) {
    std::vector<uint8_t> png = EncodePng(argb, width, height, pitch);
    if (png.empty()) {
        if (error) *error = "cannot encode " + path + " as PNG";
        return false;
    }
    return WriteWholeFile(path, png.data(), png.size(), error);
}
