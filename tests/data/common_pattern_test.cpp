// Checks the built common fighter pattern against what the common actions and the shared
// objects rely on: every id is there with the parts its program walks through, bodies have
// their boxes, and the reaction and guard flags are where the collision code reads them.
#include <gtest/gtest.h>

#include <vector>

#include "battle/pattern/common_pattern_set.h"
#include "support/built_common_pattern.h"

namespace {

struct IdRange {
    int first;
    int last;
};

class CommonPatternTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltCommonPattern()); }
    static void TearDownTestSuite() { UnloadBuiltCommonPattern(); }

    static const CharacterSequence* Part(int id, int part) {
        const CharacterSequenceMap& map = GetCommonPatternSet().sequenceMap;
        auto found = map.find(id);
        if (found == map.end()) return nullptr;
        const CharacterSequence* sequence = found->second;
        for (int i = 0; i < part; ++i) sequence = sequence->next;
        return sequence;
    }

    static int PartCount(int id) {
        const CharacterSequence* first = Part(id, 0);
        int count = 0;
        for (const CharacterSequence* p = first; p; p = p->next) {
            ++count;
            if (p->next == first) break;
        }
        return count;
    }

    template <typename Check>
    static void ForEachFrame(const std::vector<IdRange>& ranges, Check check) {
        for (const IdRange& range : ranges) {
            for (int id = range.first; id <= range.last; ++id) {
                const CharacterSequence* first = Part(id, 0);
                if (!first) continue;  // reported by the id test
                const CharacterSequence* part = first;
                do {
                    for (const CharacterFrameData& frame : part->frames) check(id, frame);
                    part = part->next;
                } while (part != first);
            }
        }
    }
};

TEST_F(CommonPatternTest, HoldsEveryCommonIdWithThePartsItsProgramUses) {
    // 100-103, 107 and 109 are the poses a grab holds, carries or slams any opponent in: a
    // fighter without them of its own takes them from here.
    const std::vector<IdRange> ids = {
        {0, 10},      {50, 78},     {88, 89},     {95, 103},    {107, 107},   {109, 109},
        {112, 113},   {115, 115},   {140, 167},   {180, 181},   {197, 226},   {690, 698},
        {700, 706},   {709, 709},   {789, 790},   {795, 796},   {799, 799},   {980, 980},
        {1002, 1002}, {1006, 1007}, {1010, 1010}, {1016, 1016}, {1020, 1020}, {1099, 1099},
        {1110, 1110}, {1201, 1203}, {1250, 1251}, {1260, 1260}};
    for (const IdRange& range : ids) {
        for (int id = range.first; id <= range.last; ++id) {
            EXPECT_NE(Part(id, 0), nullptr) << "id " << id << " is missing";
        }
    }
    struct Need {
        IdRange ids;
        int parts;
    };
    const Need needs[] = {
        {{6, 8}, 3},       {{71, 72}, 3},     {{73, 73}, 4},     {{74, 74}, 3},
        {{75, 75}, 4},     {{76, 76}, 2},     {{78, 78}, 2},     {{88, 88}, 4},
        {{89, 89}, 2},     {{96, 97}, 4},     {{99, 99}, 4},     {{143, 143}, 3},
        {{145, 145}, 6},   {{180, 181}, 2},   {{691, 694}, 3},   {{697, 697}, 4},
        {{698, 698}, 3},   {{701, 703}, 3},   {{790, 790}, 4},   {{796, 796}, 5},
        {{799, 799}, 5},   {{980, 980}, 2},   {{1002, 1002}, 2}, {{1006, 1006}, 2},
        {{1007, 1007}, 4}, {{1010, 1010}, 2}, {{1016, 1016}, 4}, {{1020, 1020}, 9},
        {{1110, 1110}, 2}, {{1201, 1201}, 4}, {{1202, 1203}, 7}, {{1250, 1251}, 4}};
    for (const Need& need : needs) {
        for (int id = need.ids.first; id <= need.ids.last; ++id) {
            if (Part(id, 0)) {
                EXPECT_GE(PartCount(id), need.parts) << "id " << id;
            }
        }
    }
    // The digits are picked by frame; the knock-out fade and the gauge bar never end.
    for (int part = 1; part <= 4; ++part) EXPECT_GE(Part(1203, part)->frames.size(), 10u);
    EXPECT_NE(Part(99, 3)->loop, 0);
    EXPECT_NE(Part(1201, 1)->loop, 0);
    EXPECT_GE(Part(1201, 0)->frames.size(), 2u);
    // The bar is cut from the texture's corner by width.
    const CharacterFrameData& bar = Part(1201, 1)->frames.front();
    EXPECT_EQ(bar.rectX, 0);
    EXPECT_EQ(bar.rectY, 0);
    EXPECT_EQ(bar.rectWidth, 266);
    // The counter's tens and units digits stand 34 apart (17 either side of its place).
    EXPECT_EQ(Part(1203, 1)->frames.front().offsetX - Part(1203, 3)->frames.front().offsetX, 34);
    EXPECT_EQ(Part(1203, 2)->frames.front().offsetX, Part(1203, 1)->frames.front().offsetX);
    EXPECT_EQ(Part(1203, 4)->frames.front().offsetX, Part(1203, 3)->frames.front().offsetX);
    // 697 places its effect at the third frame point of part 1.
    const FramePoint& point = Part(697, 1)->frames.front().framePoints[2];
    EXPECT_NE(point.x | point.y, 0);
}

