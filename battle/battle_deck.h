#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/render/texture_manager.h"

// What the fighter framework reads of one card of the card tables.
struct CardData {
    std::uint8_t type = 0;      // 1 skill card (costs 1), 255 story pattern card
    std::uint16_t value = 0;    // cost; a story pattern card's hit points
    std::uint16_t timer = 0;    // a story pattern card's time limit
    TextureHandle picture = 0;  // 0 when the card has no picture
};

constexpr std::uint8_t kCardTypeSkill = 1;
constexpr std::uint8_t kCardTypeStoryPattern = 255;

// A fighter's cards: its character's card list, the deck and the draw pile. The card
// tables live in the front end, which implements this.
class IBattleDeck {
  public:
    virtual ~IBattleDeck() = default;
    // Copies the ids into the deck and the draw pile; none leaves both empty.
    virtual void SetDeck(const std::deque<std::uint16_t>* cards) = 0;
    // The character's card list (the story list with `story`) and the card pictures.
    virtual void LoadCards(std::uint32_t characterId, bool story, bool allImages) = 0;
    // The pile becomes a shuffled copy of the deck; with `validate`, an empty pile unless
    // the deck is a legal one.
    virtual void ResetPile(bool validate) = 0;
    // Reorders the draw pile with the battle's generator.
    virtual void Shuffle() = 0;
    // Removes and returns the front card of the pile; -1 when the pile is empty.
    virtual std::int32_t DrawCard() = 0;
    virtual void ReturnCard(std::uint16_t card) = 0;
    // Releases the card pictures.
    virtual void ClearCards() = 0;
    // The card in the character's list, then in the common list; null when neither has it.
    virtual const CardData* FindCard(std::uint16_t card) const = 0;
    virtual std::size_t PileSize() const = 0;
    virtual std::uint16_t PileCard(std::size_t index) const = 0;
};
