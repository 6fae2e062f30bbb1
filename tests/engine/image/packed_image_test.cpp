/*
 * Checks that packed images survive encoding and decoding, that malformed files are refused, and
 * that pixels of each supported depth come out as RGBA bytes in a texture. A packed file is a
 * header followed by a payload: data_size 0 means raw pixels, anything else is the byte length of
 * (count, pixel) runs. Decoding keeps runs packed in the image, and CopyImageToTexture expands
 * them while it writes rows at the caller's pitch. Many tests therefore decode first and judge the
 * result by the texture, while the malformed ones build their bytes by hand from a header and a
 * payload.
 */
#include "engine/image/packed_image.h"

#include <gtest/gtest.h>

#include "engine/image/copy_image_to_texture.h"
#include "engine/image/palette.h"
#include "engine/io/byte_writer.h"

namespace {

// Leaves data_size and the palette at their defaults, so the image counts as raw and an 8-bit one
// has no colours until a test assigns a palette.
ImageData RawImage(uint8_t depth, uint32_t width, uint32_t height, uint32_t stride) {
    ImageData image;
    image.depth = depth;
    image.width = width;
    image.height = height;
    image.stride = stride;
    // The buffer is sized by stride, not width, so padding columns are stored too. Starting with
    // size_t keeps the product out of 32-bit arithmetic. A 24-bit pixel takes 4 bytes: width 3,
    // stride 4, height 4 gives 4 * 4 * 4 = 64.
    image.pixels.resize(size_t{BytesPerPixel(depth)} * stride * height);
    // Bytes change every third position and wrap after 768, so a shifted or swapped copy is likely
    // to differ from the source.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i / 3);
    return image;
}

// Nothing is checked here, which lets the failure tests write impossible sizes. data_size must
// match the run bytes appended later, or be 0 for raw pixels.
std::vector<uint8_t> Header(uint8_t depth, uint32_t width, uint32_t height, uint32_t stride,
                            uint32_t data_size) {
    ByteWriter out;
    out.U8(depth);
    out.U32(width);
    out.U32(height);
    out.U32(stride);
    out.U32(data_size);
    return out.Take();
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PackedImage, RawAndRunLengthFormsRoundTrip) {
    struct Case {
        uint8_t depth;
        uint32_t width, height, stride;
        size_t raw_bytes;
    };
    // In the first three rows the stride exceeds the width. The 8-bit case stores 8 * 3 = 24 bytes
    // although just 15 pixels are visible, so the padding has to survive the round trip as well.
    const Case cases[] = {
        {8, 5, 3, 8, 8 * 3},
        {16, 5, 2, 6, 2 * 6 * 2},
        {24, 3, 4, 4, 4 * 4 * 4},
        {32, 2, 2, 2, 4 * 2 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.depth));
        const ImageData source = RawImage(c.depth, c.width, c.height, c.stride);
        const std::vector<uint8_t> raw = EncodePackedImage(source, false);
        ASSERT_EQ(raw.size(), kPackedImageHeaderSize + c.raw_bytes);
        ImageData decoded;
        ASSERT_TRUE(DecodePackedImage(raw.data(), raw.size(), &decoded));
        EXPECT_EQ(decoded.pixels, source.pixels);
        EXPECT_EQ(decoded.data_size, 0u);
        EXPECT_EQ(decoded.stride, c.stride);
    }

    // A flat image packs into runs that decode to the same texture.
    ImageData flat = RawImage(24, 300, 2, 300);
    // Of the 600 pixels, the first 250 (1000 / 4) get value 1 and the other 350 get value 2. The
    // second colour therefore crosses the row end at pixel 300.
    for (size_t i = 0; i < flat.pixels.size(); i += 4) {
        flat.pixels[i] = static_cast<uint8_t>(i < 1000 ? 1 : 2);
        flat.pixels[i + 1] = flat.pixels[i + 2] = 0;
        flat.pixels[i + 3] = 255;
    }
    const std::vector<uint8_t> runs = EncodePackedImage(flat, true);
    ImageData decoded;
    ASSERT_TRUE(DecodePackedImage(runs.data(), runs.size(), &decoded));
    EXPECT_NE(decoded.data_size, 0u);
    // The decoded image still holds runs, so its bytes cannot be compared with the flat pixels
    // directly. Both are expanded to textures first.
    std::vector<uint8_t> from_raw(300 * 4 * 2), from_runs(300 * 4 * 2);
    ASSERT_TRUE(CopyImageToTexture(300 * 4, flat, from_raw.data()));
    ASSERT_TRUE(CopyImageToTexture(300 * 4, decoded, from_runs.data()));
    EXPECT_EQ(from_raw, from_runs);
}

