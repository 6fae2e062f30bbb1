/*
 * Keeps a deck list and the draw pile made from it: cards are drawn from the front and returned to
 * the back. SetDeck has to come before LoadCards and ResetPile, since both work from the stored
 * deck.
 */
#include "frontend/playerdata/battle_deck.h"

#include <algorithm>
#include <iterator>

#include "engine/core/random.h"

namespace {

// Times the pile is stirred: a card at a random index moves to the end each time.
constexpr int kShuffleMoves = 100;

}  // namespace

void BattleDeck::SetDeck(const std::deque<std::uint16_t>* cards) {
    if (!cards) return;
    deck_ = *cards;
    pile_ = *cards;
}

BattleDeck::~BattleDeck() {
    ClearCards();
}

void BattleDeck::LoadCards(std::uint32_t characterId, bool story, bool allImages) {
    const int character = static_cast<int>(characterId);
    if (allImages) {
        cards_.Load(character, story, true);
    } else {
        cards_.LoadForDeck(character, story, deck_);
    }
    IndexSkillCards();
}

void BattleDeck::IndexSkillCards() {
    std::fill(std::begin(slots_), std::end(slots_), 0);
    for (std::uint16_t id : deck_) {
        const CardData* card = cards_.FindCard(id);
        // Cards that were not loaded, are no skill cards or have a value outside the slots are
        // passed over. If two share a value, the later one in the deck takes the slot.
        if (!card || card->type != kCardTypeSkill || card->value >= kSlotCount) continue;
        slots_[card->value] = static_cast<std::uint8_t>(id);
    }
}

void BattleDeck::ResetPile(bool validate) {
    pile_ = deck_;
    // Without validation the pile keeps the deck's order and is not shuffled.
    if (!validate) return;
    bool legal = pile_.size() == kDeckSize;
    for (std::uint16_t id : pile_) {
        legal = legal && std::count(pile_.begin(), pile_.end(), id) <= kMaxCopies;
    }
    // A deck of the wrong size or with too many copies leaves an empty pile, so DrawCard returns
    // -1.
    if (!legal) pile_.clear();
    Shuffle();
}

void BattleDeck::Shuffle() {
    const auto n = static_cast<std::uint32_t>(pile_.size());
    if (n == 0) return;
    for (int move = 0; move < kShuffleMoves; ++move) {
        const auto at = pile_.begin() + RandomInt(n);
        // The card is copied out first, because erasing invalidates the iterator.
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
    cards_.Clear();
}

const CardData* BattleDeck::FindCard(std::uint16_t card) const {
    return cards_.FindCard(card);
}
