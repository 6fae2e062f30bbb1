// Dovrak's input mapping as tables: stick, button, place, contact and spirit give the normal
// attack the step starts; commands, learned cards and the front card give the skill or spell.
#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_input_test_local {

// A negative want in any table below. The two later tests swap it for the action the fighter had
// before the input, so it is never compared with an action number itself.
constexpr int kNone = -1;
// The action the fighter is put in before an air row's input is read.
constexpr std::int16_t kFall = 9;
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
// Fills the spirit column of rows that are not about spirit; the rows that test the cost give 199
// instead, one short of enough.
constexpr std::int16_t kFull = -1;

class DovrakInput : public DovrakFixture {};

// Each row reads: name, button, action under way, frame reached in it, airborne, stick x, stick y,
// distance to the opponent, contact made, spirit and the action wanted. A positive stick x is
// forward and a positive stick y is down.
TEST_F(DovrakInput, NormalRowsStartTheirAttack) {
    // Limits are tested from both sides: at distance 90 a plain A gives 300 and at 91 it gives
    // 301, and 321 chains to 322 on frame 8 but not on frame 7.
    const NormalInputCase cases[] = {
        {"near A", kA, 0, 0, false, 0, 0, 90.0f, 0, kFull, 300},
        {"far A beyond 90", kA, 0, 0, false, 0, 0, 91.0f, 0, kFull, 301},
        {"down A", kA, 0, 0, false, 0, 1, 80.0f, 0, kFull, 303},
        {"down-forward A", kA, 0, 0, false, 1, 1, 80.0f, 0, kFull, 304},
        {"forward A", kA, 0, 0, false, 1, 0, 80.0f, 0, kFull, 302},
        {"back A", kA, 0, 0, false, -1, 0, 80.0f, 0, kFull, 330},
        {"back A with the stick up is the near A", kA, 0, 0, false, -1, -1, 80.0f, 0, kFull, 300},
        {"chain 300 to 320", kA, 300, 4, false, 0, 0, 80.0f, 1, kFull, 320},
        {"chain 320 to 321", kA, 320, 4, false, 0, 0, 80.0f, 1, kFull, 321},
        {"chain 321 to 322 from frame 8", kA, 321, 8, false, 0, 0, 80.0f, 1, kFull, 322},
        {"no 322 before frame 8", kA, 321, 7, false, 0, 0, 80.0f, 1, kFull, kNone},
        {"no chain after a miss", kA, 300, 4, false, 0, 0, 80.0f, 0, kFull, kNone},
        {"air A", kA, kFall, 0, true, 0, 0, 300.0f, 0, kFull, 306},
        {"air forward A", kA, kFall, 0, true, 1, 0, 300.0f, 0, kFull, 307},
        {"air down A", kA, kFall, 0, true, 0, 1, 300.0f, 0, kFull, 308},
        {"air up A", kA, kFall, 0, true, 0, -1, 300.0f, 0, kFull, 309},
        {"air up-forward A is the plain one", kA, kFall, 0, true, 1, -1, 300.0f, 0, kFull, 306},
        {"A again after the air A hit", kA, 306, 4, true, 0, 0, 300.0f, 1, kFull, 325},
        {"B", kB, 0, 0, false, 0, 0, 300.0f, 0, kFull, 400},
        {"forward B", kB, 0, 0, false, 1, 0, 300.0f, 0, kFull, 401},
        {"down B", kB, 0, 0, false, 0, 1, 300.0f, 0, kFull, 402},
        {"down-forward B", kB, 0, 0, false, 1, 1, 300.0f, 0, kFull, 402},
        {"B short of spirit", kB, 0, 0, false, 0, 0, 300.0f, 0, 199, kNone},
        {"air B", kB, kFall, 0, true, 1, 0, 300.0f, 0, kFull, 404},
        {"air down B", kB, kFall, 0, true, 0, 1, 300.0f, 0, kFull, 406},
        {"C", kC, 0, 0, false, 1, 0, 300.0f, 0, kFull, 410},
        {"down C", kC, 0, 0, false, 0, 1, 300.0f, 0, kFull, 412},
        {"air C", kC, kFall, 0, true, 0, 0, 300.0f, 0, kFull, 414},
        {"air down C", kC, kFall, 0, true, 0, 1, 300.0f, 0, kFull, 416},
        {"air C short of spirit", kC, kFall, 0, true, 0, 0, 300.0f, 0, 199, kNone},
    };
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

// The commands by card learned: the best variant whose card is held, in the air only the
// chain's and the slot-3 forms.
TEST_F(DovrakInput, CommandsStartTheVariantOfTheLearnedCard) {
    struct Case {
        const char* name;
        CommandFlags command;
        bool air;
        int card;  // learned card index (100 + it), -1 none
        std::int32_t spirit;
        int want;
    };
    // A learned card can also take a move away: in the air 2N2B gives 560 with no card, but
    // nothing once card 111 is learned.
    const Case cases[] = {
        {"236B", fighter_kit::kCommand236B, false, -1, 1000, 500},
        {"236C with card 104", fighter_kit::kCommand236C, false, 4, 1000, 506},
        {"236B with card 108", fighter_kit::kCommand236B, false, 8, 1000, 510},
        {"214C", fighter_kit::kCommand214C, false, -1, 1000, 521},
        {"214B with card 109", fighter_kit::kCommand214B, false, 9, 1000, 530},
        {"623B", fighter_kit::kCommand623B, false, -1, 1000, 540},
        {"623C with card 110", fighter_kit::kCommand623C, false, 10, 1000, 551},
        {"2N2B", fighter_kit::kCommand2N2B, false, -1, 1000, 560},
        {"2N2C with card 107", fighter_kit::kCommand2N2C, false, 7, 1000, 566},
        {"no skill below 200 spirit", fighter_kit::kCommand236B, false, -1, 199, kNone},
        {"air 214B with card 105", fighter_kit::kCommand214B, true, 5, 1000, 527},
        {"air 214C without card 105", fighter_kit::kCommand214C, true, -1, 1000, kNone},
        {"air 2N2B", fighter_kit::kCommand2N2B, true, -1, 1000, 560},
        {"air 2N2C with card 107", fighter_kit::kCommand2N2C, true, 7, 1000, 566},
        {"air 2N2B after card 111", fighter_kit::kCommand2N2B, true, 11, 1000, kNone},
        {"air 236B starts nothing", fighter_kit::kCommand236B, true, -1, 1000, kNone},
    };
    for (const Case& c : cases) {
        // Fresh fighters for every row, so that the learned card, spirit and action of one row
        // cannot decide the next.
        Reset();
        if (c.air) {
            fighter->y = 200.0f;
            fighter->SetAction(kFall);
        }
        // The index is the card number less 100, so 8 is card 108; -1 must be skipped because it
        // would write outside the levels. Setting the effective level directly is enough here, as
        // HandleInput runs with no frame in between to copy the levels again.
        if (c.card >= 0) fighter->effectiveSkillLevels[c.card] = 1;
        fighter->spirit = c.spirit;
        fighter->commandFlags = c.command;
        // Taken after the fall is set, so an air row that wants nothing expects action 9 to go on,
        // not the standing action.
        const std::int16_t before = fighter->action;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want < 0 ? before : c.want) << c.name;
    }
}

