// The reset at the start of a match.
#include <algorithm>
#include <iterator>

#include "battle/battle_deck.h"
#include "battle/cards/card_rules.h"
#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "effects/weather_globals.h"
#include "engine/input/input_manager.h"

void Character::ResetForRound() {
    // 1-3: input.
    if (binding && binding->manager) binding->manager->ResetCounters();
    if (objects) objects->ReleaseAll();
    stickX = 0;
    stickY = 0;
    std::fill(std::begin(heldCounts), std::end(heldCounts), 0);
    std::fill(std::begin(releasedCounts), std::end(releasedCounts), 0);
    ClearBufferedInput();
    FlushInputHistory();

    // 4: position and motion.
    facing = side == 1 ? -1 : 1;
    x = side == 1 ? 800.0f : 480.0f;
    y = 0.0f;
    vx = 0.0f;
    vy = 0.0f;
    separationVelocity = 0.0f;
    pushVelocity = 0.0f;
    knockbackX = 0.0f;
    knockbackY = 0.0f;
    motionAux = 0.0f;
    gravity = 0.0f;
    ResetDrawParams();

    // 5: timers, counters and the weather state.
    hitStop = 0;
    freezePending = 0;
    freezeTimer = 0;
    strikeInvulTimer = 0;
    grabInvulTimer = 0;
    projectileInvulTimer = 0;
    grazeTimer = 0;
    lockTimer = 0;
    weatherSuppressTimer = 0;
    wallPushbackSpeed = 0.0f;
    armourTimer = 0;
    hitStun = 0;
    stagger = 0;
    limit = 0;
    recoveryInvulTimer = 0;
    forcedCounterHits = 0;
    guardedFlag = 0;
    grazeCount = 0;
    staggerGrace = 0;
    wallPushback = 0;
    momentumFlag = 0;
    airActionCount = 0;
    regenTimer = 0;
    weatherReshuffleDone = 0;
    weatherHealActive = 0;
    weatherHealBonus = 0;
    targetDistance = 0;
    weatherFloorActive = 0;
    std::fill(std::begin(weatherFloorHeights), std::end(weatherFloorHeights), 0);
    std::fill(std::begin(weatherFloorTimers), std::end(weatherFloorTimers), 0);
    cardGauge = 0;
    spiritDelay = 0;
    orbRecovery = 0;
    spellBackgroundTimer = 0;
    comboHits = 0;
    comboDamage = 0;
    comboFlags = 0;
    spiritRegenLevel = 0;
    comboLimit = 0;
    grazesStrikes = 0;
    crushesGuard = 0;
    maxSkillLevels = 0;
    alwaysCounterHit = 0;
    hideHand = 0;
    // The global weather can be taken as it is because weatherSuppressTimer was just cleared;
    // UpdateCounters applies the same rule on later frames.
    weather = GetWeatherGlobals().ActiveWeather;

    // 6: factors.
    comboRate = 1.0f;
    attackFactor = 1.0f;
    defenseFactor = 1.0f;
    staggerFactor = 1.0f;
    specialDamageFactor = 1.0f;
    grabDamageFactor = 1.0f;
    cardGainFactor = 1.0f;
    limitFactor = 1.0f;
    damageTakenFactor = 1.0f;
    moveFactorX = 1.0f;
    moveFactorY = 1.0f;
    drainFactor = 0.0f;
    cardDrainFactor = 0.0f;
    recoilFactor = 0.0f;
    prorationFactor = 0.0f;
    stageBound = 1;
    snapToFloor = 1;

    // 7-8: health, spirit and skills.
    maxHp = kMaxHp;
    hp = kMaxHp;
    redHp = kMaxHp;
    spiritMax = kFullSpirit;
    spirit = kFullSpirit;
    // The two arrays agree even though the values differ, since RefreshEffectiveSkillLevels turns
    // a slot that is not held into level 0.
    skillLevels.fill(kSkillNotHeld);
    effectiveSkillLevels.fill(0);
    hitsLeft = 0;
    hitResult = 0;

    // 9: stand.
    SetAction(kActionStand);

    // 10: round state.
    roundWins = 0;
    knockOutState = kNotKnockedOut;
    prevKnockOutState = 0;
    matchLost = 0;
    roundReady = 0;
    holdsStageEnd = 0;
    autoGuard = 0;
    movementFlags = 0;
    commandFlags = 0;
    castsShadow = true;
    afterimageTimer = 0;
    moduleVars = ModuleVars{};
    cardDeclared = 0;
    storyCardAdvanced = 0;
    // CountDown in UpdateTimers changes positive values alone, so -1 stays put and marks a timer
    // that is not running.
    spellTimer = -1;

    // 11-12: the hand.
    hand.clear();
    handCount = 0;
    spellBackgroundIndex = 0;
    spellTimerPreset = -1;
    if (IsStoryOpponent()) {
        // A story opponent holds its whole pile of pattern cards; the front card is the
        // first phase.
        deck->ResetPile(false);
        // handSize is a byte, so the pile size is capped before the cast: 300 cards give 255,
        // where a plain cast would wrap to 44. It is set before the loop because it is also the
        // number of cards to draw.
        handSize = static_cast<std::uint8_t>(std::min<std::size_t>(deck->PileSize(), UINT8_MAX));
        for (int i = 0; i < handSize; ++i) DrawCard();
        // An empty hand or an unknown card leaves front null. The opponent then keeps kMaxHp and a
        // preset of -1.
        const CardData* front = hand.empty() ? nullptr : deck->FindCard(hand.front().cardId);
        if (front) {
            maxHp = CardHitPoints(*front);
            hp = maxHp;
            spellTimerPreset = StoryCardTimer(hand.front().cardId, *front);
        }
        SetAction(kActionStoryStart);
    } else {
        deck->ResetPile(true);
        // No card is drawn here. This hand starts empty and UpdateTimers draws into it as the card
        // gauge fills.
        handSize = kHandLimit;
    }
}
