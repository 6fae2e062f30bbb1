/*
 * Checks that loop points are found by scanning raw bytes for text tags, and that the two sample
 * counts become seconds. The scanner runs on hand-laid buffers, while the reader runs on files in
 * a temporary directory that is made current, so relative music names resolve there. The reader
 * takes the music name and opens the neighbour ending in .sfl.
 */
#include "engine/sound/loop_points.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "devtools/sound/loop_point_file.h"
#include "support/temp_dir.h"

namespace {

void PutU32(std::vector<uint8_t>* bytes, size_t at, uint32_t value) {
    // Lowest byte first: 11 becomes 0B 00 00 00.
    for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void PutTag(std::vector<uint8_t>* bytes, size_t at, const char* tag) {
    std::memcpy(bytes->data() + at, tag, std::strlen(tag));
}

TEST(ScanLoopPoints, TakesTheLastTagWhoseNumberLiesInsideTheFile) {
    {
        const std::vector<uint8_t> file = MakeLoopPointFile(1234, 5678);
        uint32_t start = 0, length = 0;
        ScanLoopPoints(file.data(), file.size(), &start, &length);
        EXPECT_EQ(start, 1234u);
        EXPECT_EQ(length, 5678u);
    }
    {
        std::vector<uint8_t> bytes(100, 0);
        PutTag(&bytes, 0, "cue");
        // The number sits 16 bytes after the start of its tag, for both tags: 0 to 16, 30 to 46,
        // 50 to 66.
        PutU32(&bytes, 16, 11);
        PutTag(&bytes, 30, "cue");
        PutU32(&bytes, 46, 22);
        PutTag(&bytes, 50, "adtl");
        PutU32(&bytes, 66, 33);
        // Tags too close to the end to carry a number are skipped.
        PutTag(&bytes, 90, "cue");
        PutTag(&bytes, 95, "adtl");
        uint32_t start = 0, length = 0;
        ScanLoopPoints(bytes.data(), bytes.size(), &start, &length);
        EXPECT_EQ(start, 22u);
        EXPECT_EQ(length, 33u);
    }
    {
        const std::vector<uint8_t> bytes(40, 'x');
        // Starting at 9 shows that finding no tag writes zeros.
        uint32_t start = 9, length = 9;
        ScanLoopPoints(bytes.data(), bytes.size(), &start, &length);
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(length, 0u);
    }
}

TEST(ReadLoopPoints, GivesSecondsOnlyWhenBothNumbersAreThere) {
    TempDir dir;
    ScopedCurrentDir current(dir.Path());
    dir.Write("bgm/loop.sfl", MakeLoopPointFile(22050, 44100));
    dir.Write("bgm/nostart.sfl", MakeLoopPointFile(0, 44100));
    dir.Write("bgm/nolength.sfl", MakeLoopPointFile(22050, 0));
    struct Case {
        const char* music;
        double start, end;
    };
    // The end is start plus length: (22050 + 44100) / 44100 = 1.5. If either number is 0, both
    // results are 0.
    const Case cases[] = {
        {"bgm/loop.ogg", 0.5, 1.5},
        {"bgm/nostart.ogg", 0, 0},
        {"bgm/nolength.ogg", 0, 0},
        {"bgm/missing.ogg", 0, 0},
    };
    for (const Case& c : cases) {
        double start = -1, end = -1;
        ReadLoopPoints(c.music, 44100, &start, &end);
        EXPECT_DOUBLE_EQ(start, c.start) << c.music;
        EXPECT_DOUBLE_EQ(end, c.end) << c.music;
    }
    EXPECT_EQ(LoopPointFileName("data/bgm/st01.ogg"), "data/bgm/st01.sfl");
}

}  // namespace
