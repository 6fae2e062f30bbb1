// Jaspet's input mapping as a table: stick, button, where the fighter is and what it is
// doing give the action the step starts (or none).
#include "fighters/jaspet/jaspet_fixture.h"

namespace {
namespace jaspet_input_test_local {

using namespace jaspet;

// Puts the fighter in a given action, part and stick position, presses one button and compares the
// action that results with the one expected. Buttons A, B and C share one row format and go
// through the bench's common check, while the card test builds its hand and press itself. After
// the B and C tables, separate presses with too little spirit show which starts depend on it. The
// constant marks rows where the press must start nothing.
constexpr int kNone = -1;

using InputCase = ButtonInputCase;

// Rows read: name, starting action and part, airborne, stick x and y, distance to the opponent,
// hit result, expected action. Stick y is 1 for down and -1 for up.
class JaspetInput : public JaspetFixture {
  protected:
    void CheckA(const InputCase& c) { CheckButtonInput(c, kJaspetButtonA); }
};

TEST_F(JaspetInput, ButtonARowsStartTheirAttack) {
    // Distance matters only to the standing A here: 110 still gives 300 and 111 gives 301. In the
    // chain rows a hit result of 1 lets the next attack start, while 0 (a miss) and 3 (a clash) do
    // not. From 321 the stick picks the branch: at rest 322, forward 323, down 324.
    const InputCase cases[] = {
        {"near", 0, 0, false, 0, 0, 100.0f, 0, 300},
        {"exactly 110 is near", 0, 0, false, 0, 0, 110.0f, 0, 300},
        {"far", 0, 0, false, 0, 0, 111.0f, 0, 301},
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
        {"air up-forward is the forward A", kFall, 0, true, 1, -1, 300.0f, 0, 306},
        // The chain needs contact and no level; without contact nothing starts.
        {"chain 300 to 320", 300, 4, false, 0, 0, 100.0f, 1, 320},
        {"chain 320 to 321", 320, 4, false, 0, 0, 100.0f, 1, 321},
        {"chain 321 to 322", 321, 4, false, 0, 0, 100.0f, 1, 322},
        {"chain 321 down is the sweep 324", 321, 4, false, 0, 1, 100.0f, 1, 324},
        {"chain 321 forward is the impact 323", 321, 4, false, 1, 0, 100.0f, 1, 323},
        {"no chain after a miss", 300, 4, false, 0, 0, 100.0f, 0, kNone},
        {"no chain after a clash", 300, 4, false, 0, 0, 100.0f, 3, kNone},
        {"the back A restarts itself", 330, 4, false, -1, 0, 100.0f, 1, 330},
    };
    for (const InputCase& c : cases) CheckA(c);
}

TEST_F(JaspetInput, ButtonBRowsStartTheirShotsWithTheSpiritForThem) {
    // On the ground, stick down wins over forward and even over the dash, so both down-forward
    // rows give 402. In the air, forward gives the fan 405 with the stick level or up, and down
    // alone gives 406.
    const InputCase cases[] = {
        {"standing B", 0, 0, false, 0, 0, 300.0f, 0, 400},
        {"forward B fan", 0, 0, false, 1, 0, 300.0f, 0, 401},
        {"crouching B blast", 0, 0, false, 0, 1, 300.0f, 0, 402},
        {"down-forward B is the blast", 0, 0, false, 1, 1, 300.0f, 0, 402},
        {"dash B", kDash, 0, false, 1, 0, 300.0f, 0, 408},
        {"dash with the stick down is the blast", kDash, 0, false, 1, 1, 300.0f, 0, 402},
        {"air B", kFall, 0, true, 0, 0, 300.0f, 0, 404},
        {"air forward B fan", kFall, 0, true, 1, 0, 300.0f, 0, 405},
        {"air up-forward B fan", kFall, 0, true, 1, -1, 300.0f, 0, 405},
        {"air down B fan", kFall, 0, true, 0, 1, 300.0f, 0, 406},
        {"no shot from an attack that missed", 300, 4, false, 0, 0, 300.0f, 0, kNone},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kJaspetButtonB);
    Reset();
    // One short of the 200 needed. The held count of 2 is the same as in the dash press below,
    // which does start, so the spirit alone stops this shot.
    fighter->spirit = 199;
    fighter->heldCounts[kJaspetButtonB] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, kStand) << "no shot without 200 spirit";
    Reset();
    fighter->SetAction(kDash);
    // Even an empty gauge must not stop the dash shot. The stick is held forward without down, as
    // down would turn the press into the blast 402, as in the table.
    fighter->spirit = 0;
    fighter->stickX = 1;
    fighter->heldCounts[kJaspetButtonB] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, 408) << "the dash B spends no spirit test";
}

