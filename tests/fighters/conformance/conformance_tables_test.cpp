// Every action and object a module's tables run has a sequence in its built pattern: an
// action without one would leave the fighter frozen on nothing, an object invisible.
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

VELMORA_CONFORMANCE_SUITE(ModuleTables);

}  // namespace conformance_tables_test_local
}  // namespace
