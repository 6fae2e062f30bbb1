// Cradda's input mapping as tables: the stance of the frame shown (standing, the dash's run,
// crouched), the stick, the button or command and the learned cards give the action the step
// starts (or none).
#include "battle/fighter_kit/input_step.h"
#include "cradda_fixture.h"

namespace {
namespace cradda_input_test_local {

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;
constexpr std::int16_t kCrouch = 2;
constexpr std::int16_t kDash = 200;
constexpr std::int16_t kRunPart = 1;

class CraddaInput : public CraddaFixture {
  protected:
    // The fighter in `from` (the dash at its run), on the floor or in the air.
    void Place(std::int16_t from, bool air) {
        Reset();
        if (air) fighter->y = 200.0f;
        if (from == kDash) {
            fighter->SetActionAtPart(kDash, kRunPart);
        } else {
            fighter->SetAction(from);
        }
    }
};

TEST_F(CraddaInput, ButtonARowsFollowTheStance) {
    const ButtonInputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 80.0f, 0, 300},
        {"exactly 90 is near", 0, 0, false, 0, 0, 90.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 91.0f, 0, 301},
        {"forward", 0, 0, false, 1, 0, 80.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, 80.0f, 0, 330},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, 80.0f, 0, 300},
        {"crouched", kCrouch, 0, false, 0, 1, 80.0f, 0, 303},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the plain A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 5, false, 0, 0, 80.0f, 1, 320},
        {"chain 320 to 321", 320, 5, false, 0, 0, 80.0f, 1, 321},
        {"no chain after a miss", 300, 5, false, 0, 0, 80.0f, 0, kNone},
        {"no chain after a clash", 300, 5, false, 0, 0, 80.0f, 3, kNone},
        {"no attack in the wind-up", 300, 1, false, 0, 0, 80.0f, 1, kNone},
    };
    for (const ButtonInputCase& c : cases) CheckButtonInput(c, kButtonA);
}

TEST_F(CraddaInput, ButtonBBurstsNeedTwoHundredSpirit) {
    const NormalInputCase cases[] = {
        {"B", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 200, 400},
        {"crouched B", kButtonB, kCrouch, 0, false, 0, 1, 300.0f, 0, 200, 402},
        {"B short of spirit", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"air B", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 200, 404},
        {"air B short of spirit", kButtonB, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
    };
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

// The A out of the dash's run, whatever the stance it carries.
TEST_F(CraddaInput, AOutOfTheRunIsTheDashStrike) {
    Place(kDash, false);
    ASSERT_EQ(fighter->Stance(), 1);
    fighter->stickX = 1;
    fighter->heldCounts[kButtonA] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 305);
}

// B out of the dash's run is the dash's leap, which needs no spirit (the other B rows do).
TEST_F(CraddaInput, BOutOfTheRunIsTheDashLeapEvenWithoutSpirit) {
    Place(kDash, false);
    fighter->spirit = 0;
    fighter->stickX = 1;
    fighter->heldCounts[kButtonB] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 408);
}

struct CommandCase {
    const char* name;
    std::int16_t from;
    bool air;
    CommandFlags command;
    int learnedCard;  // a card whose level is 1, or -1
    int want;
};

// The skill commands by stance: a row starts only in its stance, and the learned cards pick
// between the rows of one command.
TEST_F(CraddaInput, CommandsStartTheSkillOfTheStance) {
    using namespace fighter_kit;
    const CommandCase cases[] = {
        {"623B standing", 0, false, kCommand623B, -1, 520},
        {"623B crouched", kCrouch, false, kCommand623B, -1, 522},
        {"623B from the run at the lead-in", kDash, false, kCommand623B, -1, 520},
        {"623B with card 105 standing is nothing", 0, false, kCommand623B, 105, kNone},
        {"214B standing is nothing", 0, false, kCommand214B, -1, kNone},
        {"214B from the run", kDash, false, kCommand214B, -1, 500},
        {"214C from the run", kDash, false, kCommand214C, -1, 501},
        {"2N2B standing", 0, false, kCommand2N2B, -1, 560},
        {"2N2C standing", 0, false, kCommand2N2C, -1, 561},
        {"2N2B crouched", kCrouch, false, kCommand2N2B, -1, 562},
        {"2N2C crouched", kCrouch, false, kCommand2N2C, -1, 563},
        {"2N2B with card 111 is nothing", 0, false, kCommand2N2B, 111, kNone},
        {"air 214B", kFall, true, kCommand214B, -1, 502},
        {"air 214C", kFall, true, kCommand214C, -1, 503},
        {"air 214B with card 104 is nothing", kFall, true, kCommand214B, 104, kNone},
    };
    for (const CommandCase& c : cases) {
        Place(c.from, c.air);
        if (c.learnedCard >= 0) fighter->effectiveSkillLevels[c.learnedCard - 100] = 1;
        fighter->commandFlags = c.command;
        const std::int16_t before = fighter->action;
        fighter->HandleInput();
        if (c.want == kNone) {
            EXPECT_EQ(fighter->action, before) << c.name;
            continue;
        }
        EXPECT_EQ(fighter->action, c.want) << c.name;
        if (c.from == kDash && c.want == 520) {
            EXPECT_EQ(fighter->part, 6) << c.name;
        }
    }
}

