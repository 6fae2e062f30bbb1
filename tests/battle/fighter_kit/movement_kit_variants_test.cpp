// The movement programs' variants a fighter chooses by its numbers: where hops, runs, rolls
// and air dashes launch, how a hop falls, lands and ends, a slide with no hop, the air guard
// cancels' own numbers, the brake at rest and the flight's turning rules. Each is run on a
// synthetic pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/movement_actions.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {

namespace movement_kit_variants_test_local {

using namespace fighter_kit;

// The ids these tests run or end up in. Each needs a sequence in the fixture's pattern, so a new
// id here means a new sequence there; the jumps 6, 7 and 8 are written as plain numbers.
constexpr std::int16_t kStand = 0;
constexpr std::int16_t kCrouch = 2;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kRollForward = 197;
constexpr std::int16_t kBackDash = 201;
constexpr std::int16_t kAirDashForward = 202;
constexpr std::int16_t kAirDashBack = 203;
constexpr std::int16_t kDashStop = 204;
constexpr std::int16_t kFlight = 214;
constexpr std::int16_t kGuardCancelDash = 223;
constexpr std::int16_t kGuardCancelBackStep = 224;
constexpr std::int16_t kAirGuardCancelForward = 226;

constexpr BackStepNumbers kHop = {.speed = -14.0f,
                                  .vy = 4.0f,
                                  .gravity = 0.0f,
                                  .fall = 0.4f,
                                  .slideBrake = 2.0f,
                                  .puffHeight = 80.0f};
// The counterpart of kHop: gravity 0.5 and no `fall`, so vy goes from 4 to 3.5 in the first update
// after the launch. Its end clears vx, vy and gravity.
constexpr BackStepNumbers kHopUnderGravity = {.speed = -14.0f,
                                              .vy = 4.0f,
                                              .gravity = 0.5f,
                                              .fall = 0.0f,
                                              .slideBrake = 2.0f,
                                              .puffHeight = 80.0f,
                                              .end = BackStepEnd::kStopMotion};
// The same flight as kHopUnderGravity with another end: vx and gravity are cleared, but a vy still
// present in the slide survives into standing.
constexpr BackStepNumbers kGuardCancelHopUnderGravity = {.speed = -14.0f,
                                                         .vy = 4.0f,
                                                         .gravity = 0.5f,
                                                         .fall = 0.0f,
                                                         .slideBrake = 2.0f,
                                                         .puffHeight = 80.0f,
                                                         .end = BackStepEnd::kStopXAndGravity,
                                                         .launchOnce = true};
// A landing that only stops the fall.
constexpr BackStepNumbers kHopKeepingItsPlace = {.speed = -14.0f,
                                                 .vy = 4.0f,
                                                 .gravity = 0.0f,
                                                 .fall = 0.4f,
                                                 .slideBrake = 2.0f,
                                                 .puffHeight = 80.0f,
                                                 .landingClearsGravity = false,
                                                 .landingOnFloor = false,
                                                 .launchOnce = true};
// No hop: a slide whose part 2 gives way after its third tick.
constexpr BackStepNumbers kSlide = {.speed = -11.5f,
                                    .vy = 0.0f,
                                    .gravity = 0.0f,
                                    .fall = 0.0f,
                                    .slideBrake = 0.75f,
                                    .puffHeight = 80.0f,
                                    .end = BackStepEnd::kStopMotion,
                                    .part2Ticks = 3};

// A launch point is a part and a frame in it, so {0, 3} is frame 3 of part 0. With countsLaunch
// the launching frame itself counts, and the counter reads 1 right after it.
constexpr DashNumbers kRunLaunchedInPartZero = {.cap = 0.0f,
                                                .capDecay = 0.0f,
                                                .launch = {0, 3},
                                                .speed = 7.5f,
                                                .releaseFrames = 15,
                                                .maxFrames = 45,
                                                .countsLaunch = true};
// Launches as part 1 begins. countsLaunch is left out, yet the counter still reads 1 after the
// launching step, because that step is also the first frame of the run.
constexpr DashNumbers kRunLaunchedOnRun = {.cap = 0.0f,
                                           .capDecay = 0.0f,
                                           .launch = {1, 0},
                                           .speed = 7.5f,
                                           .releaseFrames = 15,
                                           .maxFrames = 45};

// Only the launch point varies, so the same speeds can be checked for a launch on entry, on frame
// 3 of part 0 and at the start of part 1.
constexpr AirDashNumbers AirBack(ActionPoint launch) {
    return {.launch = launch,
            .speed = -11.0f,
            .vy = 4.0f,
            .gravity = 0.5f,
            .puffHeight = 120.0f,
            .dustFirstPart = 0,
            .dustLastPart = 2,
            .face = {2, 0}};
}
// Here the launch stays at the start of part 1 and the facing point varies: the air dash turns as
// part 2 begins, the air guard cancel as part 3 begins.
constexpr AirDashNumbers AirForward(ActionPoint face) {
    return {.launch = {1, 0},
            .speed = 11.0f,
            .vy = 4.0f,
            .gravity = 0.5f,
            .puffHeight = 110.0f,
            .dustFirstPart = 1,
            .dustLastPart = 1,
            .face = face};
}

// Rises at 6 and loses 0.5 a frame, so it is back at the floor after about 25 frames. The facing
// point lies in the landing part, one frame after its start.
constexpr RollNumbers kRollLandingInPartTwo = {.launch = {0, 3},
                                               .landingPart = 2,
                                               .speed = 12.0f,
                                               .vy = 6.0f,
                                               .gravity = 0.5f,
                                               .face = {2, 1}};
// The same arc as kRollLandingInPartTwo, launched one step later and landing one part later. The
// facing point moves along with the landing part.
constexpr RollNumbers kRollLandingInPartThree = {.launch = {1, 0},
                                                 .landingPart = 3,
                                                 .speed = 12.0f,
                                                 .vy = 6.0f,
                                                 .gravity = 0.5f,
                                                 .face = {3, 1}};

// A slide on the floor from the set-up, stopped on frame 2, turned on frame 3.
constexpr RollNumbers kRollSlidingFromEntry = {.launch = kOnEntry,
                                               .landingPart = 0,
                                               .speed = 12.0f,
                                               .vy = 0.0f,
                                               .gravity = 0.0f,
                                               .face = {0, 3},
                                               .stop = {0, 2}};
// A hop launched on frame 2 of part 0, on the floor before it.
constexpr BackStepNumbers kHopFromFrameTwo = {.speed = -14.0f,
                                              .vy = 4.0f,
                                              .gravity = 0.5f,
                                              .fall = 0.0f,
                                              .slideBrake = 2.0f,
                                              .puffHeight = 80.0f,
                                              .launch = {0, 2},
                                              .groundedUntil = {0, 2}};

// With turn at 1 the flight angle changes by one degree a frame, which lets a test read the
// direction of a turn from a single update. The spirit costs are 0.
constexpr FlightNumbers kFlightRules = {.turn = 1.0f,
                                        .turnClear = 1.0f,
                                        .spirit = 0,
                                        .spiritDelay = 1,
                                        .spiritClear = 0,
                                        .spiritDelayClear = 1,
                                        .releaseFrames = 10};
// Takes the rules by value, so kFlightRules itself is unchanged. With the flag off, a backward
// flight whose vx is exactly 0 stays in its part instead of returning to the forward one.
constexpr FlightNumbers StrictReturn(FlightNumbers rules) {
    rules.returnsAtZeroVx = false;
    return rules;
}

// One of two sets run against the same ids; kVariants is the other. A pair differs in the rule
// under test, such as `fall` against gravity for the back hop, so a change to one set should be
// weighed against the tests that compare both.
constexpr MovementNumbers kDefaults = {
    .standBrake = 0.5f,
    .rollForward = kRollLandingInPartTwo,
    .guardCancelDash = kRunLaunchedInPartZero,
    .backDash = kHop,
    .guardCancelBackStep = kHopKeepingItsPlace,
    .airDashForward = AirForward({2, 0}),
    .airDashBack = AirBack(kOnEntry),
    .airGuardCancelForward = AirForward({3, 0}),
    .flightSpeed = 10.0f,
    .flight = kFlightRules,
};
// Leaves out airDashForward and airGuardCancelForward, so the tests of those two ids must run with
// kDefaults or with a set that fills them in.
constexpr MovementNumbers kVariants = {
    .standBrake = 0.5f,
    .crouchClearsMomentumAtRest = true,
    .rollForward = kRollLandingInPartThree,
    .guardCancelDash = kRunLaunchedOnRun,
    .backDash = kHopUnderGravity,
    .guardCancelBackStep = kGuardCancelHopUnderGravity,
    .airDashBack = AirBack({0, 3}),
    .flightSpeed = 10.0f,
    .flight = StrictReturn(kFlightRules),
};
// Sets only the back dash, so it is meant to be run with id 201 alone.
constexpr MovementNumbers kSliding = {.backDash = kSlide};
// A hop whose landing stops it dead in part 2; jumps that turn to their falling pose (part
// 2) once the rise slows below 4, or that keep part 1 to the landing.
constexpr BackStepNumbers kHopLandingInPartTwo = {.speed = -10.0f,
                                                  .vy = 3.0f,
                                                  .gravity = 0.3f,
                                                  .fall = 0.0f,
                                                  .slideBrake = 2.0f,
                                                  .puffHeight = 80.0f,
                                                  .landingPart = 2,
                                                  .landingStopsMotion = true};
// Serves two tests, the jumps' falling pose and the hop that lands in part 2, so a change to
// either half affects only its own test.
constexpr MovementNumbers kPeakingJump = {.jump = {.speedUp = 0.0f,
                                                   .speedForward = 3.0f,
                                                   .speedBack = -4.0f,
                                                   .vy = 13.0f,
                                                   .gravity = 0.4f,
                                                   .peakVy = 4.0f},
                                          .backDash = kHopLandingInPartTwo};
// The same jump with peakVy left at its default: slowing down no longer changes the part, and part
// 1 lasts until the landing.
constexpr MovementNumbers kJumpWithoutPeak = {
    .jump = {
        .speedUp = 0.0f, .speedForward = 3.0f, .speedBack = -4.0f, .vy = 13.0f, .gravity = 0.4f}};
// The straight jump rises faster than the forward and back jumps.
constexpr MovementNumbers kStraightJumpHigher = {.jump = {.speedUp = 0.0f,
                                                          .speedForward = 3.5f,
                                                          .speedBack = -3.5f,
                                                          .vy = 11.0f,
                                                          .gravity = 0.35f,
                                                          .vyUp = 12.0f}};
// Both launches fall in part 0, but at different moments: the roll is launched by the program's
// enter, before any update, and the hop by the update that reaches frame 2.
constexpr MovementNumbers kLaunchedInPartZero = {.rollForward = kRollSlidingFromEntry,
                                                 .backDash = kHopFromFrameTwo};
constexpr MovementNumbers kLaunchedInPartOne = {.airDashBack = AirBack({1, 0})};
// Air dashes launched at 18.5 that slow to 12, forward by 0.35 a frame and back by 0.5.
constexpr AirDashNumbers Capped(AirDashNumbers dash, float speed, float decay) {
    // The speed carries the direction while the cap is a magnitude, so a backward dash passes
    // -18.5 and slows towards -12. At 0.35 a frame the cap is reached on the 19th step (18 steps
    // leave 12.2), at 0.5 on the 13th.
    dash.speed = speed;
    dash.cap = 12.0f;
    dash.capDecay = decay;
    return dash;
}
constexpr MovementNumbers kCappedAirDashes = {
    .airDashForward = Capped(AirForward({2, 0}), 18.5f, 0.35f),
    .airDashBack = Capped(AirBack({1, 0}), -18.5f, 0.5f)};
// A flight that starts at 7 and grows by 0.5 a frame to 10.
constexpr MovementNumbers kSlowStartFlight = {.flightSpeed = 10.0f,
                                              .flightStartSpeed = 7.0f,
                                              .flightAcceleration = 0.5f,
                                              .flight = kFlightRules};

// The numbers are a reference template parameter, so they must be objects with static storage, as
// the constants above are. The result refers into the table. An uncovered id throws, which makes
// the test fail with a message instead of going through a null pointer.
template <const MovementNumbers& kNumbers>
const ModuleActionEntry<TestFighter>& Program(std::int16_t id) {
    for (const auto& entry : fighter_kit::MovementActions<TestFighter, kNumbers>()) {
        if (id >= entry.first && id <= entry.last) return entry;
    }
    throw std::out_of_range("no movement program");
}

class MovementKitVariantsTest : public testing::Test {
  protected:
    // Builds the pattern the programs step through. Frame(n) adds a frame of n ticks, Part()
    // starts the next part, and Loop() makes the current part repeat, so that only a program's own
    // rule can leave it. The tests count their steps from these lengths, so a changed length moves
    // the expected frame numbers.
    MovementKitVariantsTest() {
        pattern_.Action(kStand).Loop().Frame(1);
        pattern_.Action(kCrouch).Loop().Frame(1);
        pattern_.Action(kFall).Loop().Frame(1);
        pattern_.Action(10).Frame(1);
        pattern_.Action(kDashStop).Frame(4);
        // The hops: a take-off, two air parts, a slide.
        for (std::int16_t id : {kBackDash, kGuardCancelBackStep}) {
            // Part 0 lasts two ticks and part 1 six, so they run out by themselves. Part 2 loops
            // until the program lands the hop or its ticks rule ends it, and part 3, the slide,
            // runs out after five ticks.
            pattern_.Action(id).Frame(2).Part().Frame(6).Part().Loop().Frame(4).Part().Frame(5);
        }
        // Four frames of one tick keep the launch points apart: entry shows after step 1, frame 3
        // after step 3 and the start of part 1 after step 4.
        pattern_.Action(kAirDashBack).Frame(1).Frame(1).Frame(1).Frame(1).Part().Frame(6);
        // Without an Action() call the builder goes on with the action chosen last, so this line
        // belongs to the one before and the two must stay together.
        pattern_.Part().Loop().Frame(8);
        pattern_.Action(kAirDashForward).Frame(2).Part().Frame(3).Part().Loop().Frame(8);
        // Parts of 2, 3 and 3 ticks put the start of part 3, its facing point, on the 8th step.
        // Nothing loops here, so the action runs out and can end in a fall.
        pattern_.Action(kAirGuardCancelForward).Frame(2).Part().Frame(3).Part().Frame(3);
        pattern_.Part().Frame(3);
        pattern_.Action(kGuardCancelDash).Frame(1).Frame(1).Frame(1).Frame(1).Part().Loop();
        pattern_.Frame(2);
        // The roll: four one-tick frames, two air parts, the landing part.
        pattern_.Action(kRollForward).Frame(1).Frame(1).Frame(1).Frame(1).Part().Loop().Frame(4);
        // Part 2 loops, so it serves both as a landing part and as an air part. Part 3 starts with
        // a frame of 30 ticks, long enough for the roll to be still in it when the test looks.
        pattern_.Part().Loop().Frame(4).Part().Frame(30).Frame(2);
        // The jumps: the take-off, the rise, the falling pose.
        for (std::int16_t id : {6, 7, 8})
            pattern_.Action(id).Frame(2).Part().Loop().Frame(4).Part().Loop().Frame(4);
        pattern_.Action(kFlight).Frame(1);
        // Every flying part loops, so a change of part comes from the flight's rules and not from
        // the pattern running out. The tests enter part 1 for forward flight and part 3 for
        // backward flight.
        for (int part = 1; part <= 6; ++part) pattern_.Part().Loop().Frame(4);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        // The fighter is built without a pattern and reads the synthetic one through this pointer.
        // A test may therefore redefine an action in pattern_ afterwards, and pattern_ must
        // outlive fighter_, which the member order ensures.
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
    }

