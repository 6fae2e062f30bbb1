// The cards a player wins after battles: queued as pending cards, added to the collection
// by the end menu.
#include <string>
#include <vector>

#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/playerdata/score_data.h"

namespace {

// The award methods roll for cards and insert each win into pendingCards as one number that packs
// the owner with the card id. CollectPendingCards later turns those numbers into copies in
// commonCardCounts or characterCardCounts and into a text naming the cards, then leaves
// pendingCards empty. Several rolls are made even when their result cannot matter, so moving an
// early exit ahead of one would shift the results of later rolls.
constexpr int kOwnerShift = 16;
constexpr uint32_t kCardIdMask = 0xFFFF;
constexpr char kNewCardMark[] = "<color FF8080> new</color>";
constexpr char kLineBreak[] = "<br>";

// Rarity r is drawn when the roll of 0-99 reaches its threshold: chances of 50, 30, 14,
// 4 and 2 in 100 for rarities 1 to 5.
struct RarityThreshold {
    uint32_t least;
    uint8_t rarity;
};
constexpr RarityThreshold kRarities[] = {{50, 1}, {20, 2}, {6, 3}, {2, 4}, {0, 5}};

// Chance in 100 of each chance class 1 to 5.
constexpr uint32_t kChanceOfClass[] = {33, 20, 16, 13, 10};

// Owner 3 with card 205 gives 3 * 65536 + 205 = 196813. The mask keeps the id from spilling into
// the owner's bits.
uint32_t PendingValue(uint32_t owner, int32_t id) {
    return owner << kOwnerShift | (static_cast<uint32_t>(id) & kCardIdMask);
}

// Must hold before characterCardCounts is indexed with a character.
bool IsCharacter(int character) {
    return character >= 0 && character < kScoreCharacterCount;
}

}  // namespace

bool ScoreData::AwardRandomCard() {
    const uint32_t roll = AwardRandom(100);
    uint8_t rarity = 5;
    // The thresholds run from high to low and the first one reached wins: a roll of 35 misses 50
    // but reaches 20, giving rarity 2. The last threshold is 0, so every roll is settled inside
    // the loop.
    for (const RarityThreshold& threshold : kRarities) {
        if (roll >= threshold.least) {
            rarity = threshold.rarity;
            break;
        }
    }
    std::vector<uint32_t> candidates;
    for (const auto& [id, card] : GetCommonCardList().cards) {
        if (card.rarity == rarity) candidates.push_back(PendingValue(kCommonCardOwner, id));
    }
    for (int32_t character : versusCharacters) {
        CardList list;
        // Loaded without images, the list holds no textures, so it may go out of scope without
        // Clear.
        list.Load(character, false, false);
        for (const auto& [id, card] : list.cards) {
            if (card.rarity == rarity) {
                candidates.push_back(PendingValue(static_cast<uint32_t>(character), id));
            }
        }
    }
    // The pick is drawn even without candidates: the words drawn never depend on what
    // the player has unlocked.
    const uint32_t pick = AwardRandom(static_cast<uint32_t>(candidates.size()));
    if (candidates.empty()) return false;
    pendingCards.insert(candidates[pick]);
    return true;
}

// Queues the common card whose key equals the character. The map is ordered by id, so the lowest
// id wins when several share a key; false means none has it.
bool ScoreData::AwardCharacterCard(int character) {
    for (const auto& [id, card] : GetCommonCardList().cards) {
        if (card.key == character) {
            pendingCards.insert(PendingValue(kCommonCardOwner, id));
            return true;
        }
    }
    return false;
}

