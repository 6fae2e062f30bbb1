// The fighter kit's timing steps on a synthetic pattern: a part and a frame are "started"
// exactly on their first tick, and landing in a part stops the fighter on the floor there.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/action_steps.h"
#include "engine/core/random.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {

using namespace fighter_kit;

constexpr std::int16_t kTestMove = 300;

class ActionStepsKitTest : public testing::Test {
  protected:
    ActionStepsKitTest() {
        // Part 0: frames of 2 and 1 ticks; part 1: one frame of 3 ticks, looping.
        pattern_.Action(0).Frame(1);
        pattern_.Action(10).Frame(1);
        pattern_.Action(kTestMove).Level(1).Frame(2).Frame(1).Part().Loop().Frame(3);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
        fighter_->SetAction(kTestMove);
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(ActionStepsKitTest, PartsAndFramesStartOnTheirFirstTickOnly) {
    // Ticks after SetAction: part 0 frame 0 (2 ticks), frame 1 (1 tick), then part 1.
    struct Expected {
        bool frame01;
        bool part1;
    };
    const Expected ticks[] = {
        {false, false}, {true, false}, {false, true}, {false, false}, {false, false}};
    EXPECT_TRUE(PartStarted(*fighter_, 0));
    for (const Expected& expected : ticks) {
        fighter_->StepAnimation();
        EXPECT_EQ(FrameStarted(*fighter_, 0, 1), expected.frame01)
            << fighter_->part << "/" << fighter_->frame << "/" << fighter_->frameTimer;
        EXPECT_EQ(PartStarted(*fighter_, 1), expected.part1)
            << fighter_->part << "/" << fighter_->frame << "/" << fighter_->partTicks;
    }
}

TEST_F(ActionStepsKitTest, AtFrameIsAFramesFirstTickInWhateverPartPlays) {
    // Ticks from SetAction: part 0 frame 0 (2 ticks), part 0 frame 1, part 1 frame 0 (3).
    struct Tick {
        int atFrame;  // the frame AtFrame holds for, -1 none
    };
    const Tick ticks[] = {{0}, {-1}, {1}, {0}, {-1}, {-1}};
    for (const Tick& tick : ticks) {
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(AtFrame(*fighter_, n), n == tick.atFrame)
                << "frame " << n << " at " << fighter_->part << "/" << fighter_->frame << "/"
                << fighter_->frameTimer;
        }
        fighter_->StepAnimation();
    }
}

TEST_F(ActionStepsKitTest, LettingGoOfTheButtonDropsTheHoldFlag) {
    constexpr int kButton = 2;
    struct Case {
        std::int32_t heldFrames;  // of `kButton`
        std::int32_t otherHeld;   // another button, which does not count
        std::uint8_t flagAfter;
    };
    const Case cases[] = {{0, 0, 0}, {0, 30, 0}, {1, 0, 1}, {45, 0, 1}};
    for (const Case& c : cases) {
        fighter_->heldCounts[kButton] = c.heldFrames;
        fighter_->heldCounts[kButton - 1] = c.otherHeld;
        fighter_->holdFlag() = 1;
        ReleaseClearsHold(*fighter_, kButton);
        EXPECT_EQ(fighter_->holdFlag(), c.flagAfter) << c.heldFrames << " " << c.otherHeld;
    }
}

TEST_F(ActionStepsKitTest, ATapIsAShortPressAHeldCountOfTwoOrABufferedPress) {
    constexpr int kButton = 1;
    struct Case {
        std::int32_t released;  // the held count the button had when let go
        std::int32_t held;
        std::uint8_t buffered;
        bool tapped;
    };
    const Case cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {2, 0, 0, true},  {3, 0, 0, false},
                          {0, 1, 0, false}, {0, 2, 0, true}, {0, 3, 0, false}, {0, 0, 1, true}};
    for (const Case& c : cases) {
        fighter_->releasedCounts[kButton] = c.released;
        fighter_->heldCounts[kButton] = c.held;
        fighter_->pressBuffer.pressed[kButton] = c.buffered;
        EXPECT_EQ(Tapped(*fighter_, kButton), c.tapped)
            << c.released << " " << c.held << " " << int{c.buffered};
        EXPECT_FALSE(Tapped(*fighter_, kButton + 1)) << "another button";
    }
}