    // Starts `id` at height `y` and runs `frames` frames of its program, moving the fighter
    // as the frame does after the program.
    template <const MovementNumbers& kNumbers>
    void Run(std::int16_t id, float y, int frames) {
        // Each call starts the action afresh, so running n - 1 frames and then n frames brackets
        // the step on which something happens; the second call does not continue the first. The
        // program's enter is not called here, and facing and target are left for the test to set
        // beforehand.
        fighter_->SetAction(id);
        fighter_->StopMotion();  // the common set-up of these ids
        fighter_->actionCounter() = 0;
        fighter_->x = 400.0f;
        fighter_->y = y;
        Continue<kNumbers>(id, frames);
    }
    template <const MovementNumbers& kNumbers>
    void Continue(std::int16_t id, int frames) {
        // Stops as soon as the action changes, so a large count such as 200 is only an upper bound
        // and a program is not run on an action that isn't its own. Moving after the update means
        // that a program sees the height left by the frame before.
        for (int i = 0; i < frames && fighter_->action == id; ++i) {
            Program<kNumbers>(id).update(*fighter_);
            fighter_->x += fighter_->vx * fighter_->facing;
            fighter_->y += fighter_->vy;
        }
    }

    FakeFrontEnd frontEnd_;
    // Must stay above fighter_, which keeps a pointer to this pattern's map.
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(MovementKitVariantsTest, AJumpTakesItsFallingPoseOnceItsRiseSlowsBelowItsPeak) {
    for (std::int16_t id : {6, 7, 8}) {
        Run<kPeakingJump>(id, 0.0f, 3);
        ASSERT_EQ(fighter_->part, 1) << id;
        // The rise of 13 loses 0.4 a frame: below 4 after 23 frames of part 1.
        int frames = 0;
        // After n frames vy is 13 - 0.4n: 4.2 after 22 and 3.8 after 23, where the part changes.
        // The limit of 60 ends the loop if the part never does.
        while (fighter_->part == 1 && frames < 60) {
            EXPECT_GE(fighter_->vy, 4.0f) << id;
            Continue<kPeakingJump>(id, 1);
            ++frames;
        }
        EXPECT_EQ(fighter_->part, 2) << id;
        EXPECT_LT(fighter_->vy, 4.0f) << id;
        EXPECT_EQ(fighter_->action, id) << "still in the air";

        // The launch comes on step 2, so 38 frames of gravity follow it: 13 - 15.2 gives -2.2. The
        // jump is falling by then but still high above the floor, so no landing can have changed
        // the part.
        Run<kJumpWithoutPeak>(id, 0.0f, 40);
        EXPECT_EQ(fighter_->part, 1) << id << " without a peak";
        EXPECT_LT(fighter_->vy, 0.0f) << id;
    }
}

TEST_F(MovementKitVariantsTest, AStraightJumpMayRiseByItsOwnSpeed) {
    struct Case {
        std::int16_t id;
        float vy;
        float vx;
    };
    // Only the straight jump, 6, takes vyUp; 7 and 8 keep vy at 11 and differ in the sign of vx.
    for (const Case& c : {Case{6, 12.0f, 0.0f}, Case{7, 11.0f, 3.5f}, Case{8, 11.0f, -3.5f}}) {
        Run<kStraightJumpHigher>(c.id, 0.0f, 2);  // part 1 begins on the take-off's 2nd tick
        ASSERT_EQ(fighter_->part, 1) << c.id;
        EXPECT_FLOAT_EQ(fighter_->vy, c.vy) << c.id;
        EXPECT_FLOAT_EQ(fighter_->vx, c.vx) << c.id;
    }
}

TEST_F(MovementKitVariantsTest, AHopLandingInItsOwnPartStopsThereWithItsMotion) {
    // The take-off, the air part held until the landing, the landing part.
    pattern_.Action(kBackDash).Frame(2).Part().Loop().Frame(6).Part().Frame(5);
    Run<kPeakingJump>(kBackDash, 0.0f, 3);
    ASSERT_EQ(fighter_->part, 1);
    EXPECT_FLOAT_EQ(fighter_->vx, -10.0f);
    // From 3 with gravity 0.3 the hop is back at the floor after about 20 frames, well within the
    // limit of 60.
    for (int i = 0; i < 60 && fighter_->part == 1; ++i) Continue<kPeakingJump>(kBackDash, 1);
    EXPECT_EQ(fighter_->action, kBackDash);
    EXPECT_EQ(fighter_->part, 2) << "landed";
    EXPECT_FLOAT_EQ(fighter_->y, 0.0f);
    EXPECT_FLOAT_EQ(fighter_->vx, 0.0f);
    EXPECT_FLOAT_EQ(fighter_->vy, 0.0f);
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.0f);
}

TEST_F(MovementKitVariantsTest, ABackHopFallsByItsGravityOrByItsFall) {
    // Two take-off ticks, then the launch on entering part 1.
    Run<kDefaults>(kBackDash, 0.0f, 2);
    ASSERT_EQ(fighter_->part, 1);
    EXPECT_FLOAT_EQ(fighter_->vx, -14.0f);
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.0f);
    // The launching step sets vy to 4 and takes nothing off it, so one more update is needed to
    // see how the hop falls.
    Program<kDefaults>(kBackDash).update(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->vy, 4.0f - 0.4f);

