// Every card of every player fighter's card list, as the built archives hold it, can be won
// and put in a deck: the random award draws it (a rarity of 1 to 5 among the lists of the
// fighters a player has met), the card won joins the collection, and the deck editor lists
// it with its picture and takes a copy of it into a deck the battle accepts.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/image/image_data.h"
#include "engine/image/image_loader.h"
#include "fighters/fighter_descriptor.h"
#include "frontend/menus/deck_maps.h"
#include "frontend/playerdata/battle_deck.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/game_system.h"
#include "packed_archive_test.h"

namespace {
namespace card_winning_data_test_local {

// The rarities the random award draws among (the card tables' "1 (common) to 5").
constexpr int kLeastRarity = 1;
constexpr int kGreatestRarity = 5;

class CardWinning : public PackedArchiveTest {
  protected:
    void SetUp() override { SetReplayMode(kReplayOff); }
};

TEST_F(CardWinning, EveryCardOfEveryListCanBeWonAndPutInADeck) {
    ScoreData score;
    score.InitNew();
    std::map<std::int32_t, CardData> common;
    LoadCardTable(kCommonCardFolder, kCommonCardTable, nullptr, &common);
    ASSERT_FALSE(common.empty());
    int fighters = 0;
    for (const FighterDescriptor* fighter : FighterDescriptors()) {
        if (fighter->storyOnly) continue;  // never a player's choice: no deck of its own
        ++fighters;
        const auto character = static_cast<int>(fighter->characterId);
        SCOPED_TRACE(fighter->folder);
        ASSERT_LT(character, kScoreCharacterCount) << "the progress keeps no cards of it";
        // Loading a fighter for a battle (a story meets every one) unlocks it; from the next
        // start on, the random award draws from its list.
        score.UnlockCharacter(character);
        score.ApplyUnlockDefaults();
        EXPECT_TRUE(std::ranges::count(score.versusCharacters, character) == 1);

        CardList list;
        ASSERT_TRUE(list.Load(character, false, false));
        EXPECT_FALSE(list.cards.empty());
        for (const auto& [id, card] : list.cards) {
            SCOPED_TRACE("card " + std::to_string(id));
            EXPECT_GE(card.rarity, kLeastRarity) << "the random award never draws it";
            EXPECT_LE(card.rarity, kGreatestRarity) << "the random award never draws it";
            char picture[96];
            std::snprintf(picture, sizeof picture, "data/card/%s/card%03d.bmp", fighter->folder,
                          id);
            ImageData image;
            EXPECT_TRUE(LoadImageFile(&image, picture)) << picture << " is missing";

            // Won: it joins the collection.
            score.characterCardCounts[character][id] = 0;
            score.pendingCards.insert(static_cast<std::uint32_t>(character) << 16 |
                                      static_cast<std::uint32_t>(id));
            std::string named;
            EXPECT_EQ(score.CollectPendingCards(&named), 1u);
            EXPECT_EQ(named.rfind(card.name, 0), 0u) << named;
            const int owned = OwnedCopies(score, character, id);
            EXPECT_EQ(owned, 1);

            // The editor lists it among all the cards (one card of a list order: a second of
            // the same order is not shown) and takes a copy into the deck.
            DeckMap deck;
            const std::vector<DeckListEntry> shown =
                BuildDeckList(kDeckListAll, common, list.cards, deck);
            EXPECT_TRUE(std::ranges::any_of(shown, [id = id](DeckListEntry entry) {
                return entry->first == id;
            })) << "the deck editor does not list it";
            ASSERT_TRUE(AddDeckCopy(&deck, static_cast<std::uint16_t>(id), owned));
            // Filled up with common cards to a whole deck, the battle plays it.
            for (const auto& commonCard : common) {
                const auto commonId = static_cast<std::uint16_t>(commonCard.first);
                while (CountDeckCards(deck) < kDeckCardCount &&
                       AddDeckCopy(&deck, commonId, kDeckMaxCopies)) {
                }
            }
            CardDeck stored;
            StoreDeckMap(deck, &stored);
            EXPECT_TRUE(std::ranges::count(stored, id) == 1);
            BattleDeck battle;
            battle.SetDeck(&stored);
            battle.ResetPile(true);
            EXPECT_EQ(battle.PileSize(), BattleDeck::kDeckSize) << "the battle refuses the deck";
        }
    }
    EXPECT_GT(fighters, 0);
}

}  // namespace card_winning_data_test_local
}  // namespace
