// Nebbit's story opponent: each pattern group's opening and loop, the difficulty rules of its
// leaps, rings and strikes, the air declaration's flight, the homing flight's end, and the
// story objects' lives (the beam's growth and budget, the strikes' count, the field's life
// and what the fighter's knock-out does to the lines).
#include <algorithm>
#include <cmath>
#include <set>

#include "fighters/nebbit/nebbit_fixture.h"

namespace {
namespace nebbit_story_test_local {

class NebbitStory : public NebbitFixture {
  protected:
    // The actions the story program went through in `frames` story frames.
    std::set<std::int16_t> StoryActions(int frames) {
        std::set<std::int16_t> seen;
        for (int f = 0; f < frames; ++f) {
            StoryFrame();
            seen.insert(fighter->action);
        }
        return seen;
    }
    std::size_t LiveInPart(std::int16_t id, std::int16_t part) {
        std::size_t count = 0;
        for (const CharacterObject* o : Objects(*fighter, id)) count += o->part == part ? 1 : 0;
        return count;
    }
};

// Each group opens with its declaration (full health, the card declared) and then loops its
// own actions; 16-247 press nothing and 248 hands the fighter to its CPU play at once.
TEST_F(NebbitStory, EachPatternGroupOpensWithItsDeclarationAndLoopsItsActions) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t opening;
        std::vector<std::int16_t> loop;
    };
    const Case cases[] = {
        {0, 770, {710, 701}}, {5, 770, {701, 720}}, {10, 770, {730}}, {13, 740, {}}};
    for (const Case& c : cases) {
        Reset();
        MakeStory({c.pattern}, 1);
        fighter->hp = 100;
        ASSERT_EQ(StoryUntilAction(c.opening, 5), 1) << c.pattern;
        ASSERT_NE(StoryUntilAction(700, 200), -1) << c.pattern;
        EXPECT_EQ(fighter->cardDeclared, 1) << c.pattern;
        EXPECT_EQ(fighter->hp, fighter->maxHp) << "the declaration restores full health";
        const std::set<std::int16_t> seen = StoryActions(900);
        for (std::int16_t action : c.loop) EXPECT_EQ(seen.count(action), 1u) << c.pattern;
    }
    for (const std::uint16_t idle : {16, 247}) {
        Reset();
        MakeStory({idle}, 3);
        EXPECT_EQ(StoryActions(120), (std::set<std::int16_t>{0})) << idle;
    }
    Reset();
    MakeStory({248}, 3);
    fighter->SetAction(700);
    StoryFrame();
    EXPECT_NE(fighter->action, 700) << "the CPU play leaves the story stance at once";
}

// At difficulties 0 and 1 the leaps of cards 4-7 are all of the first kind (the story choice
// 0, so the strikes fall at the opponent's feet); from difficulty 2 the other kinds come too.
TEST_F(NebbitStory, TheLeapsTakeTheFirstKindAtTheLowDifficulties) {
    for (const std::uint32_t difficulty : {0u, 1u, 3u}) {
        std::set<std::int16_t> choices;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Reset();
            Seed(seed);
            MakeStory({static_cast<std::uint16_t>(4 + difficulty)}, difficulty);
            for (int f = 0; f < 1500; ++f) {
                StoryFrame();
                if (fighter->action == 701) choices.insert(fighter->aiIdleRoll());
            }
        }
        if (difficulty <= 1) {
            EXPECT_EQ(choices, (std::set<std::int16_t>{0})) << difficulty;
        } else {
            EXPECT_GT(choices.size(), 1u) << difficulty;
        }
    }
}

// 740 flies to the middle of the stage, out of reach for 60 ticks, and declares there.
TEST_F(NebbitStory, TheAirDeclarationFliesToTheMiddleUntouchable) {
    fighter->x = 200.0f;
    fighter->SetAction(740);
    const int toPart4 = RunUntil([&] { return fighter->part == 4; }, 200);
    ASSERT_NE(toPart4, -1);
    EXPECT_NEAR(fighter->x, 640.0f, 10.0f);
    EXPECT_GT(fighter->y, 100.0f);
    EXPECT_GE(fighter->strikeInvulTimer, 58);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(RunUntilAction(700, 200) > 0, true) << "ends in the story stance";
}