bool ScoreData::AwardCardsFromList(int character, const std::deque<uint16_t>& usedCards) {
    if (!IsCharacter(character)) return true;
    CardList list;
    list.Load(character, false, false);
    const auto owner = static_cast<uint32_t>(character);
    const std::map<int32_t, int32_t>& counts = characterCardCounts[character];
    for (uint16_t id : usedCards) {
        const auto found = list.cards.find(id);
        if (found == list.cards.end()) continue;
        if (awardRandom_.Next() & 1) pendingCards.insert(PendingValue(owner, id));
        // Every related card is rolled, so the words drawn do not depend on which cards
        // the player owns; the first one that comes up and is not owned is added.
        bool added = false;
        for (int k = 0; k < CardData::kRelatedCount; ++k) {
            // The roll stands to the left of added so that it runs on each pass; swapping the two
            // would skip rolls once a card has been added.
            if (!RollCardChance(found->second.chanceClasses[k]) || added) continue;
            const auto count = counts.find(found->second.relatedCards[k]);
            // Only a card with an entry of 0 qualifies; a related card without an entry is passed
            // over.
            if (count != counts.end() && count->second == 0) {
                pendingCards.insert(PendingValue(owner, count->first));
                added = true;
            }
        }
    }
    return true;
}

bool ScoreData::AwardCardCopies(int character, const std::deque<uint16_t>& usedCards) {
    if (!IsCharacter(character)) return true;
    const std::map<int32_t, int32_t>& counts = characterCardCounts[character];
    for (uint16_t id : usedCards) {
        // One word per used card, owned or not.
        const uint32_t word = awardRandom_.Next();
        const auto count = counts.find(id);
        if (count == counts.end() || count->second < 0) continue;
        const auto copies = static_cast<uint32_t>(count->second);
        // The range grows with the copies owned, 3 for none and 7 for four, so further copies come
        // up less often.
        if (ScaleRandomWord(word, copies + 3) == 0) {
            pendingCards.insert(PendingValue(static_cast<uint32_t>(character), id));
        }
    }
    return true;
}

bool ScoreData::RollCardChance(int chanceClass) {
    // Rolled before the class is checked, so a class outside 1 to 5 uses up a roll too. Class 3
    // wins on rolls 0 to 15.
    const uint32_t roll = AwardRandom(100);
    if (chanceClass < 1 || chanceClass > 5) return false;
    return roll < kChanceOfClass[chanceClass - 1];
}

size_t ScoreData::CollectPendingCards(std::string* text) {
    const size_t added = AddPendingCards(text);
    // AddPendingCards clears the text first, so the earlier lines can go in front only after it
    // has run.
    text->insert(0, unlistedCards_);
    const size_t count = unlistedCardCount_ + added;
    unlistedCards_.clear();
    unlistedCardCount_ = 0;
    return count;
}

size_t ScoreData::AddPendingCards(std::string* text) {
    text->clear();
    CardList list;
    // Needed because previousOwner starts at 0, which is also a character's id: without it that
    // character's table would not be loaded.
    bool first = true;
    uint32_t previousOwner = 0;
    for (uint32_t value : pendingCards) {
        const uint32_t owner = value >> kOwnerShift;
        if (first || owner != previousOwner) {
            list.Clear();
            // For the common owner the list stays empty, and FindCard falls through to the common
            // list.
            if (owner != kCommonCardOwner) list.Load(static_cast<int>(owner), false, false);
            first = false;
            previousOwner = owner;
        }
        const auto id = static_cast<int32_t>(value & kCardIdMask);
        const CardData* card = list.FindCard(id);
        std::map<int32_t, int32_t>* counts = nullptr;
        if (owner == kCommonCardOwner) {
            counts = &commonCardCounts;
        } else if (owner < kScoreCharacterCount) {
            counts = &characterCardCounts[owner];
        }
        if (!card || !counts) continue;
        *text += card->name;
        // Indexing creates a missing entry as 0, so a card never counted before is marked new too.
        // The mark must be decided before the count is raised.
        int32_t& copies = (*counts)[id];
        if (copies == 0) *text += kNewCardMark;
        if (copies < INT32_MAX) ++copies;
        *text += kLineBreak;
    }
    const size_t count = pendingCards.size();
    pendingCards.clear();
    return count;
}
