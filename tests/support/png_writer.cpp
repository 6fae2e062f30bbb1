/*
 * Builds a whole PNG in memory and writes it with a single fwrite. Pixels become filter-0 RGB
 * rows, which are compressed into one IDAT chunk between IHDR and IEND. Each chunk goes through
 * PutChunk, which frames the data with its length and CRC.
 */
#include "support/png_writer.h"

#include <zlib.h>

#include <cstdio>

#include "engine/compression.h"

namespace {

// PNG integers are big-endian, so the top byte goes first: 640 (0x280) becomes 00 00 02 80.
void PutU32(std::vector<uint8_t>* out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>* out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so its start is noted after the
    // length is in.
    size_t start = out->size();
    out->insert(out->end(), type, type + 4);
    out->insert(out->end(), data.begin(), data.end());
    uLong crc = crc32(0L, out->data() + start, static_cast<uInt>(out->size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::string& path, const std::vector<uint32_t>& argb, int width, int height) {
    // Surplus pixels are allowed and ignored. The cast comes before the multiplication so that the
    // product is not computed in int.
    if (width < 1 || height < 1 || argb.size() < static_cast<size_t>(width) * height) return false;
    std::vector<uint8_t> rows;
    // Each row is a filter byte and three bytes a pixel: 2 by 2 pixels take 2 * (1 + 6) = 14
    // bytes.
    rows.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = argb[static_cast<size_t>(y) * width + x];
            // Red, green, blue; the alpha in the top byte is dropped.
            rows.push_back(static_cast<uint8_t>(pixel >> 16));
            rows.push_back(static_cast<uint8_t>(pixel >> 8));
            rows.push_back(static_cast<uint8_t>(pixel));
        }
    }
    // The compressed size is unknown beforehand, so the buffer gets zlib's worst case and is cut
    // to the real size afterwards.
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
    size_t packed_size = CompressBuffer(rows.data(), rows.size(), packed.data(), packed.size());
    if (packed_size == 0) return false;
    packed.resize(packed_size);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(&header, static_cast<uint32_t>(width));
    PutU32(&header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
    PutChunk(&file, "IHDR", header);
    PutChunk(&file, "IDAT", packed);
    PutChunk(&file, "IEND", {});

    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (!stream) return false;
    bool written = std::fwrite(file.data(), 1, file.size(), stream) == file.size();
    // The close comes first in the expression so that it also happens after a short write;
    // buffered bytes may fail to reach the disk only at this point.
    return std::fclose(stream) == 0 && written;
}
