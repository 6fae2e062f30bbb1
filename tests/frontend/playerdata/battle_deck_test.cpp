/*
 * Checks how a BattleDeck builds its draw pile and finds its cards. SetDeck gives the list of ids,
 * ResetPile or Shuffle lays out the pile, and cards are drawn from its front and returned to its
 * back. LoadCards reads the character's tables below the current directory and assigns skill cards
 * to slots. Shuffling uses the shared random generator, so a test that expects a fixed order seeds
 * that generator first.
 */
#include "frontend/playerdata/battle_deck.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "frontend/playerdata/character_folder_name.h"
#include "support/temp_dir.h"

namespace {

// Reads the pile by index instead of drawing, so the deck is left as it was.
std::deque<uint16_t> Pile(const BattleDeck& deck) {
    std::deque<uint16_t> pile;
    for (size_t i = 0; i < deck.PileSize(); ++i) pile.push_back(deck.PileCard(i));
    return pile;
}

std::deque<uint16_t> Ascending(uint16_t first, size_t count) {
    std::deque<uint16_t> cards;
    for (size_t i = 0; i < count; ++i) cards.push_back(static_cast<uint16_t>(first + i));
    return cards;
}

TEST(BattleDeckTest, ResetPileKeepsOnlyLegalDecksWhenValidating) {
    // Sixteen different cards from 200 to 215, then three more of 200 and one of 201: twenty in
    // all, with 200 held four times. Turning the last card into 200 makes five copies and leaves
    // the size at twenty, so that case fails on copies alone.
    std::deque<uint16_t> four_copies = Ascending(200, 16);
    four_copies.insert(four_copies.end(), {200, 200, 200, 201});
    std::deque<uint16_t> five_copies = four_copies;
    five_copies.back() = 200;
    const struct {
        const char* name;
        std::deque<uint16_t> deck;
        bool legal;
    } cases[] = {
        {"twenty different", Ascending(200, 20), true},
        {"four copies", four_copies, true},
        {"five copies", five_copies, false},
        {"nineteen cards", Ascending(200, 19), false},
        {"twenty-one cards", Ascending(200, 21), false},
        {"empty", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleDeck deck;
        deck.SetDeck(&c.deck);
        SeedRandom(1);
        deck.ResetPile(true);
        // A refused deck gives an empty pile, not a shortened one. The reset below, without
        // validation, takes the same deck as it is, legal or not.
        EXPECT_EQ(deck.PileSize(), c.legal ? 20u : 0u);
        deck.ResetPile(false);  // without validation: the deck's order, unshuffled
        EXPECT_EQ(Pile(deck), c.deck);
    }
}

TEST(BattleDeckTest, ShuffleWithAFixedSeedGivesAFixedOrder) {
    BattleDeck deck;
    const std::deque<uint16_t> cards = Ascending(0, 20);
    deck.SetDeck(&cards);
    SeedRandom(482);
    deck.Shuffle();
    // Depends on the seed and on each word drawn, so a change in the number or order of draws
    // breaks this list.
    const std::deque<uint16_t> expected = {16, 15, 6, 13, 14, 7,  2,  0, 8,  10,
                                           17, 9,  5, 12, 3,  18, 19, 1, 11, 4};
    EXPECT_EQ(Pile(deck), expected);
    // Exactly 100 words were drawn.
    MersenneTwister reference;
    // The reference generator skips 100 words from the same seed; if the shuffle drew more or
    // fewer, the next words of the two would differ.
    reference.Seed(482);
    for (int i = 0; i < 100; ++i) reference.Next();
    EXPECT_EQ(RandomU32(), reference.Next());

    // Draw from the front, return to the back, -1 once empty.
    EXPECT_EQ(deck.DrawCard(), expected.front());
    deck.ReturnCard(77);
    EXPECT_EQ(deck.PileCard(deck.PileSize() - 1), 77);
    BattleDeck empty;
    empty.Shuffle();
    // The result is signed, so -1 cannot be mistaken for a 16-bit card id.
    EXPECT_EQ(empty.DrawCard(), -1);
}

TEST(BattleDeckTest, SkillCardsAreIndexedBySlotAndTheFirstRowWins) {
    TempDir dir;
    ScopedCurrentDir in_dir(dir.Path());
    const std::string folder = std::string("data/csv/") + GetCharacterFolderName(3) + "/";
    // The fourth field is the slot for skill cards (type 1). Card 100 appears twice and keeps its
    // first row, so slot 9 stays empty; the row without an id leaves slot 7 empty. Cards 101 and
    // 105 share slot 5, and there the order in the deck decides: 101 comes after 105 in the deck,
    // though before it in the table.
    dir.Write(folder + "spellcard.csv",
              "100,Dash,1,0,text,0\n"
              "101,Hop,1,5,text,0\n"
              "105,Hop again,1,5,text,0\n"
              "100,Second row,1,9,text,0\n"
              ",no id,1,7,text,0\n"
              "200,Spell,0,2,text,30\n");
    dir.Write(folder + "storySpell.csv", "10,Pattern,255,400,text,90\n");
    BattleDeck deck;
    const std::deque<uint16_t> cards = {100, 105, 101, 200};
    deck.SetDeck(&cards);
    deck.LoadCards(3, false, false);
    EXPECT_EQ(deck.SlotCard(0), 100);
    EXPECT_EQ(deck.SlotCard(5), 101);  // the later card of a slot replaces the earlier
    EXPECT_EQ(deck.SlotCard(9), 0);
    EXPECT_EQ(deck.SlotCard(7), 0);
    ASSERT_NE(deck.FindCard(200), nullptr);
    EXPECT_EQ(deck.FindCard(200)->value, 2);
    EXPECT_EQ(deck.FindCard(0), nullptr);  // a row without an id is no card

    deck.LoadCards(3, true, true);
    ASSERT_NE(deck.FindCard(10), nullptr);
    EXPECT_EQ(deck.FindCard(10)->type, kCardTypeStoryPattern);
    EXPECT_EQ(deck.FindCard(10)->timer, 90);
    // Loading the story table replaces the cards from the earlier load instead of adding to them.
    EXPECT_EQ(deck.FindCard(100), nullptr);
    deck.ClearCards();
    EXPECT_EQ(deck.FindCard(10), nullptr);
}

}  // namespace
