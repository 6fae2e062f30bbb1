// Pennoc's input mapping as a table: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_input_test_local {

using namespace pennoc;

// Stands for "no action starts". In this file's own loops it is not compared with the fighter's
// action directly: it is swapped for the action the fighter was in before the input.
constexpr int kNone = -1;
constexpr std::int16_t kDash = 200;

using InputCase = ButtonInputCase;

class PennocInput : public PennocFixture {};

TEST_F(PennocInput, ButtonARowsStartTheirAttack) {
    // After the name, a row gives the starting action, a number, whether the fighter is in the
    // air, stick x and y, the distance, the contact result and the action wanted. Forward is x 1
    // and back is -1; down is y 1 and up is -1. The distance matters for the neutral ground A: 140
    // still gives 300, while 141 gives 301. Contact 1 lets 300 chain to 320, but 0 and 3 do not.
    const InputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 100.0f, 0, 300},
        {"exactly 140 is near", 0, 0, false, 0, 0, 140.0f, 0, 300},
        {"far sends the dash unit", 0, 0, false, 0, 0, 141.0f, 0, 301},
        {"down", 0, 0, false, 0, 1, 100.0f, 0, 303},
        {"down forward", 0, 0, false, 1, 1, 100.0f, 0, 304},
        {"forward", 0, 0, false, 1, 0, 100.0f, 0, 302},
        {"back", 0, 0, false, -1, 0, 100.0f, 0, 330},
        {"back with the stick up is the near A", 0, 0, false, -1, -1, 100.0f, 0, 300},
        {"out of the dash", kDash, 0, false, 1, 0, 300.0f, 0, 305},
        {"air", kFall, 0, true, 0, 0, 300.0f, 0, 306},
        {"air forward", kFall, 0, true, 1, 0, 300.0f, 0, 307},
        {"air down", kFall, 0, true, 0, 1, 300.0f, 0, 308},
        {"air up", kFall, 0, true, 0, -1, 300.0f, 0, 309},
        {"air up-forward is the plain air A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact but no level test; without contact nothing starts.
        {"chain 300 to 320", 300, 4, false, 0, 0, 100.0f, 1, 320},
        {"chain 320 to 321", 320, 4, false, 0, 0, 100.0f, 1, 321},
        {"chain 321 to 322", 321, 4, false, 0, 0, 100.0f, 1, 322},
        {"no fourth link after 322", 322, 11, false, 0, 0, 100.0f, 1, kNone},
        {"no chain after a miss", 300, 4, false, 0, 0, 100.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, 100.0f, 3, kNone},
        {"the back A restarts itself", 330, 4, false, -1, 0, 100.0f, 1, 330},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kPennocButtonA);
}

TEST_F(PennocInput, ButtonBRowsSendTheirUnitsWithTheSpiritForThem) {
    // Diagonals resolve differently for each button, so a change to the shared reading of the
    // stick shows up here. With x 1 and y -1 in the air, B still takes its forward form 405, where
    // A and C fall back to 306 and 414. On the ground, x 1 with y 1 gives B's crouching 402, while
    // A has a separate 304.
    const InputCase cases[] = {
        {"standing B", 0, 0, false, 0, 0, 300.0f, 0, 400},
        {"forward B", 0, 0, false, 1, 0, 300.0f, 0, 401},
        {"crouching B", 0, 0, false, 0, 1, 300.0f, 0, 402},
        {"down-forward B is the crouching B", 0, 0, false, 1, 1, 300.0f, 0, 402},
        {"dash B", kDash, 0, false, 1, 0, 300.0f, 0, 408},
        {"air B", kFall, 0, true, 0, 0, 300.0f, 0, 404},
        {"air forward B", kFall, 0, true, 1, 0, 300.0f, 0, 405},
        {"air up-forward B is forward in any height", kFall, 0, true, 1, -1, 300.0f, 0, 405},
        {"air down B", kFall, 0, true, 0, 1, 300.0f, 0, 406},
        {"no unit out of an attack that missed", 300, 4, false, 0, 0, 300.0f, 0, kNone},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kPennocButtonB);
    Reset();
    // One below the 200 that the standing B needs, so the test pins the exact edge.
    fighter->spirit = 199;
    fighter->heldCounts[kPennocButtonB] = 2;
    fighter->HandleInput();
    // No action was set after the reset, so still standing means the press was refused.
    EXPECT_EQ(fighter->action, kStand) << "no unit without 200 spirit";
    Reset();
    // The dash must be the current action when the input is read, since the same stick and button
    // from standing give 401 instead of 408.
    fighter->SetAction(kDash);
    // With nothing left at all, even a small spirit requirement on the dash form would make this
    // fail.
    fighter->spirit = 0;
    fighter->stickX = 1;
    fighter->heldCounts[kPennocButtonB] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 408) << "the dash B has no spirit test";
}

