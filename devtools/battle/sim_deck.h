#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "battle/battle_deck.h"

class Character;

// The deck velmora-sim hands a fighter to try its cards: an endless pile that deals the
// listed card ids in order, over and over, each card costing one card (skill cards 100-199
// are skill cards, every other id a spell or system card).
class SimDeck : public IBattleDeck {
  public:
    explicit SimDeck(std::vector<std::uint16_t> cards);

    void SetDeck(const std::deque<std::uint16_t>*) override {}
    void LoadCards(std::uint32_t, bool, bool) override {}
    void ResetPile(bool) override { next_ = 0; }
    void Shuffle() override {}
    std::int32_t DrawCard() override;
    void ReturnCard(std::uint16_t) override {}
    void ClearCards() override {}
    const CardData* FindCard(std::uint16_t card) const override;
    std::size_t PileSize() const override { return cards_.size(); }
    std::uint16_t PileCard(std::size_t index) const override;

  private:
    std::vector<std::uint16_t> cards_;
    std::map<std::uint16_t, CardData> data_;
    std::size_t next_ = 0;
};

// Fills the fighter's hand from its deck up to the hand size (the sim keeps hands full).
void FillHand(Character& fighter);
