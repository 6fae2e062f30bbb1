// Checks that the built archives hold every file the engine asks for, under the names
// (and packed variants) it asks for, and that the music loops.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/package_manager.h"
#include "engine/sound/loop_points.h"
#include "packed_archive_test.h"

namespace {

std::string Format(const char* format, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

const std::vector<int>& MusicNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> list;
        for (auto [first, last] : {std::pair{0, 5}, {10, 22}, {30, 35}, {40, 43}}) {
            for (int n = first; n <= last; ++n) list.push_back(n);
        }
        return list;
    }();
    return numbers;
}

// The archives as they are, packed data off: the music's loop points are read as plain text.
class BuiltArchiveTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ResetPackageManager();
        ASSERT_TRUE(MountBuiltArchives());
    }
    static void TearDownTestSuite() { ResetPackageManager(); }
};

TEST_F(BuiltArchiveTest, HoldsEveryFileTheEngineLoads) {
    for (int index = 0; index < 128; ++index) ExpectEntry(Format("data/se/%03d.cv3", index));
    for (int number : MusicNumbers()) {
        ExpectEntry(Format("data/bgm/st%02d.ogg", number));
        ExpectEntry(Format("data/bgm/st%02d.sfl", number));
    }
    for (int index = 0; index < 22; ++index) ExpectEntry(Format("data/weather/%02d.cv2", index));
    for (const char* name : {"data/csv/system/music.cv1", "data/csv/system/music_limit.cv1",
                             "data/effect/effect.pat", "data/infoEffect/effect.pat",
                             "data/weather/effect/effect.pat", "data/battle/combo.dat"}) {
        ExpectEntry(name);
    }
}

TEST_F(BuiltArchiveTest, EveryTuneLoopsInsideItself) {
    for (int number : MusicNumbers()) {
        const std::string name = Format("data/bgm/st%02d.ogg", number);
        double loop_start = 0.0, loop_end = 0.0;
        ReadLoopPoints(name, 22050, &loop_start, &loop_end);
        EXPECT_GT(loop_start, 0.0) << name;
        EXPECT_GT(loop_end, loop_start) << name;
        EXPECT_LT(loop_end, 30.0) << name;
    }
}

}  // namespace
