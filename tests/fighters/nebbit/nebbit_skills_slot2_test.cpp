// Nebbit's slot 2 skills by the numbers their text gives: the cuts and the invulnerability
// by level, the strike's pieces, the parts the level picks, where the falling strike lands,
// the follow-up's hop and the beam's hold.
#include <cmath>

#include "fighters/nebbit/nebbit_fixture.h"

namespace {
namespace nebbit_skills_slot2_test_local {

class NebbitSkillsSlot2 : public NebbitFixture {
  protected:
    // Every object `id` in `part` made while traced (by the action or by its objects).
    std::vector<TracedObject> MadeInPart(std::int16_t id, std::int16_t part) {
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action == id && o.part == part) made.push_back(o);
            }
        }
        return made;
    }
};

// 540: from level 3 frame 3 gives way on the tick it begins, from level 1 frame 4 once its
// timer reaches 2 (each of them four ticks uncut); 541 is not cut. Both pay 200 and drop one strike
// from 1320 up.
TEST_F(NebbitSkillsSlot2, TheStrikeFromAboveIsCutShortByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        int frames;
    };
    const Case cases[] = {{540, 0, 59}, {540, 1, 57}, {540, 3, 53}, {541, 4, 59}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(2, c.level);
        const ActionRun run = RunAction(c.action);
        EXPECT_EQ(run.frames, c.frames) << c.action << " level " << c.level;
        EXPECT_EQ(run.spent, 200);
        const std::vector<MadeObject> strikes = run.Only(812);
        ASSERT_EQ(strikes.size(), 11u) << "the strike, core, glow and eight pieces";
        EXPECT_FLOAT_EQ(strikes[0].y, 1320.0f);
        EXPECT_FLOAT_EQ(strikes[1].y, 320.0f);
        EXPECT_EQ(strikes[2].facing, -1) << "the glow faces the other way";
        // The eight pieces share one drawn angle, 45 degrees apart.
        for (std::size_t i = 4; i < strikes.size(); ++i) {
            EXPECT_FLOAT_EQ(strikes[i].params[0] - strikes[i - 1].params[0], 45.0f);
            EXPECT_FLOAT_EQ(strikes[i].params[1], 30.0f);
        }
    }
}

// 541 is strike-invulnerable through frames 2-13 at level 4 and 6-13 at levels 2-3.
TEST_F(NebbitSkillsSlot2, TheCFormIsInvulnerableByLevel) {
    struct Case {
        int level;
        int first;  // the first frame index covered, -1: none
    };
    const Case cases[] = {{0, -1}, {1, -1}, {2, 6}, {3, 6}, {4, 2}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(2, c.level);
        fighter->SetAction(541);
        int first = -1;
        int last = -1;
        while (fighter->action == 541) {
            const std::int16_t frame = fighter->frame;
            RunFrame();
            if (fighter->strikeInvulTimer > 0 && fighter->action == 541) {
                if (first < 0) first = fighter->frame;
                last = std::max<int>(last, frame);
            }
        }
        EXPECT_EQ(first, c.first) << "level " << c.level;
        if (c.first >= 0) {
            EXPECT_EQ(last, 13) << "level " << c.level;
        }
    }
}

