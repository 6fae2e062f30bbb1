// What Orvane's skills release at skill levels 0 and 4: the first object each makes, where
// (ahead of the fighter, height), with which parameters, and what it pays; then the timings
// the levels cut, the held spin's bounds, the gap step's limits and the warp marks.
#include <algorithm>

#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_skills_test_local {

constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

class OrvaneSkills : public OrvaneFixture {};

struct ReleaseCase {
    std::int16_t action;
    int level;  // of the skill's own card
    bool held;  // its button held throughout
    std::int16_t object;
    float ahead;  // from the fighter's x along its facing, as the fighter stands then
    float up;     // above the fighter's y then (the height itself when `fixedY`)
    bool fixedY;
    std::vector<float> params;
    std::int16_t gauge;
};

// Air forms start 300 up.
bool AirForm(std::int16_t action) {
    switch (action) {
        case 502:
        case 503:
        case 512:
        case 513:
        case 527:
        case 528:
        case 542:
        case 543:
        case 547:
        case 548:
        case 552:
        case 553:
            return true;
        default:
            return false;
    }
}

// The block's gap opens 650 above the floor wherever it is placed (on the floor line, or at
// the top of the screen by the air forms).
TEST_F(OrvaneSkills, EachSkillReleasesItsObjectWhereItsTextSaysAndPays) {
    const ReleaseCase cases[] = {
        {500, 0, false, 810, 300.0f, 650.0f, true, {0, 0, 0}, 50},
        {500, 4, false, 810, 300.0f, 650.0f, true, {0, 0, 0}, 50},
        {501, 4, false, 810, 600.0f, 650.0f, true, {0, 0, 0}, 50},
        {502, 0, false, 810, 300.0f, 650.0f, true, {0, 0, 0}, 50},
        {503, 4, false, 810, 600.0f, 650.0f, true, {0, 0, 0}, 50},
        {505, 0, false, 811, 100.0f, 145.0f, false, {0, 0, 0}, 50},
        {506, 4, false, 811, 100.0f, 145.0f, false, {0, 0, 0}, 50},
        {510, 0, false, 812, 200.0f, 120.0f, false, {0, 0, 0}, 50},
        {510, 4, true, 812, 200.0f, 120.0f, false, {0, 0, 4}, 50},
        {511, 0, true, 812, 400.0f, 360.0f, false, {0, 0, 4}, 50},
        {512, 4, false, 812, 200.0f, 120.0f, false, {0, 0, 0}, 50},
        {513, 0, true, 812, 400.0f, 360.0f, false, {0, 0, 4}, 50},
        {520, 0, false, 815, 0.0f, 135.0f, false, {0, 0, 1}, 50},
        {520, 4, false, 815, 0.0f, 135.0f, false, {0, 0, 2}, 50},
        {521, 4, false, 815, 0.0f, 135.0f, false, {0, 0, 0}, 50},
        {525, 0, false, 816, 0.0f, 135.0f, false, {0, 15, 0}, 50},
        {525, 4, false, 816, 0.0f, 135.0f, false, {0, 15, 2}, 50},
        {526, 0, false, 816, 0.0f, 135.0f, false, {-30, 15, 0}, 50},
        {527, 4, false, 816, 0.0f, 135.0f, false, {45, 15, 2}, 50},
        {528, 0, false, 816, 0.0f, 135.0f, false, {30, 15, 0}, 50},
        {530, 0, false, 817, -480.0f, 100.0f, false, {0, 0, 1}, 50},
        {531, 4, false, 817, -480.0f, 100.0f, false, {0, 0, 0}, 50},
        {540, 0, false, 820, 65.0f, 100.0f, false, {0, 0, 0}, 25},
        {540, 4, false, 820, 65.0f, 100.0f, false, {0, 0, 9}, 25},
        {541, 0, false, 820, 65.0f, 100.0f, false, {0, 0, 3}, 25},
        {543, 4, false, 820, 65.0f, 100.0f, false, {0, 0, 3}, 25},
        {545, 0, false, 821, 65.0f, 100.0f, false, {0, 1, 0}, 50},
        {545, 4, true, 821, 215.0f, 100.0f, false, {0, 1, 0}, 50},
        {546, 0, false, 821, 365.0f, 100.0f, false, {0, 1, 0}, 50},
        {548, 4, true, 821, 515.0f, 100.0f, false, {0, 1, 0}, 50},
        {550, 0, false, 822, 65.0f, 100.0f, false, {0, 0, 0, 0}, 25},
        {551, 4, false, 822, 65.0f, 100.0f, false, {0, 0, 0, 1}, 25},
        {553, 0, false, 822, 65.0f, 100.0f, false, {0, 0, 0, 1}, 25},
        {560, 0, false, 825, 0.0f, 100.0f, false, {0, 0, 0}, 50},
        {561, 4, false, 825, 0.0f, 100.0f, false, {0, 0, 0}, 50},
        {565, 0, false, 826, 0.0f, 0.0f, false, {0, 0, 6}, 50},
        {566, 4, false, 826, 0.0f, 0.0f, false, {0, 0, 6}, 50},
        {570, 0, false, 827, 0.0f, 228.0f, false, {0, 0, 0, 1}, 25},
        {572, 4, false, 827, 0.0f, 228.0f, false, {0, 0, 0, 1}, 25},
        {501, 0, false, 810, 600.0f, 650.0f, true, {0, 0, 0}, 50},
        {502, 4, false, 810, 300.0f, 650.0f, true, {0, 0, 0}, 50},
        {503, 0, false, 810, 600.0f, 650.0f, true, {0, 0, 0}, 50},
        {505, 4, false, 811, 100.0f, 145.0f, false, {0, 0, 0}, 50},
        {506, 0, false, 811, 100.0f, 145.0f, false, {0, 0, 0}, 50},
        {511, 4, false, 812, 400.0f, 360.0f, false, {0, 0, 0}, 50},
        {512, 0, true, 812, 200.0f, 120.0f, false, {0, 0, 4}, 50},
        {513, 4, false, 812, 400.0f, 360.0f, false, {0, 0, 0}, 50},
        {521, 0, false, 815, 0.0f, 135.0f, false, {0, 0, 0}, 50},
        {526, 4, false, 816, 0.0f, 135.0f, false, {-30, 15, 2}, 50},
        {527, 0, false, 816, 0.0f, 135.0f, false, {45, 15, 0}, 50},
        {528, 4, false, 816, 0.0f, 135.0f, false, {30, 15, 2}, 50},
        {530, 4, false, 817, -480.0f, 100.0f, false, {0, 0, 1}, 50},
        {531, 0, false, 817, -480.0f, 100.0f, false, {0, 0, 0}, 50},
        {541, 4, false, 820, 65.0f, 100.0f, false, {0, 0, 3}, 25},
        {542, 0, false, 820, 65.0f, 100.0f, false, {0, 0, 0}, 25},
        {542, 4, false, 820, 65.0f, 100.0f, false, {0, 0, 9}, 25},
        {543, 0, false, 820, 65.0f, 100.0f, false, {0, 0, 3}, 25},
        {545, 4, false, 821, 65.0f, 100.0f, false, {0, 1, 0}, 50},
        {546, 4, true, 821, 515.0f, 100.0f, false, {0, 1, 0}, 50},
        {547, 0, false, 821, 65.0f, 100.0f, false, {0, 1, 0}, 50},
        {547, 4, true, 821, 215.0f, 100.0f, false, {0, 1, 0}, 50},
        {548, 0, false, 821, 365.0f, 100.0f, false, {0, 1, 0}, 50},
        {550, 4, false, 822, 65.0f, 100.0f, false, {0, 0, 0, 0}, 25},
        {551, 0, false, 822, 65.0f, 100.0f, false, {0, 0, 0, 1}, 25},
        {552, 0, false, 822, 65.0f, 100.0f, false, {0, 0, 0, 0}, 25},
        {552, 4, false, 822, 65.0f, 100.0f, false, {0, 0, 0, 0}, 25},
        {553, 4, false, 822, 65.0f, 100.0f, false, {0, 0, 0, 1}, 25},
        {560, 4, false, 825, 0.0f, 100.0f, false, {0, 0, 0}, 50},
        {561, 0, false, 825, 0.0f, 100.0f, false, {0, 0, 0}, 50},
        {562, 0, false, 825, 0.0f, 100.0f, false, {0, 0, 0}, 50},
        {562, 4, false, 825, 0.0f, 100.0f, false, {0, 0, 0}, 50},
        {563, 0, false, 825, 0.0f, 100.0f, false, {0, 0, 0}, 50},
        {563, 4, false, 825, 0.0f, 100.0f, false, {0, 0, 0}, 50},
        {565, 4, false, 826, 0.0f, 0.0f, false, {0, 0, 6}, 50},
        {566, 0, false, 826, 0.0f, 0.0f, false, {0, 0, 6}, 50},
        {570, 4, false, 827, 0.0f, 228.0f, false, {0, 0, 0, 1}, 25},
        {572, 0, false, 827, 0.0f, 228.0f, false, {0, 0, 0, 1}, 25},
    };
    for (const ReleaseCase& c : cases) {
        Reset();
        const auto index = fighter_kit::SkillCardIndex(c.action);
        SetLevel(index, c.level);
        const bool air = AirForm(c.action);
        const ActionRun out = RunAction(
            c.action, {.button = fighter_kit::SkillButton(c.action), .held = c.held, .air = air});
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        ASSERT_FALSE(out.made.empty());
        const TracedObject& first = out.made.front();
        EXPECT_EQ(first.action, c.object);
        // Where the fighter stood as the frame that made it began.
        const int before = out.made.front().tick - 2;
        const float x = before < 0 ? 480.0f : Trace(0)[static_cast<std::size_t>(before)].x;
        const float y =
            before < 0 ? (air ? 300.0f : 0.0f) : Trace(0)[static_cast<std::size_t>(before)].y;
        EXPECT_FLOAT_EQ(first.x, x + c.ahead);
        EXPECT_FLOAT_EQ(first.y, c.fixedY ? c.up : y + c.up);
        ASSERT_GE(first.params.size(), c.params.size());
        for (std::size_t i = 0; i < c.params.size(); ++i) {
            EXPECT_FLOAT_EQ(first.params[i], c.params[i]) << "parameter " << i;
        }
        EXPECT_EQ(out.spent, 200);
        EXPECT_EQ(out.gauge, c.gauge);
    }
}