    Run<kVariants>(kBackDash, 0.0f, 2);
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.5f);
    Program<kVariants>(kBackDash).update(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->vy, 4.0f - 0.5f);
}

TEST_F(MovementKitVariantsTest, AHopUnderGravityLandsOnTheFloorAndEndsAsItsNumbersSay) {
    struct Case {
        std::int16_t id;
        float gravityBeforeTheEnd;  // set in the slide, to see what the end clears
        float vyAfter;
    };
    // 201 stops all motion; 224 clears vx and gravity and leaves vy.
    for (const Case& c : {Case{kBackDash, 0.3f, 0.0f}, Case{kGuardCancelBackStep, 0.3f, 1.0f}}) {
        SCOPED_TRACE(c.id);
        // Runs the whole hop; the loop in Continue ends when the fighter stands.
        Run<kVariants>(c.id, 0.0f, 200);
        ASSERT_EQ(fighter_->action, kStand);
        EXPECT_EQ(fighter_->y, 0.0f);  // landed on the floor, not below it
        fighter_->SetAction(c.id);
        // Goes straight to the slide for the second half, where gravity and vy are then set by
        // hand. A real landing would have cleared vy already, and the two ends could not be told
        // apart.
        fighter_->SetActionAtPart(c.id, 3);
        fighter_->gravity = c.gravityBeforeTheEnd;
        fighter_->vy = 1.0f;
        Continue<kVariants>(c.id, 200);
        EXPECT_EQ(fighter_->action, kStand);
        EXPECT_EQ(fighter_->vx, 0.0f);
        // For 224 vy must still be exactly 1, which also shows that the slide does not apply the
        // gravity of 0.3 to it.
        EXPECT_EQ(fighter_->vy, c.vyAfter);
        EXPECT_EQ(fighter_->gravity, 0.0f);
    }
}

