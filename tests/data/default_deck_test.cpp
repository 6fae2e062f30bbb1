// Every character's default deck in the built archives is a deck the battle accepts:
// 20 card ids of the card ranges, no id more than 4 times.
#include <gtest/gtest.h>

#include <map>

#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/profile.h"
#include "support/built_archives.h"

namespace {

bool IsCardId(uint16_t id) {
    return id <= 20 || (id >= 100 && id <= 115) || (id >= 200 && id <= 219);
}

TEST(DefaultDeckTest, EveryCharacterHasTwentyValidCards) {
    ResetPackageManager();
    SetPackedDataEnabled(true);
    ASSERT_TRUE(MountBuiltArchives());
    for (int id = 0; id <= kBossCharacterId; ++id) {
        if (id == kPlayableCharacterCount) continue;
        SCOPED_TRACE(GetCharacterFolderName(id));
        ASSERT_NE(GetPackageManager().FindEntry(std::string("data/csv/") +
                                                GetCharacterFolderName(id) + "/deck.cv1"),
                  nullptr);
        CardDeck deck;
        Profile::LoadDefaultDeck(&deck, id);
        ASSERT_EQ(deck.size(), 20u);
        std::map<uint16_t, int> copies;
        for (uint16_t card : deck) {
            EXPECT_TRUE(IsCardId(card)) << card;
            EXPECT_LE(++copies[card], 4) << card;
        }
    }
    SetPackedDataEnabled(false);
    ResetPackageManager();
}

}  // namespace
