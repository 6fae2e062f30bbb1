#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/render/texture_handle.h"

// One card of the card tables. The fighter framework reads the first four fields; the
// front end's card lists, awards, banners and editors read the rest.
struct CardData {
    static constexpr int kRelatedCount = 3;

    CardData() = default;
    CardData(std::uint8_t cardType, std::uint16_t cardValue, std::uint16_t cardTimer,
             TextureHandle cardPicture)
        : type(cardType), value(cardValue), timer(cardTimer), picture(cardPicture) {}

    std::uint8_t type = 0;      // 1 skill card (costs 1), 255 story pattern card
    std::uint16_t value = 0;    // cost; a skill card's slot; a story pattern card's hit points
    std::uint16_t timer = 0;    // a story pattern card's time limit
    TextureHandle picture = 0;  // 0 when the card has no picture

    std::string name;         // shown in menus, banners and the new-card list
    std::string description;  // the deck editor's card text
    std::uint8_t rarity = 0;  // 1 (common) to 5 (rarest)
    // Cards a used card may bring along when cards are awarded, each with its chance class
    // (1 to 5).
    std::uint16_t relatedCards[kRelatedCount] = {};
    std::uint8_t chanceClasses[kRelatedCount] = {};
    std::int32_t key = 0;           // common cards: the character whose defeat awards it
    std::uint16_t listOrder = 0;    // order in the deck editor's list
    TextureHandle nameTexture = 0;  // the texture holding this card's name; 0 without images
    std::int32_t nameRow = 0;       // y of the name in that texture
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
