// What each weather does to a fighter, one rule per weather id.
#include "battle/character/weather_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/weather_start.h"
#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/floor_table.h"
#include "engine/core/cos_table.h"

namespace {

// These ids must agree with the positions in kRules. If a rule moved there without its id,
// ClearOtherWeatherState would wipe that rule's state while its own weather is in force.
constexpr std::int32_t kSkillSealWeather = 3;
constexpr std::int32_t kReshuffleWeather = 11;
constexpr std::int32_t kDistanceWeather = 12;
constexpr std::int32_t kHealWeather = 14;
constexpr std::int32_t kFloorWeather = 18;

constexpr std::int16_t kFirstSkillAction = 500;
constexpr std::int16_t kLastSkillAction = 599;
constexpr std::int16_t kFirstDashStep = 100;
constexpr std::int16_t kLastDashStep = 111;
constexpr std::int16_t kRestingDistance = 480;
constexpr float kDistancePull = 0.01f;
constexpr float kMaxPull = 3.0f;
constexpr std::int16_t kHealBonusStep = 3;
constexpr std::int16_t kHealBonusMax = 15;
constexpr std::int16_t kHealBase = 5;
constexpr std::int32_t kHealHpCap = 10000;
constexpr std::uint32_t kHealInterval = 10;
constexpr float kHealWeatherShortening = 0.9f;
constexpr float kHeightFloor = 100.0f;  // weather 17 counts height above this
constexpr float kHeightCap = 600.0f;
constexpr float kFloorStripWidth = 160.0f;
constexpr int kFloorStrips = 8;

// Opening and sealing both go through here, and either way the skill repeat count restarts at
// zero.
void SkillSlotsOpen(CharacterEx& f, std::uint8_t open) {
    std::fill(std::begin(f.skillSlotFlags), std::end(f.skillSlotFlags), open);
    f.skillRepeatCount = 0;
}

void SpecialDamage(CharacterEx& f) {
    f.specialDamageFactor = 1.25f;
}
void DoubleCardGain(CharacterEx& f) {
    // This multiplies where the neighbouring rules assign, so it stacks on the factor already
    // present: two calls on a factor of 1 without a reset between them give 4.
    f.cardGainFactor *= 2.0f;
}
void SealSkills(CharacterEx& f) {
    // A fighter already in actions 500 to 599 keeps its slots as they are until it leaves that
    // range, so the seal waits for a skill that is under way.
    if (f.action < kFirstSkillAction || f.action > kLastSkillAction) SkillSlotsOpen(f, 0);
}
void GrabDamage(CharacterEx& f) {
    f.grabDamageFactor = 1.25f;
}
void GrazeStrikes(CharacterEx& f) {
    f.grazesStrikes = 1;
}
void Drain(CharacterEx& f) {
    f.drainFactor = 0.5f;
}
void CardDrain(CharacterEx& f) {
    f.cardDrainFactor = 0.5f;
}
void CrushGuards(CharacterEx& f) {
    f.crushesGuard = 1;
}
void TopSkillLevels(CharacterEx& f) {
    f.maxSkillLevels = 1;
}

// The hand is hidden; on the weather's first frame it is shuffled back and drawn again.
void Reshuffle(CharacterEx& f) {
    f.hideHand = 1;
    // The flag limits the reshuffle to one per spell of this weather; ClearOtherWeatherState
    // re-arms it under any other weather.
    if (f.weatherReshuffleDone) return;
    f.weatherReshuffleDone = 1;
    f.ReshuffleHand();
}

// The fighters are pulled toward a distance that swings between 0 and 960 (side 0 leads,
// side 1 follows it).
void HoldDistance(CharacterEx& f) {
    if (!f.target) return;
    if (f.side == 0) {
        // A sine of 0, 1 and -1 gives target distances of 480, 960 and 0. Only side 0 computes the
        // wave, so both fighters are drawn toward the same distance.
        f.targetDistance = static_cast<std::int16_t>(
            TruncWide(kRestingDistance + kRestingDistance * SinDeg(f.distanceWavePhase)));
    } else {
        f.targetDistance = f.target->targetDistance;
    }
    const bool moving = f.action < kFirstDashStep || f.action > kLastDashStep;
    // Actions 100 to 111 and those from 500 up feel no pull, and the fighter's wave phase stands
    // still during them.
    if (!moving || f.action >= kFirstSkillAction) return;
    f.distanceWavePhase += 1.0f;
    const float gap = std::fabs(f.target->x - f.x);
    // The pull is positive when the fighters are too far apart. With a target of 480, a gap of 700
    // gives 2.2, a gap of 380 gives -1, and gaps of 780 or more are held at 3.
    const float pull = std::clamp((gap - static_cast<float>(f.targetDistance)) * kDistancePull,
                                  -kMaxPull, kMaxPull);
    const bool facingAway =
        (f.x > f.target->x && f.facing == 1) || (f.x < f.target->x && f.facing == -1);
    if (facingAway) {
        // The speed is stored on the opponent because SeparatePushBoxes adds the other fighter's
        // pushVelocity to a fighter's own vx. That sum runs along the fighter's facing, so a
        // fighter with its back turned needs the opposite sign to close the gap.
        f.target->pushVelocity -= pull;
    } else {
        f.target->pushVelocity = pull;
    }
}

void Stagger(CharacterEx& f) {
    f.staggerFactor = 0.0f;
    f.armourTimer = 1;
}

// Each combo the fighter starts raises a heal both fighters share; while it holds, the
// fighter heals every 10 frames.
void ComboHeal(CharacterEx& f) {
    using namespace common_action;
    // Being hit ends this fighter's own healing but leaves the bonus, so its next combo builds on
    // the value reached so far.
    if (f.IsInHitStun()) {
        f.weatherHealActive = 0;
    } else if (!f.weatherHealActive && f.target && f.target->IsInHitStun()) {
        // The active flag lets one combo raise the bonus only once, and it stays set after the
        // opponent recovers. The bonus climbs 3, 6, 9 and so on to 15.
        f.weatherHealBonus =
            std::min<std::int16_t>(f.weatherHealBonus + kHealBonusStep, kHealBonusMax);
        f.weatherHealActive = 1;
        // The opponent receives the raised bonus but not the active flag, so it heals only once it
        // has landed a combo itself.
        f.target->weatherHealBonus = f.weatherHealBonus;
        std::int16_t& timer = GetWeatherGlobals().WeatherTimer;
        // The timer is a reference into the weather globals, so each raise shortens the weather
        // for both fighters: 105 frames left become 94.
        timer = static_cast<std::int16_t>(TruncWide(timer * kHealWeatherShortening));
        const float params[3] = {};
        f.CreateObject(kObjectHealGlow, f.x, 0.0f, f.facing, kLayerBack, params, 3);
    }
    // The hp test keeps a fighter at zero health from being revived by the heal.
    if (f.weatherHealActive && GetBattleGlobals().BattleFrameCounter % kHealInterval == 0 &&
        f.hp > 0) {
        // A tick restores 5 plus the bonus, 8 after the first raise and 20 at most. The sum is
        // capped in 32 bits before it is narrowed: 9995 with a bonus of 3 gives 10000.
        f.hp = static_cast<std::int16_t>(
            std::min<std::int32_t>(f.hp + f.weatherHealBonus + kHealBase, kHealHpCap));
    }
}

void AlwaysCounterHit(CharacterEx& f) {
    f.alwaysCounterHit = 1;
}

// Height pays: card gauge and attack grow with it, health drains (less while being hit).
void Altitude(CharacterEx& f) {
    // Nothing happens up to a height of 100, and the effect stops growing at 700. At 400, h is
    // 300: the gauge gains 2, health loses 5 and the attack factor is 1.175.
    const float h = std::min(f.y - kHeightFloor, kHeightCap);
    if (!(h > 0.0f)) return;
    f.cardGauge =
        ClampWide<std::int16_t>(std::int64_t{f.cardGauge} + TruncWide(5.0f * h / kHeightCap));
    std::int32_t loss = TruncWide(10.0f * h / kHeightCap);
    // The integer division drops the remainder, so a loss of 5 becomes 1 and a loss below 4
    // becomes nothing.
    if (f.IsInHitStun()) loss /= 4;
    // The drain stops at 1 health, so altitude alone cannot defeat a fighter, and one already at
    // zero is not lifted back to 1.
    if (f.hp > 0) f.hp = static_cast<std::int16_t>(std::max<std::int32_t>(f.hp - loss, 1));
    f.attackFactor = 1.0f + 0.35f * h / kHeightCap;
}

void GroundBounce(CharacterEx& f) {
    f.groundBounce = 1;
}

using WeatherRule = void (*)(CharacterEx&);

// By weather id 0-20; weather 10's walking factor and weather 15's wake-up drain act
// elsewhere.
constexpr std::array<WeatherRule, 21> kRules = {
    nullptr,   SpecialDamage, DoubleCardGain,   SealSkills, GrabDamage,   GrazeStrikes, Drain,
    CardDrain, CrushGuards,   TopSkillLevels,   nullptr,    Reshuffle,    HoldDistance, Stagger,
    ComboHeal, nullptr,       AlwaysCounterHit, Altitude,   GroundBounce, nullptr,      nullptr};

// Weather 18 holds a raised floor for this fighter.
bool WeatherFloorRaised(const CharacterEx& f) {
    // Clearing zeroes the flag, the heights and the timers together, so this turns false
    // afterwards and the floor is not flattened again on the next frame.
    if (f.weatherFloorActive) return true;
    return std::any_of(std::begin(f.weatherFloorHeights), std::end(f.weatherFloorHeights),
                       [](auto height) { return height != 0; }) ||
           std::any_of(std::begin(f.weatherFloorTimers), std::end(f.weatherFloorTimers),
                       [](auto timer) { return timer != 0; });
}

}  // namespace

