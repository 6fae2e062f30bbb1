// Cradda's skills that her cards teach (the hopper throw, rock volley, whirl dash, orb ring,
// diving stomp, leaping splash, earth rush and hex spring): each paid once, with the objects
// its level gives, where and when the timeline puts them; and the branches the levels and a
// held button take.
#include <algorithm>

#include "cradda_fixture.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_card_skills_test_local {

using namespace cradda;

class CraddaCardSkills : public CraddaFixture {};

int CountPart(const std::vector<MadeObject>& made, std::int16_t part) {
    return static_cast<int>(std::count_if(made.begin(), made.end(),
                                          [part](const MadeObject& m) { return m.part == part; }));
}

// Each skill at levels 0 and 4: one payment, the count of its main object in its part.
TEST_F(CraddaCardSkills, EachSkillPaysOnceAndMakesItsObjectsByLevel) {
    struct Case {
        std::int16_t action;
        int levelIndex;
        int level;
        bool held;
        bool air;
        std::int16_t object;
        std::int16_t part;
        int count;
    };
    const Case cases[] = {
        {505, 4, 0, false, false, kObjectHopper, 1, 1},
        {508, 4, 4, false, false, kObjectHopper, 1, 1},
        {510, 8, 0, false, false, kObjectVolleyRock, 5, 5},
        {510, 8, 0, true, false, kObjectVolleyRock, 5, 27},
        {513, 8, 4, true, false, kObjectVolleyRock, 7, 21},
        {511, 8, 2, false, false, kObjectVolleyRock, 0, 5},
        {525, 5, 0, false, false, kObjectWhirl, 0, 1},
        {528, 5, 4, false, true, kObjectWhirl, 0, 1},
        {532, 9, 0, false, true, kObjectRingOrb, 0, 4},
        {532, 9, 2, false, true, kObjectRingOrb, 0, 6},
        {533, 9, 4, false, true, kObjectRingOrb, 0, 8},
        {540, 2, 0, false, false, kObjectImpactSplash, 0, 1},
        {541, 2, 1, false, false, kObjectImpactSplash, 6, 1},
        {540, 2, 4, false, false, kObjectImpactSplash, 5, 1},
        {542, 2, 0, false, true, kObjectImpactSplash, 0, 1},
        {545, 6, 0, false, false, kObjectOrbitDrop, 0, 6},
        {546, 6, 4, false, false, kObjectOrbitDrop, 0, 10},
        {547, 6, 0, false, true, kObjectOrbitDrop, 4, 6},
        {550, 10, 0, false, false, kObjectEarthRush, 2, 1},
        {551, 10, 4, false, false, kObjectEarthRush, 2, 1},
        {565, 7, 0, false, false, kObjectHexSpring, 0, 1},
        {566, 7, 4, true, false, kObjectHexSpring, 0, 1},
        {567, 7, 0, false, false, kObjectHexSpring, 0, 1},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(c.levelIndex, c.level);
        // The held forms read B for 510, 512 and 565, C for the others.
        const bool b = c.action == 510 || c.action == 512 || c.action == 565;
        const int button = b ? kButtonB : kButtonC;
        const ActionRun run =
            RunAction(c.action, {.button = button, .held = c.held, .air = c.air, .limit = 600});
        const auto made = run.Only(c.object);
        // The orbit drops take their part or the one above it by a coin.
        const int both = c.object == kObjectOrbitDrop ? CountPart(made, c.part + 1) : 0;
        EXPECT_EQ(CountPart(made, c.part) + both, c.count)
            << c.action << " at level " << c.level << (c.held ? " held" : "");
        EXPECT_EQ(run.spent, 200) << c.action;
        EXPECT_EQ(run.gauge, 50) << c.action;
    }
}

