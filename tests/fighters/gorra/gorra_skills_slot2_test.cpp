// Gorra's slot 2: the hover's time limit and jumps, the dives' landings by level, the
// leap's guard recoil and early hit, and the follow-ups each level allows.
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_skills_slot2_test_local {

using namespace gorra;

class GorraSkillsSlot2 : public GorraFixture {
  protected:
    void RunUntil(std::int16_t action, std::int16_t part, int limit = 200) {
        for (int frame = 0; frame < limit && fighter->action == action && fighter->part != part;
             ++frame) {
            RunFrame();
        }
    }
    // The objects `action` makes from the air at height 300 until the fighter leaves it.
    std::vector<Made> Dive(std::int16_t action, int level) {
        Reset();
        SetLevel(6, level);
        fighter->y = 300.0f;
        fighter->SetAction(action);
        return RunWhileIn(action);
    }
};

// Without the stick up the hover lasts 60 ticks, then falls in part 5; with it up the
// fighter jumps out at once (forward at (12, 12)) with two debris shots, four at level 4.
TEST_F(GorraSkillsSlot2, TheHoverWaitsSixtyTicksOrJumpsOutAtOnce) {
    fighter->y = 300.0f;
    fighter->SetAction(540);
    RunUntil(540, 1);
    int hovered = 0;
    while (fighter->action == 540 && fighter->part == 1 && hovered < 100) {
        RunFrame();
        ++hovered;
    }
    EXPECT_EQ(fighter->part, 5);
    EXPECT_EQ(hovered, 62);

    for (const auto& [level, shots] : {std::pair<int, int>{0, 2}, {4, 4}}) {
        Reset();
        SetLevel(2, level);
        fighter->y = 300.0f;
        fighter->SetAction(540);
        RunUntil(540, 1);
        fighter->stickY = -1;
        fighter->stickX = 1;
        StartTrace();
        RunFrame();
        EXPECT_EQ(fighter->part, 2) << level;
        EXPECT_FLOAT_EQ(fighter->vx, 12.0f) << level;
        int made = 0;
        for (const TracedObject& o : Trace(0).back().created) {
            made += o.action == kObjectHoverBody && o.params[2] >= 4.0f ? 1 : 0;
        }
        EXPECT_EQ(made, shots) << level;
    }
}

// 545 lands with its small shard (part 0) below level 2 and the large one (7) from it, plus
// the ring of six; 546 sends two runners along the floor, four at level 4.
TEST_F(GorraSkillsSlot2, TheDivesLandWithTheirShardsByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        float part;
        int count;
    };
    for (const Case& c : {Case{545, 1, 0.0f, 1}, Case{545, 2, 7.0f, 1}, Case{545, 0, 1.0f, 6},
                          Case{546, 3, 3.0f, 2}, Case{546, 4, 3.0f, 4}, Case{546, 4, 1.0f, 6}}) {
        const auto made = Dive(c.action, c.level);
        int count = 0;
        for (const Made& m : made) {
            count += m.object.action == kObjectShard && m.object.params[2] == c.part ? 1 : 0;
        }
        EXPECT_EQ(count, c.count) << c.action << " level " << c.level << " part " << c.part;
    }
}

// A leap guarded in part 4 springs back at (-6, 6) once part 4 has run 6 ticks; a hit while
// it rises skips to the next part at once.
TEST_F(GorraSkillsSlot2, TheLeapSpringsBackFromAGuardAndSkipsOnAnEarlyHit) {
    fighter->SetAction(550);
    RunUntil(550, 4);
    ASSERT_EQ(fighter->part, 4);
    fighter->hitResult = 2;
    int ticks = 0;
    while (fighter->part == 4 && ticks < 20) {
        RunFrame();
        ++ticks;
    }
    // Part ticks 0-6 hold; the frame whose part ticks are 7 springs back.
    EXPECT_EQ(ticks, 8);
    EXPECT_FLOAT_EQ(fighter->vx, -6.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.4f);

    Reset();
    fighter->SetAction(550);
    RunUntil(550, 1);
    fighter->hitResult = 1;
    RunFrame();
    EXPECT_EQ(fighter->part, 2);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
}

// Coming down, A starts the kick from level 1, B the dive from level 2 and C the shot from
// level 3; below its level a button starts nothing.
TEST_F(GorraSkillsSlot2, EachFollowUpNeedsItsLevel) {
    struct Case {
        int button;
        int level;
        std::int16_t part;  // -1: no follow-up
    };
    for (const Case& c : {Case{kButtonA, 0, -1}, Case{kButtonA, 1, 3}, Case{kButtonB, 1, -1},
                          Case{kButtonB, 2, 0}, Case{kButtonC, 2, -1}, Case{kButtonC, 3, 6}}) {
        Reset();
        SetLevel(10, c.level);
        fighter->SetAction(550);
        RunUntil(550, 5);
        std::int16_t started = -1;
        for (int frame = 0; frame < 60 && fighter->action == 550; ++frame) {
            fighter->heldCounts[c.button] = 5;
            RunFrame();
            if (fighter->action == 554) started = fighter->part;
        }
        EXPECT_EQ(started, c.part) << "button " << c.button << " level " << c.level;
    }
}

}  // namespace gorra_skills_slot2_test_local
}  // namespace