// Skill cards by stance; card 109 starts nothing on the ground; spell card 200 standing.
TEST_F(CraddaInput, CardsStartTheActionOfTheStance) {
    struct Case {
        const char* name;
        std::int16_t from;
        bool air;
        std::uint16_t card;
        int want;
    };
    const Case cases[] = {
        {"card 101 standing", 0, false, 101, 520},
        {"card 101 crouched", kCrouch, false, 101, 522},
        {"card 100 from the run", kDash, false, 100, 500},
        {"card 100 standing is nothing", 0, false, 100, kNone},
        {"card 103 standing", 0, false, 103, 560},
        {"card 103 crouched", kCrouch, false, 103, 562},
        {"card 109 standing is nothing", 0, false, 109, kNone},
        {"card 100 in the air", kFall, true, 100, 502},
        {"spell 200 standing", 0, false, 200, 600},
        {"spell 200 crouched is nothing", kCrouch, false, 200, kNone},
    };
    for (const Case& c : cases) {
        Place(c.from, c.air);
        fighter->hand.clear();
        fighter->hand.push_back({c.card, 1, {}});
        fighter->handCount = 5;
        fighter->heldCounts[kButtonCard] = 1;
        const std::int16_t before = fighter->action;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want == kNone ? before : c.want) << c.name;
    }
}

// From the crouch the high jumps start at their crouched part, by the stick up or by the high
// jump command alone (the computer sends it with its stick still held down).
TEST_F(CraddaInput, CrouchedHighJumpsByStickOrCommand) {
    struct Case {
        const char* name;
        std::int32_t stickX;
        std::int32_t stickY;
        MovementFlags command;
        int want;
    };
    const Case cases[] = {
        {"up", 0, -1, 0, 208},
        {"up forward", 1, -1, 0, 209},
        {"up back", -1, -1, 0, 210},
        {"command up, stick down", 0, 1, kMoveHighJumpUp, 208},
        {"command forward, stick down-back", -1, 1, kMoveHighJumpForward, 209},
        {"command back, stick down", 0, 1, kMoveHighJumpBack, 210},
        {"stick down alone stays crouched", 0, 1, 0, kNone},
    };
    for (const Case& c : cases) {
        Place(kCrouch, false);
        ASSERT_EQ(fighter->Stance(), 2) << c.name;
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        fighter->movementFlags = c.command;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want == kNone ? kCrouch : c.want) << c.name;
        if (c.want != kNone) {
            EXPECT_EQ(fighter->part, 4) << c.name;
        }
    }
}

// Off the crouch she rises through her stand-up, whose frames are crouched and which the
// neutral step leaves alone (it would turn the crouch into the walk or the plain jump first):
// forward with A lunges, up jumps from the crouch, a neutral stick stands her up.
TEST_F(CraddaInput, LeavingTheCrouchRisesThroughItsCrouchedStandUp) {
    constexpr InputWord kUpWord = 0x1;
    constexpr InputWord kDownWord = 0x2;
    constexpr InputWord kForwardAWord = 0x8 | 0x10;
    struct Case {
        const char* name;
        InputWord word;
        std::int16_t want;
        std::int16_t part;
    };
    const Case cases[] = {
        {"forward and A lunge", kForwardAWord, 332, 0},
        {"up jumps from the crouch", kUpWord, 208, 4},
        {"neutral stands up", 0, cradda::kStandUp, 0},
    };
    for (const Case& c : cases) {
        Reset();
        Script(0, 0, kDownWord);
        Run(20);
        ASSERT_EQ(fighter->action, kCrouch) << c.name;
        Script(0, 20, c.word);
        Run(2);  // A counts on its second frame held
        EXPECT_EQ(fighter->action, c.want) << c.name;
        EXPECT_EQ(fighter->part, c.part) << c.name;
    }
}

// The story's ordered actions start only on frames that allow a cancel.
TEST_F(CraddaInput, OrderedActionsWaitForACancelFrame) {
    Place(300, false);
    fighter->commandFlags = 780;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 300) << "the jab's wind-up allows no cancel";
    Place(0, false);
    fighter->commandFlags = 780;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 780);
}

}  // namespace cradda_input_test_local
}  // namespace