TEST_F(MovementKitVariantsTest, ALandingThatOnlyStopsTheFallLeavesTheFighterWhereItFell) {
    struct Case {
        std::int16_t id;
        float y;
        float gravity;
    };
    // 201 lands on the floor without gravity; this 224 only stops its fall.
    for (const Case& c : {Case{kBackDash, 0.0f, 0.0f}, Case{kGuardCancelBackStep, -3.0f, 0.3f}}) {
        SCOPED_TRACE(c.id);
        // Places the fighter in the falling part, already 3 below the floor, so that a single
        // update lands it. Whether y and gravity change then depends on landingOnFloor and
        // landingClearsGravity alone.
        fighter_->SetActionAtPart(c.id, 2);
        fighter_->y = -3.0f;
        fighter_->vy = -1.0f;
        fighter_->gravity = 0.3f;
        Program<kDefaults>(c.id).update(*fighter_);
        EXPECT_EQ(fighter_->part, 3);
        EXPECT_EQ(fighter_->y, c.y);
        EXPECT_EQ(fighter_->vy, 0.0f);
        EXPECT_FLOAT_EQ(fighter_->gravity, c.gravity);
    }
}

TEST_F(MovementKitVariantsTest, ASlideWithoutAHopStaysOnTheFloorAndLeavesPartTwoByItsTicks) {
    // Two ticks of part 0 bring the slide into part 1, where it takes its speed. With vy and
    // gravity both 0 it never leaves the floor, so part 2 cannot end by a landing and needs
    // part2Ticks.
    Run<kSliding>(kBackDash, 0.0f, 2);
    ASSERT_EQ(fighter_->part, 1);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.5f);
    Continue<kSliding>(kBackDash, 6);  // part 1 (six ticks) has given way to part 2
    ASSERT_EQ(fighter_->part, 2);
    const int enteredPartTwo = 8;
    int frame = enteredPartTwo;
    while (fighter_->part == 2 && frame < 40) {
        Continue<kSliding>(kBackDash, 1);
        ++frame;
        EXPECT_EQ(fighter_->y, 0.0f);
    }
    // Ticks 0-3 of part 2 run; the next frame leaves it.
    EXPECT_EQ(frame - enteredPartTwo, 5);
    EXPECT_EQ(fighter_->part, 3);
    // The step that enters part 3 does not brake yet. The next one takes 0.75 off the speed, from
    // -11.5 to -10.75.
    EXPECT_FLOAT_EQ(fighter_->vx, -11.5f);
    Continue<kSliding>(kBackDash, 1);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.5f + 0.75f);
}

