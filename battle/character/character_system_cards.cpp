// Using the front card of the hand: turning the hand, skill cards and the system cards.
#include <algorithm>

#include "battle/cards/card_rules.h"
#include "battle/character/character_ex.h"
#include "effects/weather_globals.h"

namespace {

// Acts on the front card of the hand: TryUseCommonCard matches it against the cancel level and the
// current action, and the first branch that fits carries out the use. Most uses start an action,
// spend the card with UseCard and then call ApplyCardWeather, which cuts the shared weather timer;
// the push guard keeps its card, and a skill card only enters action 690 there. UseSkillCard and
// UseSkillCardFiveSlots turn a skill card's id into a slot and a variant for LevelSkill, which
// rewrites skillLevels. They read the front card themselves, so it must still be in the hand when
// they run.
constexpr std::int16_t kActionDash = 200;
constexpr std::int16_t kActionSkillCard = 690;
constexpr std::int16_t kActionSystemCard = 691;
constexpr std::int16_t kActionCardGauge = 692;
constexpr std::int16_t kActionCardHeal = 693;
constexpr std::int16_t kActionCardSpirit = 694;
constexpr std::int16_t kActionModuleCard = 695;
constexpr std::int16_t kActionGuardCancelAttack = 696;
constexpr std::int16_t kActionCardRush = 697;
constexpr std::int16_t kActionCardGaugeRush = 698;
constexpr std::int16_t kFirstSpellCardAction = 600;
constexpr std::int16_t kFirstGroundGuard = 150;
constexpr std::int16_t kFirstCrouchGuard = 154;
constexpr std::int16_t kLastGroundGuard = 157;
constexpr std::int16_t kAirGuard = 158;

constexpr std::int32_t kCardUsedEffect = 71;
constexpr std::int32_t kEffectSkillLevelBase = 130;  // + the new level

// A press used up: the held count no longer reads as pressed this frame.
constexpr std::int32_t kPressUsedCount = 4;
constexpr std::int32_t kCardNameFrames = 60;
constexpr std::uint8_t kTopSkillLevel = 4;

// System cards.
constexpr std::uint16_t kCardModule = 0;
constexpr std::uint16_t kCardSpirit = 1;
constexpr std::uint16_t kCardDash = 3;
constexpr std::uint16_t kCardRush = 8;
constexpr std::uint16_t kCardGauge = 9;
constexpr std::uint16_t kCardGaugeRush = 11;
constexpr std::uint16_t kCardPushGuard = 12;
constexpr std::uint16_t kCardGuardCancel = 13;
constexpr std::uint16_t kCardHeal = 15;

// Level limits of the system cards: the first set only from states that may be cancelled
// into anything, the second from most.
constexpr std::int32_t kFreeStateLevel = 0;
constexpr std::int32_t kSystemCardLevel = 50;
// Card 17 is in both lists, so the higher limit decides for it: at cancel level 30 it still goes
// through, while card 4 is refused.
constexpr std::uint16_t kFreeStateCards[] = {2, 4, 5, 6, 10, 14, 17, 18, 19};
constexpr std::uint16_t kEasyCards[] = {7, 16, 17, 20};

constexpr std::int32_t kDashCardSpirit = 400;
constexpr std::int16_t kDashCardDelay = 300;
constexpr std::int32_t kPushGuardSpirit = 200;
constexpr std::int32_t kPushGuardDelay = 160;
constexpr std::int32_t kPushGuardDelayPerCard = 20;
constexpr std::int32_t kPushGuardDelayMin = 80;
constexpr float kPushGuardForce = 15.0f;

// Weathers that card uses shorten or end.
constexpr std::int32_t kWeatherShortenedByCards = 1;

template <std::size_t N>
bool Contains(const std::uint16_t (&cards)[N], std::uint16_t card) {
    return std::find(std::begin(cards), std::end(cards), card) != std::end(cards);
}

}  // namespace

void CharacterEx::ApplyCardWeather() {
    if (weather == kWeatherCheapCards || weather == kWeatherFreeCards) {
        GetWeatherGlobals().WeatherTimer = 1;  // the weather ends on the next odd frame
    } else if (weather == kWeatherShortenedByCards) {
        // The cast drops the fraction, so a timer of 10 becomes 7 and a timer of 1 becomes 0.
        GetWeatherGlobals().WeatherTimer =
            static_cast<std::int16_t>(GetWeatherGlobals().WeatherTimer * 0.75f);
    }
}