TEST_F(JaspetInput, ButtonCRowsStartTheirOrbs) {
    // In the air, forward gives 415 with the stick level or up, but down-forward falls back to
    // 414. The last two rows differ only in the hit result: the same recovery part of 300 refuses
    // the orb after a miss and allows it after a hit.
    const InputCase cases[] = {
        {"standing C", 0, 0, false, 0, 0, 300.0f, 0, 410},
        {"forward C", 0, 0, false, 1, 0, 300.0f, 0, 411},
        {"crouching C", 0, 0, false, 0, 1, 300.0f, 0, 412},
        {"back C is the standing C", 0, 0, false, -1, 0, 300.0f, 0, 410},
        {"dash C", kDash, 0, false, 1, 0, 300.0f, 0, kDashC},
        {"air C", kFall, 0, true, 0, 0, 300.0f, 0, 414},
        {"air forward C", kFall, 0, true, 1, 0, 300.0f, 0, 415},
        {"air up-forward C", kFall, 0, true, 1, -1, 300.0f, 0, 415},
        {"air down-forward C is the air C", kFall, 0, true, 1, 1, 300.0f, 0, 414},
        {"no orb from an attack that missed", 300, 4, false, 0, 0, 300.0f, 0, kNone},
        {"an orb out of a hit", 300, 4, false, 0, 0, 300.0f, 1, 410},
    };
    for (const InputCase& c : cases) CheckButtonInput(c, kJaspetButtonC);
    Reset();
    fighter->SetAction(kDash);
    // The dash is tried with no spirit at all, the standing press below with 199, so the two
    // together show that the limit applies to the standing orb and not to the dash one.
    fighter->spirit = 0;
    fighter->stickX = 1;
    fighter->heldCounts[kJaspetButtonC] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, kDashC) << "the dash C spends no spirit test";
    Reset();
    fighter->spirit = 199;
    fighter->heldCounts[kJaspetButtonC] = 2;
    fighter->HandleInput();
    EXPECT_EQ(fighter->action, kStand) << "no orb without 200 spirit";
}

// The card button with a card at the front: skill cards only up to cancel level 50, spell
// cards up to 100 and only with the stick at rest; card 210 starts nothing.
TEST_F(JaspetInput, CardsStartTheirSkillsAndSpellsWithinTheirCancelLevels) {
    struct Case {
        const char* name;
        std::uint16_t card;
        std::int16_t from;  // 0: standing; else that action's recovery part
        std::int16_t part;
        int stickX;
        int want;
    };
    // In these rows a skill card starts 500 plus 20 for each card number above 100, so 101 gives
    // 520 and 103 gives 560. A spell card starts its own number plus 400, so 204 gives 604. The
    // last three rows test the limits: level 50 still admits a skill card, level 70 refuses one
    // but admits a spell.
    const Case cases[] = {
        {"skill card", 100, 0, 0, 0, 500},
        {"skill card of slot 4", 103, 0, 0, 0, 560},
        {"spell card", 200, 0, 0, 0, 600},
        {"the grab spell", 209, 0, 0, 0, 609},
        {"the power spell", 211, 0, 0, 0, 611},
        {"card 210 starts nothing", 210, 0, 0, 0, kNone},
        {"a spell needs the stick at rest", 200, 0, 0, 1, kNone},
        {"a skill card out of a skill's recovery (50)", 101, 500, 2, 0, 520},
        {"no skill card out of a spell's recovery (70)", 100, 600, 2, 0, kNone},
        {"a spell out of a spell's recovery (70)", 204, 600, 2, 0, 604},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        if (c.from != 0) {
            fighter->SetAction(c.from);
            // The part is chosen after the action, because setting an action begins it at part 0.
            fighter->GotoPart(c.part);
            // Counts as contact, so that a refusal in these rows comes from the cancel level and
            // not from a missed attack.
            fighter->hitResult = 1;
        }
        // The hand is emptied first so that the case's card is the one at the front when the
        // button is pressed.
        fighter->hand.clear();
        fighter->hand.push_back({c.card, 1, {}});
        fighter->handCount = 5;
        fighter->stickX = c.stickX;
        fighter->heldCounts[5] = 2;
        fighter->HandleInput();
        // When nothing should start, the fighter must still be in the action it came from: 600 for
        // the skill card refused out of a spell, the stand for rows that begin standing.
        EXPECT_EQ(fighter->action, c.want == kNone ? (c.from ? c.from : kStand) : c.want) << c.name;
    }
}

}  // namespace jaspet_input_test_local
}  // namespace