TEST_F(MovementKitVariantsTest, AnAirBackDashLaunchesAtItsPoint) {
    // On entry: launched on its first tick.
    Run<kDefaults>(kAirDashBack, 300.0f, 1);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.0f);
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.5f);

    // On frame 3 of part 0: hovering before it.
    Run<kVariants>(kAirDashBack, 300.0f, 2);
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->y, 300.0f);
    // Starts over from the first frame instead of adding a step to the two already run.
    Run<kVariants>(kAirDashBack, 300.0f, 3);  // the third step enters frame 3
    EXPECT_EQ(fighter_->frame, 3);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.0f);
    EXPECT_FLOAT_EQ(fighter_->vy, 4.0f);

    // As part 1 starts: part 0 is four one-frame frames, the fourth step enters part 1.
    Run<kLaunchedInPartOne>(kAirDashBack, 300.0f, 3);
    EXPECT_EQ(fighter_->part, 0);
    EXPECT_EQ(fighter_->vx, 0.0f) << "frame 0 of part 0 must not launch it";
    Run<kLaunchedInPartOne>(kAirDashBack, 300.0f, 4);
    EXPECT_EQ(fighter_->part, 1);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.0f);
    EXPECT_FLOAT_EQ(fighter_->vy, 4.0f);
}

TEST_F(MovementKitVariantsTest, AnAirDashFasterThanItsCapSlowsDownToIt) {
    struct Case {
        std::int16_t id;
        float launch;
        float decay;
    };
    for (const Case& c : {Case{kAirDashForward, 18.5f, 0.35f}, Case{kAirDashBack, -18.5f, 0.5f}}) {
        SCOPED_TRACE(c.id);
        // From 600 the dash stays in the air for all the frames below, so a landing cannot disturb
        // vx.
        Run<kCappedAirDashes>(c.id, 600.0f, 1);
        int frames = 1;
        // The two dashes launch on different steps, the forward one on the 2nd and the backward
        // one on the 4th, so the test looks for the first frame with speed instead of fixing a
        // number.
        while (fighter_->vx == 0.0f && frames < 10) {
            Continue<kCappedAirDashes>(c.id, 1);
            ++frames;
        }
        ASSERT_FLOAT_EQ(fighter_->vx, c.launch) << "launched at full speed";
        Continue<kCappedAirDashes>(c.id, 1);
        EXPECT_FLOAT_EQ(std::abs(fighter_->vx), 18.5f - c.decay);
        // With the frame before, this makes 31 frames of slowing, more than the 19 and 13 the two
        // dashes need to reach 12. The last step forward would go from 12.2 to 11.85, so the cap
        // has to hold it at 12.
        Continue<kCappedAirDashes>(c.id, 30);
        EXPECT_FLOAT_EQ(std::abs(fighter_->vx), 12.0f) << "never slower than the cap";
    }
    // Without a decay the launch speed holds.
    Run<kLaunchedInPartOne>(kAirDashBack, 600.0f, 6);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.0f);
}

