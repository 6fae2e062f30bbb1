// The movement programs' variants a fighter chooses by its numbers: a back hop under gravity,
// an air back dash launched on a later frame, and a guard-cancel dash launched on its run.
// Each is run on a synthetic pattern against the default behaviour.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/movement_actions.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {

namespace movement_kit_variants_test_local {

using fighter_kit::MovementNumbers;

constexpr std::int16_t kBackDash = 201;
constexpr std::int16_t kAirDashBack = 203;
constexpr std::int16_t kDashStop = 204;
constexpr std::int16_t kGuardCancelDash = 223;
constexpr std::int16_t kGuardCancelBackStep = 224;

constexpr fighter_kit::BackStepNumbers kHop = {
    .fall = 0.4f, .speed = -14.0f, .vy = 4.0f, .slideBrake = 2.0f, .puffHeight = 80.0f};
constexpr fighter_kit::DashNumbers kRun = {.cap = 0.0f,
                                           .capDecay = 0.0f,
                                           .launchFrame = 3,
                                           .speed = 7.5f,
                                           .releaseFrames = 15,
                                           .maxFrames = 45};
constexpr fighter_kit::AirDashNumbers kAirBack = {
    .speed = -11.0f, .vy = 4.0f, .gravity = 0.5f, .puffHeight = 120.0f};

constexpr MovementNumbers kDefaults = {
    .guardCancelDash = kRun,
    .backDash = kHop,
    .guardCancelBackStep = kHop,
    .airDashBack = kAirBack,
};

constexpr fighter_kit::BackStepNumbers WithGravity(fighter_kit::BackStepNumbers hop) {
    hop.gravity = 0.5f;
    return hop;
}
constexpr fighter_kit::DashNumbers LaunchedOnRun(fighter_kit::DashNumbers run) {
    run.launchOnRun = true;
    return run;
}
constexpr MovementNumbers kVariants = {
    .guardCancelDash = LaunchedOnRun(kRun),
    .backDash = WithGravity(kHop),
    .guardCancelBackStep = WithGravity(kHop),
    .airDashBackLaunchFrame = 3,
    .airDashBack = kAirBack,
};

// The air back dash launched as its second part starts.
constexpr MovementNumbers kLaunchedInPartOne = {
    .airDashBackLaunchFrame = 0,
    .airDashBackLaunchPart = 1,
    .airDashBack = kAirBack,
};

template <const MovementNumbers& kNumbers>
const ModuleActionEntry<TestFighter>& Program(std::int16_t id) {
    for (const auto& entry : fighter_kit::MovementActions<TestFighter, kNumbers>()) {
        if (id >= entry.first && id <= entry.last) return entry;
    }
    throw std::out_of_range("no movement program");
}

class MovementKitVariantsTest : public testing::Test {
  protected:
    MovementKitVariantsTest() {
        pattern_.Action(0).Loop().Frame(1);
        pattern_.Action(10).Frame(1);
        pattern_.Action(kDashStop).Frame(4);
        // The hops: a take-off, two air parts, a slide.
        for (std::int16_t id : {kBackDash, kGuardCancelBackStep}) {
            pattern_.Action(id).Frame(2).Part().Frame(6).Part().Loop().Frame(4).Part().Frame(5);
        }
        pattern_.Action(kAirDashBack)
            .Frame(1)
            .Frame(1)
            .Frame(1)
            .Frame(1)
            .Part()
            .Frame(6)
            .Part()
            .Frame(8);
        pattern_.Action(kGuardCancelDash)
            .Frame(1)
            .Frame(1)
            .Frame(1)
            .Frame(1)
            .Part()
            .Loop()
            .Frame(2);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
    }