// At difficulty 0 cards 12-15 fire no timed rings, only the scatters of lines; from
// difficulty 1 the rings come every 300 ticks (240 at 3, with a second ring between).
TEST_F(NebbitStory, TheTimedRingsWaitForDifficultyOne) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t shots;  // ring shots in 600 ticks
    };
    const Case cases[] = {{0, 0}, {1, 20}, {3, 48}};
    for (const Case& c : cases) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(12 + c.difficulty)}, c.difficulty);
        fighter->aiStep() = 1;
        fighter->patternClock = 0;
        // The story program spawns before the traced frame: count each object on its first
        // tick.
        std::size_t shots = 0;
        std::size_t lines = 0;
        for (int f = 0; f < 600; ++f) {
            StoryFrame();
            for (const CharacterObject* o : Objects(*fighter, 930)) {
                if (o->partTicks != 1) continue;
                shots += o->part == 0 ? 1 : 0;
                lines += o->part == 2 ? 1 : 0;
            }
        }
        EXPECT_EQ(shots, c.shots) << c.difficulty;
        EXPECT_GT(lines, 0u) << c.difficulty;
    }
}

// A flight that keeps homing for 360 ticks ends in the story fall with gravity 0.2.
TEST_F(NebbitStory, TheHomingFlightEndsInTheStoryFall) {
    frontEnd.difficulty = 1;
    fighter->SetAction(730);
    ASSERT_NE(RunUntil([&] { return fighter->action != 730; }, 1200), -1);
    EXPECT_EQ(fighter->action, 704);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.2f);
}

// The homing flight closes in on a far opponent no faster than its difficulty's limit along
// each axis while it homes (4 at difficulty 0, 6 at 3, else 5).
TEST_F(NebbitStory, TheHomingFlightsSpeedLimitGoesByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        float forward;  // parts 7 and 8
    };
    for (const Case& c : {Case{0, 4.0f}, Case{1, 5.0f}, Case{2, 5.0f}, Case{3, 6.0f}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        frontEnd.difficulty = c.difficulty;
        fighter->x = 100.0f;
        opponent->x = 1180.0f;
        fighter->SetAction(730);
        float fastest = 0.0f;
        for (int f = 0; f < 400 && fighter->action == 730; ++f) {
            // Held far off, so the flight never reaches the opponent.
            opponent->x = fighter->x + 700.0f;
            opponent->y = fighter->y + 500.0f;
            RunFrame();
            if (fighter->part == 7 || fighter->part == 8) {
                fastest = std::max({fastest, std::abs(fighter->vx), std::abs(fighter->vy)});
            }
        }
        EXPECT_FLOAT_EQ(fastest, c.forward);
    }
}

// The beam starts at scale 0 and grows to 2.5 in 100 ticks at difficulty 0, to 7 in 140 at
// difficulty 3, with a budget of four hits.
TEST_F(NebbitStory, TheBeamGrowsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        int ticks;
        float longest;
    };
    const Case cases[] = {{0, 100, 2.5f}, {3, 140, 7.0f}};
    for (const Case& c : cases) {
        Reset();
        frontEnd.difficulty = c.difficulty;
        opponent->x = 1200.0f;
        fighter->SetAction(710);
        ASSERT_NE(RunUntil([&] { return LiveInPart(900, 2) == 1; }, 120), -1);
        const CharacterObject* beam = nullptr;
        for (CharacterObject* o : Objects(*fighter, 900)) beam = o->part == 2 ? o : beam;
        EXPECT_EQ(beam->hitsLeft, 4);
        const int grown = RunUntil([&] { return beam->scaleX >= c.longest; }, 300);
        EXPECT_NEAR(grown, c.ticks - 1, 1) << c.difficulty;
        Run(5);
        EXPECT_FLOAT_EQ(beam->scaleX, c.longest);
    }
}

