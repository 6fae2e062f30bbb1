// Every character's default deck in the built archives is a deck the battle accepts:
// 20 cards of the character's card list or the common one, no id more than 4 times. (The
// CPU fighter of a versus battle plays this deck, and a new profile starts with it.)
#include <gtest/gtest.h>

#include <map>

#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/profile.h"
#include "support/built_archives.h"

namespace {

TEST(DefaultDeckTest, EveryCharacterHasTwentyCardsOfItsLists) {
    ResetPackageManager();
    SetPackedDataEnabled(true);
    ASSERT_TRUE(MountBuiltArchives());
    std::map<std::int32_t, CardData> common;
    LoadCardTable(kCommonCardFolder, kCommonCardTable, nullptr, &common);
    ASSERT_FALSE(common.empty());
    for (int id = 0; id <= kBossCharacterId; ++id) {
        if (id == kPlayableCharacterCount) continue;
        SCOPED_TRACE(GetCharacterFolderName(id));
        ASSERT_NE(GetPackageManager().FindEntry(std::string("data/csv/") +
                                                GetCharacterFolderName(id) + "/deck.cv1"),
                  nullptr);
        CardList list;
        ASSERT_TRUE(list.Load(id, false, false));
        CardDeck deck;
        Profile::LoadDefaultDeck(&deck, id);
        ASSERT_EQ(deck.size(), 20u);
        std::map<uint16_t, int> copies;
        for (uint16_t card : deck) {
            // A card no list holds is dropped when drawn: the deck would play short.
            EXPECT_TRUE(list.cards.count(card) != 0 || common.count(card) != 0)
                << "card " << card << " is in no card list";
            EXPECT_LE(++copies[card], 4) << card;
        }
    }
    SetPackedDataEnabled(false);
    ResetPackageManager();
}

}  // namespace
