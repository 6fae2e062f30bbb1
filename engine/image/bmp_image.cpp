/*
 * Converts between BMP files and the game's in-memory pixels. Decoding checks the header, the
 * requested depth and the extent of the pixel and colour data before it reads any pixel, then
 * builds the cells in a local buffer and hands them over at the end. Encoding checks that the
 * image is raw and whole, then writes headers, an optional colour table and the rows. Both
 * directions share the rule for padded row sizes.
 */
#include "engine/image/bmp_image.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/image/colour.h"
#include "engine/image/palette.h"
#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;

// Bytes in one file row, padded to a multiple of 4. A 24-bit row 5 pixels wide has 120 bits: (120
// + 31) / 32 = 4 words, so 16 bytes for 15 of colour. The product is taken in 64 bits so that a
// large width cannot wrap it.
uint32_t RowBytes(uint32_t bit_count, uint32_t width) {
    return static_cast<uint32_t>((uint64_t{bit_count} * width + 31) / 32 * 4);
}

struct BmpHeader {
    uint32_t pixel_offset = 0;
    uint32_t info_size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bit_count = 0;
    uint32_t compression = 0;
    uint32_t colours_used = 0;
};

bool ReadHeader(const uint8_t* bytes, size_t size, BmpHeader* header) {
    ByteReader in(bytes, size);
    uint8_t magic[2] = {};
    uint16_t planes = 0;
    uint32_t width = 0, height = 0;
    in.Bytes(magic, 2);
    // Passes over the file size and the reserved fields; the checks below rely on the real buffer
    // size, not on the one the file states.
    in.Skip(8);
    in.U32(&header->pixel_offset);
    in.U32(&header->info_size);
    in.U32(&width);
    in.U32(&height);
    in.U16(&planes);
    in.U16(&header->bit_count);
    in.U32(&header->compression);
    // Passes over the image size and the two resolutions.
    in.Skip(12);
    in.U32(&header->colours_used);
    if (in.Failed() || magic[0] != 'B' || magic[1] != 'M') return false;
    header->width = static_cast<int32_t>(width);
    header->height = static_cast<int32_t>(height);
    // The reads above took 50 bytes, so size - 14 cannot wrap below zero here.
    return header->info_size >= kInfoHeaderSize && header->info_size <= size - kFileHeaderSize;
}

}  // namespace

bool DecodeBmpImage(const uint8_t* bytes, size_t size, ImageData* image) {
    BmpHeader header;
    if (!ReadHeader(bytes, size, &header)) return false;
    const uint32_t bit_count = header.bit_count;
    if (bit_count != 8 && bit_count != 24 && bit_count != 32) return false;
    // Bit fields are accepted for 32-bit files only, and their masks are not read: the bytes are
    // taken as blue, green, red, alpha.
    if (header.compression != kCompressionNone &&
        !(bit_count == 32 && header.compression == kCompressionBitFields)) {
        return false;
    }
    // INT32_MIN has no positive int32 counterpart, so it must be refused before std::abs.
    if (header.width <= 0 || header.height == 0 || header.height == INT32_MIN) return false;
    const uint32_t width = static_cast<uint32_t>(header.width);
    const bool top_down = header.height < 0;
    const uint32_t height = static_cast<uint32_t>(std::abs(header.height));
    if (!IsSaneImageSize(width, height)) return false;

    uint8_t depth = image->depth;
    if (depth == 0) depth = static_cast<uint8_t>(bit_count);
    // Such files have no alpha channel to fill a 32-bit image. It also means that depth 32 implies
    // a 32-bit file further down, where a fourth byte is read per pixel.
    if (depth == 32 && bit_count <= 24) depth = 24;
    if (BytesPerPixel(depth) == 0 || (depth == 8 && bit_count != 8)) return false;

    const uint32_t row_bytes = RowBytes(bit_count, width);
    // The offset is tested first, so the subtraction cannot wrap. The padding of the last row must
    // be in the file too.
    if (header.pixel_offset > size || uint64_t{row_bytes} * height > size - header.pixel_offset) {
        return false;
    }

    // An 8-bit file stored at a higher depth goes through its colour table.
    std::array<uint32_t, 256> colours{};
    if (bit_count == 8 && depth != 8) {
        uint32_t count = header.colours_used;
        // Zero means a full table in the BMP format. With a shorter table the remaining colours
        // stay 0, so an index beyond it gives a transparent black pixel, not a read out of bounds.
        if (count == 0 || count > 256) count = 256;
        const uint64_t table_at = uint64_t{kFileHeaderSize} + header.info_size;
        if (table_at + uint64_t{count} * 4 > size) return false;
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* bgr = bytes + table_at + i * 4;
            colours[i] = depth == 16 ? ToA1R5G5B5(bgr[2], bgr[1], bgr[0])
                                     : ToA8R8G8B8(255, bgr[2], bgr[1], bgr[0]);
        }
        // Clears only the alpha of colour 0, making it transparent: 0xFF102030 becomes 0x00102030.
        colours[0] &= depth == 16 ? 0x7FFFu : 0x00FFFFFFu;
    }

    // Counted in pixels, not bytes: a width of 5 gives a stride of 8. The three extra cells of
    // each row keep the zero they are created with.
    const uint32_t stride = (width + 3) & ~3u;
    const uint32_t pixel_bytes = BytesPerPixel(depth);
    std::vector<uint8_t> pixels(size_t{stride} * height * pixel_bytes, 0);
    for (uint32_t y = 0; y < height; ++y) {
        // Output is top row first. In a bottom-up file of height 3, output row 0 comes from file
        // row 2.
        const uint32_t source_row = top_down ? y : height - 1 - y;
        const uint8_t* in = bytes + header.pixel_offset + size_t{source_row} * row_bytes;
        uint8_t* out = pixels.data() + size_t{y} * stride * pixel_bytes;
        for (uint32_t x = 0; x < width; ++x) {
            uint32_t value;
            if (bit_count == 8) {
                value = depth == 8 ? in[x] : colours[in[x]];
            } else {
                const uint8_t* bgr = in + size_t{x} * (bit_count / 8);
                if (depth == 16) {
                    // Tested on the full 8-bit channels, before they are cut to 5 bits: (0, 0, 0)
                    // becomes the transparent 0, while (1, 1, 1) becomes 0x8000, an opaque black.
                    const bool black = bgr[0] == 0 && bgr[1] == 0 && bgr[2] == 0;
                    value = black ? 0 : ToA1R5G5B5(bgr[2], bgr[1], bgr[0]);
                } else if (depth == 32) {
                    value = ToA8R8G8B8(bgr[3], bgr[2], bgr[1], bgr[0]);
                } else {
                    value = ToA8R8G8B8(255, bgr[2], bgr[1], bgr[0]);
                }
            }
            // Low byte first, which is how CopyImageToTexture loads the cells back.
            for (uint32_t b = 0; b < pixel_bytes; ++b) {
                out[size_t{x} * pixel_bytes + b] = static_cast<uint8_t>(value >> (8 * b));
            }
        }
    }
    image->depth = depth;
    image->width = width;
    image->height = height;
    image->stride = stride;
    // Zero marks the pixels as raw cells, not run-length pairs.
    image->data_size = 0;
    image->pixels = std::move(pixels);
    return true;
}

