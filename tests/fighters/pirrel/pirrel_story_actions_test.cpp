// Pirrel's story actions: the set-ups of the story moves, the missile volleys by difficulty
// (where each pair starts and how it fans out), the mirror field's size, the beam fan keeping
// the mirror hold only while the opponent stands inside it, the decoys (their count, the one
// marked, their facings, the fighter coming back where the marked one landed) and the
// declaration.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel_story.h"
#include "pirrel_fixture.h"

namespace {
namespace pirrel_story_actions_test_local {

using namespace pirrel;

class PirrelStoryActionsTest : public PirrelFixture {
  protected:
    // The story actions read the match's CPU difficulty.
    void AtDifficulty(std::uint32_t difficulty) { MakeStory({}, difficulty); }
};

TEST_F(PirrelStoryActionsTest, TheStoryMovesSetUpAsTheyShould) {
    struct Case {
        std::int16_t action;
        bool momentum;
        float vx;  // after the set-up, entered at vx 4
        bool falls;
    };
    const Case cases[] = {
        {701, false, 0.0f, false}, {701, true, 4.0f, false},   {704, false, 0.0f, true},
        {705, false, 6.0f, false}, {706, false, -6.0f, false}, {707, false, 0.0f, false},
        {708, false, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        fighter->vx = 4.0f;
        fighter->momentumFlag = c.momentum ? 1 : 0;
        fighter->SetAction(c.action);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx);
        if (c.falls) {
            // The story fall from the air comes down: its set-up leaves it a gravity.
            fighter->y = 200.0f;
            EXPECT_GT(fighter->gravity, 0.0f);
            EXPECT_GT(RunUntilAction(709, 200), 0);
        }
    }
}

TEST_F(PirrelStoryActionsTest, TheVolleysFirePairsOfMissilesByDifficulty) {
    for (std::uint32_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        AtDifficulty(d);
        const ActionRun run = RunAction(kStoryMissiles, {.limit = 600});
        EXPECT_EQ(run.ending, kStoryStance);
        std::vector<MadeObject> missiles;
        for (const MadeObject& m : run.Only(kObjectStoryMissile)) {
            if (m.params[2] == 0.0f) missiles.push_back(m);
        }
        const std::size_t volleys = 2 * (d + 1);
        ASSERT_EQ(missiles.size(), 2 * volleys);
        for (std::size_t v = 0; v < volleys; ++v) {
            const MadeObject& first = missiles[2 * v];
            const MadeObject& second = missiles[2 * v + 1];
            const float a = 90.0f + 10.0f * static_cast<float>(v);
            EXPECT_FLOAT_EQ(first.params[0], a);
            EXPECT_FLOAT_EQ(second.params[0], -a);
            EXPECT_FLOAT_EQ(first.params[1], 20.0f);
            EXPECT_EQ(second.tick, first.tick);
            if (v > 0) {
                EXPECT_EQ(first.tick - missiles[2 * v - 2].tick, 12);
            }
            // On the circle of 100 about the chest (85 up), where the heading points.
            EXPECT_NEAR(first.x, 480.0f + CosDeg(-a) * 100.0f, 0.01f);
            EXPECT_NEAR(first.y, 85.0f + SinDeg(-a) * 100.0f, 0.01f);
            EXPECT_NEAR(second.y, 85.0f + SinDeg(a) * 100.0f, 0.01f);
        }
        // Part 1 runs on 90 frames after the last volley.
        EXPECT_EQ(run.parts, (std::vector<std::int16_t>{0, 1, 2}));
    }
}

TEST_F(PirrelStoryActionsTest, TheMirrorFieldGrowsAndLastsLongerByDifficulty) {
    const float scales[] = {2.5f, 2.5f, 2.75f, 3.0f};
    const float holds[] = {240.0f, 240.0f, 300.0f, 360.0f};
    for (std::uint32_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        AtDifficulty(d);
        const ActionRun run = RunAction(kStoryMirrorField);
        EXPECT_EQ(run.ending, kStand);
        const std::vector<MadeObject> fields = run.Only(kObjectStoryMirrorField);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].params, (std::vector<float>{scales[d], holds[d], 0.0f}));
        EXPECT_FLOAT_EQ(fields[0].x, 472.0f);
        EXPECT_FLOAT_EQ(fields[0].y, 120.0f);
    }
}

// The opponent in front and within the fan keeps the mirror hold up; behind the fighter it
// does not. The fan widens faster at higher difficulty.
TEST_F(PirrelStoryActionsTest, TheFanHoldsTheMirrorImagesOnlyWithTheOpponentInside) {
    const float widening[] = {0.6f, 0.8f, 1.2f, 1.5f};
    for (std::uint32_t d = 0; d < 4; ++d) {
        for (const bool inFront : {true, false}) {
            SCOPED_TRACE(testing::Message() << d << (inFront ? " in front" : " behind"));
            Reset();
            AtDifficulty(d);
            fighter->SetAction(kStoryBeamFan);
            opponent->x = inFront ? 800.0f : 200.0f;
            ASSERT_GT(RunUntil([&] { return fighter->actionCounter() == 1; }, 60), 0);
            EXPECT_FLOAT_EQ(fighter->actionValues[0], widening[d]);
            ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 60), 0);
            Run(30);
            EXPECT_EQ(fighter->mirrorHold > 0, inFront);
        }
    }
}

TEST_F(PirrelStoryActionsTest, TheDecoysOneMarkedAndTheFighterComesBackWhereItLanded) {
    const std::size_t counts[] = {2, 4, 5, 6};
    for (std::uint32_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        Seed(3 + d);
        AtDifficulty(d);
        const ActionRun run = RunAction(kStoryDecoys, {.limit = 900});
        std::vector<MadeObject> decoys;
        for (const MadeObject& m : run.Only(kObjectDecoy)) decoys.push_back(m);
        ASSERT_EQ(decoys.size(), counts[d]);
        int marked = 0;
        for (std::size_t i = 0; i < decoys.size(); ++i) {
            EXPECT_EQ(decoys[i].facing, i % 2 == 0 ? 1 : -1);
            EXPECT_GE(decoys[i].params[0], -84.0f);
            EXPECT_LE(decoys[i].params[0], -45.0f);
            EXPECT_GE(decoys[i].params[1], 20.0f);
            EXPECT_LE(decoys[i].params[1], 24.0f);
            if (i > 0) {
                EXPECT_EQ(decoys[i].tick - decoys[i - 1].tick, 15);
            }
            marked += decoys[i].params[3] == 1.0f ? 1 : 0;
        }
        EXPECT_EQ(marked, 1);
        // The marked decoy put the fighter in the story stand where it landed (on the floor,
        // away from where the fighter faded) and the program waits a second.
        EXPECT_EQ(run.ending, kStoryStance);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        EXPECT_NE(fighter->x, 480.0f);
        EXPECT_EQ(fighter->aiTimer(), 60);
    }
}

TEST_F(PirrelStoryActionsTest, TheDeclarationRestoresHealthAndStartsTheScript) {
    MakeStory({0}, 1);
    fighter->hp = 100;
    const ActionRun run = RunAction(kStoryDeclaration);
    EXPECT_EQ(run.ending, kStoryStance);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->aiStep(), 1);
}

}  // namespace pirrel_story_actions_test_local
}  // namespace