// Mode 0 at difficulty 0 drops two strikes 45 ticks apart at the opponent's feet; at
// difficulty 3 five strikes 30 apart.
TEST_F(NebbitStory, TheStrikesCountByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t strikes;
        int apart;
    };
    const Case cases[] = {{0, 2, 45}, {3, 5, 30}};
    for (const Case& c : cases) {
        Reset();
        frontEnd.difficulty = c.difficulty;
        fighter->aiIdleRoll() = 0;
        fighter->SetAction(720);
        StartTrace();
        Run(300);
        std::vector<int> at;
        for (std::size_t f = 0; f < Trace(0).size(); ++f) {
            for (const TracedObject& o : Trace(0)[f].created) {
                if (o.action != 910 || o.part != 4) continue;
                at.push_back(static_cast<int>(f));
                EXPECT_FLOAT_EQ(o.x, opponent->x);
            }
        }
        ASSERT_EQ(at.size(), c.strikes) << c.difficulty;
        EXPECT_EQ(at[1] - at[0], c.apart);
    }
}

// Knocked out, the fighter's lines, strikes and ring shots stop and fade.
TEST_F(NebbitStory, TheLinesFadeOnceTheFighterIsKnockedOut) {
    MakeStory({12}, 0);
    fighter->aiStep() = 1;
    fighter->patternClock = 0;
    for (int f = 0; f < 400 && LiveInPart(930, 2) == 0; ++f) StoryFrame();
    ASSERT_GT(LiveInPart(930, 2), 0u);
    fighter->hp = 0;
    Run(120);
    EXPECT_TRUE(Objects(*fighter, 930).empty());
}

}  // namespace nebbit_story_test_local
}  // namespace

namespace {
namespace nebbit_scene_test_local {

class NebbitScene : public NebbitFixture {};

// The throws start 797 or 798 with the launch of their set-up from their own points, and the
// drop-in falls from 960 up, 250 before the opponent (at 800 facing left), facing it.
TEST_F(NebbitScene, PlacingEventsThrowOrDropTheFighterIn) {
    const SceneEventCase cases[] = {
        {9, 797, 0, 100.0f, 2.0f, 1, 10.0f, -5.0f, -0.12f},
        {50, 797, 0, 70.0f, 160.0f, 1, 10.0f, -5.0f, -0.12f},
        {101, 798, 0, 1210.0f, 160.0f, 1, 10.0f, -5.0f, -0.12f},
        {105, 795, 0, 550.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
}

TEST_F(NebbitScene, WaitsHoldUntilTheStoryStanceAndUnknownKindsAreDone) {
    const WaitEventCase cases[] = {
        {102, 0, 0, true}, {106, 700, 0, false}, {111, 720, 1, true}, {111, 700, 0, false}};
    for (const WaitEventCase& c : cases) {
        Reset();
        CheckWaitEvent(c);
    }
    Reset();
    EXPECT_FALSE(fighter->OnScriptEvent(77)) << "an unknown kind is done";
    EXPECT_FALSE(fighter->OnScriptEvent(139));
    EXPECT_EQ(fighter->action, 700);
    EXPECT_FLOAT_EQ(fighter->x, 1280.0f);
    EXPECT_FLOAT_EQ(fighter->storyBackgroundOffset, 300.0f);
}

// Thrown from the left, the fighter turns up with a ring of sparks, slows, falls and lands
// at x 480; from the right (798) it lands at 800 in the story landing.
TEST_F(NebbitScene, TheThrowsLandOnTheirLines) {
    struct Case {
        std::uint32_t kind;
        std::int16_t landing;
        float x;
    };
    const Case cases[] = {{50, 10, 480.0f}, {101, 709, 800.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->OnScriptEvent(c.kind);
        const std::int16_t thrown = fighter->action;
        ASSERT_NE(RunUntil([&] { return fighter->action != thrown; }, 600), -1) << c.kind;
        EXPECT_EQ(fighter->action, c.landing);
        EXPECT_FLOAT_EQ(fighter->x, c.x);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

}  // namespace nebbit_scene_test_local
}  // namespace
