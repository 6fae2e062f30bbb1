// Hits: stagger, counter hits, the reaction, damage, gauges and the combo.
#include <algorithm>

#include "battle/character/character.h"
#include "battle/character/clamp_wide.h"
#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"
#include "battle/contact/contact_resolver.h"
#include "battle/floor_table.h"
#include "effects/weather_globals.h"

namespace {

constexpr std::int32_t kHitSpark = 201;
constexpr std::int32_t kCounterHitEffect = 54;
constexpr std::int32_t kCounterStunWeather = 16;
constexpr std::int16_t kActionAirHit = 70;
constexpr std::int16_t kActionAirHitFinal = 71;
constexpr std::int16_t kStaggerFull = 100;
constexpr std::int16_t kLimitFull = 100;
// Stored in staggerGrace after a hit without stagger. While it is not 0, the next contact
// continues the combo although the defender is not in hit-stun.
constexpr std::int16_t kComboGuardFrames = 20;
constexpr float kNoStaggerPush = 15.0f;
constexpr std::uint8_t kComboBonusCounter = 0x20;

Character& HitCredited(AttackObject& a) {
    return *(a.comboOwner ? a.comboOwner : a.owner);
}

std::int32_t Scaled(std::int32_t value, float factor) {
    return TruncWide(static_cast<float>(value) * factor);
}

// The reaction of an airborne or finishing hit; 0 means the plain airborne reaction.
std::int16_t AirReaction(const CharacterFrameData& frame) {
    return frame.hitActionAir != 0 ? frame.hitActionAir : kActionAirHit;
}

// Both an unset air reaction and an explicit 70 become 71; another value, such as 73, is kept.
std::int16_t FinalReaction(const CharacterFrameData& frame) {
    const std::int16_t r = AirReaction(frame);
    return r == kActionAirHit ? kActionAirHitFinal : r;
}

// Only reactions 71 and 73 have a counter version; other numbers pass through unchanged.
std::int16_t CounterVariant(std::int16_t reaction, bool counter) {
    if (!counter) return reaction;
    if (reaction == 71) return 74;
    if (reaction == 73) return 88;
    return reaction;
}

}  // namespace

// This must run before the new hit's damage, so that redHp holds the health at which the combo
// began.
void ContactResolver::ResetCombo(Character& c, Character& d) {
    d.redHp = d.hp;
    d.limit = 0;
    c.comboHits = 0;
    c.comboDamage = 0;
    c.comboLimit = 0;
    c.comboRate = 1.0f;
    c.comboFlags = 0;
    events_.ResetComboCounter(c.side);
}

