#include "engine/sound/ogg_stream.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <vector>

#include "devtools/sound/vorbis_codec.h"
#include "support/temp_dir.h"

namespace {

constexpr int kStreamRate = 44100;

// Reads the whole stream as 16-bit samples.
std::vector<int16_t> ReadAll(OggStream& stream) {
    std::vector<int16_t> samples;
    std::vector<int16_t> buffer(2048);
    for (;;) {
        const long read = stream.Read(buffer.data(), static_cast<int>(buffer.size() * 2));
        if (read <= 0) break;
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + read / 2);
    }
    return samples;
}

// The game thread computes rounding upward, and threads it starts (the loader) inherit
// that mode. The decoder's transforms assume rounding to nearest: under the game's mode
// they read outside their tables. A stream decodes the same whatever the caller's mode.
TEST(OggStreamTest, DecodesTheSameUnderTheGameThreadsRounding) {
    TempDir dir;
    ScopedCurrentDir current(dir.Path());
    const std::vector<uint8_t> file =
        EncodeVorbis(MakeGlideTune(2, kStreamRate, kStreamRate / 2), 2, kStreamRate);
    dir.Write("tune.ogg", file);
    const std::vector<int16_t> expected = DecodeVorbis(file);
    ASSERT_FALSE(expected.empty());

    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        SCOPED_TRACE(mode);
        std::fesetround(mode);
        OggStream stream;
        const bool opened = stream.Open("tune.ogg");
        std::vector<int16_t> decoded;
        if (opened) decoded = ReadAll(stream);
        // Seeking back decodes again from the start.
        const bool rewound = opened && stream.TimeSeek(0.0);
        std::vector<int16_t> again;
        if (rewound) again = ReadAll(stream);
        const int after = std::fegetround();
        std::fesetround(FE_TONEAREST);
        ASSERT_TRUE(opened);
        EXPECT_EQ(decoded, expected);
        EXPECT_TRUE(rewound);
        EXPECT_EQ(again, expected);
        // The caller's mode is left as it was.
        EXPECT_EQ(after, mode);
    }
}

}  // namespace
