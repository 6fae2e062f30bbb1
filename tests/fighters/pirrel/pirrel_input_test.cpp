// Pirrel's input table: each normal row by button, stick, distance, contact and spirit; the A
// chain's image and reappearance; the spell cards' rows (201 starts nothing, a card held
// sideways nothing).
#include <gtest/gtest.h>

#include "pirrel_fixture.h"

namespace {
namespace pirrel_input_test_local {

using namespace pirrel;

// Puts the fighter in a given state with one button held, lets the input handling pick the next
// action, and compares the result, including the cases where nothing may start. The normal rows go
// through the bench's shared check, one table row at a time. The chain and card tests prepare the
// action, stick, contact or hand themselves and call HandleInput once without running a frame, so
// they see its immediate effect. Both reset before each case, because the action, images and hand
// would otherwise carry over.
class PirrelInputTest : public PirrelFixture {};

TEST_F(PirrelInputTest, EachNormalRowStartsItsAttack) {
    // A row reads: label, button, current action and frame, airborne, stick x and y (1 is forward
    // and down), distance, contact, spirit, and the action wanted, with -1 for none. Neighbouring
    // rows pin down the limits: distance 90 gives 300 and 91 gives 301; spirit 200 starts 400 and
    // 199 starts nothing; contact sends 300 on to 320, and without it the press waits.
    const NormalInputCase cases[] = {
        {"A far", kButtonA, 0, 0, false, 0, 0, 300.0f, 0, -1, 301},
        {"A at exactly 90 is near", kButtonA, 0, 0, false, 0, 0, 90.0f, 0, -1, 300},
        {"A at 91 is far", kButtonA, 0, 0, false, 0, 0, 91.0f, 0, -1, 301},
        {"forward A", kButtonA, 0, 0, false, 1, 0, 300.0f, 0, -1, 302},
        {"down A", kButtonA, 0, 0, false, 0, 1, 300.0f, 0, -1, 303},
        {"down-forward A", kButtonA, 0, 0, false, 1, 1, 300.0f, 0, -1, 304},
        {"back A", kButtonA, 0, 0, false, -1, 0, 300.0f, 0, -1, 330},
        {"A out of the dash", kButtonA, 200, 4, false, 1, 0, 300.0f, 0, -1, 305},
        {"A after 300 hit chains", kButtonA, 300, 5, false, 0, 0, 60.0f, 1, -1, 320},
        {"A after 300 missed waits", kButtonA, 300, 5, false, 0, 0, 60.0f, 0, -1, -1},
        {"A after 320 hit", kButtonA, 320, 4, false, 0, 0, 60.0f, 1, -1, 321},
        {"A after 321 hit", kButtonA, 321, 6, false, 0, 0, 60.0f, 1, -1, 322},
        {"air A", kButtonA, 9, 0, true, 0, 0, 300.0f, 0, -1, 306},
        {"air forward A", kButtonA, 9, 0, true, 1, 0, 300.0f, 0, -1, 307},
        {"air down A", kButtonA, 9, 0, true, 0, 1, 300.0f, 0, -1, 308},
        {"air up A", kButtonA, 9, 0, true, 0, -1, 300.0f, 0, -1, 309},
        {"B", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 200, 400},
        {"forward B", kButtonB, 0, 0, false, 1, 0, 300.0f, 0, 200, 401},
        {"down B", kButtonB, 0, 0, false, 0, 1, 300.0f, 0, 200, 402},
        {"B without spirit", kButtonB, 0, 0, false, 0, 0, 300.0f, 0, 199, -1},
        {"dash B needs no spirit", kButtonB, 200, 4, false, 1, 0, 300.0f, 0, 0, 408},
        {"air B", kButtonB, 9, 0, true, 0, 0, 300.0f, 0, 200, 404},
        {"air down B", kButtonB, 9, 0, true, 0, 1, 300.0f, 0, 200, 406},
        {"C", kButtonC, 0, 0, false, 0, 0, 300.0f, 0, 200, 410},
        {"forward C", kButtonC, 0, 0, false, 1, 0, 300.0f, 0, 200, 411},
        {"down C", kButtonC, 0, 0, false, 0, 1, 300.0f, 0, 200, 412},
        {"dash C needs no spirit", kButtonC, 200, 4, false, 1, 0, 300.0f, 0, 0, 418},
        {"air C", kButtonC, 9, 0, true, 0, 0, 300.0f, 0, 200, 414},
        {"air forward C", kButtonC, 9, 0, true, 1, 0, 300.0f, 0, 200, 415},
        {"air up-forward C is forward", kButtonC, 9, 0, true, 1, -1, 300.0f, 0, 200, 415},
        {"air down C", kButtonC, 9, 0, true, 0, 1, 300.0f, 0, 200, 416},
    };
    for (const NormalInputCase& c : cases) CheckNormalInput(c);
}

// The chain's second and third hits leave the fighter's last frame behind as a still image
// (part 1, then 2) and start invisible; the first leaves nothing.
TEST_F(PirrelInputTest, TheChainLeavesAnImageAndStartsInvisible) {
    // The frame serves twice: the fighter is put on it before the press, and the image left behind
    // must show it. The part is compared only where an image is expected.
    struct Step {
        std::int16_t from;
        std::int16_t frame;
        std::int16_t to;
        int images;
        float part;
    };
    for (const Step& s :
         {Step{300, 5, 320, 0, 0.0f}, Step{320, 4, 321, 1, 1.0f}, Step{321, 6, 322, 1, 2.0f}}) {
        Reset();
        opponent->x = fighter->x + 60.0f;
        fighter->SetAction(s.from);
        fighter->SetFrame(s.frame);
        // Contact is needed for the chain: the table above has the same press out of 300 start
        // nothing without it.
        fighter->hitResult = 1;
        fighter->heldCounts[kButtonA] = 2;
        fighter->HandleInput();
        ASSERT_EQ(fighter->action, s.to);
        const std::vector<PirrelObject*> images = Live(kObjectStillImage);
        ASSERT_EQ(images.size(), static_cast<std::size_t>(s.images)) << s.to;
        // Level 0 hides the fighter only for a moment, since its frame updates raise the level by
        // 20 each time until it is full. The first step leaves no image and must keep the level
        // full.
        EXPECT_EQ(fighter->alphaLevel, s.images ? 0 : kFullAlpha) << s.to;
        if (s.images) {
            EXPECT_EQ(images[0]->part, static_cast<std::int16_t>(s.part));
            EXPECT_EQ(images[0]->frame, s.frame) << "the image shows the frame left";
        }
    }
}

// Spell cards: 201 has no action; in the air only 200, 202 and 205 have forms; a card with
// the stick held sideways starts nothing.
TEST_F(PirrelInputTest, SpellCardsStartTheirRowsOnly) {
    struct Card {
        std::uint16_t card;
        bool air;
        int stickX;
        std::int16_t want;  // -1: nothing
    };
    // Card 200 has a separate form on the ground (600) and in the air (650), and its last row
    // differs from the first only by the stick, which alone is enough to stop it.
    for (const Card& c :
         {Card{200, false, 0, 600}, Card{200, true, 0, 650}, Card{201, false, 0, -1},
          Card{203, true, 0, -1}, Card{200, false, 1, -1}}) {
        Reset();
        fighter->hand.clear();
        // All six places hold the card under test, so the result does not depend on which one is
        // read. The count is stored apart from the list and has to be set to match it.
        for (int i = 0; i < 6; ++i) fighter->hand.push_back({c.card, 1, {}});
        fighter->handCount = 6;
        // The starting action is kept because a card that starts nothing must leave the fighter in
        // exactly this one.
        const std::int16_t from = c.air ? kFall : kStand;
        if (c.air) fighter->y = 200.0f;
        fighter->SetAction(from);
        fighter->stickX = static_cast<std::int8_t>(c.stickX);
        fighter->heldCounts[kButtonCard] = 1;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want < 0 ? from : c.want) << c.card << (c.air ? " air" : "");
    }
}

}  // namespace pirrel_input_test_local
}  // namespace
