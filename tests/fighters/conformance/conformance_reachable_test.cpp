// What a player can reach of each module, read against the built data set: every built spell
// has its card in the fighter's card list and every card there starts a built action, every
// action the input can start is built, the story table has a row for every pattern the story
// program runs, every action a fighter's moves put the opponent in has a sequence for this
// fighter, and every music file the fighter's programs start is in the archives. What a module
// leaves out it names in its descriptor with the reason; the checks pass over nothing else.
#include <algorithm>
#include <set>
#include <string>

#include "battle/character/actions/common_action_steps.h"
#include "conformance_bench.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "frontend/playerdata/card_list.h"

namespace {
namespace conformance_reachable_test_local {

constexpr std::uint8_t kSpellCardType = 2;

class Reachable : public FighterConformance {
  protected:
    // The ids of the fighter's card list, or its story table.
    static std::set<std::int32_t> CardIds(bool story) {
        SetPackedDataEnabled(true);
        CardList list;
        list.Load(static_cast<int>(Module().characterId), story, false);
        SetPackedDataEnabled(false);
        std::set<std::int32_t> ids;
        for (const auto& [id, card] : list.cards) {
            if (!story && card.type != kSpellCardType) continue;
            ids.insert(id);
        }
        return ids;
    }

    static bool LeftOut(std::int16_t id) {
        return std::ranges::any_of(Module().leftOut,
                                   [id](const LeftOutId& left) { return left.id == id; });
    }

    bool Built(std::int16_t action) const {
        return Module().hasAction(action) || common_action::FindCommonAction(action);
    }
};

// A built spell whose card is missing from the list can never be in a hand; the list names
// only cards that start something.
TEST_P(Reachable, EveryBuiltSpellHasItsCardAndEveryCardStartsABuiltSpell) {
    const std::set<std::int32_t> listed = CardIds(false);
    std::set<std::int32_t> starting;
    for (const fighter_kit::SpellCardRow& row : Module().spellCards) {
        for (const std::int16_t spell : {row.ground, row.air}) {
            if (spell == fighter_kit::kNoAction || !Module().hasAction(spell)) continue;
            starting.insert(row.card);
            EXPECT_TRUE(listed.count(row.card) != 0 || LeftOut(spell))
                << "spell " << spell << " is built, but its card " << row.card
                << " is not in the card list";
        }
    }
    for (const std::int32_t card : listed) {
        EXPECT_TRUE(starting.count(card) != 0) << "card " << card << " starts no built spell";
    }
}

TEST_P(Reachable, EveryActionTheInputCanStartIsBuilt) {
    ASSERT_NE(Module().inputActions, nullptr) << "the descriptor names no input actions";
    const std::vector<std::int16_t> actions = Module().inputActions();
    EXPECT_FALSE(actions.empty());
    for (const std::int16_t action : actions) {
        if (Unbuilt(action) || LeftOut(action)) continue;
        EXPECT_TRUE(Built(action)) << "the input can start " << action << ", which has no program";
        EXPECT_TRUE(HasSequence(action))
            << "the input can start " << action << ", which has no sequence";
    }
}

TEST_P(Reachable, TheStoryTableHasARowForEveryPatternTheStoryProgramRuns) {
    const std::set<std::int32_t> rows = CardIds(true);
    for (const StoryPatternRange& range : Module().storyPatterns) {
        for (int pattern = range.first; pattern <= range.last; ++pattern) {
            EXPECT_TRUE(rows.count(pattern) != 0)
                << "the story program runs pattern " << pattern << ", which has no row";
        }
    }
}

// Any fighter may be the one another's grab holds or throws.
TEST_P(Reachable, EveryActionAnyFighterPutsItsOpponentInHasASequence) {
    for (const FighterDescriptor* other : FighterDescriptors()) {
        for (const std::int16_t action : other->opponentActions) {
            EXPECT_TRUE(HasSequence(action))
                << other->folder << " puts its opponent in " << action << ", which has no sequence";
        }
    }
}

TEST_P(Reachable, EveryMusicItsProgramsStartIsInTheArchives) {
    for (const char* music : Module().music) {
        EXPECT_NE(GetPackageManager().FindEntry(music), nullptr) << music;
    }
}

// A left-out id names an action or object of the module and says why.
TEST_P(Reachable, EveryLeftOutIdHasAReason) {
    for (const LeftOutId& left : Module().leftOut) {
        EXPECT_GE(left.id, 0);
        EXPECT_LT(left.id, 1000);
        EXPECT_FALSE(std::string(left.reason).empty()) << left.id;
    }
}

VELMORA_CONFORMANCE_SUITE(Reachable);

}  // namespace conformance_reachable_test_local
}  // namespace
