/*
 * Walks the chunks of a PNG, takes the size from IHDR, joins the IDAT data, and inflates it in one
 * go into rows of one filter byte plus four bytes a pixel. The filter bytes are then checked and
 * dropped to leave plain RGBA.
 */
#include "support/png_picture.h"

#include <zlib.h>

#include "support/temp_dir.h"

namespace {

uint32_t BigEndian(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

bool ReadPng(const std::string& path, PngPicture* picture) {
    std::vector<uint8_t> png = ReadFileBytes(path);
    if (png.size() < 8) return false;
    std::vector<uint8_t> packed;
    // Starts past the 8-byte signature; the 12 bytes a chunk adds to its data are length, type and
    // CRC.
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = BigEndian(&png[at]);
        if (at + 12 + length > png.size()) return false;
        std::string type(png.begin() + at + 4, png.begin() + at + 8);
        const uint8_t* data = &png[at + 8];
        if (type == "IHDR") {
            picture->width = BigEndian(data);
            picture->height = BigEndian(data + 4);
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so it is inflated only after
            // the loop.
            packed.insert(packed.end(), data, data + length);
        }
        at += 12 + length;
    }
    size_t row = 1 + static_cast<size_t>(picture->width) * 4;
    std::vector<uint8_t> raw(row * picture->height);
    uLongf raw_size = raw.size();
    // Rows hold at least the filter byte, so raw is empty only for height 0. The size check turns
    // away other pixel layouts: a row of 2 pixels must be 9 bytes, where RGB would give 7.
    if (raw.empty() || uncompress(raw.data(), &raw_size, packed.data(), packed.size()) != Z_OK ||
        raw_size != raw.size()) {
        return false;
    }
    picture->rgba.clear();
    for (uint32_t y = 0; y < picture->height; ++y) {
        if (raw[y * row] != 0) return false;
        picture->rgba.insert(picture->rgba.end(), raw.begin() + y * row + 1,
                             raw.begin() + (y + 1) * row);
    }
    return true;
}
