/*
 * Checks the guard decision a defender makes against an attack's flag bits, for human, computer
 * and practice dummy control. Two fighters face each other, and each test sets the defender's
 * controller, stick, action or frame flags before calling DecideGuard and comparing the result. A
 * human's stick is an input to the decision, whereas for the computer the decision also writes the
 * stick, so the tests read it back. Action 150 stands for a guard already under way, which relaxes
 * several conditions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/character/test_fighter.h"
#include "engine/core/random.h"
#include "support/fake_front_end.h"

namespace {

constexpr std::uint32_t kHigh = 0x2;   // guarded standing
constexpr std::uint32_t kLow = 0x4;    // guarded crouching
constexpr std::uint32_t kAirOk = 0x8;  // guardable in the air
constexpr std::uint32_t kUnguardable = 0x10;
constexpr std::uint32_t kRightOnly = 0x40;  // only the right guard stops it
// Beats a guard under way if the human's stick is neutral; holding away still stops it.
constexpr std::uint32_t kCrush = 0x80000;

class GuardTest : public testing::Test {
  protected:
    GuardTest() {
        PlayerSettings one;
        one.side = 0;
        PlayerSettings two;
        two.side = 1;
        defender_ = std::make_unique<TestFighter>(one, &pattern_);
        attacker_ = std::make_unique<TestFighter>(two, &pattern_);
        defender_->ResetForRound();
        attacker_->ResetForRound();
        defender_->SetOpponent(attacker_.get());
        attacker_->SetOpponent(defender_.get());
    }

    // A human defender holding the stick (x: -1 away from the opponent at the right).
    TestFighter& Human(std::int32_t stickX, std::int32_t stickY) {
        // Binding and kind are set as a pair, since a test may turn the same defender from
        // computer to human halfway through.
        defender_->binding = &binding_;
        defender_->controllerKind = kControllerHuman;
        defender_->stickX = stickX;
        defender_->stickY = stickY;
        return *defender_;
    }
    // The stick starts neutral so that any direction found afterwards was written by the decision.
    TestFighter& Computer(ControllerKind kind) {
        defender_->binding = nullptr;
        defender_->controllerKind = kind;
        defender_->stickX = 0;
        defender_->stickY = 0;
        return *defender_;
    }

    // Declared before the fighters, and so destroyed after them: they reach the front end, the
    // pattern and the binding through their whole life.
    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    InputBinding binding_;
    std::unique_ptr<TestFighter> defender_;
    std::unique_ptr<TestFighter> attacker_;
};

// One stick position and attack with the decision expected; name becomes the test's suffix, so it
// has to be unique and made of identifier characters.
struct HumanCase {
    const char* name;
    std::int32_t stickX;
    std::int32_t stickY;
    std::uint32_t attack;
    bool airborne;
    std::uint8_t autoGuard;
    GuardDecision result;
};

class HumanGuardTest : public GuardTest, public testing::WithParamInterface<HumanCase> {};

TEST_P(HumanGuardTest, DecidesFromTheStickAndTheAttack) {
    const HumanCase& c = GetParam();
    TestFighter& f = Human(c.stickX, c.stickY);
    f.autoGuard = c.autoGuard;
    if (c.airborne) f.y = 120.0f;
    EXPECT_EQ(f.DecideGuard(c.attack), c.result);
}

// A guard counts as right when its stance matches the attack's kHigh or kLow bit. With kRightOnly
// alone neither bit is set, so both stances fail; a plain kLow attack is still stopped standing,
// just not as a right guard. The stick holds signed frame counts, hence -5 is as much "away" as
// -1. Auto guard replaces the away direction, but stickY still picks the stance.
INSTANTIATE_TEST_SUITE_P(
    Steps, HumanGuardTest,
    testing::Values(HumanCase{"StandingBack", -1, 0, 0, false, 0, kGuardStand},
                    HumanCase{"StandingBackHighAttack", -1, 0, kHigh, false, 0, kGuardStandRight},
                    HumanCase{"CrouchingBack", -1, 1, 0, false, 0, kGuardCrouch},
                    HumanCase{"CrouchingBackLowAttack", -1, 1, kLow, false, 0, kGuardCrouchRight},
                    HumanCase{"StandingAgainstRightOnly", -1, 0, kRightOnly, false, 0, kGuardNone},
                    HumanCase{"CrouchingAgainstRightOnly", -1, 1, kRightOnly, false, 0, kGuardNone},
                    HumanCase{"LowAttackStandingNeedsNoRightGuard", -5, 0, kLow, false, 0,
                              kGuardStand},
                    HumanCase{"HoldingTowardTheOpponent", 1, 0, 0, false, 0, kGuardNone},
                    HumanCase{"Neutral", 0, 0, 0, false, 0, kGuardNone},
                    HumanCase{"NeutralWithAutoGuard", 0, 0, 0, false, 1, kGuardStand},
                    HumanCase{"TowardWithAutoGuard", 1, 1, kLow, false, 1, kGuardCrouchRight},
                    HumanCase{"AirGuardableInTheAir", -1, 0, kAirOk, true, 0, kGuardAir},
                    HumanCase{"NotAirGuardable", -1, 0, kHigh, true, 0, kGuardNone},
                    HumanCase{"Unguardable", -1, 0, kUnguardable | kHigh, false, 0, kGuardNone}),
    [](const testing::TestParamInfo<HumanCase>& testCase) { return testCase.param.name; });

TEST_F(GuardTest, FrameAndArmourDecideBeforeTheStick) {
    TestFighter& f = Human(-1, 0);
    f.armourTimer = 5;
    EXPECT_EQ(f.DecideGuard(0), kGuardNone);
    f.armourTimer = 0;
    pattern_.SetFlags(0, 0x200 | 0x10);  // the stand frame catches attacks
    EXPECT_EQ(f.DecideGuard(0), kGuardCatch);
    // An unguardable attack gets past even a catching frame.
    EXPECT_EQ(f.DecideGuard(kUnguardable), kGuardNone);
    pattern_.SetFlags(0, 0);  // a frame that cannot guard
    EXPECT_EQ(f.DecideGuard(0), kGuardNone);
    pattern_.SetFlags(0, 0x10 | 0x4);  // an airborne frame on the ground
    // The frame's own flag makes the fighter airborne here although y is 0, so only an attack with
    // kAirOk can be guarded.
    EXPECT_EQ(f.DecideGuard(kAirOk), kGuardAir);
    EXPECT_EQ(f.DecideGuard(0), kGuardNone);
}

TEST_F(GuardTest, AGuardingHumanLosesACrushingAttackOnlyWithTheStickNeutral) {
    TestFighter& f = Human(0, 0);
    // Entering the guard action is what lets a neutral stick guard the plain attack below.
    f.SetAction(150);
    EXPECT_EQ(f.DecideGuard(kCrush), kGuardNone);
    EXPECT_EQ(f.DecideGuard(0), kGuardStand);  // already guarding: no direction needed
    f.stickX = -1;
    EXPECT_EQ(f.DecideGuard(kCrush), kGuardStand);
    EXPECT_EQ(f.DecideGuard(kUnguardable), kGuardNone);
}

TEST_F(GuardTest, ComputerTakesTheStanceTheAttackNeedsAndGuardsAway) {
    // At difficulty 3 the computer's guard rate is 1.0, so these single decisions do not hang on a
    // random roll.
    frontEnd_.difficulty = 3;
    TestFighter& f = Computer(kControllerCpu);
    EXPECT_EQ(f.DecideGuard(kHigh), kGuardStandRight);
    EXPECT_EQ(f.stickX, -1);
    EXPECT_EQ(f.stickY, 0);
    EXPECT_EQ(f.DecideGuard(kLow), kGuardCrouchRight);
    EXPECT_EQ(f.stickY, 1);
    // Already guarding: the stance follows each attack.
    f.SetAction(150);
    EXPECT_EQ(f.DecideGuard(kHigh), kGuardStandRight);
    // An attack with neither stance bit is met crouching, even straight after a standing guard.
    EXPECT_EQ(f.DecideGuard(0), kGuardCrouch);
    // An opponent on the left is guarded towards the right.
    attacker_->x = 100.0f;
    // Leaves the guard action so that the decision is made afresh against the moved opponent, now
    // at 100 and left of the defender.
    f.SetAction(0);
    EXPECT_EQ(f.DecideGuard(0), kGuardCrouch);
    EXPECT_EQ(f.stickX, 1);
}

TEST_F(GuardTest, ComputerOutOfSpiritStartsNoGuardInTheAir) {
    frontEnd_.difficulty = 3;
    TestFighter& f = Computer(kControllerCpu);
    f.y = 120.0f;
    f.spirit = 0;
    EXPECT_EQ(f.DecideGuard(kAirOk), kGuardNone);
    // One point of spirit is enough to start.
    f.spirit = 1;
    EXPECT_EQ(f.DecideGuard(kAirOk), kGuardAir);
    // On the ground an empty computer still guards, and an air guard under way goes on.
    f.spirit = 0;
    f.y = 0.0f;
    EXPECT_EQ(f.DecideGuard(kHigh), kGuardStandRight);
    f.y = 120.0f;
    f.SetAction(150);
    EXPECT_EQ(f.DecideGuard(kAirOk), kGuardAir);
    // A human in the air decides for itself.
    TestFighter& human = Human(-1, 0);
    // This is the same defender as f, still in action 150. It has to leave that guard, or the
    // guard under way would explain the result instead of the human control.
    human.SetAction(0);
    human.y = 120.0f;
    human.spirit = 0;
    EXPECT_EQ(human.DecideGuard(kAirOk), kGuardAir);
}

TEST_F(GuardTest, PracticeDummyGuardsOnlyWhenToldAndInTheStanceItIsGiven) {
    TestFighter& f = Computer(kControllerDummy);
    f.stickX = 1;
    f.stickY = -1;
    frontEnd_.practice.guard = 0;
    // Refusing to guard also clears the stick, which was set to 1 and -1 above to show it.
    EXPECT_EQ(f.DecideGuard(0), kGuardNone);
    EXPECT_EQ(f.stickX, 0);
    EXPECT_EQ(f.stickY, 0);
    frontEnd_.practice.guard = 1;
    frontEnd_.practice.guardStance = 2;
    // A fixed stance is kept even where it is wrong for the attack, so the result is a plain guard
    // and not a right one.
    EXPECT_EQ(f.DecideGuard(kLow), kGuardStand);
    frontEnd_.practice.guardStance = 3;
    EXPECT_EQ(f.DecideGuard(kHigh), kGuardCrouch);
    frontEnd_.practice.guardStance = 0;  // as the computer
    EXPECT_EQ(f.DecideGuard(kHigh), kGuardStandRight);
    // The dummy draws no random number for its decision.
    SeedRandom(11);
    f.DecideGuard(0);
    // If the decision had drawn a number, this would be the second value after seed 11 and would
    // differ from the first one drawn below.
    const std::uint32_t next = RandomU32();
    SeedRandom(11);
    EXPECT_EQ(RandomU32(), next);
}

TEST_F(GuardTest, ComputerStartsToGuardAtItsDifficultysRate) {
    struct Row {
        std::uint32_t difficulty;
        double rate;
    };
    for (const Row& row : {Row{0, 0.70}, Row{1, 0.95}, Row{2, 1.0}, Row{3, 1.0}}) {
        frontEnd_.difficulty = row.difficulty;
        // A fixed seed makes each row repeatable. At a rate of 0.70 the standard deviation over
        // 10000 attacks is about 0.005, so the tolerance of 0.015 leaves room for roughly three of
        // them.
        SeedRandom(1234);
        int guarded = 0;
        constexpr int kAttacks = 10000;
        for (int i = 0; i < kAttacks; ++i) {
            // Called for each attack to put the stick back to neutral, since a guard leaves it
            // held away.
            TestFighter& f = Computer(kControllerCpu);
            if (f.DecideGuard(0) != kGuardNone) ++guarded;
        }
        EXPECT_NEAR(static_cast<double>(guarded) / kAttacks, row.rate, 0.015)
            << "difficulty " << row.difficulty;
    }
    // Once guarding, every hit is guarded.
    frontEnd_.difficulty = 0;
    TestFighter& f = Computer(kControllerCpu);
    f.SetAction(150);
    f.stickX = -1;
    // At the starting rate of 0.70, a hundred guards in a row would be practically impossible, so
    // this shows that no roll is made to keep guarding.
    for (int i = 0; i < 100; ++i) EXPECT_NE(f.DecideGuard(0), kGuardNone);
}

}  // namespace