// The card button with the stick at rest: a skill card starts its B form and is spent, a
// spell card its spell; 112-115 and a spell with the stick sideways start nothing.
TEST_F(DovrakInput, TheFrontCardStartsItsAction) {
    struct Case {
        const char* name;
        // The full card number here, 100 and up for skills and 200 and up for spells, not the
        // index used by the command table.
        std::uint16_t card;
        bool air;
        int stickX;
        int want;
    };
    // The same card can lead to different actions by place: card 105 starts 525 on the ground and
    // 527 in the air.
    const Case cases[] = {
        {"card 100", 100, false, 0, 500},
        {"card 105", 105, false, 0, 525},
        {"card 111", 111, false, 0, 570},
        {"card 112 does nothing", 112, false, 0, kNone},
        {"air card 103", 103, true, 0, 560},
        {"air card 105", 105, true, 0, 527},
        {"air card 100 does nothing", 100, true, 0, kNone},
        {"spell 200", 200, false, 0, 600},
        {"spell 208", 208, false, 0, 608},
        {"spell sideways does nothing", 200, false, 1, kNone},
        {"air spell 206", 206, true, 0, 606},
        {"air spell 200 does nothing", 200, true, 0, kNone},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.air) {
            fighter->y = 200.0f;
            fighter->SetAction(kFall);
        }
        // All five cards are the same, so the front one is the row's card whichever end of the
        // hand counts as front.
        fighter->hand.assign(5, HandCard{c.card, 1, {}});
        fighter->handCount = 5;
        fighter->stickX = c.stickX;
        // A count of 1 is a button in its first frame down, a fresh press.
        fighter->heldCounts[kButtonCard] = 1;
        const std::int16_t before = fighter->action;
        fighter->HandleInput();
        // For example, spell 200 with the stick at 1 wants -1, so the action must still equal the
        // one read before the input; at 0 it must be 600.
        EXPECT_EQ(fighter->action, c.want < 0 ? before : c.want) << c.name;
    }
}

}  // namespace dovrak_input_test_local
}  // namespace