TEST(PackedImage, RunsContinueOntoTheNextRow) {
    // Width 3, height 2, pairs (4, A) (2, B): row 0 is A A A, row 1 is A B B.
    const std::vector<uint8_t> file =
        Concat(Header(32, 3, 2, 3, 16),
               {4, 0, 0, 0, 0x11, 0x22, 0x33, 0xFF, 2, 0, 0, 0, 0x44, 0x55, 0x66, 0x80});
    ImageData image;
    ASSERT_TRUE(DecodePackedImage(file.data(), file.size(), &image));
    // A row needs 3 * 4 = 12 bytes of its 16, and the 0xEE filler shows whether the last 4 were
    // touched.
    std::vector<uint8_t> texture(2 * 16, 0xEE);
    ASSERT_TRUE(CopyImageToTexture(16, image, texture.data()));
    // Pixels are stored blue first and written red first, so 11 22 33 FF becomes 33 22 11 FF with
    // alpha left in place.
    const std::vector<uint8_t> a = {0x33, 0x22, 0x11, 0xFF};
    const std::vector<uint8_t> b = {0x66, 0x55, 0x44, 0x80};
    auto pixel = [&](int x, int y) {
        return std::vector<uint8_t>(texture.begin() + y * 16 + x * 4,
                                    texture.begin() + y * 16 + x * 4 + 4);
    };
    EXPECT_EQ(pixel(0, 0), a);
    EXPECT_EQ(pixel(2, 0), a);
    EXPECT_EQ(pixel(0, 1), a);
    EXPECT_EQ(pixel(1, 1), b);
    EXPECT_EQ(pixel(2, 1), b);
    EXPECT_EQ(texture[12], 0xEE);  // the pitch padding is not written
}

TEST(PackedImage, MalformedFilesFailAndLeaveTheImageAlone) {
    // At depth 8 a pair is one count byte and one pixel byte: three pixels of index 7.
    const std::vector<uint8_t> pair8 = {3, 7};
    struct Case {
        const char* label;
        std::vector<uint8_t> file;
    };
    // Several rows sit just where a careless check would pass. 0x10000 * 0x10000 * 4 is 2^34,
    // which is 0 in 32 bits. The zero-count row still adds up to 0 + 3 = 3 pixels, so the count
    // itself must be refused. The tiny run claims 0x04000000 pixels, exactly 8192 * 8192, so it is
    // the area that is refused.
    const Case cases[] = {
        {"empty", {}},
        {"truncated header", {8, 2, 0, 0, 0, 2, 0}},
        {"unknown depth", Concat(Header(12, 1, 1, 1, 0), {0, 0})},
        {"zero width", Header(8, 0, 1, 1, 0)},
        {"huge sides", Header(32, 0x10000, 0x10000, 0x10000, 0)},
        {"stride overflow", Header(32, 1, 16384, 0xFFFFFFFFu, 0)},
        {"stride below width", Concat(Header(8, 4, 1, 2, 0), {1, 2, 3, 4})},
        {"raw pixels cut short", Concat(Header(16, 2, 2, 2, 0), {1, 2, 3, 4, 5, 6, 7})},
        {"run data past the file", Concat(Header(8, 3, 1, 3, 4), pair8)},
        {"runs overrun the image", Concat(Header(8, 2, 1, 2, 2), pair8)},
        {"runs fall short", Concat(Header(8, 4, 1, 4, 2), pair8)},
        {"run of count 0", Concat(Header(8, 3, 1, 3, 4), {0, 9, 3, 7})},
        {"odd run data", Concat(Header(16, 3, 1, 3, 5), {3, 0, 1, 0, 9})},
        {"tiny runs, huge area", Concat(Header(32, 8192, 8192, 8192, 8), {0, 0, 0, 4, 1, 2, 3, 4})},
        {"huge run data size", Concat(Header(8, 3, 1, 3, 0xFFFFFFF0u), pair8)},
    };
    for (const Case& c : cases) {
        // A recognisable 1 x 1 image goes in, so a decoder that wrote its output before finishing
        // its checks would be caught by the depth or the size.
        ImageData image = RawImage(8, 1, 1, 1);
        EXPECT_FALSE(DecodePackedImage(c.file.data(), c.file.size(), &image)) << c.label;
        EXPECT_EQ(image.depth, 8) << c.label;
        EXPECT_EQ(image.pixels.size(), 1u) << c.label;
    }
}

