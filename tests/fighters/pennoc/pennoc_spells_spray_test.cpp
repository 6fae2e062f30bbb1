// Pennoc's spraying spell 610 (660 in the air): the slashing units it sends and where the
// first appears, the air form spraying on through its part 2, and its landing.
#include "fighters/pennoc/pennoc_fixture.h"
#include "support/spell_card_bench.h"

namespace {
namespace pennoc_spells_spray_test_local {

using namespace pennoc;

class PennocSpraySpell : public SpellCardBench<PennocFixture> {
  protected:
    // The units 860 the fighter's action made while it was in `part` (the part the frame
    // ended in), or in any part.
    static constexpr std::int16_t kAnyPart = -1;
    std::vector<TracedObject> Sent(std::int16_t part) {
        std::vector<TracedObject> sent;
        for (const TracedFrame& traced : Trace(0)) {
            for (const TracedObject& made : traced.created) {
                const bool inPart = part == kAnyPart || traced.part == part;
                if (made.action == kObjectSpellSlasher && made.part == 0 && inPart) {
                    sent.push_back(made);
                }
            }
        }
        return sent;
    }
};

// 610 sends 24 units over its 120-frame part 1, the first at (20, 100) from the fighter, and
// none on the tick that leaves the part (counted over the whole spell, since that frame ends
// in part 2).
TEST_F(PennocSpraySpell, TheGroundSpraySendsTwentyFourTheFirstAtHand) {
    const SpellCardRun run = PlaySpell(610, 210);
    EXPECT_EQ(run.spends, 1);
    const auto sent = Sent(kAnyPart);
    ASSERT_EQ(sent.size(), 24u);
    EXPECT_FLOAT_EQ(sent.front().params[0], 20.0f);
    EXPECT_FLOAT_EQ(sent.front().params[1], 100.0f);
    EXPECT_EQ(run.endAction, kStand);
}

// 660 sprays through part 2 as well; landing takes it into its landing part, never the fall.
TEST_F(PennocSpraySpell, TheAirSpraySpraysOnAndLands) {
    fighter->SetAction(kFall);
    fighter->y = 300.0f;
    const SpellCardRun run = PlaySpell(660, 210);
    EXPECT_EQ(run.spends, 1);
    EXPECT_EQ(Sent(1).size(), 12u) << "60 frames of part 1";
    EXPECT_EQ(Sent(2).size(), 20u) << "100 frames of part 2";
    EXPECT_EQ(run.endAction, kStand) << "landed, not the common fall";
}

}  // namespace pennoc_spells_spray_test_local
}  // namespace
