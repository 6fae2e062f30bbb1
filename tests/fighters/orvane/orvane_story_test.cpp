// Orvane as a story opponent: the scenario events it answers, each pattern group's opening,
// the card declared once, and its story actions by difficulty (the ring attack's volleys, the
// final phase's rod bursts).
#include "fighters/orvane/orvane_story.h"

#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/orvane/orvane_fixture.h"
#include "support/story_declaration_bench.h"

namespace {
namespace orvane_story_test_local {

using namespace orvane;

class OrvaneStory : public StoryDeclarationBench<OrvaneFixture> {
  protected:
    // The objects `id` the fighter's own action made, frame by frame (1 = the first frame).
    std::vector<std::pair<int, TracedObject>> Made(std::int16_t id) const {
        std::vector<std::pair<int, TracedObject>> made;
        const auto& trace = Trace(0);
        for (std::size_t i = 0; i < trace.size(); ++i) {
            for (const TracedObject& o : trace[i].created) {
                if (o.action == id) made.emplace_back(static_cast<int>(i) + 1, o);
            }
        }
        return made;
    }
};

TEST_F(OrvaneStory, ItsEntrancesPlaceIt) {
    const SceneEventCase cases[] = {
        {9, kStoryEnterLeft, 0, 100.0f, 2.0f, 1, 0.0f, 0.0f, 0.0f},
        {50, kStoryEnterLeft, 0, 240.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {101, kStoryEnterRight, 0, 960.0f, 0.0f, -1, 0.0f, 0.0f, 0.0f},
        {120, 796, 0, 100.0f, 0.0f, 1, 7.0f, 15.0f, 0.3f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        fighter->gravity = 0.0f;
        CheckSceneEvent(c);
    }
    // The entrances from either side open their gap at 360 or 920, 100 up, behind.
    for (const auto& [kind, gapX] : {std::pair{9u, 360.0f}, std::pair{101u, 920.0f}}) {
        Reset();
        fighter->OnScriptEvent(kind);
        const auto gaps = Objects(*fighter, kObjectEntranceGap);
        ASSERT_EQ(gaps.size(), 1u) << kind;
        EXPECT_FLOAT_EQ(gaps.front()->x, gapX) << kind;
        EXPECT_FLOAT_EQ(gaps.front()->y, 100.0f) << kind;
        EXPECT_EQ(gaps.front()->layer, kLayerBack) << kind;
    }
}

// The walks out of the gaps stop on their lines: 480 into the stand, 800 into the stance.
TEST_F(OrvaneStory, TheEntrancesWalkOutToTheirLines) {
    struct Case {
        std::uint32_t kind;
        float line;
        std::int16_t end;
    };
    for (const Case& c : {Case{50, 480.0f, kStand}, Case{101, 800.0f, kStoryStance}}) {
        Reset();
        fighter->OnScriptEvent(c.kind);
        const std::int16_t entrance = fighter->action;
        RunWhileAction(entrance, 400);
        EXPECT_EQ(fighter->action, c.end) << c.kind;
        EXPECT_FLOAT_EQ(fighter->x, c.line) << c.kind;
        EXPECT_FLOAT_EQ(fighter->vx, 0.0f) << c.kind;
    }
}

TEST_F(OrvaneStory, TheWaitsHoldUntilTheirStanceOrTheGapsPart) {
    const WaitEventCase cases[] = {
        {102, kStand, 0, true},
        {102, kStoryStance, 0, false},
        {106, kStoryEnterLeft, 1, true},
        {111, kStoryStance, 0, false},
        {121, kStoryFallFromSky, 0, true},
        {156, kStoryRiseThroughGap, 0, true},
        {156, kStoryRiseThroughGap, 1, false},
        {156, kStoryStance, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
    // A kind it does not know is done at once: a script never waits on it forever.
    EXPECT_FALSE(fighter->OnScriptEvent(4242));
}

// 1 starts the pan from 640; 2 brings it down by 5 a call and holds it 60 calls: busy 186
// times, done on the 187th.
TEST_F(OrvaneStory, TheCameraPansDownOverOneHundredEightySevenCalls) {
    EXPECT_FALSE(fighter->OnScriptEvent(1));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    int busy = 0;
    while (busy < 400 && fighter->OnScriptEvent(2)) ++busy;
    EXPECT_EQ(busy, 186);
}

// 103 shows the weather with the aura for 180 frames; 104 and 113 without it.
TEST_F(OrvaneStory, TheWeatherEventsShowTheAuraOnlyWith103) {
    for (const auto& [kind, aura] :
         {std::pair{103u, true}, std::pair{104u, false}, std::pair{113u, false}}) {
        Reset();
        EXPECT_FALSE(fighter->OnScriptEvent(kind));
        EXPECT_EQ(fighter->driftEmission, aura ? 1 : 0) << kind;
        EXPECT_EQ(fighter->driftEmitDuration, aura ? 180 : 0) << kind;
    }
}

// 155 rises through a gap: its pieces on frame 4, the rising gap on frame 6, and the wait
// 156 done once part 1 comes.
TEST_F(OrvaneStory, TheRiseThroughAGapOpensItsPiecesThenItsGap) {
    EXPECT_FALSE(fighter->OnScriptEvent(155));
    StartTrace();
    int frames = 0;
    while (fighter->OnScriptEvent(156) && frames < 200) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(fighter->part, 1);
    std::vector<float> parts;
    for (const auto& [frame, o] : Made(kObjectEntranceGap)) parts.push_back(o.params[2]);
    EXPECT_EQ(parts, (std::vector<float>{1.0f, 4.0f, 4.0f, 5.0f}));
}

// Each pattern group opens with its declaration and starts its first action; the CPU
// patterns take the fighter out of the story stance; an empty hand only clears the input.
TEST_F(OrvaneStory, EachPatternGroupOpensAndStartsItsAction) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t opening;
        std::int16_t first;
    };
    const Case cases[] = {
        {0, kStoryDeclaration, kStoryRingAttack},
        {3, kStoryDeclaration, kStoryRingAttack},
        {16, kStoryToFinalPhase, kStoryFinalDeclaration},
        {19, kStoryToFinalPhase, kStoryFinalDeclaration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Reset();
        MakeStory({c.pattern}, c.pattern % 4);
        fighter->SetAction(kStoryStance);
        EXPECT_EQ(StoryUntilAction(c.opening, 5), 1);
        EXPECT_GT(StoryUntilAction(c.first, 400), 0);
    }
    Reset();
    MakeStory({250}, 2);
    fighter->SetAction(kStoryStance);
    StoryFrame();
    EXPECT_NE(fighter->action, kStoryStance);
    Reset();
    MakeStory({}, 2);
    fighter->SetAction(kStoryStance);
    fighter->heldCounts[0] = 5;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStance);
    EXPECT_EQ(fighter->heldCounts[0], 0);
}

TEST_F(OrvaneStory, TheRingCardIsDeclaredOnce) {
    CheckOneDeclarationPerCard({0, 3}, 1);
}

// A hit in the final phase sends it back in through 771, but the health stays down.
TEST_F(OrvaneStory, TheFinalPhaseDeclaresOnce) {
    MakeStory({17}, 1);
    fighter->SetAction(kStoryStance);
    ASSERT_GT(StoryUntilAction(kStoryFinalDeclaration, 200), 0);
    for (int f = 0; f < 80; ++f) StoryFrame();
    ASSERT_EQ(fighter->cardDeclared, 1);
    fighter->hp = fighter->maxHp / 2;
    fighter->SetAction(50);
    ASSERT_GT(StoryUntilAction(kStoryFinalDeclaration, 600), 0);
    for (int f = 0; f < 200; ++f) StoryFrame();
    EXPECT_EQ(fighter->action, kStoryFinalDeclaration);
    EXPECT_EQ(fighter->part, 2) << "back in the phase of the rods";
    EXPECT_EQ(fighter->hp, fighter->maxHp / 2);
}

// The ring attack hovers 390 frames: a ring of twelve every 90 frames at difficulty 0, every
// 72 at 1 and 2 and every 60 at 3, with a pulsing second ring every third volley at 1 and
// every other one above; the volleys turn either way in turn; then it lands in the stance.
TEST_F(OrvaneStory, TheRingAttackByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        int every;
        std::vector<int> pulsingVolleys;
    };
    const Case cases[] = {
        {0, 90, {}},
        {1, 72, {0, 3}},
        {2, 72, {0, 2, 4}},
        {3, 60, {0, 2, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        frontEnd.difficulty = c.difficulty;
        fighter->SetAction(kStoryRingAttack);
        StartTrace();
        RunWhileAction(kStoryRingAttack, 900);
        EXPECT_EQ(fighter->action, kStoryStance);
        std::vector<int> volleyFrames;
        std::vector<int> pulsing;
        std::vector<std::int8_t> facings;
        int shots = 0;
        for (const auto& [frame, o] : Made(kObjectShotRing)) {
            ++shots;
            if (o.params[2] == 0.0f && o.params[0] == 0.0f) {
                volleyFrames.push_back(frame);
                facings.push_back(o.facing);
            }
            if (o.params[2] == 1.0f && o.params[0] == 0.0f) {
                pulsing.push_back(static_cast<int>(volleyFrames.size()) - 1);
            }
        }
        ASSERT_EQ(static_cast<int>(volleyFrames.size()), 389 / c.every + 1);
        for (std::size_t i = 1; i < volleyFrames.size(); ++i) {
            EXPECT_EQ(volleyFrames[i] - volleyFrames[i - 1], c.every);
            EXPECT_EQ(facings[i], -facings[i - 1]);
        }
        EXPECT_EQ(pulsing, c.pulsingVolleys);
        EXPECT_EQ(shots, 12 * static_cast<int>(volleyFrames.size() + pulsing.size()));
    }
}

// A ring widens by 10 a frame from where it was let out, turning 2 degrees a frame (placed on
// the circle before it widens and turns), and bursts once past 1280.
TEST_F(OrvaneStory, ARingWidensAndBurstsPastTheStage) {
    const float params[3] = {90.0f, 0.0f, 0.0f};
    fighter->CreateObject(kObjectShotRing, 600.0f, 300.0f, 1, kLayerFront, params, 3);
    auto* shot = static_cast<OrvaneObject*>(Objects(*fighter, kObjectShotRing).front());
    Run(10);
    EXPECT_FLOAT_EQ(shot->params[1], 100.0f);
    EXPECT_NEAR(shot->x, 600.0f + 90.0f * std::cos(-(90.0f + 18.0f) * 3.14159265f / 180.0f), 0.5f);
    Run(118);
    EXPECT_EQ(shot->counters[0], 1) << "burst at 1280";
    EXPECT_EQ(shot->hitsLeft, 0);
    Run(40);
    EXPECT_TRUE(Objects(*fighter, kObjectShotRing).empty()) << "faded away";
}

// The rod bursts of the final phase: 6, 6, 8 or 10 rods evenly about the fighter every 300
// frames, with one flash.
TEST_F(OrvaneStory, TheRodBurstsByDifficulty) {
    for (const auto& [d, k] :
         {std::pair{0u, 6}, std::pair{1u, 6}, std::pair{2u, 8}, std::pair{3u, 10}}) {
        SCOPED_TRACE(d);
        Reset();
        MakeStory({static_cast<std::uint16_t>(16 + d)}, d);
        fighter->aiStep() = 1;
        fighter->SetActionAtPart(kStoryFinalDeclaration, 2);
        // The rods new this frame: spinning into place from their first tick. (A lambda may
        // not capture a structured binding in clang 14: the count goes in by value.)
        const auto burst = [&, rods = k] {
            std::vector<float> headings;
            int flashes = 0;
            for (CharacterObject* o : Objects(*fighter, kObjectRod)) {
                const auto& rod = static_cast<OrvaneObject&>(*o);
                if (rod.partTicks > 1) continue;
                if (rod.part == 5) ++flashes;
                if (rod.part != 1) continue;
                headings.push_back(rod.params[0]);
                EXPECT_FLOAT_EQ(rod.params[1], 360.0f / rods);
            }
            std::sort(headings.begin(), headings.end());
            return std::pair{headings, flashes};
        };
        StoryFrame();
        const auto [first, flashes] = burst();
        ASSERT_EQ(static_cast<int>(first.size()), k);
        EXPECT_EQ(flashes, 1);
        for (int i = 1; i < k; ++i) EXPECT_FLOAT_EQ(first[i] - first[i - 1], 360.0f / k);
        for (int f = 0; f < 299; ++f) {
            StoryFrame();
            ASSERT_TRUE(burst().first.empty()) << f;
        }
        StoryFrame();
        EXPECT_EQ(static_cast<int>(burst().first.size()), k) << "the next burst 300 frames on";
    }
}

// A beam throws its side shots from points 10 farther along it each frame, every 20 frames
// at difficulty 0 and every 6 at 3, from its part time 30 until it ends after 89.
TEST_F(OrvaneStory, TheBeamsSideShotsByDifficulty) {
    for (const auto& [d, volleys] : {std::pair{0u, 3}, std::pair{3u, 11}}) {
        SCOPED_TRACE(d);
        Reset();
        frontEnd.difficulty = d;
        const float params[3] = {0.0f, 60.0f, 2.0f};
        fighter->CreateObject(kObjectRod, 400.0f, 300.0f, 1, kLayerFront, params, 3);
        StartTrace();
        Run(120);
        int sideShots = 0;
        const auto& trace = Trace(0);
        for (const TracedFrame& frame : trace) {
            for (const TracedObject& o : frame.created) {
                if (o.action != kObjectRod || o.params[2] != 3.0f) continue;
                ++sideShots;
                EXPECT_GE(o.x, 400.0f + 100.0f - 2.0f);
                EXPECT_LE(o.x, 400.0f + 700.0f + 2.0f);
            }
        }
        EXPECT_EQ(sideShots, 2 * volleys);
    }
}

}  // namespace orvane_story_test_local
}  // namespace
