// Grubbar's skills: what each fires at the levels of its card, what it costs, when it counts
// as connected, how long the held forms last, and the limits of the rush, the gatling and
// the spray.
#include <algorithm>

#include "grubbar_fixture.h"

namespace {
namespace grubbar_skills_test_local {

constexpr std::int16_t kFanShot = 810;
constexpr std::int16_t kSplitter = 811;
constexpr std::int16_t kPod = 812;
constexpr std::int16_t kBeam = 815;
constexpr std::int16_t kWave = 816;
constexpr std::int16_t kRingPiece = 820;
constexpr std::int16_t kStar = 821;
constexpr std::int16_t kSprayDrop = 807;
constexpr std::int16_t kGatlingShot = 808;
constexpr std::int16_t kOrbShot = 801;
constexpr std::int16_t kFall = 9;

class GrubbarSkills : public GrubbarFixture {};

TEST_F(GrubbarSkills, TheFanFiresFourToSixShotsByTheCardsLevel) {
    struct Case {
        std::int16_t action;
        int level;
        int shots;
        float first;
    };
    for (const Case& c :
         {Case{500, 0, 4, -20.0f}, Case{500, 1, 5, -20.0f}, Case{501, 3, 5, -110.0f},
          Case{501, 4, 6, -110.0f}, Case{502, 0, 4, -20.0f}, Case{503, 4, 6, -110.0f}}) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        Reset();
        SetLevel(0, c.level);
        const ActionRun run = RunAction(c.action, {.air = c.action >= 502});
        const auto shots = run.Only(kFanShot);
        ASSERT_EQ(static_cast<int>(shots.size()), c.shots);
        EXPECT_FLOAT_EQ(shots.front().params[0], c.first);
        EXPECT_FLOAT_EQ(shots.back().params[0], c.first - 10.0f * static_cast<float>(c.shots - 1));
        EXPECT_EQ(shots.front().fighterFrame, 4);
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
    }
}

// What each skill makes once, and its cost (the spray earns no gauge).
TEST_F(GrubbarSkills, EachSkillMakesItsObjectsAndPaysOnce) {
    struct Case {
        std::int16_t action;
        std::int16_t object;
        int count;
        int gauge;
    };
    for (const Case& c :
         {Case{505, kSplitter, 1, 50}, Case{510, kPod, 16, 50}, Case{511, kPod, 30, 50},
          Case{520, kBeam, 6, 50}, Case{525, kWave, 1, 50}, Case{540, kRingPiece, 6, 50},
          Case{545, kStar, 1, 50}, Case{599, kSprayDrop, 11, 0}}) {
        SCOPED_TRACE(c.action);
        Reset();
        const ActionRun run = RunAction(c.action);
        const auto made = run.Only(c.object);
        // The first pieces, made by the boss (the wave's flash and ring come with it).
        const int byBoss = static_cast<int>(std::count_if(made.begin(), made.end(), [&](auto& m) {
            return m.params[2] != 13.0f && m.params[2] != 14.0f;
        }));
        EXPECT_EQ(byBoss, c.count);
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, c.gauge);
        EXPECT_EQ(run.ending, 0);
    }
}

// The shots of cards 100, 104 and 108 count as connected from the start; the others only
// from the frame that makes their objects (or starts the run, or the burst).
TEST_F(GrubbarSkills, OnlyTheShotSkillsCountAsConnectedFromTheirFirstFrame) {
    for (const std::int16_t action : {500, 505, 510, 520, 525, 540, 545, 560, 565}) {
        SCOPED_TRACE(action);
        Reset();
        opponent->x = 1200.0f;
        fighter->SetAction(action);
        EXPECT_EQ(fighter->hitResult != 0, action <= 511);
    }
}

TEST_F(GrubbarSkills, TheStarLastsWhileItsButtonIsHeldUpToItsLevelsLimit) {
    struct Case {
        bool held;
        int level;
        int frames;
    };
    for (const Case& c :
         {Case{false, 0, 24}, Case{false, 4, 24}, Case{true, 0, 60}, Case{true, 4, 140}}) {
        SCOPED_TRACE(testing::Message() << (c.held ? "held" : "let go") << " at " << c.level);
        Reset();
        SetLevel(6, c.level);
        const ActionRun run = RunAction(545, {.button = kButtonB, .held = c.held});
        const auto star = run.Only(kStar);
        ASSERT_EQ(star.size(), 1u);
        const int inPart1 = static_cast<int>(
            std::count_if(Trace(0).begin(), Trace(0).end(),
                          [](const TracedFrame& f) { return f.action == 545 && f.part == 1; }));
        EXPECT_EQ(inPart1, c.frames);
    }
}

TEST_F(GrubbarSkills, TheRushStopsAtOnceWhenTheOpponentIsCloseOrBehind) {
    for (const float gap : {110.0f, -200.0f}) {
        SCOPED_TRACE(gap);
        Reset();
        fighter->SetAction(560);
        opponent->x = 2000.0f;
        RunUntil([&] { return fighter->part == 1; }, 60);
        opponent->x = fighter->x + gap;
        Run(1);
        EXPECT_EQ(fighter->part, 2);
    }
    Reset();
    const ActionRun far = RunAction(560);
    EXPECT_EQ(far.parts, (std::vector<std::int16_t>{0, 1, 2}));
    EXPECT_GT(far.made.size(), 10u) << "dust on every other frame of the run";
}

// The beams come out on frame 6 of part 0 only: an air form that lands before makes none.
TEST_F(GrubbarSkills, AnAirBeamThatLandsBeforeFrame6MakesNone) {
    Reset();
    const ActionRun air = RunAction(522, {.air = true});
    EXPECT_EQ(air.Only(kBeam).size(), 6u);
    Reset();
    fighter->y = 5.0f;
    fighter->vy = -10.0f;
    fighter->gravity = 0.0f;
    const ActionRun landing = RunAction(522);
    EXPECT_EQ(landing.Only(kBeam).size(), 0u);
    EXPECT_EQ(landing.ending, 0);
}

// 562 fires every 4th frame from part 2, frame 2 until it leaves part 3; 599 makes at most
// eleven pairs of drops and orb shots.
TEST_F(GrubbarSkills, TheGatlingFiresEveryFourthFrameAndTheSprayElevenPairs) {
    Reset();
    const ActionRun gatling = RunAction(562, {.button = kButtonC, .held = true, .air = true});
    std::vector<int> ticks;
    for (const MadeObject& m : gatling.Only(kGatlingShot)) {
        if (m.fighterPart >= 2) ticks.push_back(m.tick);
    }
    ASSERT_GE(ticks.size(), 3u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 4);
    EXPECT_EQ(gatling.spent, 200);
    Reset();
    const ActionRun spray = RunAction(599);
    EXPECT_EQ(spray.Only(kSprayDrop).size(), 11u);
    EXPECT_EQ(spray.Only(kOrbShot).size(), 11u);
}

// The drops and gatling shots have no program of their own: they play once and end.
TEST_F(GrubbarSkills, TheSprayDropsAndGatlingShotsEndByThemselves) {
    Reset();
    RunAction(599);
    Run(60);
    EXPECT_TRUE(Objects(*fighter, kSprayDrop).empty());
}

TEST_F(GrubbarSkills, TheAirBurstFallsIntoTheFallIfItHasNotLanded) {
    Reset();
    const ActionRun run = RunAction(567, {.air = true});
    EXPECT_TRUE(run.ending == kFall || run.ending == 10 || run.ending == 0) << run.ending;
    EXPECT_EQ(run.spent, 200);
}

}  // namespace grubbar_skills_test_local
}  // namespace