bool CharacterEx::TryRotateHand() {
    // Only a count of exactly 1 turns the hand, so keeping the button down does not turn it again.
    // Actions from 600 up refuse the turn and leave the press unspent.
    if (heldCounts[kButtonRotate] != 1 || action >= kFirstSpellCardAction) return false;
    heldCounts[kButtonRotate] = kPressUsedCount;
    RotateHand();
    return true;
}

// The levels lie in one flat array, all slots of variant 0 first, then those of variant 1 and so
// on. With 4 slots, slot 2 of variant 1 is entry 6, and using its card marks entries 2, 10 and 14
// as not held: a slot holds one variant at a time.
void CharacterEx::LevelSkill(int slot, int variant, int slotCount, int variantCount) {
    for (int other = 0; other < variantCount; ++other) {
        std::uint8_t& level = skillLevels[static_cast<std::size_t>(slot + slotCount * other)];
        if (other != variant) {
            level = kSkillNotHeld;
        } else if (level == kSkillNotHeld) {
            // The not-held marker is no level to count up from, so the first use sets 1 outright.
            // Later uses add 1 and stop at 4.
            level = 1;
        } else {
            level = static_cast<std::uint8_t>(std::min<int>(level + 1, kTopSkillLevel));
        }
    }
    // After the loop this entry is between 1 and 4, so the level effect is one of 131 to 134.
    const std::uint8_t level = skillLevels[static_cast<std::size_t>(slot + slotCount * variant)];
    CreateEffect(kCardUsedEffect, x, y + 100.0f, facing, 1);
    CreateEffect(kEffectSkillLevelBase + level, x, y, 1, 1);
    UseCard(0, 0, kCardNameFrames);
    ApplyCardWeather();
    RefreshEffectiveSkillLevels();
}

// Sixteen ids make 4 slots by 4 variants: the remainder gives the slot, the quotient the variant.
// The seventh skill card, offset 6, is slot 2 of variant 1. An empty hand or another card changes
// nothing.
void CharacterEx::UseSkillCard() {
    if (hand.empty()) return;
    const int card = hand.front().cardId;
    if (card < kFirstSkillCard || card > kFirstSkillCard + 15) return;
    LevelSkill((card - kFirstSkillCard) % 4, (card - kFirstSkillCard) / 4, 4, 4);
}

// Fifteen ids make 5 slots by 3 variants, so the same offset 6 is slot 1 of variant 1 here.
void CharacterEx::UseSkillCardFiveSlots() {
    if (hand.empty()) return;
    const int card = hand.front().cardId;
    if (card < kFirstSkillCard || card > kFirstSkillCard + 14) return;
    LevelSkill((card - kFirstSkillCard) % 5, (card - kFirstSkillCard) / 5, 5, 3);
}

void CharacterEx::UseSystemCard(std::int16_t id, bool showEffect) {
    StartMovement(id);
    UseCard(0, 0, kCardNameFrames);
    ApplyCardWeather();
    if (showEffect) CreateEffect(kCardUsedEffect, x, y + 100.0f, facing, 1);
}

