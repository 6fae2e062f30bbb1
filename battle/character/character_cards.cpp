// The card side of a fighter: the gauge, drawing, the hand and using cards.
#include <algorithm>

#include "battle/battle_deck.h"
#include "battle/battle_hud.h"
#include "battle/cards/card_rules.h"
#include "battle/character/character.h"
#include "battle/frontend_services.h"
#include "effects/weather_globals.h"

namespace {

constexpr std::int32_t kEffectCardBurnt = 160;
// Under this weather a burnt card shortens the weather.
constexpr std::int32_t kWeatherBurnShortens = 7;

// The banner is skipped when there is no HUD, so the callers below need no check of their own.
void ShowCardBanner(std::uint8_t side, std::uint16_t card, std::int32_t frames) {
    if (IBattleHud* hud = GetBattleHud()) hud->ShowCardBanner(side, card, frames);
}

}  // namespace

// A full hand or an empty pile returns before the gauge is touched, so the gauge is lost only when
// a draw is attempted. An id that is negative or has no card data adds nothing to the hand, yet
// the gauge is already at 0.
void Character::DrawCard() {
    if (handCount >= handSize || deck->PileSize() == 0) return;
    cardGauge = 0;
    const std::int32_t card = deck->DrawCard();
    const CardData* data = card < 0 ? nullptr : deck->FindCard(static_cast<std::uint16_t>(card));
    if (data) {
        HandCard& drawn = hand.emplace_back();
        drawn.cardId = static_cast<std::uint16_t>(card);
        drawn.cost = data->type == kCardTypeSkill ? 1 : data->value;
        if (data->picture != 0) {
            int width = 0;
            int height = 0;
            GetFrontEndServices().GetCardPictureSize(&width, &height);
            drawn.picture.SetupTopLeft(data->picture, 0, 0, width, height);
        }
    }
    // handCount mirrors hand.size() in 8 bits, so every change to the hand must refresh it.
    handCount = static_cast<std::uint8_t>(std::min<std::size_t>(hand.size(), UINT8_MAX));
}

// When the next card is a story pattern, its hit points become the fighter's maxHp.
void Character::DiscardFrontCard() {
    if (hand.empty()) return;
    hand.pop_front();
    handCount = static_cast<std::uint8_t>(hand.size());
    if (hand.empty()) return;
    const CardData* front = deck->FindCard(hand.front().cardId);
    if (front && front->type == kCardTypeStoryPattern) maxHp = CardHitPoints(*front);
}

void Character::ReshuffleHand() {
    if (hand.empty()) return;
    const std::size_t held = hand.size();
    for (const HandCard& card : hand) deck->ReturnCard(card.cardId);
    hand.clear();
    // DrawCard tests handCount against handSize, so a stale count here could make it refuse the
    // redraw. Those draws also zero the gauge, and the hand may come back smaller if the pile runs
    // out.
    handCount = 0;
    deck->Shuffle();
    for (std::size_t i = 0; i < held; ++i) DrawCard();
}

void Character::RotateHand() {
    if (hand.size() < 2) return;
    hand.push_back(std::move(hand.front()));
    hand.pop_front();
}

bool Character::CanUseCard(int index) const {
    if (index < 0 || index >= handCount || static_cast<std::size_t>(index) >= hand.size()) {
        return false;
    }
    if (weather == kWeatherFreeCards) return true;
    return handCount >= EffectiveCardCost(hand[static_cast<std::size_t>(index)].cost, weather);
}

void Character::UseCard(int index, int count, std::int32_t nameFrames) {
    if (index < 0 || static_cast<std::size_t>(index) >= hand.size()) return;
    const auto first = hand.begin() + index;
    // A nonzero count replaces the card's own cost, and the weather adjusts whichever is taken.
    const std::int32_t taken = EffectiveCardCost(count != 0 ? count : first->cost, weather);
    // Copied now because the erase below invalidates `first`.
    const std::uint16_t card = first->cardId;
    if (card >= kFirstSpellCard && nameFrames > 0) cutIn.Start();
    ShowCardBanner(side, card, nameFrames);
    usedCards.push_back(card);
    // The cost is paid with the chosen card and those after it, clamped to the end of the hand:
    // with 5 cards, index 3 and a cost of 3, only 2 are erased.
    const auto last = first + std::min<std::ptrdiff_t>(taken, hand.end() - first);
    hand.erase(first, last);
    handCount = static_cast<std::uint8_t>(hand.size());
}

// Announces the front card but leaves it in the hand. With nameFrames 0 only the banner call is
// made, and a negative preset leaves spellTimer as it was.
void Character::DeclareCard(std::int32_t nameFrames) {
    if (hand.empty()) return;
    const std::uint16_t card = hand.front().cardId;
    if (nameFrames != 0) {
        if (spellTimerPreset >= 0) spellTimer = spellTimerPreset;
        if (target) GetFrontEndServices().CountCardFaced(target->characterId, characterId, card);
        cutIn.Start();
    }
    ShowCardBanner(side, card, nameFrames);
}

void Character::SpendCardGauge(std::int32_t amount) {
    if (IsStoryOpponent()) return;
    if (cardGauge >= amount) {
        cardGauge = static_cast<std::int16_t>(cardGauge - amount);
        return;
    }
    if (hand.empty()) {
        cardGauge = 0;
        return;
    }
    // Burning the front card pays in one full gauge: with 100 held and 300 to pay, the gauge ends
    // 200 below kCardGaugeFull. At most one card burns per call.
    cardGauge = static_cast<std::int16_t>(cardGauge - amount + kCardGaugeFull);
    if (weather == kWeatherBurnShortens)
        GetWeatherGlobals().WeatherTimer =
            static_cast<std::int16_t>(GetWeatherGlobals().WeatherTimer * 3 / 4);
    CreateEffect(kEffectCardBurnt, x, y + 100.0f, facing, 1);
    DiscardFrontCard();
}

// Ends the front story card and sets up the next; false means the fighter is no story opponent or
// no card is left.
bool Character::AdvanceStoryCard() {
    if (!IsStoryOpponent() || hand.empty()) return false;
    const std::uint16_t card = hand.front().cardId;
    ShowCardBanner(side, card, 0);
    // Must come before the resets below, since the clear is reported with the remaining spellTimer
    // and depends on cardDeclared.
    if (cardDeclared && card < kFirstSpellCard && target) {
        GetFrontEndServices().CountCardCleared(target->characterId, characterId, card, spellTimer);
    }
    DiscardFrontCard();
    cardDeclared = 0;
    spellTimer = -1;
    if (hand.empty()) {
        // A negative preset keeps DeclareCard from starting a timer.
        spellTimerPreset = -1;
        return false;
    }
    storyCardAdvanced = 1;
    const CardData* front = deck->FindCard(hand.front().cardId);
    if (front) {
        maxHp = CardHitPoints(*front);
        spellTimerPreset = StoryCardTimer(hand.front().cardId, *front);
    } else {
        spellTimerPreset = -1;
    }
    return true;
}

// Returns -1 for an action that has no sequence.
std::int16_t Character::GetActionLevel(std::int16_t id) const {
    const CharacterSequence* first = FindSequence(id);
    return first ? static_cast<std::int16_t>(first->level) : static_cast<std::int16_t>(-1);
}
