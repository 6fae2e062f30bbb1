#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "battle/battle_deck.h"
#include "frontend/playerdata/card_list.h"

// A fighter's cards during a battle: its character's card table, the deck it brought and
// the draw pile its hand is filled from, with the skill cards indexed by slot.
class BattleDeck : public IBattleDeck {
  public:
    BattleDeck() = default;
    ~BattleDeck() override;
    BattleDeck(const BattleDeck&) = delete;
    BattleDeck& operator=(const BattleDeck&) = delete;

    static constexpr size_t kSlotCount = 32;
    static constexpr size_t kDeckSize = 20;
    static constexpr int kMaxCopies = 4;

    void SetDeck(const std::deque<std::uint16_t>* cards) override;
    // Reads the character's "spellcard.csv" (or "storySpell.csv") with pictures and names,
    // every card with allImages, else only the deck's, then indexes the skill cards. The
    // deck must be set first.
    void LoadCards(std::uint32_t characterId, bool story, bool allImages) override;
    void IndexSkillCards();
    void ResetPile(bool validate) override;
    void Shuffle() override;
    std::int32_t DrawCard() override;
    void ReturnCard(std::uint16_t card) override;
    void ClearCards() override;
    const CardData* FindCard(std::uint16_t card) const override;
    std::size_t PileSize() const override { return pile_.size(); }
    std::uint16_t PileCard(std::size_t index) const override { return pile_.at(index); }

    // Low byte of the id of the deck's skill card for a slot; 0 when none.
    std::uint8_t SlotCard(size_t slot) const { return slot < kSlotCount ? slots_[slot] : 0; }
    const std::deque<std::uint16_t>& Deck() const { return deck_; }
    const CardList& Cards() const { return cards_; }

  private:
    CardList cards_;
    std::deque<std::uint16_t> deck_;
    std::deque<std::uint16_t> pile_;
    std::uint8_t slots_[kSlotCount] = {};
};
