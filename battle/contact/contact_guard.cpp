// Guards in the right and the wrong stance, and crushed guards.
#include "battle/character/character.h"
#include "battle/character/clamp_wide.h"
#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"
#include "battle/contact/contact_resolver.h"

namespace {

constexpr int kGuardSound = 20;
constexpr int kWrongGuardSound = 21;
constexpr std::int32_t kGuardEffect = 50;
constexpr std::int32_t kWrongGuardEffect = 51;
constexpr std::int32_t kGuardCrushEffect = 53;
constexpr std::int16_t kActionGuardCrushed = 143;
constexpr std::int16_t kActionAirGuardCrushed = 145;
constexpr std::int16_t kActionAirGuard = 158;
constexpr std::uint16_t kGuardCrushStun = 16384;

// The result is dereferenced without a test, so an attack that gets this far needs a combo owner
// or an owner.
Character& Credited(AttackObject& a) {
    return *(a.comboOwner ? a.comboOwner : a.owner);
}

// Gauge gains are whole, non-negative 16-bit amounts.
std::int32_t GaugeGain(std::int16_t gain, float factor) {
    // The unsigned target type turns a negative product into 0 instead of a gauge loss.
    return ClampWide<std::uint16_t>(TruncWide(static_cast<float>(gain) * factor));
}

}  // namespace

// Chip damage cannot knock out: with hp 5 and chip 8 the defender stays at 1. Drain and recoil use
// the full chip value of 8, not the 4 points really lost.
void ContactResolver::PayChipDamage(AttackObject& a, Character& d) {
    if (d.prevKnockOutState != 0) return;
    const std::int32_t chip = a.GetChipDamage();
    d.hp = ClampWide<std::int16_t>(std::max<std::int64_t>(1, std::int64_t{d.hp} - chip));
    Character& c = Credited(a);
    if (c.drainFactor > 0.0f) {
        AddPendingHeal(c.side, TruncWide(static_cast<float>(chip) * c.drainFactor));
    }
    // The factor is the defender's, but the cost goes to the attacker's side as a negative heal,
    // which the end of the pass nets against drain.
    if (d.recoilFactor > 0.0f) {
        AddPendingHeal(c.side, -std::int64_t{TruncWide(static_cast<float>(chip) * d.recoilFactor)});
    }
}

// The guard is crushed when spirit falls from above 0 to 0: 40 spirit against a cost of 60
// crushes, and so does an exact 60 against 60. The delay is rewritten whatever the outcome.
bool ContactResolver::SpendGuardSpirit(Character& d, std::int32_t cost, std::int16_t delay) {
    const std::int16_t old = d.spirit;
    d.AddSpirit(-cost);
    // Spirit stops at 0, so a guard that starts empty stays empty and is not crushed.
    if (d.spirit < 0) d.spirit = 0;
    d.spiritDelay = delay;
    return d.spirit <= 0 && d.spirit < old;
}

void ContactResolver::SettleGuard(AttackObject& a, Character& d) {
    const CharacterFrameData& frame = *a.boxFrame;
    a.hitResult = kHitGuarded;
    // Counting down from boxHitsLeft rather than hitsLeft means that settling twice against the
    // same built boxes still costs one hit.
    a.hitsLeft = static_cast<std::int8_t>(a.boxHitsLeft - 1);
    a.hitStop = frame.guardStopAttacker;
    d.hitStop = frame.guardStopDefender;
    d.knockbackX = frame.knockbackX;
    d.knockbackY = frame.knockbackY;
}

// False means that the defender is not guarding and lets TryAttack go on to ApplyHit. A crushed
// guard still returns true, so it does not take hit damage as well.
bool ContactResolver::ResolveGuard(AttackObject& a, Character& d) {
    const std::uint32_t f = a.boxFrame->attackFlags;
    const GuardDecision kind = d.DecideGuard(f);
    const std::int16_t level = a.boxFrame->hitLevel;
    bool crushed = false;
    // A value of -1 leaves the current action alone, which is what a caught guard that holds does.
    std::int16_t guardAction = -1;
    switch (kind) {
        case kGuardNone:
            return false;
        case kGuardStandRight:
            crushed = GuardRight(a, d);
            // The hit level picks the action within the stance's block: level 2 gives 152 here and
            // 161, 156 or 165 in the other ground stances.
            guardAction = static_cast<std::int16_t>(150 + level);
            break;
        case kGuardStand:
            crushed = GuardWrong(a, d);
            guardAction = static_cast<std::int16_t>(159 + level);
            break;
        case kGuardCrouchRight:
            crushed = GuardRight(a, d);
            guardAction = static_cast<std::int16_t>(154 + level);
            break;
        case kGuardCrouch:
            crushed = GuardWrong(a, d);
            guardAction = static_cast<std::int16_t>(163 + level);
            break;
        case kGuardAir:
            crushed = GuardRight(a, d);
            guardAction = kActionAirGuard;
            break;
        case kGuardCatch:
            crushed = GuardRight(a, d);
            break;
    }
    if (crushed) {
        // A caught guard can happen on the ground or in the air, so its crush action needs the
        // ground test.
        const bool air = kind == kGuardAir || (kind == kGuardCatch && !d.IsOnGround());
        d.SetAction(air ? kActionAirGuardCrushed : kActionGuardCrushed);
    } else if (guardAction >= 0) {
        d.SetAction(guardAction);
    }
    // A caught guard keeps its draw parameters even when it was crushed.
    if (kind != kGuardCatch) d.ResetDrawParams();
    return true;
}