    // Starts `id` at height `y` and runs `frames` frames of its program, moving the fighter
    // as the frame does after the program.
    template <const MovementNumbers& kNumbers>
    void Run(std::int16_t id, float y, int frames) {
        fighter_->SetAction(id);
        fighter_->StopMotion();  // the common set-up of these ids
        fighter_->actionCounter() = 0;
        fighter_->x = 400.0f;
        fighter_->y = y;
        for (int i = 0; i < frames && fighter_->action == id; ++i) {
            Program<kNumbers>(id).update(*fighter_);
            fighter_->x += fighter_->vx * fighter_->facing;
            fighter_->y += fighter_->vy;
        }
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(MovementKitVariantsTest, ABackHopUnderGravityFallsByItAndLandsOnTheFloor) {
    struct Case {
        std::int16_t id;
        bool variant;
        float gravityAtLaunch;
        float vyAfterOneAirFrame;
    };
    const Case cases[] = {
        {kBackDash, false, 0.0f, 4.0f - 0.4f},
        {kBackDash, true, 0.5f, 4.0f - 0.5f},
        {kGuardCancelBackStep, false, 0.0f, 4.0f - 0.4f},
        {kGuardCancelBackStep, true, 0.5f, 4.0f - 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.variant ? " under gravity" : " plain"));
        // Two take-off ticks, then the launch on entering part 1.
        if (c.variant) {
            Run<kVariants>(c.id, 0.0f, 2);
        } else {
            Run<kDefaults>(c.id, 0.0f, 2);
        }
        ASSERT_EQ(fighter_->part, 1);
        EXPECT_FLOAT_EQ(fighter_->vx, -14.0f);
        EXPECT_FLOAT_EQ(fighter_->gravity, c.gravityAtLaunch);
        if (c.variant) {
            Program<kVariants>(c.id).update(*fighter_);
        } else {
            Program<kDefaults>(c.id).update(*fighter_);
        }
        EXPECT_FLOAT_EQ(fighter_->vy, c.vyAfterOneAirFrame);
    }
}

TEST_F(MovementKitVariantsTest, AHopUnderGravityEndsWithoutMotionOrGravity) {
    for (std::int16_t id : {kBackDash, kGuardCancelBackStep}) {
        SCOPED_TRACE(id);
        Run<kVariants>(id, 0.0f, 200);
        EXPECT_EQ(fighter_->action, 0);
        EXPECT_EQ(fighter_->y, 0.0f);  // landed on the floor, not below it
        EXPECT_EQ(fighter_->vx, 0.0f);
        EXPECT_EQ(fighter_->gravity, 0.0f);
    }
}

TEST_F(MovementKitVariantsTest, AnAirBackDashLaunchesOnItsFrame) {
    // Default: launched on entering part 0; the variant hovers until frame 3 of part 0.
    Run<kDefaults>(kAirDashBack, 300.0f, 1);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.0f);
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.5f);

    Run<kVariants>(kAirDashBack, 300.0f, 2);
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->y, 300.0f);
    Run<kVariants>(kAirDashBack, 300.0f, 3);  // the third step enters frame 3
    EXPECT_EQ(fighter_->frame, 3);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.0f);
    EXPECT_FLOAT_EQ(fighter_->vy, 4.0f);
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.5f);
}

TEST_F(MovementKitVariantsTest, AnAirBackDashLaunchesAsItsSecondPartStarts) {
    // Part 0 is four one-frame frames: the fourth step enters part 1.
    Run<kLaunchedInPartOne>(kAirDashBack, 300.0f, 3);
    EXPECT_EQ(fighter_->part, 0);
    EXPECT_EQ(fighter_->vx, 0.0f) << "frame 0 of part 0 must not launch it";
    Run<kLaunchedInPartOne>(kAirDashBack, 300.0f, 4);
    EXPECT_EQ(fighter_->part, 1);
    EXPECT_EQ(fighter_->frame, 0);
    EXPECT_FLOAT_EQ(fighter_->vx, -11.0f);
    EXPECT_FLOAT_EQ(fighter_->vy, 4.0f);
}

TEST_F(MovementKitVariantsTest, AGuardCancelDashLaunchedOnItsRunCountsFromThere) {
    // Default: launched on frame 3 of part 0, counted once there.
    Run<kDefaults>(kGuardCancelDash, 0.0f, 3);
    EXPECT_FLOAT_EQ(fighter_->vx, 7.5f);
    EXPECT_EQ(fighter_->actionCounter(), 1);

    // The variant: nothing in part 0; on entering part 1 the launch and the first count.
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

}  // namespace movement_kit_variants_test_local

}  // namespace