TEST_F(MovementKitVariantsTest, AnAirDashTurnsAtItsFacePointAndAnAirGuardCancelEndsInAFall) {
    struct Case {
        std::int16_t id;
        int framesBeforeTheTurn;  // the step of the last frame enters the facing point
    };
    // The counts are the ticks before the facing point: 2 + 3 for the start of part 2, and 2 + 3 +
    // 3 for the start of part 3.
    for (const Case& c : {Case{kAirDashForward, 5}, Case{kAirGuardCancelForward, 8}}) {
        SCOPED_TRACE(c.id);
        TestFighter opponent(PlayerSettings{}, nullptr);
        opponent.x = 0.0f;  // behind the fighter at x 400
        fighter_->target = &opponent;
        fighter_->facing = 1;
        Run<kDefaults>(c.id, 600.0f, c.framesBeforeTheTurn - 1);
        EXPECT_EQ(fighter_->facing, 1);
        Continue<kDefaults>(c.id, 1);
        EXPECT_EQ(fighter_->facing, -1);
        // The opponent lives only for this pass of the loop, so the pointer has to be cleared
        // before it goes out of scope.
        fighter_->target = nullptr;
    }
    // Goes on from the last case of the loop, which left the air guard cancel at the start of part
    // 3. That part has three ticks, so three steps end it; reordering the cases would break this.
    Continue<kDefaults>(kAirGuardCancelForward, 3);
    EXPECT_EQ(fighter_->action, kFall);
}

