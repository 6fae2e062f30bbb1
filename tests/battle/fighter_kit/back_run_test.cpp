// The back dashes as runs (MovementNumbers::backRun): 201 and 224 launch backwards at their
// point, run while back is held up to their limit, and stop in 205, which brakes to a halt.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/movement_actions.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {

namespace back_run_test_local {

using namespace fighter_kit;

constexpr std::int16_t kStand = 0;
constexpr std::int16_t kBackDash = 201;
constexpr std::int16_t kBackDashStop = 205;
constexpr std::int16_t kGuardCancelBackStep = 224;

// Both limits have to be passed, not just met: with releaseFrames at 9 a run without back held
// ends on its 10th counted frame, and with maxFrames at 60 a held run ends on its 61st.
constexpr DashNumbers kRun = {.cap = 0.0f,
                              .capDecay = 0.0f,
                              .launch = {0, 3},
                              .speed = -10.0f,
                              .releaseFrames = 9,
                              .maxFrames = 60};
// Both runs share one set of numbers, so 201 and 224 must last equally long with back held.
constexpr MovementNumbers kRunning = {
    .backRun = kRun, .guardCancelBackRun = kRun, .dashStopBrake = 0.5f};

// Both ends of an entry's range count, and the first match wins. An id that no group covers
// throws, which fails the test at once.
const ModuleActionEntry<TestFighter>& Program(std::int16_t id) {
    for (const auto& group :
         {MovementActions<TestFighter, kRunning>(), BackRunStopActions<TestFighter, kRunning>()}) {
        for (const auto& entry : group) {
            if (id >= entry.first && id <= entry.last) return entry;
        }
    }
    throw std::out_of_range("no movement program");
}

class BackRunTest : public testing::Test {
  protected:
    BackRunTest() {
        pattern_.Action(kStand).Loop().Frame(1);
        // Four one-tick frames bring frame 3 up on the third update. The part behind them loops,
        // so the animation does not run out and the run has to end by its own limits.
        for (std::int16_t id : {kBackDash, kGuardCancelBackStep}) {
            pattern_.Action(id).Frame(1).Frame(1).Frame(1).Frame(1).Part().Loop().Frame(4);
        }
        pattern_.Action(kBackDashStop).Frame(30);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
        fighter_->facing = 1;
    }

    // One fighter serves all the cases of a loop, so the speed and the counter left by the
    // previous run are cleared here.
    void Start(std::int16_t id) {
        fighter_->SetAction(id);
        fighter_->StopMotion();
        fighter_->actionCounter() = 0;
    }
    // Frames of the current action's program (at most `frames`) until it changes.
    int RunWhile(std::int16_t id, int frames) {
        int ran = 0;
        // The action is checked before each update, so the update that changes it is still
        // counted. The cap keeps a program that never ends from hanging the test.
        while (ran < frames && fighter_->action == id) {
            Program(id).update(*fighter_);
            ++ran;
        }
        return ran;
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(BackRunTest, ABackRunLaunchesAtItsPointAndStopsOnceBackIsLetGoOrAtItsLimit) {
    struct Case {
        std::int16_t id;
        int stickX;  // along the facing
        int runFrames;
    };
    // Three frames up to the launch on frame 3, then the run: 10 counted frames let go, 61
    // held back (the limit), 10 held forward.
    for (const Case& c : {Case{kBackDash, 0, 13}, Case{kBackDash, -1, 64}, Case{kBackDash, 1, 13},
                          Case{kGuardCancelBackStep, -1, 64}}) {
        SCOPED_TRACE(testing::Message() << c.id << " stick " << c.stickX);
        fighter_->stickX = c.stickX;
        Start(c.id);
        RunWhile(c.id, 3);
        ASSERT_EQ(fighter_->frame, 3);
        EXPECT_FLOAT_EQ(fighter_->vx, -10.0f) << "launched backwards";
        EXPECT_EQ(fighter_->momentumFlag, 1);
        // The three updates up to the launch are added back: 3 + 10 = 13 when back is not held, 3
        // + 61 = 64 when it is.
        EXPECT_EQ(3 + RunWhile(c.id, 200), c.runFrames);
        EXPECT_EQ(fighter_->action, kBackDashStop);
    }
}

TEST_F(BackRunTest, TheBackDashStopBrakesToAHaltAndStandsWithoutMomentum) {
    Start(kBackDashStop);
    fighter_->vx = -1.2f;
    fighter_->momentumFlag = 1;
    Program(kBackDashStop).update(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->vx, -0.7f);
    EXPECT_EQ(fighter_->momentumFlag, 1);
    // The brake of 0.5 takes -0.7 to -0.2. The next step would reach 0.3, so it is cut to 0, and
    // the momentum flag drops with it.
    Program(kBackDashStop).update(*fighter_);
    Program(kBackDashStop).update(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->vx, 0.0f) << "stopped at 0, not past it";
    EXPECT_EQ(fighter_->momentumFlag, 0);
    RunWhile(kBackDashStop, 100);
    EXPECT_EQ(fighter_->action, kStand);
    EXPECT_EQ(fighter_->momentumFlag, 0);
}

}  // namespace back_run_test_local

}  // namespace