TEST_F(PennocInput, ButtonCRowsSendTheirRelays) {
    // Back C needs the stick level: x -1 with y 0 gives 419, but with y -1 it falls back to the
    // standing 410. The last row starts a relay from attack 300 after contact 1; the B table holds
    // the opposite case, 300 with contact 0, which starts nothing.
    const InputCase cases[] = {
        {"standing C", 0, 0, false, 0, 0, 300.0f, 0, 410},
        {"forward C", 0, 0, false, 1, 0, 300.0f, 0, 411},
        {"crouching C", 0, 0, false, 0, 1, 300.0f, 0, 412},
        {"back C", 0, 0, false, -1, 0, 300.0f, 0, 419},
        {"back C with the stick up is the standing C", 0, 0, false, -1, -1, 300.0f, 0, 410},
        {"dash C", kDash, 0, false, 1, 0, 300.0f, 0, 418},
        {"air C", kFall, 0, true, 0, 0, 300.0f, 0, 414},
        {"air forward C", kFall, 0, true, 1, 0, 300.0f, 0, 415},
        {"air up-forward C is the air C", kFall, 0, true, 1, -1, 300.0f, 0, 414},
        {"air down C", kFall, 0, true, 0, 1, 300.0f, 0, 416},
        {"a relay out of a hit", 300, 4, false, 0, 0, 300.0f, 1, 410},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kPennocButtonC);
    // The table leaves the fighter in whatever its last row started, so the spirit check begins
    // from a fresh reset.
    Reset();
    fighter->SetAction(kDash);
    fighter->spirit = 0;
    fighter->stickX = 1;
    fighter->heldCounts[kPennocButtonC] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 418) << "the dash C has no spirit test";
}

// The card button: a skill card by its slot and variant, a spell card by its id with the
// stick at rest, and its air form where it has one.
TEST_F(PennocInput, CardsStartTheirSkillsAndSpells) {
    struct Case {
        const char* name;
        std::uint16_t card;
        bool air;
        int stickX;
        // The action expected after the input, or kNone when the card must be refused and the
        // fighter stays as it was.
        int want;
    };
    // The same card can lead to different actions by height: 209 gives 609 on the ground and 659
    // in the air, while 100 gives 500 on the ground and nothing in the air. The last row repeats
    // the ground 209 with only stick x changed to 1, so a refusal there can come only from the
    // stick.
    const Case cases[] = {
        {"the sentry card", 100, false, 0, 500},
        {"the sentry card has no air form", 100, true, 0, kNone},
        {"the rush spell", 209, false, 0, 609},
        {"the rush spell in the air", 209, true, 0, 659},
        {"a spell needs the stick at rest", 209, false, 1, kNone},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        // Kept so that a refused card can be checked as "action unchanged" both on the ground and
        // in the air.
        const std::int16_t before = c.air ? kFall : kStand;
        if (c.air) {
            // Both the height and the falling action are set, so the fighter's position and action
            // agree that it is airborne.
            fighter->y = 300.0f;
            fighter->SetAction(kFall);
        }
        // Emptied first so that the card under test is the only one in the hand.
        fighter->hand.clear();
        fighter->hand.push_back({c.card, 1, {}});
        // The count is written separately from the hand, which holds a single entry here; filling
        // the vector alone does not set it.
        fighter->handCount = 5;
        fighter->stickX = c.stickX;
        fighter->heldCounts[5] = 2;
        fighter->HandleInput();
        // A refused row must leave the earlier action in place, so kNone is replaced by it: the
        // air row for card 100 expects kFall, not -1.
        EXPECT_EQ(fighter->action, c.want == kNone ? before : c.want) << c.name;
    }
}

TEST_F(PennocInput, TheSentryCommandsSendItOnTheGround) {
    struct Case {
        CommandFlags command;
        int want;
    };
    // The two commands differ only in their button, and the B form reaches the same action 500 as
    // card 100 does.
    for (const Case& c :
         {Case{fighter_kit::kCommand236B, 500}, Case{fighter_kit::kCommand236C, 501}}) {
        Reset();
        // The recognised command is written straight into the flags, so this covers the choice of
        // action and not the reading of the stick motion.
        fighter->commandFlags = c.command;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.command;
    }
}

