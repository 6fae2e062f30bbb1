#pragma once

#include <algorithm>
#include <cstdint>

#include "battle/battle_deck.h"

// Card id ranges.
constexpr std::uint16_t kFirstSkillCard = 100;
constexpr std::uint16_t kLastSkillCard = 199;
constexpr std::uint16_t kFirstSpellCard = 200;

// Weathers that change what cards cost.
constexpr std::int32_t kWeatherCheapCards = 2;  // every card costs one less, at least 1
constexpr std::int32_t kWeatherFreeCards = 11;  // any card may be used with one in hand

// The cards a use of `cost` takes under `weather`.
inline std::int32_t EffectiveCardCost(std::int32_t cost, std::int32_t weather) {
    if (weather == kWeatherCheapCards) --cost;
    return std::max(cost, 1);
}

// A story pattern card's hit points as a health value; values past the 16-bit range are
// capped.
inline std::int16_t CardHitPoints(const CardData& card) {
    return static_cast<std::int16_t>(std::min<std::int32_t>(card.value, INT16_MAX));
}

// A story pattern card's time limit; spell cards of the story have none.
inline std::int32_t StoryCardTimer(std::uint16_t card, const CardData& data) {
    return card >= kFirstSpellCard ? -1 : data.timer;
}