// The air rush gathers rocks, comes down on the floor and turns into the ground rush, which
// alone pays.
TEST_F(CraddaCardSkills, TheAirRushPaysNothingItselfAndEndsInTheGroundRush) {
    const ActionRun air = RunAction(552, {.air = true});
    EXPECT_EQ(air.ending, 550);
    EXPECT_EQ(air.spent, 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    const auto rocks = air.Only(kObjectEarthRush);
    EXPECT_EQ(CountPart(rocks, 6) + CountPart(rocks, 7), static_cast<int>(rocks.size()));
    EXPECT_GE(rocks.size(), 12u);
    const ActionRun ground = RunAction(550);
    EXPECT_EQ(ground.spent, 200);
}

// The hopper leaves at frame 7 from the hand, farther by C; the volley's first pair comes on
// the tick part 3 begins, a tap giving five, and the rock's part follows the level.
TEST_F(CraddaCardSkills, TheThrowsLeaveAtTheirFramesWithTheirParameters) {
    const ActionRun b = RunAction(505, {.button = kButtonB});
    const auto hopper = b.Only(kObjectHopper);
    ASSERT_FALSE(hopper.empty());
    EXPECT_EQ(hopper[0].fighterFrame, 7);
    EXPECT_FLOAT_EQ(hopper[0].params[0], 3.0f);
    EXPECT_FLOAT_EQ(hopper[0].params[1], 10.0f);
    Reset();
    EXPECT_FLOAT_EQ(RunAction(506, {.button = kButtonC}).Only(kObjectHopper)[0].params[0], 6.0f);

    for (const auto& [level, part] :
         {std::pair{0, 5.0f}, {1, 5.0f}, {2, 0.0f}, {3, 0.0f}, {4, 7.0f}}) {
        Reset();
        SetLevel(8, level);
        const auto rocks = RunAction(510, {.button = kButtonB}).Only(kObjectVolleyRock);
        ASSERT_EQ(rocks.size(), 10u) << level;
        EXPECT_EQ(rocks[0].fighterPart, 3);
        EXPECT_FLOAT_EQ(rocks[0].params[2], part) << level;
        EXPECT_FLOAT_EQ(rocks[1].params[2], 1.0f) << "the spark";
        EXPECT_EQ(rocks[2].tick - rocks[0].tick, 3);
        EXPECT_GE(rocks[0].params[1], 22.5f);
        EXPECT_LT(rocks[0].params[1], 25.5f);
    }
}

// The stomp's air form landing in its hop (before the dive) lands in part 5, no splash.
TEST_F(CraddaCardSkills, TheAirStompLandingBeforeItsDiveMakesNoSplash) {
    fighter->y = 20.0f;
    fighter->vy = -6.0f;
    fighter->gravity = 0.5f;
    fighter->SetAction(542);
    StartTrace();
    const int landed = RunUntil([this] { return fighter->y <= 0.0f; }, 60);
    ASSERT_GT(landed, 0);
    RunFrame();
    EXPECT_EQ(fighter->action, 542);
    EXPECT_EQ(fighter->part, 5);
    EXPECT_TRUE(Objects(*fighter, kObjectImpactSplash).empty());
}

// From level 3 the whirl dash is shielded from strikes while it winds up, never below.
TEST_F(CraddaCardSkills, TheWhirlDashIsShieldedWhileWindingUpFromLevelThree) {
    for (const int level : {0, 2, 3, 4}) {
        Reset();
        SetLevel(5, level);
        fighter->SetAction(525);
        RunFrame();
        ASSERT_EQ(fighter->part, 0);
        EXPECT_EQ(fighter->strikeInvulTimer > 0, level >= 3) << level;
    }
}

// The ring's orbs sit 100 out from the hand along their angles, faster by C.
TEST_F(CraddaCardSkills, TheRingsOrbsStandAboutTheHand) {
    SetLevel(9, 0);
    const auto orbs = RunAction(533, {.button = kButtonC, .air = true}).Only(kObjectRingOrb);
    std::vector<float> angles;
    for (const MadeObject& m : orbs) {
        if (m.part != 0) continue;
        angles.push_back(m.params[0]);
        EXPECT_FLOAT_EQ(m.params[1], 30.0f);
    }
    EXPECT_EQ(angles, (std::vector<float>{-30.0f, -150.0f, 60.0f, 120.0f}));
}

}  // namespace cradda_card_skills_test_local
}  // namespace
