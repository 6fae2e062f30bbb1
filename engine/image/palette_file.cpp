/*
 * Loads 256-colour palettes from BMP colour tables or ".pal" files and writes the latter.
 * LoadPaletteFile picks the format, a shared helper reads the file, and a decoder parses the
 * bytes. Each decoder builds its colours in a local vector and moves them into the palette as its
 * last step, which is why a failed load keeps the old colours.
 */
#include "engine/image/palette_file.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/image/colour.h"
#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"
#include "engine/io/data_file.h"
#include "engine/io/packed_data.h"

namespace {

// The 14-byte file header plus the 40-byte info header, the smallest one accepted.
constexpr size_t kBmpHeadersSize = 54;
constexpr size_t kMaxPaletteFileSize = 16u << 20;

bool IsPaletteDepth(uint8_t depth) {
    return depth == 16 || depth == 24 || depth == 32;
}

// The decoder is a std::function because the callers' lambdas capture the target palette and, for
// a BMP, the depth.
bool ReadPaletteWith(std::string_view path,
                     const std::function<bool(const std::vector<uint8_t>&)>& decode) {
    CDataFile file;
    if (!file.Open(path)) return false;
    std::vector<uint8_t> bytes;
    if (!ReadRemainingBytes(*file.GetReader(), kMaxPaletteFileSize, &bytes) || !decode(bytes)) {
        ReportRejectedFile(path, "not a readable palette");
        return false;
    }
    return true;
}

}  // namespace

bool DecodeBmpPalette(const uint8_t* bytes, size_t size, uint8_t depth, Palette* palette) {
    if (!IsPaletteDepth(depth) || size < kBmpHeadersSize + 1024) return false;
    ByteReader in(bytes, size);
    uint8_t magic[2] = {};
    uint32_t info_size = 0;
    uint16_t bit_count = 0;
    in.Bytes(magic, 2);
    // The info header starts at offset 14 with its own size; skipping 10 more bytes after that
    // field reaches the bit count at offset 28.
    in.Skip(12);
    in.U32(&info_size);
    in.Skip(10);
    in.U16(&bit_count);
    if (in.Failed() || magic[0] != 'B' || magic[1] != 'M' || bit_count != 8) return false;
    // The colour table follows the info header, whatever its version.
    if (info_size < 40 || info_size > size - 14 || size - 14 - info_size < 1024) return false;
    // The checks above leave 1024 bytes from here. With a 40-byte info header in a 1078-byte file,
    // the table starts at 54 and ends exactly at the end of the file.
    const uint8_t* table = bytes + 14 + info_size;

    std::vector<uint32_t> colours(Palette::kColourCount);
    for (int i = 0; i < Palette::kColourCount; ++i) {
        // Entries are 4 bytes in the order blue, green, red, unused.
        const uint8_t* bgr = table + i * 4;
        colours[i] = depth == 16 ? ToA1R5G5B5(bgr[2], bgr[1], bgr[0])
                                 : ToA8R8G8B8(255, bgr[2], bgr[1], bgr[0]);
    }
    // Clears the alpha bit (bit 15) or the alpha byte and keeps the colour bits.
    colours[0] &= depth == 16 ? 0x7FFFu : 0x00FFFFFFu;
    palette->depth = depth;
    palette->colours = std::move(colours);
    return true;
}

bool DecodePalFile(const uint8_t* bytes, size_t size, Palette* palette) {
    ByteReader in(bytes, size);
    uint8_t depth = 0;
    if (!in.U8(&depth) || !IsPaletteDepth(depth)) return false;
    std::vector<uint32_t> colours(Palette::kColourCount);
    for (uint32_t& colour : colours) {
        if (depth == 16) {
            uint16_t value = 0;
            in.U16(&value);
            colour = value;
        } else {
            in.U32(&colour);
        }
    }
    // One check after the loop covers all 256 reads. A whole file has at least 513 bytes for depth
    // 16 and 1025 for the other depths.
    if (in.Failed()) return false;
    palette->depth = depth;
    palette->colours = std::move(colours);
    return true;
}

// Writes the layout DecodePalFile reads, so the two must change together.
std::vector<uint8_t> EncodePalFile(const Palette& palette) {
    if (!palette.IsLoaded() || !IsPaletteDepth(palette.depth)) return {};
    ByteWriter out;
    out.U8(palette.depth);
    for (uint32_t colour : palette.colours) {
        if (palette.depth == 16) {
            out.U16(static_cast<uint16_t>(colour));
        } else {
            out.U32(colour);
        }
    }
    return out.Take();
}

bool ReadBmpPalette(Palette* palette, std::string_view path, uint8_t depth) {
    // A wrong depth is the caller's mistake, so it returns before the file is opened or reported
    // as rejected.
    if (!IsPaletteDepth(depth)) return false;
    return ReadPaletteWith(path, [&](const std::vector<uint8_t>& bytes) {
        return DecodeBmpPalette(bytes.data(), bytes.size(), depth, palette);
    });
}

bool ReadPalFile(Palette* palette, std::string_view path) {
    return ReadPaletteWith(path, [&](const std::vector<uint8_t>& bytes) {
        return DecodePalFile(bytes.data(), bytes.size(), palette);
    });
}

// The depth argument counts only on the BMP route.
bool LoadPaletteFile(std::string_view path, Palette* palette, uint8_t depth) {
    if (!IsPackedDataEnabled()) return ReadBmpPalette(palette, path, depth);
    std::optional<std::string> packed = PackedName(path, ".pal");
    if (!packed) {
        ReportRejectedFile(path, "name too short for its packed variant");
        return false;
    }
    return ReadPalFile(palette, *packed);
}