TEST(CopyImageToTexture, ConvertsEveryDepthToRgba) {
    Palette palette;
    palette.depth = 16;
    palette.colours.assign(256, 0);
    palette.colours[1] = 0x801F;  // opaque blue
    palette.colours[2] = 0x7C00;  // transparent red

    ImageData indexed = RawImage(8, 2, 1, 4);
    // The two 9s are padding between width 2 and stride 4 and must not reach the texture.
    indexed.pixels = {1, 2, 9, 9};
    indexed.palette = &palette;
    ImageData high = RawImage(16, 5, 1, 6);  // odd width: every column is written
    for (uint32_t x = 0; x < 6; ++x) {
        // The bytes E0 80 form 0x80E0: top bit set, green (0x80E0 >> 5) & 31 = 7. Widening 5 bits
        // to 8 repeats the high bits, 7 << 3 | 7 >> 2 = 57.
        high.pixels[x * 2] = 0xE0;  // green 7 of 31, alpha set
        high.pixels[x * 2 + 1] = 0x80;
    }
    ImageData true_colour = RawImage(24, 1, 1, 1);
    true_colour.pixels = {0x30, 0x20, 0x10, 0xFF};

    std::vector<uint8_t> out(64, 0xEE);
    ASSERT_TRUE(CopyImageToTexture(64, indexed, out.data()));
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 8),
              (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 0}));

    out.assign(64, 0xEE);
    ASSERT_TRUE(CopyImageToTexture(64, high, out.data()));
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + x * 4, out.begin() + x * 4 + 4),
                  (std::vector<uint8_t>{0, 7 << 3 | 7 >> 2, 0, 255}))
            << x;
    }
    // Five pixels fill bytes 0 to 19. Byte 20 belongs to the padding column and keeps its filler.
    EXPECT_EQ(out[20], 0xEE);

    ASSERT_TRUE(CopyImageToTexture(64, true_colour, out.data()));
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 4),
              (std::vector<uint8_t>{0x10, 0x20, 0x30, 0xFF}));
}

TEST(CopyImageToTexture, RefusesImagesItCannotConvertWhole) {
    std::vector<uint8_t> out(64);
    ImageData no_palette = RawImage(8, 2, 1, 2);
    EXPECT_FALSE(CopyImageToTexture(64, no_palette, out.data()));
    ImageData short_pixels = RawImage(32, 2, 2, 2);
    // Four pixels need 16 bytes, and 12 hold just three of them.
    short_pixels.pixels.resize(12);
    EXPECT_FALSE(CopyImageToTexture(64, short_pixels, out.data()));
    ImageData runs_short = RawImage(8, 4, 1, 4);
    runs_short.data_size = 2;
    // The run covers 3 of the 4 pixels. A palette is supplied below so that the refusal comes from
    // the runs and not from absent colours.
    runs_short.pixels = {3, 1};
    Palette palette;
    palette.depth = 16;
    palette.colours.assign(256, 0);
    runs_short.palette = &palette;
    EXPECT_FALSE(CopyImageToTexture(64, runs_short, out.data()));
    EXPECT_FALSE(CopyImageToTexture(4, RawImage(32, 2, 1, 2), out.data()));  // pitch too small
}

}  // namespace