TEST_F(ActionStepsKitTest, LandingInAPartStopsOnTheFloor) {
    fighter_->y = -3.0f;  // the last move took it through the floor
    fighter_->vx = 3.0f;
    fighter_->vy = -2.0f;
    fighter_->gravity = 4.0f;
    EXPECT_TRUE(FallAndLand(*fighter_, 1));
    EXPECT_EQ(fighter_->part, 1);
    EXPECT_EQ(fighter_->y, 0.0f);
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->vy, 0.0f);

    fighter_->y = 100.0f;
    fighter_->vy = -2.0f;
    fighter_->gravity = 0.5f;
    EXPECT_FALSE(FallAndLand(*fighter_, 0));  // still above the floor
    EXPECT_FLOAT_EQ(fighter_->vy, -2.5f);
}

TEST_F(ActionStepsKitTest, AHopLandsStandsOrGivesWayToTheCommonFall) {
    // Part 0 of the test move hangs, part 1 is the landing.
    struct Case {
        const char* name;
        std::int16_t part;
        int ticksInPart;
        float y;
        bool stops;
        std::int16_t action;
        std::int16_t partAfter;
    };
    const Case cases[] = {
        {"in the air, not yet too long", 0, 3, 100.0f, false, kTestMove, 0},
        {"through the floor lands in the landing part", 0, 3, -3.0f, true, kTestMove, 1},
        {"hung too long falls", 0, 4, 100.0f, true, common_action::kFall, 0},
        {"down and standing goes on", 1, 0, 0.0f, false, kTestMove, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter_->SetAction(kTestMove);
        if (c.part != 0) fighter_->GotoPart(c.part);
        for (int i = 0; i < c.ticksInPart; ++i) ++fighter_->partTicks;
        fighter_->y = c.y;
        fighter_->vy = 0.0f;
        fighter_->gravity = 0.5f;
        EXPECT_EQ(HopFallsOrLands(*fighter_, 0, 1, 4), c.stops);
        EXPECT_EQ(fighter_->action, c.action);
        if (c.action == kTestMove) {
            EXPECT_EQ(fighter_->part, c.partAfter);
        }
    }
}

TEST_F(ActionStepsKitTest, BrakesStopAtZero) {
    fighter_->vx = 1.0f;
    BrakeForward(*fighter_, 0.75f);
    EXPECT_FLOAT_EQ(fighter_->vx, 0.25f);
    BrakeForward(*fighter_, 0.75f);
    EXPECT_EQ(fighter_->vx, 0.0f);

    fighter_->vx = 0.5f;
    fighter_->momentumFlag = 1;
    BrakeMomentum(*fighter_, 0.75f);
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->momentumFlag, 0);
    fighter_->vx = 2.0f;
    BrakeMomentum(*fighter_, 0.75f);  // no momentum: untouched
    EXPECT_EQ(fighter_->vx, 2.0f);
}

TEST_F(ActionStepsKitTest, AttackStepsEndIntoTheirNextActionAndLandIntoTen) {
    // Part 0 (3 ticks) then the looping part 1: the step that leaves the chain ends it.
    fighter_->SetAction(10);
    int steps = 0;
    while (!StepEndsIn(*fighter_, kTestMove) && steps < 10) ++steps;
    EXPECT_EQ(fighter_->action, kTestMove);
    EXPECT_LT(steps, 10);

    fighter_->y = 50.0f;
    fighter_->vy = 0.0f;
    fighter_->gravity = 1.0f;
    EXPECT_FALSE(AirAttackLanded(*fighter_));
    EXPECT_FLOAT_EQ(fighter_->vy, -1.0f);
    fighter_->y = -1.0f;
    EXPECT_TRUE(AirAttackLanded(*fighter_));
    EXPECT_EQ(fighter_->action, 10);
    EXPECT_EQ(fighter_->y, 0.0f);
}