// Reached from TryAttack after clash, graze and guard have declined, so boxFrame is known to be
// set. The numbered steps depend on their order: stagger decides whether there is a reaction, the
// counter result changes level, stun and damage, and the combo values are updated after this hit
// has used them.
void ContactResolver::ApplyHit(AttackObject& a, Character& d) {
    const CharacterFrameData& frame = *a.boxFrame;
    const std::uint32_t f = frame.attackFlags;
    Character& c = HitCredited(a);
    // Read on entry because this hit later overwrites hitStun; the combo reset and the sparks both
    // need the earlier state.
    const bool wasInHitStun = d.IsInHitStun();

    // 1. A fresh combo.
    if (!wasInHitStun && d.staggerGrace == 0) ResetCombo(c, d);

    // 2. Stagger.
    if (d.staggerFactor != 0.0f) {
        std::int32_t added = 0;
        // This attack flag is tested first, so it overrides both the no-stagger and the
        // half-stagger frames. With a value of 40 and factor 1.0, the normal case adds 40, a
        // half-stagger frame 20 and a no-stagger frame 0.
        if (f & attack_flag::kStaggerThroughNoStagger) {
            added = Scaled(frame.staggerValue, d.staggerFactor);
        } else if (d.TestFrameFlags(frame_flag::kNoStagger)) {
            added = 0;
        } else if (d.TestFrameFlags(frame_flag::kHalfStagger)) {
            added = TruncWide(static_cast<float>(frame.staggerValue) * d.staggerFactor * 0.5f);
        } else {
            added = Scaled(frame.staggerValue, d.staggerFactor);
        }
        d.stagger = ClampWide<std::int16_t>(std::int64_t{d.stagger} + added);
    }

    // 3.-5. Result, limit, counter hit and the reaction.
    int level = frame.hitLevel;
    std::int16_t reaction = -1;
    bool counter = false;
    const std::int32_t limitGain = Scaled(frame.limitValue, c.limitFactor);
    // Stagger builds up over hits: 80 plus 15 stays below 100, so the defender keeps its action
    // but still takes damage. 80 plus 40 reaches the threshold, and stagger returns to 0 without
    // carrying the extra 20 over.
    if (d.stagger < kStaggerFull) {
        a.hitResult = kHitNoStagger;
        d.limit = ClampWide<std::int16_t>(std::int64_t{d.limit} + limitGain);
        d.wallPushbackSpeed = kNoStaggerPush;
        c.comboLimit = d.limit;
        d.staggerGrace = kComboGuardFrames;
    } else {
        a.hitResult = kHitStaggered;
        d.stagger = 0;
        d.limit = ClampWide<std::int16_t>(std::int64_t{d.limit} + limitGain);
        d.staggerGrace = 0;
        c.comboLimit = d.limit;
        d.ResetDrawParams();

        // comboHits is raised in step 10, so 0 here means that this hit opens the combo.
        const bool firstHit = c.comboHits == 0;
        const bool counterable = d.TestFrameFlags(frame_flag::kCounterHit) ||
                                 (d.alwaysCounterHit && firstHit) ||
                                 (practiceCounters_ && firstHit);
        // A forced counter needs neither the attack's counter flag nor a vulnerable frame, and a
        // charge is used up only when it applies.
        if (a.forcedCounterHits > 0 && firstHit) {
            counter = true;
            --a.forcedCounterHits;
        } else if ((f & attack_flag::kCanCounterHit) && counterable) {
            counter = true;
        }
        // The raised level also selects a stronger reaction and more sparks: level 1 on a standing
        // defender gives action 52 instead of 51.
        if (counter) level = std::min(level + 1, 3);

        // A full limit forces the final reaction even with health left, and AttackTarget then
        // refuses further attacks while the limit stays at 100 or more.
        if (d.hp <= 0 || d.limit >= kLimitFull) {
            reaction = FinalReaction(frame);
        } else if (IsOnFloorAt(d.x, d.y) && !d.noFloor &&
                   !d.TestFrameFlags(frame_flag::kAirborne)) {
            // The frame's own reaction comes first. Without one, and with neither a standing nor a
            // crouching flag, the reaction stays -1 and the action is not changed.
            if (frame.hitActionGround != 0) {
                reaction = CounterVariant(frame.hitActionGround, counter);
            } else if (d.TestFrameFlags(frame_flag::kStandingReaction)) {
                reaction = static_cast<std::int16_t>(
                    ((f & attack_flag::kAirReactionSet) ? 56 : 50) + level);
            } else if (d.TestFrameFlags(frame_flag::kCrouchingReaction)) {
                reaction = static_cast<std::int16_t>(62 + level);
            }
        } else {
            reaction = frame.hitActionAir != 0 ? CounterVariant(frame.hitActionAir, counter)
                                               : kActionAirHit;
        }
    }

    // 6. Sparks on the first hit of a combo.
    if (!wasInHitStun) {
        // Levels 0, 1, 2 and 3 give 1, 2, 4 and 4 sparks.
        const int sparks = std::min(level + 1, 3) + (level >= 2 ? 1 : 0);
        for (int i = 0; i < sparks; ++i) SpawnHitEffect(kHitSpark, d.facing);
    }

    // 7. Hits left and hit-stop.
    a.hitsLeft = static_cast<std::int8_t>(a.boxHitsLeft - 1);
    a.hitStop = frame.hitStopAttacker;
    d.hitStop = frame.hitStopDefender;

    // 8. Knock-back, hit-stun and damage.
    const std::int32_t scaledDamage = a.GetHitDamage();
    std::int32_t dmg;
    if (counter) {
        c.comboFlags = static_cast<std::uint8_t>(c.comboFlags | kComboBonusCounter);
        d.knockbackX = frame.knockbackX * 1.5f;
        d.knockbackY = frame.knockbackY * 1.5f;
        if (GetWeatherGlobals().ActiveWeather == kCounterStunWeather) {
            // Each counter hit in this weather also cuts the remaining timer to three quarters,
            // for example from 400 to 300.
            GetWeatherGlobals().WeatherTimer =
                static_cast<std::int16_t>(GetWeatherGlobals().WeatherTimer * 3 / 4);
            d.hitStun = ClampWide<std::uint16_t>(
                TruncWide(static_cast<float>(frame.hitStunFrames) * 2.0f * c.comboRate));
        } else {
            // The factor 3/2 is applied in whole numbers before the combo rate: 15 frames become
            // 22, not 22.5. In the weather case above they become 30.
            d.hitStun = ClampWide<std::uint16_t>(
                TruncWide(static_cast<float>(frame.hitStunFrames * 3 / 2) * c.comboRate));
        }
        // Multiplying first in 64 bits keeps precision and avoids overflow: 100 becomes 133, and
        // the attacker's counter factor is applied after that.
        const std::int16_t boosted = ClampWide<std::int16_t>(std::int64_t{scaledDamage} * 4 / 3);
        dmg = Scaled(boosted, a.counterHitDamageFactor);
        SpawnHitEffect(kCounterHitEffect, a.facing);
    } else {
        d.knockbackX = frame.knockbackX;
        d.knockbackY = frame.knockbackY;
        d.hitStun = ClampWide<std::uint16_t>(
            TruncWide(static_cast<float>(frame.hitStunFrames) * c.comboRate));
        dmg = scaledDamage;
    }

    // 9. Card gauge.
    const std::int32_t gain = ClampWide<std::uint16_t>(Scaled(frame.cardGainHit, c.cardGainFactor));
    c.AddCardGauge(gain);
    if (c.cardDrainFactor > 0.0f) {
        // With a drain factor the defender loses gauge, here by the full gain rather than the half
        // used for guards. Without one it earns a twentieth of the damage, so 133 damage gives 6.
        AddPendingCardLoss(d.side, -std::int64_t{Scaled(gain, c.cardDrainFactor)});
    } else {
        d.AddCardGauge(dmg / 20);
    }

    // 10. The combo.
    c.comboHits = ClampWide<std::int16_t>(std::int64_t{c.comboHits} + 1);
    const float p = static_cast<float>(frame.proration);
    // The proration is per mille, and prorationFactor moves it toward no reduction: 800 gives 0.8
    // at factor 0, 0.9 at 0.5 and 1.0 at 1. Hit-stun was computed above with the old rate, so this
    // hit shortens the stun of later ones.
    c.comboRate *= (p + c.prorationFactor * (1000.0f - p)) / 1000.0f;
    c.comboFlags = static_cast<std::uint8_t>(c.comboFlags | frame.comboBonus);
    c.comboDamage = ClampWide<std::int16_t>(std::int64_t{c.comboDamage} + dmg);

    // 11. Drain, thorns and damage taken.
    if (c.drainFactor > 0.0f) AddPendingHeal(c.side, Scaled(dmg, c.drainFactor));
    if (d.recoilFactor > 0.0f) AddPendingHeal(c.side, -std::int64_t{Scaled(dmg, d.recoilFactor)});
    d.damageTaken =
        ClampWide<std::int32_t>(std::int64_t{d.damageTaken} + Scaled(dmg, d.damageTakenFactor));

    // 12. Health.
    if (d.prevKnockOutState == 0) {
        d.hp = ClampWide<std::int16_t>(std::int64_t{d.hp} - dmg);
        if (d.hp <= 0) {
            d.hp = 0;
            events_.OnKnockOut(d);
            // This also replaces the -1 of a hit without stagger, so a lethal hit gets a final
            // reaction.
            reaction = FinalReaction(frame);
        }
    }

    // 13.-15. Facing, reaction, effect and sound.
    if (a.hitResult != kHitNoStagger || d.hp <= 0) d.TurnToOpponent();
    if (reaction >= 0) d.SetAction(reaction);
    SpawnHitEffect(frame.hitEffect, a.facing);
    region_.Reset();
    events_.PlaySoundEffect(frame.hitSound);
}

