/*
 * Decides what happens when projectiles meet. ProjectileClashes picks the pairs from the per-side
 * hurt lists, ProjectileClash checks their hurt boxes for contact and hands out results, and
 * ProjectileClashOutcome is a pure table from class and strength to those results. The caller's
 * hit region serves as scratch space: it is reset after each contact.
 */
#include "battle/collision/projectile_clash.h"

#include "battle/collision/box_tests.h"
#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"
#include "battle/object/attack_object.h"

namespace {

// Reflectors, objects that can be hit and spent objects take no part in clashes.
bool CanClash(const AttackObject& object) {
    const CharacterFrameData* frame = object.boxFrame;
    // An object without a box frame has no flags to judge by, so it stays out of clashes.
    if (!frame) return false;
    if (frame->frameFlags & (frame_flag::kCounterHit | frame_flag::kReflector)) return false;
    return object.boxHitsLeft > 0;
}

bool HitsOwnSide(const AttackObject& object) {
    return object.boxFrame && (object.boxFrame->attackFlags & attack_flag::kHitsOwnSide);
}

std::int16_t ClashClass(const AttackObject& object) {
    return object.boxSequence ? static_cast<std::int16_t>(object.boxSequence->cancelLevel) : 0;
}

std::int16_t ClashStrength(const AttackObject& object) {
    return object.boxSequence ? static_cast<std::int16_t>(object.boxSequence->level) : 0;
}

}  // namespace

ClashOutcome ProjectileClashOutcome(std::int16_t classA, std::int16_t classB,
                                    std::int16_t strengthA, std::int16_t strengthB) {
    if (classA != 0 && classB != 0) {
        if (classA == classB) return {kHitDestroyedInClash, kHitDestroyedInClash};
        if (classA < classB) return {kHitDestroyedInClash, kHitSurvivedClash};
        return {kHitSurvivedClash, kHitDestroyedInClash};
    }
    if (classA != 0) {
        // A class is weighed directly against the other's strength, and a tie goes to the class:
        // class 2 falls to strength 3 but beats strength 2.
        if (classA < strengthB) return {kHitDestroyedInClash, kHitNone};
        return {kHitSurvivedClash, kHitOverpoweredInClash};
    }
    if (classB != 0) {
        if (classB < strengthA) return {kHitNone, kHitDestroyedInClash};
        return {kHitOverpoweredInClash, kHitSurvivedClash};
    }
    if (strengthA > strengthB) return {kHitNone, kHitDestroyedInClash};
    // Classless equals both survive, whereas equal non-zero classes destroy each other.
    if (strengthA == strengthB) return {kHitSurvivedClash, kHitSurvivedClash};
    return {kHitDestroyedInClash, kHitNone};
}

void ProjectileClash(AttackObject& a, AttackObject& b, HitRegion& region) {
    if (!HurtBoxesOverlap(a, b, region)) return;
    const ClashOutcome outcome =
        ProjectileClashOutcome(ClashClass(a), ClashClass(b), ClashStrength(a), ClashStrength(b));
    if (outcome.a != kHitNone) a.SetClashResult(outcome.a);
    if (outcome.b != kHitNone) b.SetClashResult(outcome.b);
    // Without this reset the next contact would be intersected with this one's boxes and its
    // centre would be wrong.
    region.Reset();
}

void ProjectileClashes(const CollisionLists& lists, HitRegion& region) {
    for (int side = 0; side < 2; ++side) {
        for (AttackObject* a : lists.hurt[side]) {
            // Only `a` needs the own-side flag; its partner may be any other object of the side.
            // If both carry it, the loops meet the pair twice, once in each order.
            if (!HitsOwnSide(*a) || !CanClash(*a)) continue;
            for (AttackObject* b : lists.hurt[side]) {
                if (b != a && CanClash(*b)) ProjectileClash(*a, *b, region);
            }
        }
    }
    for (AttackObject* a : lists.hurt[0]) {
        if (!CanClash(*a)) continue;
        for (AttackObject* b : lists.hurt[1]) {
            if (CanClash(*b)) ProjectileClash(*a, *b, region);
        }
    }
}
