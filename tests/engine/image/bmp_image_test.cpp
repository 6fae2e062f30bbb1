/*
 * Encodes tiny pictures as BMP files in memory and checks what DecodeBmpImage makes of them. The
 * depth set in the ImageData beforehand is a request, with 0 taking the file's own, and decoding
 * replaces it with the depth really stored. Rows may come back padded, so pixels are read through
 * the stride. Cases the encoder is not asked to write are made by patching header bytes of a good
 * file.
 */
#include "engine/image/bmp_image.h"

#include <gtest/gtest.h>

#include "engine/image/palette.h"

namespace {

// Puts a pixel's bytes together with the lowest first, so 00 FC at depth 16 reads as 0xFC00. The
// stride counts pixels, not bytes, and is therefore added to x before the scaling.
uint32_t PixelAt(const ImageData& image, uint32_t x, uint32_t y) {
    const uint32_t bytes = BytesPerPixel(image.depth);
    const uint8_t* p = image.pixels.data() + (size_t{y} * image.stride + x) * bytes;
    uint32_t value = 0;
    for (uint32_t i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(p[i]) << (8 * i);
    return value;
}

// A 3 x 2 picture in A8R8G8B8: black, red, green / blue, white, grey.
ImageData TrueColourPicture(uint8_t depth) {
    ImageData image;
    image.depth = depth;
    image.width = 3;
    image.height = 2;
    image.stride = 3;
    const uint32_t colours[] = {0xFF000000, 0xFFFF0000, 0xFF00FF00,
                                0xFF0000FF, 0xFFFFFFFF, 0xFF808080};
    for (uint32_t c : colours) {
        // Four bytes are stored at depth 24 as well as 32: red, 0xFFFF0000, becomes 00 00 FF FF.
        for (int i = 0; i < 4; ++i) image.pixels.push_back(static_cast<uint8_t>(c >> (8 * i)));
    }
    return image;
}

// A 2 x 2 picture of indices 0 1 / 2 3 with colours 0 red, 1 green, 2 blue, 3 white.
std::vector<uint8_t> IndexedBmp() {
    Palette palette;
    palette.depth = 32;
    // An 8-bit index can name any of 256 colours, so the ones the picture does not use are filled
    // with opaque black.
    palette.colours.assign(256, 0xFF000000);
    palette.colours[0] = 0xFFFF0000;
    palette.colours[1] = 0xFF00FF00;
    palette.colours[2] = 0xFF0000FF;
    palette.colours[3] = 0xFFFFFFFF;
    ImageData image;
    image.depth = 8;
    image.width = 2;
    image.height = 2;
    image.stride = 2;
    image.pixels = {0, 1, 2, 3};
    return EncodeBmpImage(image, &palette);
}

TEST(BmpImage, TrueColourFilesAtEachDepth) {
    const std::vector<uint8_t> bmp24 = EncodeBmpImage(TrueColourPicture(24), nullptr);
    const std::vector<uint8_t> bmp32 = EncodeBmpImage(TrueColourPicture(32), nullptr);
    struct Case {
        const char* label;
        const std::vector<uint8_t>* file;
        uint8_t asked;
        uint8_t depth;
        uint32_t top_left, top_middle, bottom_right;
    };
    // At 16 bits the top bit is alpha and each colour keeps its upper five bits. Red becomes
    // 0x8000 + 0x7C00 = 0xFC00; grey 0x80 becomes 16 in each channel, 0x4210, and 0xC210 with
    // alpha. Black loses its alpha bit and reads 0. Asking for 32 does not widen a 24-bit file.
    const Case cases[] = {
        {"24-bit as is", &bmp24, 0, 24, 0xFF000000, 0xFFFF0000, 0xFF808080},
        {"24-bit asked 32", &bmp24, 32, 24, 0xFF000000, 0xFFFF0000, 0xFF808080},
        {"24-bit to 16 keys black", &bmp24, 16, 16, 0x0000, 0xFC00, 0xC210},
        {"32-bit as is", &bmp32, 0, 32, 0xFF000000, 0xFFFF0000, 0xFF808080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ImageData image;
        image.depth = c.asked;
        ASSERT_TRUE(DecodeBmpImage(c.file->data(), c.file->size(), &image));
        EXPECT_EQ(image.depth, c.depth);
        EXPECT_EQ(image.width, 3u);
        // Three pixels wide but four apart, so the second row starts at pixel 4.
        EXPECT_EQ(image.stride, 4u);
        EXPECT_EQ(PixelAt(image, 0, 0), c.top_left);
        EXPECT_EQ(PixelAt(image, 1, 0), c.top_middle);
        EXPECT_EQ(PixelAt(image, 2, 1), c.bottom_right);
    }
}

TEST(BmpImage, IndexedFilesKeepIndicesOrGoThroughTheirColourTable) {
    const std::vector<uint8_t> bmp = IndexedBmp();
    ImageData indices;
    ASSERT_TRUE(DecodeBmpImage(bmp.data(), bmp.size(), &indices));
    EXPECT_EQ(indices.depth, 8);
    EXPECT_EQ(indices.stride, 4u);
    EXPECT_EQ(PixelAt(indices, 1, 0), 1u);
    // BMP rows are normally stored bottom row first, so index 2 at the lower left shows that the
    // rows were turned over.
    EXPECT_EQ(PixelAt(indices, 0, 1), 2u);

    ImageData high;
    // Here index 0 gives up its alpha even though it is red, whereas the 24-bit file above lost it
    // on black.
    high.depth = 16;
    ASSERT_TRUE(DecodeBmpImage(bmp.data(), bmp.size(), &high));
    EXPECT_EQ(PixelAt(high, 0, 0), 0x7C00u);  // colour 0 loses its alpha bit
    EXPECT_EQ(PixelAt(high, 1, 1), 0xFFFFu);

    ImageData full;
    full.depth = 32;  // an 8-bit file asked at 32 is stored at 24
    ASSERT_TRUE(DecodeBmpImage(bmp.data(), bmp.size(), &full));
    EXPECT_EQ(full.depth, 24);
    // The same rule at 24 bits: red at index 0 has a zero alpha byte, while blue at index 2 keeps
    // 0xFF.
    EXPECT_EQ(PixelAt(full, 0, 0), 0x00FF0000u);
    EXPECT_EQ(PixelAt(full, 0, 1), 0xFF0000FFu);
}

TEST(BmpImage, TopDownRowsNeedNoFlip) {
    std::vector<uint8_t> bmp = EncodeBmpImage(TrueColourPicture(24), nullptr);
    // Negate the height and swap the two stored rows (each 3 x 3 bytes + 3 padding).
    bmp[22] = 0xFE;
    // The height is a little-endian 32-bit number at offset 22, so 2 becomes FE FF FF FF, which is
    // -2.
    bmp[23] = bmp[24] = bmp[25] = 0xFF;
    // The pixels follow 14 + 40 = 54 header bytes, and each row takes 12, so the rows are bytes 54
    // to 65 and 66 to 77.
    std::swap_ranges(bmp.begin() + 54, bmp.begin() + 66, bmp.begin() + 66);
    ImageData image;
    ASSERT_TRUE(DecodeBmpImage(bmp.data(), bmp.size(), &image));
    EXPECT_EQ(PixelAt(image, 1, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(image, 2, 1), 0xFF808080u);
}

TEST(BmpImage, MalformedFilesFail) {
    const std::vector<uint8_t> good = EncodeBmpImage(TrueColourPicture(24), nullptr);
    // Returns a copy of the good file with some bytes overwritten in place. The length stays 78,
    // so each patched case differs only in the field it names.
    auto with = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> file = good;
        std::copy(bytes.begin(), bytes.end(), file.begin() + at);
        return file;
    };
    struct Case {
        const char* label;
        std::vector<uint8_t> file;
        uint8_t asked = 0;
    };
    // The patches hit the pixel offset at 10, the info header size at 14, width at 18, height at
    // 22, bits per pixel at 28 and compression at 30. A width of 0x40000000 times 4 wraps to 0 in
    // 32 bits, and the height 0x80000000 has no positive counterpart as a signed 32-bit number, so
    // neither can be caught by a simple check after the arithmetic.
    const Case cases[] = {
        {"empty", {}},
        {"not BM", with(0, {'B', 'A'})},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
        {"pixels cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"4 bits per pixel", with(28, {4, 0})},
        {"16 bits per pixel", with(28, {16, 0})},
        {"compressed", with(30, {1, 0, 0, 0})},
        {"zero width", with(18, {0, 0, 0, 0})},
        {"huge width", with(18, {0, 0, 0, 0x40})},
        {"most negative height", with(22, {0, 0, 0, 0x80})},
        {"pixel offset past the file", with(10, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"info header past the file", with(14, {0xFF, 0xFF, 0, 0})},
        {"indices asked of a 24-bit file", good, 8},
        {"unknown depth asked", good, 15},
    };
    for (const Case& c : cases) {
        ImageData image;
        image.depth = c.asked;
        EXPECT_FALSE(DecodeBmpImage(c.file.data(), c.file.size(), &image)) << c.label;
        // A refused file must leave no pixels behind, so a caller cannot mistake a partly decoded
        // picture for a whole one.
        EXPECT_TRUE(image.pixels.empty()) << c.label;
    }
}

}  // namespace
