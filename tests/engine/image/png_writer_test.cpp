/*
 * Encodes small ARGB pictures to PNG and takes the result apart again with an independent chunk
 * reader and zlib, so the checks do not rely on the writer's own code. EncodePng returns the
 * bytes, or an empty vector for input it refuses. WritePng puts them in a file and reports
 * failures as text, and a failed write must leave an existing file as it was.
 */
#include "engine/image/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/io/file_writer.h"
#include "support/temp_dir.h"

namespace {

// The bytes are widened before shifting because a uint8_t promotes to int, where a top byte of
// 0x80 or more shifted by 24 would not fit. Four bytes must be readable at p.
uint32_t BigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Splits a PNG into its chunks, checking the signature and every chunk's CRC.
std::vector<Chunk> ReadChunks(const std::vector<uint8_t>& png) {
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_GE(png.size(), 8u);
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    std::vector<Chunk> chunks;
    size_t at = 8;
    // A chunk has 12 bytes besides its data: length, type and CRC, 4 each. Trailing bytes too few
    // for a chunk end the loop and show up in the final size check.
    while (at + 12 <= png.size()) {
        uint32_t length = BigEndian(&png[at]);
        EXPECT_LE(at + 12 + length, png.size());
        // The CRC covers the type and the data but not the length field, hence the start at +4 and
        // the 4 extra bytes.
        uLong crc = crc32(crc32(0L, Z_NULL, 0), &png[at + 4], 4 + length);
        EXPECT_EQ(BigEndian(&png[at + 8 + length]), crc);
        chunks.push_back(
            {std::string(png.begin() + at + 4, png.begin() + at + 8),
             std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return chunks;
}

TEST(PngWriter, EncodesArgbRowsAsRgbaWithinThePitch) {
    // 2 x 2 pixels in rows of 3; the third pixel of each row is not part of the image.
    const uint32_t pixels[] = {0x80112233, 0xFF445566, 0xDEADBEEF,
                               0x00000000, 0x01FFFFFF, 0xDEADBEEF};
    // The last argument is the row pitch in pixels, so 0xDEADBEEF must not appear in the output.
    std::vector<uint8_t> png = EncodePng(pixels, 2, 2, 3);
    auto chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    // Width 2 and height 2 as big-endian words, then 8 bits per channel and colour type 6, which
    // is RGBA.
    EXPECT_EQ(chunks[0].data, (std::vector<uint8_t>{0, 0, 0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");

    // Each row is one filter byte plus 2 * 4 colour bytes, 18 bytes for both rows.
    std::vector<uint8_t> raw(2 * (1 + 8));
    uLongf raw_size = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &raw_size, chunks[1].data.data(), chunks[1].data.size()),
              Z_OK);
    // Filter 0 leaves the row bytes as they are, so 0x80112233 reads back as 11 22 33 80, with
    // alpha moved from first to last.
    EXPECT_EQ(raw, (std::vector<uint8_t>{0, 0x11, 0x22, 0x33, 0x80, 0x44, 0x55, 0x66, 0xFF,  //
                                         0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x01}));
}

TEST(PngWriter, RefusesEmptyPicturesAndUnwritablePaths) {
    const uint32_t pixel = 0;
    EXPECT_TRUE(EncodePng(&pixel, 0, 1, 1).empty());
    // Width 2 does not fit in a pitch of 1, so the row would read past its own pixels.
    EXPECT_TRUE(EncodePng(&pixel, 2, 1, 1).empty());
    EXPECT_TRUE(EncodePng(nullptr, 1, 1, 1).empty());
    std::string error;
    EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", &pixel, 1, 1, 1, &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png: folder /nonexistent-folder does not exist"),
              std::string::npos)
        << error;
}

TEST(PngWriter, AFailedWriteKeepsTheOldPicture) {
    TempDir dir;
    const uint32_t pixels[4] = {0xFF000000, 0xFFFFFFFF, 0xFF00FF00, 0xFF0000FF};
    ASSERT_TRUE(WritePng(dir.File("shot.png"), pixels, 2, 2, 2));
    const std::vector<uint8_t> good = ReadFileBytes(dir.File("shot.png"));
    const uint32_t other[1] = {0xFF123456};
    // The fault starts after the first picture is stored and read back, so it affects just the
    // second write. It lasts until the end of the test.
    ScopedFileWriteFault full_disk(FileWriteStep::kWrite, ENOSPC, 16);
    std::string error;
    EXPECT_FALSE(WritePng(dir.File("shot.png"), other, 1, 1, 1, &error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(dir.File("shot.png")), good);
}

}  // namespace