TEST_F(CommonPatternTest, BodiesHaveBoxesAndTheFlagsTheReactionsRead) {
    const std::vector<IdRange> fighter = {{0, 226}, {690, 799}};
    ForEachFrame(fighter, [](int id, const CharacterFrameData& frame) {
        EXPECT_TRUE(frame.pushBox.has_value()) << "id " << id;
        const bool down =
            (id >= 95 && id <= 99) || id == 112 || id == 113 || (id >= 197 && id <= 199);
        if (!down) {
            EXPECT_FALSE(frame.hurtBoxes.empty()) << "id " << id;
        }
    });
    auto expectFlags = [](const std::vector<IdRange>& ids, std::uint32_t flags) {
        ForEachFrame(ids, [flags](int id, const CharacterFrameData& frame) {
            EXPECT_EQ(frame.frameFlags & flags, flags) << "id " << id;
        });
    };
    expectFlags({{0, 0}, {4, 5}, {150, 153}, {159, 162}},
                frame_flag::kStandingReaction | frame_flag::kCanGuard);
    expectFlags({{2, 2}, {154, 157}, {163, 166}},
                frame_flag::kCrouchingReaction | frame_flag::kCanGuard);
    expectFlags({{50, 61}}, frame_flag::kStandingReaction);
    expectFlags({{62, 67}}, frame_flag::kCrouchingReaction);
    expectFlags({{70, 78}, {88, 89}, {145, 145}}, frame_flag::kAirborne);
    expectFlags({{158, 158}, {167, 167}}, frame_flag::kAirborne | frame_flag::kCanGuard);
    // The attacks of the common card actions and objects can hit.
    for (int id : {697, 698}) {
        bool hits = false;
        ForEachFrame({{id, id}}, [&hits](int, const CharacterFrameData& frame) {
            hits = hits || (!frame.attackBoxes.empty() && frame.damage > 0);
        });
        EXPECT_TRUE(hits) << "id " << id;
    }
    EXPECT_FALSE(Part(1007, 1)->frames.front().attackBoxes.empty());
    EXPECT_FALSE(Part(1020, 7)->frames.front().attackBoxes.empty());
}

// Parts that last until the fighter lands, or until a tick count or a script moves them on,
// must repeat: a part that ended would restart the action from its first part.
TEST_F(CommonPatternTest, PartsThatWaitForALandingOrASignalRepeat) {
    struct Waiting {
        IdRange ids;
        std::vector<int> parts;
    };
    const Waiting waiting[] = {
        {{71, 72}, {1, 2}},   {{73, 73}, {2, 3}},   {{74, 74}, {1, 2}},   {{75, 75}, {2, 3}},
        {{76, 76}, {1}},      {{77, 77}, {0}},      {{78, 78}, {1}},      {{88, 88}, {2, 3}},
        {{89, 89}, {1}},      {{96, 97}, {2}},      {{99, 99}, {3}},      {{143, 143}, {1}},
        {{145, 145}, {1, 5}}, {{149, 149}, {0}},    {{180, 181}, {1}},    {{692, 694}, {1}},
        {{697, 697}, {1}},    {{700, 700}, {0}},    {{701, 703}, {1, 2}}, {{704, 706}, {0}},
        {{789, 789}, {0}},    {{790, 790}, {1, 2}}, {{796, 796}, {3}},    {{799, 799}, {3}}};
    for (const Waiting& w : waiting) {
        for (int id = w.ids.first; id <= w.ids.last; ++id) {
            for (int part : w.parts) {
                const CharacterSequence* sequence = Part(id, 0) ? Part(id, part) : nullptr;
                ASSERT_NE(sequence, nullptr) << "id " << id;
                EXPECT_NE(sequence->loop, 0) << "id " << id << " part " << part;
            }
        }
    }
    // The parts that end an action on their own do not repeat.
    const std::pair<int, int> ending[] = {{97, 3},  {98, 0},  {99, 2},  {158, 0},
                                          {690, 0}, {691, 2}, {709, 0}, {796, 4}};
    for (const auto& [id, part] : ending) {
        EXPECT_EQ(Part(id, part)->loop, 0) << "id " << id << " part " << part;
    }
}

}  // namespace