// Up to three marks are stored where the fighter stood; the warp goes to the newest and uses
// it up.
TEST_F(OrvaneSkills, TheWarpGoesToTheNewestMarkAndUsesItUp) {
    SetLevel(11, 0);
    for (const float x : {300.0f, 500.0f, 700.0f, 900.0f}) {
        fighter->x = x;
        RunAction(570, {.button = kButtonB});
    }
    ASSERT_EQ(fighter->warpMarkCount, 3);
    EXPECT_FLOAT_EQ(fighter->warpMarkX[2], 700.0f) << "a fourth mark is not stored";
    fighter->x = 100.0f;
    fighter->SetAction(571);
    RunUntil([this] { return fighter->part == 1; }, 60);
    EXPECT_FLOAT_EQ(fighter->x, 700.0f);
    EXPECT_EQ(fighter->warpMarkCount, 2);
}

// Part 1 of the held spin lasts 10 frames tapped, and at most 120 held.
TEST_F(OrvaneSkills, AHeldSpinLastsTenToOneHundredTwentyFrames) {
    for (const auto& [held, frames] : {std::pair{false, 10}, std::pair{true, 120}}) {
        Reset();
        RunAction(525, {.button = kButtonB, .held = held});
        int spin = 0;
        for (const TracedFrame& f : Trace(0)) spin += f.action == 525 && f.part == 1;
        EXPECT_EQ(spin, frames) << (held ? "held" : "tapped");
    }
}