// Slot 3 by card and by command: the relay skills need a registered relay, the orbiter skills
// choose by how many orbiters circle the fighter.
TEST_F(PennocInput, SlotThreeChoosesByTheRelaysAndOrbiters) {
    struct Case {
        const char* name;
        std::uint16_t card;  // 0: by command
        CommandFlags command;
        bool air;
        // Only the command rows set this; the card rows leave it at 0 because the card id itself
        // picks the skill.
        int variant;  // the variant of slot 3 held (0: none)
        std::int16_t orbiters;
        std::int16_t relays;
        int want;
    };
    using fighter_kit::kCommand2N2B;
    using fighter_kit::kCommand2N2C;
    // Three orbiters is the turning point: card 107 makes another at 2 (568) and releases them at
    // 3 (566). In the air none can be made, so 3 gives 569 and 2 gives nothing. 2N2C with variant
    // 1 asks only for one orbiter, launching at 1 and making one at 0 on the ground. With no
    // variant held, 2N2B ignores the orbiters and looks at the relays: three orbiters and one
    // relay still give 560.
    const Case cases[] = {
        {"card 103 with a relay", 103, 0, false, 0, 0, 1, 560},
        {"card 103 without a relay", 103, 0, false, 0, 0, 0, kNone},
        {"card 111 with a relay", 111, 0, false, 0, 0, 2, 570},
        {"card 111 without a relay", 111, 0, false, 0, 0, 0, kNone},
        {"card 107 with room makes an orbiter", 107, 0, false, 0, 2, 0, 568},
        {"card 107 with three releases them", 107, 0, false, 0, 3, 0, 566},
        {"card 107 in the air with three", 107, 0, true, 0, 3, 0, 569},
        {"card 107 in the air with two", 107, 0, true, 0, 2, 0, kNone},
        {"2N2C launches one", 0, kCommand2N2C, false, 1, 1, 0, 565},
        {"2N2C without orbiters makes one", 0, kCommand2N2C, false, 1, 0, 0, 568},
        {"2N2B with two makes one", 0, kCommand2N2B, false, 1, 2, 0, 568},
        {"2N2B with three releases them", 0, kCommand2N2B, false, 1, 3, 0, 566},
        {"2N2B unheld recalls the relays", 0, kCommand2N2B, false, 0, 3, 1, 560},
        {"2N2B unheld without a relay", 0, kCommand2N2B, false, 0, 3, 0, kNone},
        {"2N2C with variant 2 fires the laser", 0, kCommand2N2C, false, 2, 0, 1, 570},
        {"2N2C with variant 2 and no relay", 0, kCommand2N2C, false, 2, 0, 0, kNone},
        {"air 2N2C launches one", 0, kCommand2N2C, true, 1, 1, 0, 567},
        {"air 2N2C without orbiters", 0, kCommand2N2C, true, 1, 0, 0, kNone},
        {"air 2N2B with three releases them", 0, kCommand2N2B, true, 1, 3, 0, 569},
        {"air 2N2B with two", 0, kCommand2N2B, true, 1, 2, 0, kNone},
        {"air 2N2C unheld", 0, kCommand2N2C, true, 0, 1, 0, kNone},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        const std::int16_t before = c.air ? kFall : kStand;
        if (c.air) {
            fighter->y = 300.0f;
            fighter->SetAction(kFall);
        }
        // The level index is the slot plus four per variant, so variant 1 of slot 3 is index 7 and
        // variant 2 is index 11. For variant 0 no level is raised, which is what the "unheld" rows
        // rely on.
        if (c.variant > 0) SetLevel(3 + 4 * c.variant, 1);
        // Only the counters are set and no orbiter or relay objects are made, so the choice of
        // action has to rest on these counts.
        fighter->orbiterCount = c.orbiters;
        fighter->relayCount = c.relays;
        // Command rows skip the card button entirely; otherwise a card in the hand could start an
        // action that hides the command's own result.
        if (c.card != 0) {
            fighter->hand.assign(1, {c.card, 1, {}});
            fighter->handCount = 5;
            fighter->heldCounts[5] = 2;
        }
        // Card rows carry 0 here, so no command competes with the card.
        fighter->commandFlags = c.command;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want == kNone ? before : c.want) << c.name;
    }
}

}  // namespace pennoc_input_test_local
}  // namespace