bool ContactResolver::GuardRight(AttackObject& a, Character& d) {
    const CharacterFrameData& frame = *a.boxFrame;
    const std::uint32_t f = frame.attackFlags;
    Character& c = Credited(a);
    // ResetCombo comes before the chip damage so that redHp records the health from before this
    // contact.
    if (!d.IsInHitStun() && d.staggerGrace == 0) ResetCombo(c, d);
    PayChipDamage(a, d);
    const std::int32_t cost = frame.guardSpiritDamage;
    if (cost != 0) {
        // The decision is asked again because ground, air and caught guards share this method and
        // the air guard has its own costs.
        const bool air = d.DecideGuard(f) == kGuardAir;
        const int level = frame.hitLevel;
        bool crush = false;
        // A right guard pays spirit for projectiles, or in the air. A ground strike costs nothing,
        // and an air strike costs half, rounded down: a cost of 25 takes 12, with a delay of 75 at
        // level 1.
        if (f & attack_flag::kProjectile) {
            crush = SpendGuardSpirit(d, cost, level >= 2 && air ? 75 : 60);
        } else if (air) {
            crush = SpendGuardSpirit(d, cost / 2, level <= 0 ? 60 : level == 1 ? 75 : 90);
        }
        if (crush) {
            // GuardCrush does its own settling, gauge gain, sound and effect, so returning here
            // avoids applying them twice.
            GuardCrush(a, d);
            return true;
        }
    }
    SettleGuard(a, d);
    d.guardedFlag = 1;
    const std::int32_t gain = GaugeGain(frame.cardGainGuard, c.cardGainFactor);
    c.AddCardGauge(gain);
    if (c.cardDrainFactor > 0.0f) {
        // The victim loses half the gain times the drain factor: a gain of 25 with factor 1.0
        // records -12. The sign matters, since settling ignores totals that are not negative.
        AddPendingCardLoss(
            d.side, -std::int64_t{TruncWide(static_cast<float>(gain / 2) * c.cardDrainFactor)});
    }
    d.TurnToOpponent();
    events_.PlaySoundEffect(kGuardSound);
    SpawnHitEffect(kGuardEffect, d.facing);
    // The region is cleared last because SpawnHitEffect places the effect at its centre.
    region_.Reset();
    return false;
}

bool ContactResolver::GuardWrong(AttackObject& a, Character& d) {
    const CharacterFrameData& frame = *a.boxFrame;
    const std::uint32_t f = frame.attackFlags;
    Character& c = Credited(a);
    if (!d.IsInHitStun() && d.staggerGrace == 0) ResetCombo(c, d);
    PayChipDamage(a, d);
    // These attacks crush a wrong guard outright, whatever spirit is left, and spend none of it.
    if ((f & attack_flag::kCrushesGuard) || (a.owner && a.owner->crushesGuard)) {
        GuardCrush(a, d);
        return true;
    }
    const std::int32_t cost = frame.guardSpiritDamage;
    if (cost != 0) {
        // In the wrong stance ground strikes cost spirit too and projectiles cost double: a cost
        // of 25 becomes 50.
        const std::int32_t spent = (f & attack_flag::kProjectile) ? 2 * cost : cost;
        if (SpendGuardSpirit(d, spent, frame.hitLevel >= 2 ? 90 : 60)) {
            GuardCrush(a, d);
            return true;
        }
    }
    SettleGuard(a, d);
    c.AddCardGauge(GaugeGain(frame.cardGainGuard, c.cardGainFactor));
    if (c.cardDrainFactor > 0.0f) {
        AddPendingCardLoss(d.side,
                           -std::int64_t{TruncWide(static_cast<float>(frame.cardGainGuard / 2) *
                                                   c.cardDrainFactor)});
    }
    d.TurnToOpponent();
    events_.PlaySoundEffect(kWrongGuardSound);
    SpawnHitEffect(kWrongGuardEffect, d.facing);
    region_.Reset();
    return false;
}

void ContactResolver::GuardCrush(AttackObject& a, Character& d) {
    const CharacterFrameData& frame = *a.boxFrame;
    Character& c = Credited(a);
    // An owner whose own crushesGuard is set breaks the guard without taking a spirit orb.
    if (!(a.owner && a.owner->crushesGuard)) d.BreakSpiritOrbs(1);
    // The reset clears comboFlags, so it has to run before the 0x4 flag is set below. The crush
    // thus starts a new combo with its flag already in place.
    ResetCombo(c, d);
    SettleGuard(a, d);
    c.comboFlags = static_cast<std::uint8_t>(c.comboFlags | 0x4);
    d.hitStun = kGuardCrushStun;
    c.AddCardGauge(frame.cardGainGuard);
    if (c.cardDrainFactor > 0.0f) {
        AddPendingCardLoss(d.side,
                           -std::int64_t{TruncWide(static_cast<float>(frame.cardGainGuard / 2) *
                                                   c.cardDrainFactor)});
    }
    d.TurnToOpponent();
    events_.PlaySoundEffect(kGuardSound);
    SpawnHitEffect(kGuardCrushEffect, d.facing);
    region_.Reset();
}
