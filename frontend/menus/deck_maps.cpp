/*
 * Holds a deck as copies per card id while it is edited, and converts it from and to the flat card
 * sequence. The list builder picks the cards to show, and the owned count gives the limit for
 * adding copies. The functions keep no state of their own: decks, tables and scores stay with the
 * caller. An entry with 0 copies counts as not in the deck.
 */
#include "frontend/menus/deck_maps.h"

#include <algorithm>

#include "battle/battle_deck.h"
#include "frontend/playerdata/score_data.h"

namespace {

int FindCount(const std::map<int32_t, int32_t>& counts, int32_t card, bool* found) {
    const auto it = counts.find(card);
    *found = it != counts.end();
    return *found ? it->second : 0;
}

// Ids outside the uint16_t range are refused before the cast, which would otherwise wrap 65537 to
// card 1.
bool InDeck(const DeckMap& deck, int32_t card) {
    if (card < 0 || card > UINT16_MAX) return false;
    const auto it = deck.find(static_cast<uint16_t>(card));
    return it != deck.end() && it->second > 0;
}

// The common flag tells which table the card came from, so a common card stays out of the skill
// and spell lists whatever its type.
bool Listed(int mode, bool common, const CardData& card, int32_t id, const DeckMap& deck) {
    switch (mode) {
        case kDeckListAll:
            return true;
        case kDeckListCommon:
            return common;
        case kDeckListSkill:
            return !common && card.type == kCardTypeSkill;
        case kDeckListSpell:
            return !common && card.type == kCardTypeSpell;
        case kDeckListInDeck:
            return InDeck(deck, id);
        default:
            return false;
    }
}

}  // namespace

void LoadDeckMap(const CardDeck& deck, DeckMap* map) {
    map->clear();
    for (uint16_t card : deck) {
        // operator[] starts a new card at 0 and the count stops at 4: five equal cards load as 4,
        // and storing the deck writes back 4.
        uint8_t& copies = (*map)[card];
        if (copies < kDeckMaxCopies) ++copies;
    }
}

int DropUnlistedCards(DeckMap* deck, const std::map<int32_t, CardData>& common,
                      const std::map<int32_t, CardData>& character) {
    int dropped = 0;
    std::erase_if(*deck, [&](const DeckMap::value_type& entry) {
        const bool listed = common.count(entry.first) != 0 || character.count(entry.first) != 0;
        if (!listed) dropped += entry.second;
        return !listed;
    });
    return dropped;
}

void StoreDeckMap(const DeckMap& map, CardDeck* deck) {
    deck->clear();
    for (const auto& [card, copies] : map) {
        // An entry with 0 copies inserts nothing.
        deck->insert(deck->end(), std::min<int>(copies, kDeckMaxCopies), card);
    }
}

int CountDeckCards(const DeckMap& map) {
    int total = 0;
    for (const auto& entry : map) total += entry.second;
    return total;
}

int OwnedCopies(const ScoreData& score, int character, int32_t cardId) {
    bool found = false;
    int count = 0;
    if (character >= 0 && character < kScoreCharacterCount) {
        count = FindCount(score.characterCardCounts[character], cardId, &found);
    }
    // The character's entry wins even when its count is 0; the common table is asked only when
    // there is no entry.
    if (!found) count = FindCount(score.commonCardCounts, cardId, &found);
    return std::clamp(count, 0, kOwnedCountShownMax);
}

std::vector<DeckListEntry> BuildDeckList(int mode, const std::map<int32_t, CardData>& common,
                                         const std::map<int32_t, CardData>& character,
                                         const DeckMap& deck) {
    std::vector<DeckListEntry> list;
    // The table order decides which card survives a shared listOrder. The list keeps pointers into
    // the caller's maps, which must outlive it.
    for (const auto* cards : {&common, &character}) {
        for (const auto& entry : *cards) {
            if (Listed(mode, cards == &common, entry.second, entry.first, deck)) {
                list.push_back(&entry);
            }
        }
    }
    // A stable sort keeps the order met among equal numbers, so the first met is first.
    std::stable_sort(list.begin(), list.end(), [](DeckListEntry a, DeckListEntry b) {
        return a->second.listOrder < b->second.listOrder;
    });
    // std::unique compares neighbours only, so it depends on the sort above.
    list.erase(std::unique(list.begin(), list.end(),
                           [](DeckListEntry a, DeckListEntry b) {
                               return a->second.listOrder == b->second.listOrder;
                           }),
               list.end());
    return list;
}

bool AddDeckCopy(DeckMap* deck, uint16_t card, int owned) {
    // The lookup adds an entry with 0 copies even when the copy is then refused.
    uint8_t& copies = (*deck)[card];
    if (copies >= owned || copies >= kDeckMaxCopies) return false;
    ++copies;
    return true;
}

bool RemoveDeckCopy(DeckMap* deck, uint16_t card) {
    const auto it = deck->find(card);
    if (it == deck->end() || it->second == 0) return false;
    --it->second;
    return true;
}

bool AllDecksComplete(const DeckMap (&decks)[kProfileDeckSlots]) {
    return std::all_of(std::begin(decks), std::end(decks),
                       [](const DeckMap& deck) { return CountDeckCards(deck) == kDeckCardCount; });
}