// A story program's frame starts with nothing held and nothing commanded.
TEST_F(ActionStepsKitTest, TheStoryInputIsClearedWhole) {
    fighter_->movementFlags = 0x3;
    fighter_->commandFlags = 707;
    fighter_->stickX = -1;
    fighter_->stickY = 1;
    for (std::int32_t& held : fighter_->heldCounts) held = 4;
    ClearStoryInput(*fighter_);
    EXPECT_EQ(fighter_->movementFlags, 0u);
    EXPECT_EQ(fighter_->commandFlags, 0u);
    EXPECT_EQ(fighter_->stickX, 0);
    EXPECT_EQ(fighter_->stickY, 0);
    for (const std::int32_t held : fighter_->heldCounts) EXPECT_EQ(held, 0);
}

// The opening of a story program's frame: the timer runs down, the input is cleared, a hit
// starts the program over (and a knock-out ends the story phase where the module asks), as
// does the next card, even one that came up on frames the program did not run (the fighter is
// up by its next frame), so every program opens it with its declaration, and outside the
// attacks the two words the program names are dropped (4 and 0, or 4 and 1).
TEST_F(ActionStepsKitTest, TheStoryFrameOpeningRestartsOnAHitAndDropsWordsOutsideAttacks) {
    constexpr std::int16_t kHitStun = 60;
    constexpr auto kRolls = StoryWordsDropped::kIdleAndFollowUpRolls;
    constexpr auto kChoice = StoryWordsDropped::kChoiceAndSecondValue;
    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t hp;
        StoryKnockOut knockOut;
        StoryWordsDropped dropped;
        bool restarted;                 // step and timer back to 0
        std::int16_t words[3];          // words 0, 1 and 4 after
        std::uint8_t flag;              // storyFlag after
        std::uint8_t cardAdvanced = 0;  // the story moved on to the next card since
    };
    const Case cases[] = {
        {"in an attack", kTestMove, 100, StoryKnockOut::kEndsPhase, kRolls, false, {1, 2, 5}, 1},
        {"standing", 0, 100, StoryKnockOut::kEndsPhase, kRolls, false, {0, 2, 0}, 1},
        {"last non-attack", 199, 100, StoryKnockOut::kEndsPhase, kRolls, false, {0, 2, 0}, 1},
        {"choice, in an attack",
         kTestMove,
         100,
         StoryKnockOut::kKeepsPhase,
         kChoice,
         false,
         {1, 2, 5},
         1},
        {"choice, standing", 0, 100, StoryKnockOut::kKeepsPhase, kChoice, false, {1, 0, 0}, 1},
        {"hit", kHitStun, 100, StoryKnockOut::kEndsPhase, kRolls, true, {0, 0, 0}, 1},
        {"choice, hit", kHitStun, 100, StoryKnockOut::kKeepsPhase, kChoice, true, {0, 0, 0}, 1},
        {"knocked out", kHitStun, 0, StoryKnockOut::kEndsPhase, kRolls, true, {0, 0, 0}, 0},
        {"knocked out, phase kept",
         kHitStun,
         0,
         StoryKnockOut::kKeepsPhase,
         kRolls,
         true,
         {0, 0, 0},
         1},
        {"card beaten unseen", 0, 100, StoryKnockOut::kEndsPhase, kRolls, true, {0, 0, 0}, 0, 1},
        {"card beaten unseen, phase kept",
         0,
         100,
         StoryKnockOut::kKeepsPhase,
         kRolls,
         true,
         {0, 0, 0},
         1,
         1},
        {"card beaten unseen, in an attack, phase kept",
         kTestMove,
         100,
         StoryKnockOut::kKeepsPhase,
         kChoice,
         true,
         {0, 0, 0},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter_->action = c.action;
        fighter_->hp = c.hp;
        fighter_->storyFlag = 1;
        fighter_->commandFlags = 707;
        fighter_->aiFollowUpRoll() = 1;
        fighter_->aiState() = 2;
        fighter_->aiTimer() = 30;
        fighter_->aiStep() = 4;
        fighter_->aiIdleRoll() = 5;
        fighter_->storyCardAdvanced = c.cardAdvanced;
        OpenStoryFrame(*fighter_, c.knockOut, c.dropped);
        EXPECT_EQ(fighter_->storyCardAdvanced, 0) << "taken by the frame";
        EXPECT_EQ(fighter_->commandFlags, 0u);
        EXPECT_EQ(fighter_->aiTimer(), c.restarted ? 0 : 29);
        EXPECT_EQ(fighter_->aiStep(), c.restarted ? 0 : 4);
        EXPECT_EQ(fighter_->aiFollowUpRoll(), c.words[0]);
        EXPECT_EQ(fighter_->aiState(), c.words[1]);
        EXPECT_EQ(fighter_->aiIdleRoll(), c.words[2]);
        EXPECT_EQ(fighter_->storyFlag, c.flag);
    }
}

