/*
 * Checks the deck rules that work on plain data, without a menu or a file. A stored deck is a flat
 * list of card ids; LoadDeckMap turns it into copies per card, copies are added and removed on
 * that map, and StoreDeckMap writes it back as a list. An entry with zero copies may stay in a
 * map, and it counts as no card when decks are stored or listed. The last tests cover the copies a
 * player owns and the cards each list mode shows.
 */
#include <gtest/gtest.h>

#include "battle/battle_deck.h"
#include "frontend/menus/deck_maps.h"
#include "frontend/playerdata/score_data.h"

namespace {

CardDeck CopiesDeck(std::initializer_list<std::pair<uint16_t, int>> copies) {
    CardDeck deck;
    for (const auto& [card, n] : copies) deck.insert(deck.end(), n, card);
    return deck;
}

TEST(DeckRulesTest, ADeckReadWithFiveCopiesKeepsFourAndWritesBackSorted) {
    DeckMap map;
    LoadDeckMap({203, 100, 100, 100, 100, 100, 0, 203}, &map);
    // The fifth copy of 100 is dropped, so the count below is 1 + 4 + 2 = 7 although eight ids
    // were read.
    EXPECT_EQ(map, (DeckMap{{0, 1}, {100, 4}, {203, 2}}));
    EXPECT_EQ(CountDeckCards(map), 7);
    map[5] = 0;  // an emptied entry writes nothing
    CardDeck stored;
    StoreDeckMap(map, &stored);
    EXPECT_EQ(stored, (CardDeck{0, 100, 100, 100, 100, 203, 203}));
}

TEST(DeckRulesTest, SavingNeedsEveryDeckAtExactlyTwenty) {
    const CardDeck twenty = CopiesDeck({{0, 4}, {1, 4}, {100, 4}, {200, 4}, {201, 4}});
    const CardDeck nineteen = CopiesDeck({{0, 4}, {1, 4}, {100, 4}, {200, 4}, {201, 3}});
    // The extra card is a sixth kind on purpose: a fifth copy of one already there would be cut on
    // loading, and the deck would count as twenty.
    const CardDeck twentyOne = CopiesDeck({{0, 4}, {1, 4}, {100, 4}, {200, 4}, {201, 4}, {2, 1}});
    struct Case {
        const char* name;
        const CardDeck* slots[kProfileDeckSlots];
        bool complete;
    };
    // The wrong decks sit in different slots, so a check that looked at one slot, or was content
    // with one complete deck, would fail a case.
    const Case cases[] = {
        {"all four at 20", {&twenty, &twenty, &twenty, &twenty}, true},
        {"one at 19", {&twenty, &twenty, &nineteen, &twenty}, false},
        {"one at 21", {&twentyOne, &twenty, &twenty, &twenty}, false},
        {"only one at 20", {&twenty, &nineteen, &nineteen, &nineteen}, false},
    };
    for (const Case& c : cases) {
        DeckMap decks[kProfileDeckSlots];
        for (int s = 0; s < kProfileDeckSlots; ++s) LoadDeckMap(*c.slots[s], &decks[s]);
        EXPECT_EQ(AllDecksComplete(decks), c.complete) << c.name;
    }
}

TEST(DeckRulesTest, CopiesStopAtThoseOwnedAndAtFour) {
    struct Case {
        const char* name;
        int inDeck;
        int owned;
        bool added;
    };
    // The limit is the smaller of the copies owned and four: with 999 owned, three copies may
    // become four, but four may not become five.
    const Case cases[] = {
        {"not owned", 0, 0, false},
        {"the one owned", 0, 1, true},
        {"beyond the two owned", 2, 2, false},
        {"the fourth", 3, 999, true},
        {"a fifth of many owned", 4, 999, false},
    };
    for (const Case& c : cases) {
        DeckMap deck;
        // With no copies the entry is left out, so the first two cases also cover a card the map
        // does not know yet.
        if (c.inDeck > 0) deck[7] = static_cast<uint8_t>(c.inDeck);
        EXPECT_EQ(AddDeckCopy(&deck, 7, c.owned), c.added) << c.name;
        EXPECT_EQ(deck[7], c.inDeck + (c.added ? 1 : 0)) << c.name;
    }
    DeckMap deck{{7, 1}};
    EXPECT_TRUE(RemoveDeckCopy(&deck, 7));
    EXPECT_FALSE(RemoveDeckCopy(&deck, 7));
    EXPECT_FALSE(RemoveDeckCopy(&deck, 8));
    // Removing stops at zero and keeps the entry, and the failed removal of card 8 adds none.
    EXPECT_EQ(deck, (DeckMap{{7, 0}}));
}

TEST(DeckRulesTest, OwnedCopiesComeFromTheCharacterThenTheCommonCounts) {
    ScoreData score;
    score.characterCardCounts[3] = {{100, 2}, {1, 5}, {200, 1500}};
    score.commonCardCounts = {{1, 9}, {2, 3}};
    EXPECT_EQ(OwnedCopies(score, 3, 100), 2);
    // The common count of 9 is neither used nor added; it matters only for a card the character
    // has no count for, such as card 2.
    EXPECT_EQ(OwnedCopies(score, 3, 1), 5);  // the character's own count first
    EXPECT_EQ(OwnedCopies(score, 3, 2), 3);
    // 1500 is cut to 999, the highest number of copies reported.
    EXPECT_EQ(OwnedCopies(score, 3, 200), 999);
    EXPECT_EQ(OwnedCopies(score, 3, 201), 0);
    EXPECT_EQ(OwnedCopies(score, 4, 100), 0);
}

TEST(DeckRulesTest, EachListModeHoldsItsCardsInListOrder) {
    std::map<int32_t, CardData> common;
    std::map<int32_t, CardData> character;
    auto add = [](std::map<int32_t, CardData>* cards, int32_t id, uint8_t type, uint16_t order) {
        CardData card;
        card.type = type;
        card.listOrder = order;
        (*cards)[id] = card;
    };
    add(&common, 0, 0, 5);
    add(&common, 1, 0, 1);
    add(&character, 100, kCardTypeSkill, 3);
    add(&character, 101, kCardTypeSkill, 1);  // shares its number with common card 1
    add(&character, 200, kCardTypeSpell, 4);
    add(&character, 201, kCardTypeSpell, 2);
    const DeckMap deck{{0, 2}, {200, 1}, {201, 0}};
    auto ids = [&](int mode) {
        std::vector<int32_t> out;
        for (DeckListEntry entry : BuildDeckList(mode, common, character, deck)) {
            out.push_back(entry->first);
        }
        return out;
    };
    // Sorted by list order 1 to 5. Card 101 has order 1 like common card 1, and only the common
    // card appears here; the skill list below still has 101.
    EXPECT_EQ(ids(kDeckListAll), (std::vector<int32_t>{1, 201, 100, 200, 0}));
    EXPECT_EQ(ids(kDeckListCommon), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(ids(kDeckListSkill), (std::vector<int32_t>{101, 100}));
    EXPECT_EQ(ids(kDeckListSpell), (std::vector<int32_t>{201, 200}));
    // Card 201 has an entry with zero copies and is left out; 200 comes before 0 because its order
    // is 4 against 5.
    EXPECT_EQ(ids(kDeckListInDeck), (std::vector<int32_t>{200, 0}));
}

}  // namespace
