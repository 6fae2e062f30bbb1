// The declaration every spell card shares, for each built spell of a module's spell-card
// table played from its card (on the floor, and its air action from the air): the card is
// spent once, the opponent frozen 40 frames (or the spell's own freeze the descriptor names),
// the declaration sound played once, the spell ends, and the backdrop it shows is the
// module's.
#include <algorithm>

#include "battle/character/actions/common_action_ids.h"
#include "battle/fighter_kit/spell_frame.h"
#include "conformance_bench.h"
#include "support/spell_card_bench.h"

namespace {
namespace conformance_spell_test_local {

constexpr float kAirHeight = 300.0f;

class SpellDeclaration : public SpellCardBench<FighterConformance> {
  protected:
    std::int16_t FreezeOf(std::int16_t spell) const {
        for (const SpellDeclareFreeze& own : Module().declareFreezes) {
            if (own.spell == spell) return own.frames;
        }
        return fighter_kit::kDeclareFreeze;
    }
};

TEST_P(SpellDeclaration, EachBuiltSpellPlayedFromItsCardDeclaresOnce) {
    ASSERT_FALSE(Module().spellCards.empty()) << "the descriptor names no spell cards";
    int played = 0;
    for (const fighter_kit::SpellCardRow& row : Module().spellCards) {
        for (const bool air : {false, true}) {
            const std::int16_t spell = air ? row.air : row.ground;
            if (spell == fighter_kit::kNoAction || (air && spell == row.ground)) continue;
            // A spell not built yet starts nothing (ModuleTables holds the list honest).
            if (Unbuilt(spell)) continue;
            if (std::ranges::find(Module().setUpOnlySpells, spell) !=
                Module().setUpOnlySpells.end()) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "card " << row.card << ", spell " << spell);
            Reset();
            if (air) {
                fighter->SetAction(common_action::kFall);
                fighter->y = kAirHeight;
            }
            const SpellCardRun run = PlaySpell(spell, row.card);
            ++played;
            EXPECT_EQ(run.spends, 1);
            EXPECT_EQ(fighter->hand.front().cardId, kSpareCard) << "the front card is spent";
            EXPECT_EQ(run.freezeAtDeclare, FreezeOf(spell));
            EXPECT_EQ(run.declareSounds, 1);
            EXPECT_NE(run.endAction, spell) << "the spell never ended";
            if (run.framesWithBackdrop > 0) {
                EXPECT_EQ(fighter->spellBackgroundIndex, Module().spellBackdrop);
            }
        }
    }
    EXPECT_GT(played, 0) << "no spell of the table is built";
}

// A spell given its own freeze is a spell of the module's card table.
TEST_P(SpellDeclaration, EachOwnFreezeNamesASpellOfTheTable) {
    for (const SpellDeclareFreeze& own : Module().declareFreezes) {
        SCOPED_TRACE(testing::Message() << "spell " << own.spell);
        EXPECT_TRUE(
            std::ranges::any_of(Module().spellCards, [&own](const fighter_kit::SpellCardRow& row) {
                return row.ground == own.spell || row.air == own.spell;
            }));
        EXPECT_GT(own.frames, 0);
    }
}

VELMORA_CONFORMANCE_SUITE(SpellDeclaration);

}  // namespace conformance_spell_test_local
}  // namespace
