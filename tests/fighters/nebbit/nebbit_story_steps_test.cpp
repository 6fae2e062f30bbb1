// Nebbit's story program step by step: the order in which each pattern group starts its
// actions, the draws of its jumps and of the homing flight's launch, and the rings and
// scatters of lines that cards 12-15 fire on the pattern clock.
#include <vector>

#include "fighters/common/seed_for_draws.h"
#include "fighters/nebbit/nebbit_fixture.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "support/story_steps_bench.h"

namespace {
namespace nebbit_story_steps_test_local {

using namespace nebbit;
using common_action::kStoryStand;

constexpr std::int16_t kStoryJump = 701;
constexpr std::int16_t kStoryFall = 704;
constexpr std::int16_t kStoryLanding = 709;
constexpr std::int16_t kHitAction = 50;
constexpr std::int16_t kObjectRingOrLine = 930;
constexpr std::int16_t kRingShotPart = 0;
constexpr std::int16_t kLinePart = 2;
constexpr std::int16_t kScatterPart = 4;

class NebbitStorySteps : public StoryStepsBench<NebbitFixture> {};

// From the story stand with the opponent up: the beam declares (770) and then shoots (710)
// and jumps toward the middle (701) in turn; the strikes declare, then jump and strike (720)
// in turn; the flight declares and flies (730), each flight homing until it falls (704) and
// lands (709); cards 12-15 declare in the air (740), come down in the story stand's fall and
// landing and start nothing more.
TEST_F(NebbitStorySteps, EachPatternRunsItsStepsInTurn) {
    struct Case {
        std::uint16_t pattern;
        std::vector<std::int16_t> actions;
    };
    const Case cases[] = {
        {1, {kStoryDeclaration, kStoryBeam, kStoryJump, kStoryBeam, kStoryJump}},
        {6, {kStoryDeclaration, kStoryJump, kStoryStrikes, kStoryJump, kStoryStrikes}},
        {10,
         {kStoryDeclaration, kStoryFlight, kStoryFall, kStoryLanding, kStoryFlight, kStoryFall}},
        {14, {kStoryAirDeclaration, kStoryFall, kStoryLanding}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // One more than the row asks for: the last row starts nothing after its declaration.
        std::vector<std::int16_t> started =
            PatternActionsInTurn(c.pattern, kStoryStand, c.actions.size() + 1);
        if (started.size() > c.actions.size() && c.pattern < 12) started.pop_back();
        EXPECT_EQ(started, c.actions);
    }
}

// One call of the program, idle with the card declared. The beam pattern's jump at step 2
// goes toward the middle along its facing as it stands: random(8) ahead when x is 640 or
// less, back right of it; random(4) + 8 up. The strikes' jump at step 1, facing the opponent,
// goes by a random(3) (0 at difficulties 0 and 1): 0 leaves at 2 - random(8) and
// random(4) + 8 up; 1 rises random(4) + 8 and covers the distance to the opponent along the
// facing over 8 × the rise, random(6) - 3 off, within -10 and 10; 2 is the jump toward the
// middle. All under gravity 0.25.
TEST_F(NebbitStorySteps, TheJumpsGoByTheirDraws) {
    struct Case {
        const char* name;
        std::uint16_t pattern;
        std::uint32_t difficulty;
        float x;
        std::int8_t facing;  // before the call (the strikes' jump turns to the opponent)
        float opponentX;
        std::vector<WantedDraw> draws;
        float vx;
        float vy;
    };
    const Case cases[] = {
        {"middle ahead", 1, 1, 480, 1, 800, {{8, 7}, {4, 0}}, 7, 8},
        {"on the middle", 2, 1, 640, 1, 800, {{8, 3}, {4, 3}}, 3, 11},
        {"middle behind", 3, 1, 641, 1, 800, {{8, 5}, {4, 1}}, -5, 9},
        {"middle ahead, left", 0, 1, 900, -1, 800, {{8, 2}, {4, 2}}, 2, 10},
        {"choice 2 held to 0", 5, 1, 480, 1, 800, {{3, 2}, {8, 0}, {4, 0}}, 2, 8},
        {"choice 0", 7, 3, 480, 1, 800, {{3, 0}, {8, 7}, {4, 3}}, -5, 11},
        {"choice 1", 6, 2, 480, 1, 800, {{3, 1}, {4, 0}, {6, 0}}, 2, 8},
        {"choice 1, behind", 6, 2, 480, 1, 200, {{3, 1}, {4, 3}, {6, 0}}, 280.0f / 88.0f - 3, 11},
        {"choice 1, held to 10", 7, 3, 100, 1, 1200, {{3, 1}, {4, 0}, {6, 5}}, 10, 8},
        {"choice 2", 7, 3, 900, 1, 1000, {{3, 2}, {8, 4}, {4, 1}}, -4, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryAt(c.pattern, true, kStoryStand, c.pattern < 4 ? 2 : 1, 100, c.difficulty);
        fighter->x = c.x;
        fighter->facing = c.facing;
        opponent->x = c.opponentX;
        CallUnder(c.draws);
        EXPECT_EQ(fighter->action, kStoryJump);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityX, c.vx);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, c.vy);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.25f);
        EXPECT_EQ(fighter->aiStep(), c.pattern < 4 ? 1 : 2);
    }
}

// The homing flight 730 leaves as its part 1 begins at 4 - random(8) along the facing, 10 up,
// under gravity 0.5.
TEST_F(NebbitStorySteps, TheFlightLeavesByItsDraw) {
    struct Case {
        std::uint32_t draw;
        float vx;
    };
    for (const Case& c : {Case{0, 4.0f}, Case{4, 0.0f}, Case{7, -3.0f}}) {
        SCOPED_TRACE(c.draw);
        Reset();
        fighter->SetAction(kStoryFlight);
        RunUnderDraws({{8, c.draw}}, [&] { return fighter->part >= 1; });
        ASSERT_EQ(fighter->part, 1);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx);
        EXPECT_FLOAT_EQ(fighter->vy, 10.0f);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
    }
}