void ApplyWeatherRule(CharacterEx& fighter, std::int32_t weather) {
    if (weather < 0 || weather >= static_cast<std::int32_t>(kRules.size())) return;
    // Weathers without a rule hold a null entry and are passed over, just as ids outside the table
    // are.
    if (WeatherRule rule = kRules[static_cast<std::size_t>(weather)]) rule(fighter);
}

void ClearOtherWeatherState(CharacterEx& f, std::int32_t weather) {
    // A running suppress timer reopens the slots even under the sealing weather.
    if (weather != kSkillSealWeather || f.weatherSuppressTimer != 0) SkillSlotsOpen(f, 1);
    if (weather != kReshuffleWeather) f.weatherReshuffleDone = 0;
    if (weather != kDistanceWeather) {
        f.distanceWavePhase = 0.0f;
        // The resting distance equals the wave's value at phase 0, so the distance weather starts
        // from 480 without a jump.
        f.targetDistance = kRestingDistance;
    }
    if (weather != kHealWeather) {
        f.weatherHealActive = 0;
        f.weatherHealBonus = 0;
    }
    // The floor is flattened once, as the weather's raised floor ends: flattened every
    // frame, it would wipe out every frame the floor a fighter's own objects raise.
    if (weather != kFloorWeather && WeatherFloorRaised(f)) {
        f.weatherFloorActive = 0;
        std::fill(std::begin(f.weatherFloorHeights), std::end(f.weatherFloorHeights), 0);
        std::fill(std::begin(f.weatherFloorTimers), std::end(f.weatherFloorTimers), 0);
        for (int strip = 0; strip < kFloorStrips; ++strip) {
            const float left = kFloorStripWidth * static_cast<float>(strip);
            // Each strip ends one unit before the next begins: the first covers 0 to 159 and the
            // last 1120 to 1279.
            SetFloorHeight(left, left + kFloorStripWidth - 1.0f, 0.0f);
        }
    }
}