TEST_F(MovementKitVariantsTest, AGuardCancelRunCountsFromItsLaunch) {
    // Launched on frame 3 of part 0, counted once there.
    Run<kDefaults>(kGuardCancelDash, 0.0f, 3);
    EXPECT_FLOAT_EQ(fighter_->vx, 7.5f);
    EXPECT_EQ(fighter_->actionCounter(), 1);

    // Launched as the run starts: nothing in part 0, then the launch and the first count.
    Run<kVariants>(kGuardCancelDash, 0.0f, 3);
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->actionCounter(), 0);
    Run<kVariants>(kGuardCancelDash, 0.0f, 4);
    ASSERT_EQ(fighter_->part, 1);
    EXPECT_FLOAT_EQ(fighter_->vx, 7.5f);
    EXPECT_EQ(fighter_->actionCounter(), 1);
    // Without forward held the run stops after its release frames, counted from there.
    Run<kVariants>(kGuardCancelDash, 0.0f, 3 + 15);
    EXPECT_EQ(fighter_->action, kGuardCancelDash);
    Run<kVariants>(kGuardCancelDash, 0.0f, 3 + 16);
    EXPECT_EQ(fighter_->action, kDashStop);
}

TEST_F(MovementKitVariantsTest, ARollLaunchesAtItsPointAndLandsInItsPart) {
    struct Case {
        const char* name;
        bool variant;
        int launchFrames;  // frames up to and with the launch
        std::int16_t landingPart;
    };
    for (const Case& c : {Case{"part 0 frame 3", false, 3, 2}, Case{"part 1", true, 4, 3}}) {
        SCOPED_TRACE(c.name);
        // The numbers are a template argument and cannot be picked by a runtime value, so the flag
        // chooses between two instantiations.
        const auto run = [&](int frames) {
            if (c.variant) {
                Run<kVariants>(kRollForward, 0.0f, frames);
            } else {
                Run<kDefaults>(kRollForward, 0.0f, frames);
            }
        };
        run(c.launchFrames - 1);
        EXPECT_EQ(fighter_->vx, 0.0f);
        run(c.launchFrames);
        EXPECT_FLOAT_EQ(fighter_->vx, 12.0f);
        EXPECT_FLOAT_EQ(fighter_->vy, 6.0f);
        // The arc takes about 25 frames, so 40 after the launch leave the roll at rest in its
        // landing part, before that part could run out.
        run(c.launchFrames + 40);
        EXPECT_EQ(fighter_->part, c.landingPart);
        EXPECT_EQ(fighter_->y, 0.0f);
        EXPECT_EQ(fighter_->vx, 0.0f);
    }
}

TEST_F(MovementKitVariantsTest, ARollLaunchedOnEntrySlidesOnTheFloorUntilItsStop) {
    TestFighter opponent(PlayerSettings{}, nullptr);
    opponent.x = 0.0f;  // behind the fighter at x 400
    fighter_->target = &opponent;
    fighter_->facing = 1;
    fighter_->SetAction(kRollForward);
    // Calls enter directly because this launch happens there, before any update. Run would not do:
    // it never calls enter, and its StopMotion would clear the launch speed.
    Program<kLaunchedInPartZero>(kRollForward).enter(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->vx, 12.0f);
    fighter_->x = 400.0f;
    fighter_->y = 0.0f;
    Continue<kLaunchedInPartZero>(kRollForward, 1);  // frame 1
    EXPECT_FLOAT_EQ(fighter_->vx, 12.0f);
    EXPECT_EQ(fighter_->y, 0.0f);
    // The stop on frame 2 and the turn on frame 3 are separate points, so the roll stands for one
    // frame still facing the old way.
    Continue<kLaunchedInPartZero>(kRollForward, 1);  // frame 2: stopped
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->facing, 1);
    Continue<kLaunchedInPartZero>(kRollForward, 1);  // frame 3: turned
    EXPECT_EQ(fighter_->facing, -1);
    EXPECT_EQ(fighter_->y, 0.0f);
    // Cleared while the local opponent still exists, so the fighter is not left with a dangling
    // pointer.
    fighter_->target = nullptr;

    // A roll launched later keeps the common set-up's stop on entry.
    fighter_->vx = 5.0f;
    fighter_->SetAction(kRollForward);
    Program<kVariants>(kRollForward).enter(*fighter_);
    EXPECT_EQ(fighter_->vx, 0.0f);
}

TEST_F(MovementKitVariantsTest, ABackHopLaunchedInPartZeroKeepsToTheFloorBeforeIt) {
    // Part 0 of one-tick frames 0-2 and a long frame 3.
    pattern_.Action(kBackDash).Frame(1).Frame(1).Frame(1).Frame(8).Part().Frame(6);
    pattern_.Part().Loop().Frame(4).Part().Frame(5);
    Run<kLaunchedInPartZero>(kBackDash, 0.0f, 1);
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->y, 0.0f);
    Run<kLaunchedInPartZero>(kBackDash, 0.0f, 2);  // the second step enters frame 2
    EXPECT_EQ(fighter_->part, 0);
    EXPECT_FLOAT_EQ(fighter_->vx, -14.0f);
    EXPECT_FLOAT_EQ(fighter_->vy, 4.0f);
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.5f);
    // Still in part 0 the hop falls by its gravity, off the floor.
    Continue<kLaunchedInPartZero>(kBackDash, 1);
    EXPECT_FLOAT_EQ(fighter_->vy, 3.5f);
    EXPECT_GT(fighter_->y, 0.0f);
}

