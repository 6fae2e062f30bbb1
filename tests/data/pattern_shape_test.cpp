// Checks the effect pattern files of the built data set against what the effect programs
// rely on: every id a program handles is present, and the sequences are long enough (or
// repeat) for the programs to reach the ticks where they hand over, start the fight or
// feed the weather. Runs on the archives the build left beside the executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "effects/pattern_store.h"
#include "engine/io/data_file.h"
#include "engine/io/package_manager.h"
#include "support/built_archives.h"

namespace {

struct IdRange {
    int first;
    int last;
};

// What a sequence must offer its program.
struct ShapeRule {
    std::vector<IdRange> ids;
    int min_frames_in_first_part = 1;
    int min_ticks_in_one_part = 0;  // 0: no demand on the length
    bool loop_also_suffices = true;
    bool must_loop = false;
};

struct PatternCase {
    const char* path;
    std::vector<IdRange> program_ids;
    std::vector<ShapeRule> rules;
};

std::vector<IdRange> InfoProgramIds() {
    std::vector<IdRange> ids = {{1, 2},     {10, 13},   {15, 18},   {20, 22},  {30, 33},
                                {394, 394}, {900, 922}, {930, 935}, {940, 943}};
    for (int weather = 0; weather < 22; ++weather) {
        const int base = weather < 10 ? 100 + 10 * weather : 210 + 10 * (weather - 10);
        ids.push_back({base, base + 5});
    }
    return ids;
}

const std::vector<PatternCase>& Cases() {
    static const std::vector<PatternCase> cases = {
        {"data/effect/effect.pat",
         {{1, 16},
          {20, 20},
          {38, 38},
          {50, 54},
          {58, 71},
          {100, 106},
          {112, 113},
          {115, 115},
          {123, 129},
          {131, 142},
          {150, 155},
          {160, 165},
          {200, 202},
          {300, 309}},
         {
             // The weather orbs must still be there when their fade-out ends.
             {{{200, 201}}, 1, 81},
             // Frame 1 is the auras' fade-out and the second stage of 71.
             {{{71, 71}, {112, 112}, {137, 137}}, 2},
             // 115 fades out on its frame 41.
             {{{115, 115}}, 42},
         }},
        {"data/infoEffect/effect.pat",
         InfoProgramIds(),
         {
             // The round call spawns the fight start at its 90th tick, which starts the
             // fight at its 30th.
             {{{10, 13}}, 1, 91},
             {{{15, 15}}, 1, 31},
             {{{32, 33}}, 1, 0, true, true},
         }},
        {"data/weather/effect/effect.pat",
         {{1, 5},
          {11, 11},
          {41, 42},
          {61, 63},
          {71, 72},
          {81, 86},
          {91, 91},
          {101, 101},
          {111, 111},
          {121, 121},
          {131, 132},
          {141, 141},
          {151, 155},
          {185, 185},
          {191, 194},
          {201, 206},
          {211, 211}},
         {
             // Rain falls on frame 0 and splashes on frame 1.
             {{{41, 42}}, 2},
             // The fading effects run their fades over up to 180 ticks.
             {{{1, 5},
               {11, 11},
               {61, 63},
               {71, 72},
               {81, 86},
               {91, 91},
               {101, 101},
               {111, 111},
               {131, 132},
               {141, 141},
               {151, 155},
               {185, 185},
               {191, 194},
               {201, 206},
               {211, 211}},
              1,
              180},
         }},
    };
    return cases;
}

int PartTicks(const PatternData& part) {
    int ticks = 0;
    for (const FrameData& frame : part.frames)
        ticks += std::max<int>(frame.duration, 1);  // 0 and below count as 1
    return ticks;
}

// The longest part of the sequence, and whether any part repeats.
void MeasureSequence(const PatternData* first, int* longest, bool* loops) {
    *longest = 0;
    *loops = false;
    const PatternData* part = first;
    do {
        *longest = std::max(*longest, PartTicks(*part));
        *loops = *loops || part->loop != 0;
        part = part->next;
    } while (part != nullptr && part != first);
}

class BuiltPatternTest : public ::testing::TestWithParam<size_t> {
  protected:
    static void SetUpTestSuite() {
        ResetPackageManager();
        ASSERT_TRUE(MountBuiltArchives());
    }
    static void TearDownTestSuite() { ResetPackageManager(); }

    static bool Load(const std::string& path, PatternStore* store, std::string* error) {
        CDataFile file;
        std::vector<uint8_t> bytes;
        if (!file.Open(path) || !ReadRemainingBytes(*file.GetReader(), 64 << 20, &bytes)) {
            *error = "cannot read it from the archives";
            return false;
        }
        return store->LoadPatternBuffer(bytes.data(), bytes.size(), PatternDirectory(path), nullptr,
                                        error);
    }
};

TEST_P(BuiltPatternTest, HoldsEveryProgramIdWithTheShapeItsProgramNeeds) {
    const PatternCase& test = Cases()[GetParam()];
    SCOPED_TRACE(test.path);
    PatternStore store;
    std::string error;
    ASSERT_TRUE(Load(test.path, &store, &error)) << error;
    EXPECT_FALSE(store.textures.empty());

    for (const IdRange& range : test.program_ids) {
        for (int id = range.first; id <= range.last; ++id) {
            EXPECT_TRUE(store.sequences.count(id)) << "id " << id << " is missing";
        }
    }
    for (const ShapeRule& rule : test.rules) {
        for (const IdRange& range : rule.ids) {
            for (int id = range.first; id <= range.last; ++id) {
                auto found = store.sequences.find(id);
                if (found == store.sequences.end()) continue;  // reported above
                const PatternData* first = found->second;
                int longest = 0;
                bool loops = false;
                MeasureSequence(first, &longest, &loops);
                EXPECT_GE(static_cast<int>(first->frames.size()), rule.min_frames_in_first_part)
                    << "id " << id;
                if (rule.must_loop) {
                    EXPECT_TRUE(loops) << "id " << id << " must repeat";
                }
                if (rule.min_ticks_in_one_part > 0 && !(rule.loop_also_suffices && loops)) {
                    EXPECT_GE(longest, rule.min_ticks_in_one_part)
                        << "id " << id << " ends too soon and does not repeat";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PatternFiles, BuiltPatternTest, ::testing::Values(0, 1, 2));

}  // namespace

namespace {

// The streaks of the hit bursts (102, 103) stretch up to 16 times their width and 4 times
// their height: their pictures are thin bands, so that a burst draws lines and not slabs
// that cover the screen.
TEST_F(BuiltPatternTest, TheHitBurstStreaksAreThinBands) {
    PatternStore store;
    std::string error;
    ASSERT_TRUE(Load("data/effect/effect.pat", &store, &error)) << error;
    for (int id : {102, 103}) {
        ASSERT_TRUE(store.sequences.count(id)) << id;
        for (const FrameData& frame : store.sequences.at(id)->frames) {
            EXPECT_LE(frame.rectHeight * 4, frame.rectWidth) << "id " << id;
            EXPECT_EQ(frame.offsetY * 2, frame.rectHeight) << "id " << id << " centred";
        }
    }
}

}  // namespace