std::vector<uint8_t> EncodeBmpImage(const ImageData& image, const Palette* palette) {
    const uint32_t pixel_bytes = BytesPerPixel(image.depth);
    // A nonzero data_size means run-length pairs, which cannot be copied out by rows.
    if (pixel_bytes == 0 || image.data_size != 0 || image.stride < image.width ||
        image.pixels.size() < uint64_t{pixel_bytes} * image.stride * image.height) {
        return {};
    }
    // Depth 16 has no encoding here and ends in the empty result.
    const uint32_t bit_count = image.depth == 16 ? 0 : image.depth;
    if (bit_count == 0) return {};
    const uint32_t row_bytes = RowBytes(bit_count, image.width);
    // 256 entries of 4 bytes, so the pixels of an 8-bit file start at 14 + 40 + 1024 = 1078.
    const uint32_t table_size = bit_count == 8 ? 1024 : 0;
    const uint32_t pixel_offset = kFileHeaderSize + kInfoHeaderSize + table_size;
    const uint32_t image_size = row_bytes * image.height;

    ByteWriter out;
    out.Bytes("BM", 2);
    out.U32(pixel_offset + image_size);
    out.U32(0);
    out.U32(pixel_offset);
    out.U32(kInfoHeaderSize);
    out.U32(image.width);
    // A positive height declares the rows bottom-up, which the row loop at the end must match.
    out.U32(image.height);
    out.U16(1);
    out.U16(static_cast<uint16_t>(bit_count));
    out.U32(kCompressionNone);
    out.U32(image_size);
    out.U32(2835);  // 72 dots per inch
    out.U32(2835);
    out.U32(0);
    out.U32(0);
    if (bit_count == 8) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t argb = ToA8R8G8B8(0, uint8_t(i), uint8_t(i), uint8_t(i));
            if (palette && palette->IsLoaded()) {
                argb = palette->depth == 16
                           ? A1R5G5B5ToA8R8G8B8(static_cast<uint16_t>(palette->colours[i]))
                           : palette->colours[i];
            }
            // Table entries are blue, green, red and a zero byte, so the palette's alpha is
            // dropped.
            out.U8(static_cast<uint8_t>(argb));
            out.U8(static_cast<uint8_t>(argb >> 8));
            out.U8(static_cast<uint8_t>(argb >> 16));
            out.U8(0);
        }
    }
    // Whole rows at a time: the tools write pictures of hundreds of kilobytes.
    out.Reserve(size_t{pixel_offset} + image_size);
    std::vector<uint8_t> line(row_bytes, 0);  // the padding stays zero
    // Tests before it decrements, so the unsigned y runs from height - 1 to 0 and a height of 0
    // writes nothing.
    for (uint32_t y = image.height; y-- > 0;) {
        const uint8_t* row = image.pixels.data() + size_t{y} * image.stride * pixel_bytes;
        if (bit_count == 24) {
            uint8_t* to = line.data();
            for (uint32_t x = 0; x < image.width; ++x, to += 3, row += pixel_bytes) {
                to[0] = row[0];  // blue, green, red of the little-endian A8R8G8B8
                to[1] = row[1];
                to[2] = row[2];
            }
        } else {
            // Depths 8 and 32 have the same cell size in memory and in the file; only width cells
            // are copied, leaving out the stride's extra ones.
            std::memcpy(line.data(), row, size_t{image.width} * pixel_bytes);
        }
        out.Bytes(line.data(), line.size());
    }
    return out.Take();
}