// Cards 12-15 after the declaration, on the pattern clock: a scatter every Q ticks from tick
// 60 (150, 140, 130 or 120 by difficulty) lets out L + 1 lines four ticks apart (L 4, 6, 7
// or 8); a ring of n shots (10, 10, 12, 12) every P ticks (300, or 240 at difficulty 3),
// none at difficulty 0 and two rings at 3.
TEST_F(NebbitStorySteps, TheRingsAndScattersKeepTheirClock) {
    struct Case {
        std::uint32_t difficulty;
        int scatterPeriod;
        int lines;
        int ringPeriod;
        int shots;
    };
    const Case cases[] = {
        {0, 150, 5, 300, 0},
        {1, 140, 7, 300, 10},
        {2, 130, 8, 300, 12},
        {3, 120, 9, 240, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        StoryAt(static_cast<std::uint16_t>(12 + c.difficulty), true, kStoryStand, 1, 100,
                c.difficulty);
        fighter->patternClock = 0;
        std::vector<int> scatters;
        std::vector<int> firstScatterLines;
        std::vector<int> shotTicks;
        for (int tick = 1; tick <= 300; ++tick) {
            StoryFrame();
            // Each object counted on its first tick (the program makes it before the frame).
            for (const CharacterObject* o : Objects(*fighter, kObjectRingOrLine)) {
                if (o->partTicks != 1) continue;
                if (o->part == kScatterPart) scatters.push_back(tick);
                if (o->part == kLinePart && tick < 60 + c.scatterPeriod) {
                    firstScatterLines.push_back(tick);
                }
                if (o->part == kRingShotPart) shotTicks.push_back(tick);
            }
        }
        std::vector<int> wantScatters;
        for (int tick = 60; tick <= 300; tick += c.scatterPeriod) wantScatters.push_back(tick);
        EXPECT_EQ(scatters, wantScatters);
        std::vector<int> wantLines;
        for (int line = 0; line < c.lines; ++line) wantLines.push_back(60 + 4 * line);
        EXPECT_EQ(firstScatterLines, wantLines);
        EXPECT_EQ(shotTicks, std::vector<int>(static_cast<std::size_t>(c.shots), c.ringPeriod));
    }
}

// Hit before it has declared again, the pattern cannot be struck until it is idle and
// declares: each frame of the hit keeps both invulnerability timers at 2.
TEST_F(NebbitStorySteps, TheRingPatternIsUntouchableUntilItStartsOver) {
    StoryAt(13, true, kHitAction, 1, 100);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->aiStep(), 0);
    EXPECT_EQ(fighter->strikeInvulTimer, 2);
    EXPECT_EQ(fighter->projectileInvulTimer, 2);
}

}  // namespace nebbit_story_steps_test_local
}  // namespace
