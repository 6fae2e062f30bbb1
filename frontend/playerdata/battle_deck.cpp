#include "frontend/playerdata/battle_deck.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/random.h"
#include "engine/io/csv_table.h"
#include "frontend/playerdata/character_folder_name.h"

namespace {

// Times the pile is stirred: a card at a random index moves to the end each time.
constexpr int kShuffleMoves = 100;

}  // namespace

void BattleDeck::SetDeck(const std::deque<std::uint16_t>* cards) {
    if (!cards) return;
    deck_ = *cards;
    pile_ = *cards;
}

void BattleDeck::LoadCards(std::uint32_t characterId, bool story, bool allImages) {
    ClearCards();
    CCsvTable table;
    const std::string path = std::string("data/csv/") +
                             GetCharacterFolderName(static_cast<int>(characterId)) +
                             (story ? "/storySpell.csv" : "/spellcard.csv");
    if (table.Load(path)) {
        do {
            std::string id_cell;
            table.ReadString(&id_cell);
            if (id_cell.empty()) continue;  // no id: no card
            const auto id = static_cast<std::int32_t>(std::strtol(id_cell.c_str(), nullptr, 10));
            std::string text;
            CardData card;
            table.ReadString(&text);  // name
            card.type = static_cast<std::uint8_t>(table.ReadInt());
            card.value = static_cast<std::uint16_t>(table.ReadInt());
            table.ReadString(&text);  // description
            card.timer = static_cast<std::uint16_t>(table.ReadInt());
            const bool wanted =
                allImages || std::find(deck_.begin(), deck_.end(), id) != deck_.end();
            if (wanted && cards_.emplace(id, card).second && card.type == kCardTypeSkill) {
                skillSlots_.emplace(id, card.value);
            }
        } while (table.NextRow());
    }
    IndexSkillCards();
}

void BattleDeck::IndexSkillCards() {
    std::fill(std::begin(slots_), std::end(slots_), 0);
    for (std::uint16_t id : deck_) {
        const auto skill = skillSlots_.find(id);
        if (skill == skillSlots_.end() || skill->second >= kSlotCount) continue;
        slots_[skill->second] = static_cast<std::uint8_t>(id);
    }
}

void BattleDeck::ResetPile(bool validate) {
    pile_ = deck_;
    if (!validate) return;
    bool legal = pile_.size() == kDeckSize;
    for (std::uint16_t id : pile_) {
        legal = legal && std::count(pile_.begin(), pile_.end(), id) <= kMaxCopies;
    }
    if (!legal) pile_.clear();
    Shuffle();
}

void BattleDeck::Shuffle() {
    const auto n = static_cast<std::uint32_t>(pile_.size());
    if (n == 0) return;
    for (int move = 0; move < kShuffleMoves; ++move) {
        const auto at = pile_.begin() + RandomInt(n);
        const std::uint16_t card = *at;
        pile_.erase(at);
        pile_.push_back(card);
    }
}

std::int32_t BattleDeck::DrawCard() {
    if (pile_.empty()) return -1;
    const std::uint16_t card = pile_.front();
    pile_.pop_front();
    return card;
}

void BattleDeck::ReturnCard(std::uint16_t card) {
    pile_.push_back(card);
}

void BattleDeck::ClearCards() {
    cards_.clear();
    skillSlots_.clear();
}

const CardData* BattleDeck::FindCard(std::uint16_t card) const {
    const auto found = cards_.find(card);
    return found == cards_.end() ? nullptr : &found->second;
}
