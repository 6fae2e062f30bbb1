// Every action and object a module's tables run has a sequence in its built pattern: an
// action without one would leave the fighter frozen on nothing, an object invisible. The
// other way round, every action the descriptor names has a program: a spell card or a
// scripted run would otherwise start a sequence that nothing moves.
#include "battle/character/actions/common_action_steps.h"
#include "conformance_bench.h"

namespace {
namespace conformance_tables_test_local {

class ModuleTables : public FighterConformance {};

TEST_P(ModuleTables, EveryActionAndObjectOfTheTablesHasASequence) {
    ASSERT_NE(Module().hasAction, nullptr) << "the descriptor names no action table";
    ASSERT_NE(Module().hasObject, nullptr) << "the descriptor names no object table";
    int actions = 0;
    for (int id = 0; id < 800; ++id) {
        if (!Module().hasAction(static_cast<std::int16_t>(id))) continue;
        ++actions;
        EXPECT_TRUE(HasSequence(id)) << "action " << id;
    }
    int objects = 0;
    for (int id = 800; id < 1000; ++id) {
        if (!Module().hasObject(static_cast<std::int16_t>(id))) continue;
        ++objects;
        EXPECT_TRUE(HasSequence(id)) << "object " << id;
    }
    // The look-ups answer for the module's own tables, not an empty stand-in.
    EXPECT_GT(actions, 0);
    EXPECT_GT(objects, 0);
}

// Each spell of the card table is built (a program and a sequence) or listed as not built
// yet, and then has neither.
TEST_P(ModuleTables, EverySpellOfTheCardTableIsBuiltOrListedAsNotYet) {
    for (const fighter_kit::SpellCardRow& row : Module().spellCards) {
        for (const std::int16_t spell : {row.ground, row.air}) {
            if (spell == fighter_kit::kNoAction) continue;
            SCOPED_TRACE(testing::Message() << "card " << row.card << ", spell " << spell);
            const bool unbuilt = Unbuilt(spell);
            EXPECT_NE(Module().hasAction(spell), unbuilt)
                << (unbuilt ? "listed as not built yet, but in the action table"
                            : "not in the action table, nor listed as not built yet");
            EXPECT_NE(HasSequence(spell), unbuilt);
        }
    }
    for (const std::int16_t spell : Module().unbuiltSpells) {
        const auto& rows = Module().spellCards;
        EXPECT_TRUE(std::ranges::any_of(rows,
                                        [spell](const fighter_kit::SpellCardRow& row) {
                                            return row.ground == spell || row.air == spell;
                                        }))
            << "unbuilt spell " << spell << " is in no row of the card table";
    }
}

TEST_P(ModuleTables, EveryScriptedActionHasAProgram) {
    if (!Module().scriptedActions) return;
    for (const ActionIdRange& range : Module().scriptedActions()) {
        for (int id = range.first; id <= range.last; ++id) {
            const auto action = static_cast<std::int16_t>(id);
            EXPECT_TRUE(Module().hasAction(action) || common_action::FindCommonAction(action))
                << "action " << id << " is entered by a scripted run but has no program";
        }
    }
}

VELMORA_CONFORMANCE_SUITE(ModuleTables);

}  // namespace conformance_tables_test_local
}  // namespace