void ContactResolver::DealDirectDamage(AttackObject& a, Character& d, std::int32_t damage,
                                       std::int32_t rate, std::int32_t hits, bool scale) {
    Character& c = HitCredited(a);
    if (!d.IsInHitStun() && d.staggerGrace == 0) ResetCombo(c, d);
    // Scaling comes first so that the gauge, combo damage, drain, recoil and health below all use
    // the same amount.
    if (scale) damage = Scaled(damage, a.GetDamageScale());
    if (c.cardDrainFactor == 0.0f) d.AddCardGauge(damage / 20);
    c.comboHits = ClampWide<std::int16_t>(std::int64_t{c.comboHits} + hits);
    c.comboRate *= static_cast<float>(rate) / 1000.0f;
    c.comboDamage = ClampWide<std::int16_t>(std::int64_t{c.comboDamage} + damage);
    std::int64_t change = 0;
    if (c.drainFactor > 0.0f) change += Scaled(damage, c.drainFactor);
    if (d.recoilFactor > 0.0f) change -= Scaled(damage, d.recoilFactor);
    // Drain and recoil are paid at once here instead of through the pending lists. 100 damage with
    // drain 0.5 and recoil 0.25 changes the attacker's health by +25, and recoil cannot take it
    // below 1.
    c.hp = ClampWide<std::int16_t>(
        std::max<std::int64_t>(1, std::min<std::int64_t>(c.hp + change, c.maxHp)));
    d.hp = ClampWide<std::int16_t>(std::int64_t{d.hp} - damage);
    if (d.hp <= 0) {
        d.hp = 0;
        events_.OnKnockOut(d);
    }
    d.damageTaken =
        ClampWide<std::int32_t>(std::int64_t{d.damageTaken} + Scaled(damage, d.damageTakenFactor));
}

void SettlePendingHeal(Character& fighter, std::int32_t heal) {
    if (fighter.knockOutState != kNotKnockedOut) return;
    // Recoil makes the total negative at times: health 30 with a pending -50 ends at 1, so recoil
    // cannot knock a fighter out.
    const std::int64_t hp = std::int64_t{fighter.hp} + heal;
    fighter.hp = ClampWide<std::int16_t>(
        std::max<std::int64_t>(1, std::min<std::int64_t>(hp, fighter.maxHp)));
}
