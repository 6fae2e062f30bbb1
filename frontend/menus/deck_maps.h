#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "frontend/playerdata/profile.h"

struct CardData;
class ScoreData;

// The deck editor's working form of a deck: copies by card id. An entry may hold 0 copies
// until the list is built again.
using DeckMap = std::map<uint16_t, uint8_t>;
// One row of the editor's card list: a card of the character's or the common table.
using DeckListEntry = const std::pair<const int32_t, CardData>*;

constexpr uint8_t kCardTypeSpell = 2;
constexpr int kDeckMaxCopies = 4;
constexpr int kDeckCardCount = 20;
constexpr int kOwnedCountShownMax = 999;

// What the card list holds.
enum DeckListMode : uint8_t {
    kDeckListAll = 0,     // the common cards, then the character's
    kDeckListCommon = 1,  // the common cards
    kDeckListSkill = 2,   // the character's skill cards (type 1)
    kDeckListSpell = 3,   // the character's spell cards (type 2)
    kDeckListInDeck = 4,  // the cards the current deck holds
    kDeckListModeCount = 5,
};

// A deck read into copies; a card met more than four times counts four.
void LoadDeckMap(const CardDeck& deck, DeckMap* map);
// Takes every card that neither table lists out of the deck (a card the tables have since
// dropped: the battle would drop it when drawn, and the editor could neither show nor
// remove it). The copies taken out.
int DropUnlistedCards(DeckMap* deck, const std::map<int32_t, CardData>& common,
                      const std::map<int32_t, CardData>& character);
// The copies written back in ascending id, at most four of each.
void StoreDeckMap(const DeckMap& map, CardDeck* deck);
int CountDeckCards(const DeckMap& map);

// The copies a player owns of a card of the character (its own count, else the common
// count, else 0), at most 999.
int OwnedCopies(const ScoreData& score, int character, int32_t cardId);

// The list of a mode, ordered by list order number; of cards sharing a number only the
// first met stays (common cards are met before the character's, each in ascending id).
std::vector<DeckListEntry> BuildDeckList(int mode, const std::map<int32_t, CardData>& common,
                                         const std::map<int32_t, CardData>& character,
                                         const DeckMap& deck);

// One more copy when below both the owned copies and four; true when added.
bool AddDeckCopy(DeckMap* deck, uint16_t card, int owned);
// One copy fewer when the deck holds any; true when removed.
bool RemoveDeckCopy(DeckMap* deck, uint16_t card);
// Every deck holds exactly 20 cards: the rule a save must pass.
bool AllDecksComplete(const DeckMap (&decks)[kProfileDeckSlots]);
