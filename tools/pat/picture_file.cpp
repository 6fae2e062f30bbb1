/*
 * Reads a picture file whole, picks the decoder by the file's extension and repacks the result
 * into ARGB words. Size and pixels are filled in only after the last check, so every failure
 * returns an empty picture.
 */
#include "tools/pat/picture_file.h"

#include <cstdio>

#include "engine/image/bmp_image.h"
#include "engine/image/copy_image_to_texture.h"
#include "engine/image/image_data.h"
#include "engine/image/packed_image.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/file_reader.h"

namespace {

// Only `text` is folded, and only its ASCII letters, so `tail` has to be in lower case: "A.CV2"
// ends with ".cv2".
bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = text[text.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != tail[i]) return false;
    }
    return true;
}

}  // namespace

Picture LoadPictureFile(const std::string& path) {
    Picture picture;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, &bytes, &error)) {
        std::fprintf(stderr, "velmora-pat: texture %s\n", OneLine(error).c_str());
        return picture;
    }
    ImageData image;
    image.depth = 32;  // BMPs of every depth come out as ARGB with their own colours
    const bool decoded = EndsWithNoCase(path, ".cv2")
                             ? DecodePackedImage(bytes.data(), bytes.size(), &image)
                             : DecodeBmpImage(bytes.data(), bytes.size(), &image);
    // The size is checked before the buffer below is allocated from it.
    if (!decoded || image.depth == 8 || !IsSaneImageSize(image.width, image.height)) {
        // Packed 8-bit pictures need the game's palette.
        std::fprintf(stderr, "velmora-pat: texture %s: not a picture this tool can show\n",
                     OneLine(path).c_str());
        return picture;
    }
    // Rows are width * 4 bytes with no padding, so pixel i starts at byte i * 4.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image.width) * image.height * 4);
    if (!CopyImageToTexture(image.width * 4, image, rgba.data())) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.argb.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < picture.argb.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        // Bytes 11 22 33 FF (hex) become 0xFF112233. The casts come before the shifts because a
        // byte promotes to int, where a high alpha shifted by 24 would not fit.
        picture.argb[i] = static_cast<std::uint32_t>(p[3]) << 24 |
                          static_cast<std::uint32_t>(p[0]) << 16 |
                          static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    }
    return picture;
}