// A story card is declared once: after a hit (step 0 again) a declared card goes on at
// step 1 and keeps its action, health and time limit.
TEST_F(ActionStepsKitTest, AStoryCardIsDeclaredOnlyOnce) {
    struct Case {
        const char* name;
        std::uint8_t declared;
        bool started;
        std::int16_t action;
    };
    const Case cases[] = {
        {"first time", 0, true, kTestMove},
        {"after a hit", 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter_->SetAction(0);
        fighter_->cardDeclared = c.declared;
        fighter_->aiStep() = 0;
        EXPECT_EQ(DeclareStoryCardOnce(*fighter_, kTestMove), c.started);
        EXPECT_EQ(fighter_->action, c.action);
        EXPECT_EQ(fighter_->aiStep(), 1);
    }
}

// A story program moves only from the two stands, and aims only at an opponent still up.
TEST_F(ActionStepsKitTest, AStoryProgramMovesFromTheStandsAtAnOpponentStillUp) {
    struct Case {
        std::int16_t action;
        bool idle;
    };
    for (const Case& c : {Case{common_action::kStand, true}, Case{common_action::kStoryStand, true},
                          Case{10, false}, Case{kTestMove, false}}) {
        SCOPED_TRACE(c.action);
        fighter_->action = c.action;
        EXPECT_EQ(StoryIdle(*fighter_), c.idle);
    }
    TestFighter opponent(PlayerSettings{}, nullptr);
    struct Opponent {
        const char* name;
        Character* target;
        std::int16_t hp;
        bool standing;
    };
    const Opponent opponents[] = {
        {"none", nullptr, 0, false},
        {"up", &opponent, 1, true},
        {"knocked out", &opponent, 0, false},
        {"below zero", &opponent, -5, false},
    };
    for (const Opponent& o : opponents) {
        SCOPED_TRACE(o.name);
        opponent.hp = o.hp;
        fighter_->target = o.target;
        EXPECT_EQ(OpponentStanding(*fighter_), o.standing);
    }
    fighter_->target = nullptr;
}

// The signed draw is RandomInt's number, word for word, so negated or subtracted from it
// stays in the range the programs mean (-RandomInt(20) - 80 on the unsigned word does not).
TEST(RollSignedTest, DrawsRandomIntsNumberAsASignedInt) {
    constexpr std::uint32_t kSeed = 74;
    SeedRandom(kSeed);
    std::uint32_t drawn[64];
    for (std::uint32_t& number : drawn) number = RandomInt(20);
    SeedRandom(kSeed);
    for (const std::uint32_t number : drawn) {
        const std::int32_t heading = -RollSigned(20) - 80;
        EXPECT_EQ(heading, -static_cast<std::int32_t>(number) - 80);
        EXPECT_GE(heading, -99);
        EXPECT_LE(heading, -80);
    }
}

TEST(RollSignedTest, AnEmptyRangeGivesZeroAndKeepsTheGeneratorInStep) {
    SeedRandom(5);
    RandomU32();
    const std::uint32_t second = RandomU32();
    for (const std::int32_t n : {0, -3}) {
        SCOPED_TRACE(n);
        SeedRandom(5);
        EXPECT_EQ(RollSigned(n), 0);
        EXPECT_EQ(RandomU32(), second);
    }
}

}  // namespace