// The level picks the falling strike's part (0 below 2, 1 at 2-3, 2 at 4); let go at once,
// its charge drops the strike from 640 on the opponent's x (545) or the fighter's own (546).
TEST_F(NebbitSkillsSlot2, TheFallingStrikePlaysTheLevelsPartAndLandsByItsButton) {
    struct Case {
        std::int16_t action;
        int level;
        std::int16_t part;
        float x;  // -1: the opponent's
    };
    const Case cases[] = {
        {545, 0, 0, -1.0f}, {545, 2, 1, -1.0f}, {546, 3, 1, 480.0f}, {546, 4, 2, 480.0f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(6, c.level);
        const ActionRun run = RunAction(c.action, {.button = c.action == 545 ? 1 : 2});
        EXPECT_EQ(run.parts, (std::vector<std::int16_t>{c.part})) << c.action;
        Run(120);
        const std::vector<TracedObject> strikes = MadeInPart(817, 6);
        ASSERT_EQ(strikes.size(), 1u) << c.action << " level " << c.level;
        EXPECT_FLOAT_EQ(strikes[0].x, c.x < 0.0f ? opponent->x : c.x) << c.action;
        EXPECT_FLOAT_EQ(strikes[0].y, 640.0f * 0.85f) << "640, after its first frame's fall";
    }
}

// The follow-up 547 (started by no input) hops back at 0:6 throwing the skipping shot and
// lands into part 2, then stands.
TEST_F(NebbitSkillsSlot2, TheFollowUpHopsBackThrowingTheShotAndLands) {
    const ActionRun run = RunAction(547);
    ASSERT_EQ(run.Only(816).size(), 2u) << "the shot and its glow";
    EXPECT_FLOAT_EQ(run.Only(816)[0].y, 62.0f);
    EXPECT_EQ(run.parts.back(), 2);
    EXPECT_EQ(run.ending, 0);
    EXPECT_LT(fighter->x, 480.0f);
}

// The beam holds 60 frames (550) or 90, 110, 140 and 180 by level (551), its width 0.25 to
// 0.35 by level, and goes with its hand glow.
TEST_F(NebbitSkillsSlot2, TheBeamHoldsLongerByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        int hold;
        float width;
    };
    const Case cases[] = {{550, 4, 60, 0.35f},
                          {551, 0, 90, 0.25f},
                          {551, 2, 110, 0.3f},
                          {551, 3, 140, 0.3f},
                          {551, 4, 180, 0.35f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(10, c.level);
        fighter->SetAction(c.action);
        ASSERT_NE(RunUntil([&] { return fighter->part == 1; }, 60), -1);
        const int held = RunUntil([&] { return fighter->part != 1; }, 400);
        EXPECT_EQ(held, c.hold) << c.action << " level " << c.level;
        std::size_t beams = 0;
        for (const CharacterObject* o : Objects(*fighter, 822)) {
            if (o->part == 1) ++beams;
        }
        EXPECT_EQ(beams, 2u) << "the beam and its twin, still letting go";
    }
}

}  // namespace nebbit_skills_slot2_test_local
}  // namespace

namespace {
namespace nebbit_skill_row_test_local {

class NebbitRow : public NebbitFixture {};

// 599 (started by no input) lays eleven bursts from frame 5, 20 apart along the facing:
// each a spark 807 thrown back and up at 10-14 and a bullet flash 801; it pays 200 once.
TEST_F(NebbitRow, TheRowLaysElevenBurstsTwentyApart) {
    const ActionRun run = RunAction(599);
    const std::vector<MadeObject> sparks = run.Only(807);
    const std::vector<MadeObject> flashes = run.Only(801);
    ASSERT_EQ(sparks.size(), 11u);
    ASSERT_EQ(flashes.size(), 11u);
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        EXPECT_FLOAT_EQ(sparks[i].x, 480.0f + 20.0f * static_cast<float>(i + 2)) << i;
        EXPECT_LE(sparks[i].params[0], -20.0f);
        EXPECT_GT(sparks[i].params[0], -55.0f);
        EXPECT_GE(sparks[i].params[1], 10.0f);
        EXPECT_LT(sparks[i].params[1], 15.0f);
        EXPECT_FLOAT_EQ(flashes[i].params[2], 1.0f);
    }
    EXPECT_EQ(run.spent, 200);
    EXPECT_EQ(run.ending, 0);
    // The sparks do not outlive their flight.
    Run(200);
    EXPECT_TRUE(Objects(*fighter, 807).empty());
}

}  // namespace nebbit_skill_row_test_local
}  // namespace