// The gap step never carries the fighter past 980 facing right or below 200 facing left.
TEST_F(OrvaneSkills, TheGapStepStopsShortOfTheEdges) {
    struct Case {
        float x;
        std::int8_t facing;
        int stick;  // along the facing
        float want;
    };
    const Case cases[] = {
        {480.0f, 1, 1, 930.0f}, {480.0f, 1, 0, 730.0f},  {480.0f, 1, -1, 180.0f},
        {900.0f, 1, 1, 980.0f}, {400.0f, -1, 1, 200.0f}, {800.0f, -1, 0, 550.0f},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->x = c.x;
        fighter->facing = c.facing;
        fighter->stickX = c.stick * c.facing;
        fighter->SetAction(560);
        // The step is taken as frame 7 of part 0 begins.
        RunUntil([this] { return fighter->frame == 7; }, 60);
        EXPECT_FLOAT_EQ(fighter->x, c.want) << c.x << " facing " << int{c.facing};
    }
}

// Each line end raises the count of placed ends by one.
TEST_F(OrvaneSkills, EachLineEndCountsOnePoint) {
    RunAction(545, {.button = kButtonB});
    EXPECT_EQ(fighter->gapPointCount, 1);
    RunAction(546, {.button = kButtonC, .held = true});
    EXPECT_EQ(fighter->gapPointCount, 2);
    const auto ends = Objects(*fighter, 821);
    EXPECT_EQ(std::count_if(ends.begin(), ends.end(), [](auto* o) { return o->part == 0; }), 2);
}

// The charges the card levels cut: the release comes as many frames sooner as the limits
// of the levels differ (505: 3 and 1; 506: 9 and 7; 530: 14, 12 and 9; 531: 49, 39, 29),
// and the forward spin's slowing part is 4 frames shorter at level 4.
TEST_F(OrvaneSkills, TheLevelsCutTheChargesByTheirLimits) {
    struct Case {
        std::int16_t action;
        int lower;
        int higher;
        int sooner;
    };
    const Case cases[] = {{505, 2, 4, 2}, {505, 3, 4, 2},  {506, 2, 4, 2}, {530, 2, 3, 2},
                          {530, 3, 4, 3}, {531, 2, 3, 10}, {531, 3, 4, 10}};
    for (const Case& c : cases) {
        int released[2] = {};
        for (int i = 0; i < 2; ++i) {
            Reset();
            SetLevel(fighter_kit::SkillCardIndex(c.action), i == 0 ? c.lower : c.higher);
            const ActionRun out = RunAction(c.action, {.button = kButtonB});
            ASSERT_FALSE(out.made.empty());
            released[i] = out.made.front().tick;
        }
        EXPECT_EQ(released[0] - released[1], c.sooner)
            << c.action << " levels " << c.lower << " and " << c.higher;
    }
    int lasted[2] = {};
    for (int i = 0; i < 2; ++i) {
        Reset();
        SetLevel(1, i * 4);
        lasted[i] = RunAction(521, {.button = kButtonC}).frames;
    }
    EXPECT_EQ(lasted[0] - lasted[1], 4);
}

}  // namespace orvane_skills_test_local
}  // namespace
