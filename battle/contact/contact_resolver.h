#pragma once

#include <cstdint>
#include <functional>

#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"
#include "battle/contact/contact_events.h"

class AttackObject;
class Character;

// Settles every attack against a fighter as a clash, a graze, a guard in the right or the
// wrong stance (possibly crushed) or a hit with damage, hit-stun, knock-back, gauges and
// combo bookkeeping. Pending heals and card-gauge losses go to the pass's lists.
class ContactResolver {
  public:
    ContactResolver(HitRegion& region, CollisionLists& lists, IContactEvents& events)
        : region_(region), lists_(lists), events_(events) {}

    // In practice mode with the counter option on, the first hit of a combo can counter.
    void SetPracticeCounters(bool on) { practiceCounters_ = on; }

    // Whether opposing attacks can strike an object (its hittable byte); none can until set.
    void SetHittableTest(std::function<bool(const AttackObject&)> test) {
        hittable_ = std::move(test);
    }

    // Reflections and hits on objects: every actor of a side meets the opposing side's
    // hurt list (and its own when it hits its own side).
    void ObjectInteractions(Character& fighter1, Character& fighter2);
    bool TryReflect(AttackObject& a, AttackObject& b);
    bool ReflectOnce(AttackObject& a, AttackObject& b);
    bool TryObjectHit(AttackObject& a, AttackObject& b);
    bool HitObjectOnce(AttackObject& a, AttackObject& b);

    // Each (attacker, defender): whether the contact was settled here.
    bool AttackTarget(AttackObject& a, Character& d);
    bool TryAttack(AttackObject& a, Character& d);
    bool TryClash(AttackObject& a, Character& d);
    bool TryGraze(AttackObject& a, Character& d);
    bool ResolveGuard(AttackObject& a, Character& d);
    bool GuardRight(AttackObject& a, Character& d);
    // True when the guard was crushed.
    bool GuardWrong(AttackObject& a, Character& d);
    void GuardCrush(AttackObject& a, Character& d);
    void ApplyHit(AttackObject& a, Character& d);
    // Damage without a hit reaction: `rate` per mille of the combo rate is kept, `hits` are
    // added to the combo, and with `scale` the damage takes the attacker's damage factor.
    void DealDirectDamage(AttackObject& a, Character& d, std::int32_t damage, std::int32_t rate,
                          std::int32_t hits, bool scale);
    void ResetCombo(Character& credited, Character& d);
    // A hit effect at the centre of the hit region.
    void SpawnHitEffect(std::int32_t id, std::int8_t facing);

  private:
    // Chip damage of a guard and the heals it pays.
    void PayChipDamage(AttackObject& a, Character& d);
    // Spirit a guard spends; true when it crushes the guard.
    bool SpendGuardSpirit(Character& d, std::int32_t cost, std::int16_t delay);
    // The attacker's and defender's hit-stops and knock-back of a guard.
    void SettleGuard(AttackObject& a, Character& d);
    void AddPendingHeal(std::uint8_t side, std::int64_t amount);
    void AddPendingCardLoss(std::uint8_t side, std::int64_t amount);

    HitRegion& region_;
    CollisionLists& lists_;
    IContactEvents& events_;
    bool practiceCounters_ = false;
    std::function<bool(const AttackObject&)> hittable_;
};

// The end of the pass: a fighter that is not knocked out takes its side's pending heal,
// computed wide and kept between 1 and its maximum health.
void SettlePendingHeal(Character& fighter, std::int32_t heal);
