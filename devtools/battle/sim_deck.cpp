/*
 * Deals a fixed card list as a ring: drawing advances one index, peeking counts from it, and hands
 * are refilled by drawing.
 */
#include "devtools/battle/sim_deck.h"

#include "battle/character/character.h"

namespace {

constexpr std::uint16_t kFirstSkillCard = 100;
constexpr std::uint16_t kFirstSpellCard = 200;

}  // namespace

SimDeck::SimDeck(std::vector<std::uint16_t> cards) : cards_(std::move(cards)) {
    for (std::uint16_t card : cards_) {
        const bool skill = card >= kFirstSkillCard && card < kFirstSpellCard;
        // Card 150 becomes a skill card, 99 and 200 do not; a repeated id just rewrites its one
        // entry.
        data_[card] = CardData(skill ? kCardTypeSkill : 0, 1, 0, 0);
    }
}

std::int32_t SimDeck::DrawCard() {
    if (cards_.empty()) return -1;
    const std::uint16_t card = cards_[next_];
    next_ = (next_ + 1) % cards_.size();
    return card;
}

const CardData* SimDeck::FindCard(std::uint16_t card) const {
    const auto it = data_.find(card);
    return it == data_.end() ? nullptr : &it->second;
}

std::uint16_t SimDeck::PileCard(std::size_t index) const {
    return cards_.empty() ? 0 : cards_[(next_ + index) % cards_.size()];
}

void FillHand(Character& fighter) {
    while (fighter.handCount < fighter.handSize && fighter.deck && fighter.deck->PileSize() > 0) {
        const std::uint8_t before = fighter.handCount;
        fighter.DrawCard();
        // SimDeck's pile size never shrinks, so a draw that adds nothing would otherwise loop
        // forever.
        if (fighter.handCount == before) break;
    }
}