TEST_F(MovementKitVariantsTest, AtRestTheBrakeTakesNothingAndCrouchingMayClearMomentum) {
    for (std::int16_t id : {kStand, kCrouch}) {
        SCOPED_TRACE(id);
        // Zero frames do only the set-up, so the flag set next is seen first by the program's own
        // update.
        Run<kDefaults>(id, 0.0f, 0);
        fighter_->momentumFlag = 1;
        Continue<kDefaults>(id, 3);
        // The brake is 0.5 a frame. Taken off a vx of 0 without a check, it would push the fighter
        // the other way.
        EXPECT_EQ(fighter_->vx, 0.0f) << "a still fighter must not creep";
        // Standing clears the flag under both kinds of numbers, but crouching leaves it at 1
        // unless crouchClearsMomentumAtRest is set, as it is in kVariants below.
        EXPECT_EQ(fighter_->momentumFlag, id == kStand ? 0 : 1);
    }
    Run<kVariants>(kCrouch, 0.0f, 0);
    fighter_->momentumFlag = 1;
    Continue<kVariants>(kCrouch, 1);
    EXPECT_EQ(fighter_->momentumFlag, 0);
}

TEST_F(MovementKitVariantsTest, AFlightAimedExactlyBehindTurnsDownwardFromBackward) {
    struct Case {
        float angle;
        int stickX;  // along the facing
        float after;
    };
    // Forward, aimed back: +180 turns upward; back, aimed forward: -180 turns downward.
    for (const Case& c : {Case{0.0f, -1, 1.0f}, Case{180.0f, 1, 179.0f}}) {
        SCOPED_TRACE(c.angle);
        // The part has to agree with the starting angle: part 1 for flying forward at 0, part 3
        // for flying backward at 180.
        fighter_->SetActionAtPart(kFlight, c.angle == 0.0f ? 1 : 3);
        fighter_->facing = 1;
        fighter_->spirit = 1000;
        fighter_->heldCounts[kButtonD] = 1;
        fighter_->flightAngle() = c.angle;
        fighter_->actionParam() = 10.0f;
        fighter_->stickX = c.stickX;
        Program<kDefaults>(kFlight).update(*fighter_);
        EXPECT_FLOAT_EQ(fighter_->flightAngle(), c.after);
    }
}

TEST_F(MovementKitVariantsTest, AFlightStillInXTurnsBackForwardOnlyWhereItsRulesSaySo) {
    for (bool strict : {false, true}) {
        SCOPED_TRACE(strict ? "only above 0" : "0 or above");
        fighter_->SetActionAtPart(kFlight, 3);
        fighter_->spirit = 1000;
        fighter_->heldCounts[kButtonD] = 1;
        fighter_->stickX = 0;
        fighter_->actionTimer() = 0;
        fighter_->flightAngle() = 0.0f;
        // The flight's speed is held in actionParam, so 0 makes vx exactly 0, the one value on
        // which the two rules disagree.
        fighter_->actionParam() = 0.0f;  // vx 0 this frame
        if (strict) {
            Program<kVariants>(kFlight).update(*fighter_);
        } else {
            Program<kDefaults>(kFlight).update(*fighter_);
        }
        // Returning at 0 or above takes the flight from part 3 to part 1; the strict rule needs a
        // vx above 0 and leaves it in part 3.
        EXPECT_EQ(fighter_->part, strict ? 3 : 1);
    }
}

TEST_F(MovementKitVariantsTest, AFlightMayStartSlowerAndGrowToItsSpeed) {
    for (const float start : {7.0f, 10.0f}) {
        SCOPED_TRACE(start);
        fighter_->SetAction(kFlight);
        fighter_->spirit = 1000;
        fighter_->heldCounts[kButtonD] = 1;
        fighter_->stickX = 1;
        // Only kSlowStartFlight sets flightStartSpeed, so its flight enters at 7. kDefaults leaves
        // it out, and the flight then enters at its flightSpeed of 10.
        if (start == 7.0f) {
            Program<kSlowStartFlight>(kFlight).enter(*fighter_);
        } else {
            Program<kDefaults>(kFlight).enter(*fighter_);
        }
        EXPECT_FLOAT_EQ(fighter_->actionParam(), start);
    }
    // The start part, then six flying frames: 7, 7.5, ... up to 10 and no further.
    for (int i = 0; i < 7; ++i) Program<kSlowStartFlight>(kFlight).update(*fighter_);
    ASSERT_EQ(fighter_->action, kFlight);
    EXPECT_FLOAT_EQ(fighter_->actionParam(), 10.0f);
    EXPECT_FLOAT_EQ(fighter_->vx, 10.0f) << "the last flying frame moved at the full speed";
}

}  // namespace movement_kit_variants_test_local

}  // namespace
