// The fighter modules as their descriptors list them: the factory entries they make, the
// folders they name, and the fighters not built yet, which have none.
#include "fighters/fighter_descriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "battle/character/character.h"
#include "battle/manager/character_factory.h"
#include "fighters/fighter_modules.h"
#include "frontend/character_select/select_lists.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/score_data.h"

namespace {
namespace fighter_descriptor_test_local {

// The fields a check passes over when empty cannot be left out of a descriptor, nor set to a
// bare null: a module writes each out, or "none" (kStatedNone).
template <typename Descriptor>
concept BuildsWithEveryCheckedField = requires {
    Descriptor{.simRuns = kStatedNone,
               .scriptedActions = kStatedNone,
               .guardSpark = kStatedNone,
               .storyArmour = kStatedNone};
};
template <typename Descriptor>
concept BuildsWithoutGuardSpark = requires {
    Descriptor{.simRuns = kStatedNone, .scriptedActions = kStatedNone, .storyArmour = kStatedNone};
};
template <typename Descriptor>
concept BuildsWithoutStoryArmour = requires {
    Descriptor{.simRuns = kStatedNone, .scriptedActions = kStatedNone, .guardSpark = kStatedNone};
};
template <typename Descriptor>
concept BuildsWithoutSimRuns = requires {
    Descriptor{
        .scriptedActions = kStatedNone, .guardSpark = kStatedNone, .storyArmour = kStatedNone};
};
template <typename Descriptor>
concept BuildsWithoutScriptedActions = requires {
    Descriptor{.simRuns = kStatedNone, .guardSpark = kStatedNone, .storyArmour = kStatedNone};
};
template <typename Descriptor>
concept BuildsWithANullGuardSpark = requires {
    Descriptor{.simRuns = kStatedNone,
               .scriptedActions = kStatedNone,
               .guardSpark = nullptr,
               .storyArmour = kStatedNone};
};
static_assert(BuildsWithEveryCheckedField<FighterDescriptor>);
static_assert(!BuildsWithoutGuardSpark<FighterDescriptor>);
static_assert(!BuildsWithoutStoryArmour<FighterDescriptor>);
static_assert(!BuildsWithoutSimRuns<FighterDescriptor>);
static_assert(!BuildsWithoutScriptedActions<FighterDescriptor>);
static_assert(!BuildsWithANullGuardSpark<FighterDescriptor>);

// Clears every character id's factory entry before and after a test.
class FighterDescriptors : public testing::Test {
  protected:
    FighterDescriptors() { ClearFactories(); }
    ~FighterDescriptors() override { ClearFactories(); }
    static void ClearFactories() {
        for (std::uint32_t id = 0; id < kCharacterIdCount; ++id)
            RegisterCharacterFactory(id, nullptr);
    }
};

TEST_F(FighterDescriptors, EachNamesOneFighterWithItsDataFolder) {
    ASSERT_FALSE(::FighterDescriptors().empty());
    std::set<std::uint32_t> ids;
    std::uint32_t previous = 0;
    for (const FighterDescriptor* descriptor : ::FighterDescriptors()) {
        SCOPED_TRACE(descriptor->folder);
        EXPECT_TRUE(ids.insert(descriptor->characterId).second) << "id listed twice";
        EXPECT_GE(descriptor->characterId, previous) << "not in id order";
        previous = descriptor->characterId;
        EXPECT_LT(descriptor->characterId, kCharacterIdCount);
        EXPECT_NE(descriptor->characterId, kNoFighterId);
        // The data folder the front end's tables use for that id.
        EXPECT_EQ(std::string(descriptor->folder),
                  GetCharacterFolderName(static_cast<int>(descriptor->characterId)));
        EXPECT_EQ(FindFighterDescriptor(descriptor->characterId), descriptor);
        ASSERT_NE(descriptor->create, nullptr);
        PlayerSettings settings;
        settings.character = descriptor->characterId;
        std::unique_ptr<Character> fighter(descriptor->create(settings));
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(fighter->characterId, descriptor->characterId);
    }
}

// Only the story's boss is story-only, and no roster of the character select offers a
// story-only fighter, whatever the data or the peer.
TEST_F(FighterDescriptors, AStoryOnlyFighterIsTheBossAndNoRosterOffersIt) {
    for (const FighterDescriptor* descriptor : ::FighterDescriptors()) {
        SCOPED_TRACE(descriptor->folder);
        const int id = static_cast<int>(descriptor->characterId);
        EXPECT_EQ(descriptor->storyOnly, id == kBossCharacterId);
        if (!descriptor->storyOnly) continue;
        for (const bool limited : {false, true}) {
            for (const bool network : {false, true}) {
                const SelectLists lists = BuildSelectLists(limited, network, ScoreData{});
                EXPECT_EQ(std::count(lists.roster.begin(), lists.roster.end(), id), 0)
                    << "limited " << limited << ", network " << network;
            }
        }
    }
}

// A fighter not built yet has no factory entry (the character select greys it, a battle
// that needs it does not start); a built one has exactly its descriptor's.
TEST_F(FighterDescriptors, RegisteringEntersTheBuiltModulesAndNothingElse) {
    RegisterFighterModules();
    RegisterFighterModules();  // a second call changes nothing
    for (std::uint32_t id = 0; id < kCharacterIdCount; ++id) {
        SCOPED_TRACE(id);
        const FighterDescriptor* descriptor = FindFighterDescriptor(id);
        EXPECT_EQ(HasCharacterFactory(id), descriptor != nullptr);
        PlayerSettings settings;
        settings.character = id;
        std::unique_ptr<Character> fighter(BuildCharacter(settings));
        EXPECT_EQ(fighter != nullptr, descriptor != nullptr);
    }
    EXPECT_EQ(FindFighterDescriptor(kTestFighterId), nullptr);
}

}  // namespace fighter_descriptor_test_local
}  // namespace