// True means the card was acted on. Each false return comes before this method has changed the
// fighter or the hand, so the caller can go on to try something else.
bool CharacterEx::TryUseCommonCard(std::int32_t cancelLevel) {
    if (hand.empty()) return false;
    const std::uint16_t card = hand.front().cardId;
    const bool stickHeld = stickX != 0 || stickY != 0;
    const bool inGroundGuard = action >= kFirstGroundGuard && action <= kLastGroundGuard;

    if (card >= kFirstSkillCard && card <= kLastSkillCard) {
        // With the stick neutral the fighter modules use skill cards themselves.
        if (!stickHeld || !LevelAllows(kActionSkillCard, cancelLevel, false) || !CanCancel()) {
            return false;
        }
        // No UseCard here: the card is still at the front of the hand when action 690 begins.
        StartMovement(kActionSkillCard);
        return true;
    }
    if (!CanCancel()) return false;

    const bool freeState = cancelLevel <= kFreeStateLevel && Contains(kFreeStateCards, card);
    const bool systemLevel = cancelLevel <= kSystemCardLevel;
    if (freeState || (systemLevel && Contains(kEasyCards, card))) {
        // Twelve card ids share action 691, so the id kept in the first action counter is what
        // tells them apart.
        actionCounters[0] = static_cast<std::int16_t>(card);
        UseSystemCard(kActionSystemCard, true);
        return true;
    }
    if (systemLevel && card == kCardRush) {
        actionCounters[0] = static_cast<std::int16_t>(card);
        UseSystemCard(kActionCardRush, false);
        return true;
    }
    if (systemLevel && card == kCardGaugeRush) {
        actionCounters[0] = static_cast<std::int16_t>(card);
        UseSystemCard(kActionCardGaugeRush, true);
        return true;
    }
    if (systemLevel && card == kCardDash) {
        actionCounters[0] = static_cast<std::int16_t>(card);
        StartMovement(kActionDash);
        // The dash costs 400 spirit on top of the card itself.
        ConsumeSpirit(kDashCardSpirit, kDashCardDelay);
        UseCard(0, 0, kCardNameFrames);
        ApplyCardWeather();
        CreateEffect(kCardUsedEffect, x, y + 100.0f, facing, 1);
        cardDashFlag = 1;
        return true;
    }
    // Works from the ground guards 150 to 157 but not from the air guard 158. LevelAllows decides
    // here instead of the fixed level of 50.
    if (card == kCardGuardCancel && inGroundGuard &&
        LevelAllows(kActionGuardCancelAttack, cancelLevel, false)) {
        rotationZ = 0.0f;
        UseCard(0, 0, kCardNameFrames);
        ApplyCardWeather();
        FlushInputHistory();
        SetAction(kActionGuardCancelAttack);
        return true;
    }
    // No level is checked, only CanCancel above, and the guard action goes on since no new one is
    // started. The pushGuardUsed flag refuses a second push until it is cleared.
    if (card == kCardPushGuard && !pushGuardUsed && action >= kFirstGroundGuard &&
        action <= kAirGuard) {
        // The card stays in the hand; each push-guard card held shortens the recovery.
        FlushInputHistory();
        const auto held = std::count_if(
            hand.begin(), hand.end(), [](const HandCard& c) { return c.cardId == kCardPushGuard; });
        // The front card counts too, so at least one is held: one gives 140, two 120, four 80, and
        // a fifth changes nothing because of the lower limit.
        const std::int32_t delay = std::max<std::int32_t>(
            kPushGuardDelay - kPushGuardDelayPerCard * static_cast<std::int32_t>(held),
            kPushGuardDelayMin);
        ConsumeSpirit(kPushGuardSpirit, static_cast<std::int16_t>(delay));
        pushGuardForce = kPushGuardForce;
        pushGuardUsed = 1;
        const bool crouching = action >= kFirstCrouchGuard && action <= kLastGroundGuard;
        CreateEffect(kCardUsedEffect, x, y + (crouching ? 50.0f : 100.0f), facing, 1);
        return true;
    }
    if (card == kCardModule && LevelAllows(kActionModuleCard, cancelLevel, false)) {
        rotationZ = 0.0f;
        FlushInputHistory();
        UseCard(0, 0, kCardNameFrames);
        ApplyCardWeather();
        SetAction(kActionModuleCard);
        return true;
    }
    // The remaining cards need a cancel level of 50 or less; the guard and module cards above must
    // be tested before this return.
    if (!systemLevel) return false;
    struct ResourceCard {
        std::uint16_t card;
        std::int16_t action;
    };
    constexpr ResourceCard kResourceCards[] = {{kCardSpirit, kActionCardSpirit},
                                               {kCardHeal, kActionCardHeal},
                                               {kCardGauge, kActionCardGauge}};
    for (const ResourceCard& resource : kResourceCards) {
        if (resource.card != card) continue;
        // Here the card is spent before the action starts, the reverse of UseSystemCard, and
        // effect 71 is not created.
        UseCard(0, 0, kCardNameFrames);
        ApplyCardWeather();
        StartMovement(resource.action);
        return true;
    }
    return false;
}
