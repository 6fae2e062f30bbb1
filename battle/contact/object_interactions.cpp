// Reflections and hits on objects.
#include "battle/character/character.h"
#include "battle/character/clamp_wide.h"
#include "battle/collision/box_tests.h"
#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"
#include "battle/contact/contact_resolver.h"

namespace {

// An object without a box frame reports no attack flags, so flag tests on it fail instead of
// reading a null pointer.
std::uint32_t InteractionAttackFlags(const AttackObject& a) {
    return a.boxFrame ? a.boxFrame->attackFlags : 0;
}

}  // namespace

// The opposing side's objects come before the attacker's own. The hit state is tested once per
// attacker, so one that connects still goes on through the list.
void ContactResolver::ObjectInteractions(Character& fighter1, Character& fighter2) {
    for (Character* fighter : {&fighter1, &fighter2}) {
        const int side = fighter->side & 1;
        for (AttackObject* a : lists_.actor[side]) {
            if (a->hitResult != kHitNone || a->hitsLeft <= 0) continue;
            for (AttackObject* b : lists_.hurt[side ^ 1]) {
                if (!TryReflect(*a, *b)) TryObjectHit(*a, *b);
            }
            if (!(InteractionAttackFlags(*a) & attack_flag::kHitsOwnSide)) continue;
            for (AttackObject* b : lists_.hurt[side]) {
                if (b != a && !TryReflect(*a, *b)) TryObjectHit(*a, *b);
            }
        }
    }
}

// True tells the caller that the pair is settled and no hit is tried. A refusal returns false,
// which leaves the object open to TryObjectHit.
bool ContactResolver::TryReflect(AttackObject& a, AttackObject& b) {
    if (b.characterFrame && (b.characterFrame->attackFlags & attack_flag::kUnreflectable)) {
        return false;
    }
    if (b.unreflectable || !(InteractionAttackFlags(b) & attack_flag::kProjectile)) return false;
    if (ReflectOnce(a, b)) return true;
    for (AttackObject* linked : a.linkedObjects) {
        if (ReflectOnce(*linked, b)) return true;
    }
    return false;
}

bool ContactResolver::ReflectOnce(AttackObject& a, AttackObject& b) {
    // Own projectiles are not reflected.
    if (b.comboOwner == a.comboOwner) return true;
    if (!a.boxFrame || !(a.boxFrame->frameFlags & frame_flag::kReflector)) return false;
    if (!HurtBoxesOverlap(a, b, region_)) return false;
    b.Reflect(a);
    a.reflectCount = static_cast<std::uint8_t>(a.reflectCount + 1);
    region_.Reset();
    return true;
}

// The attacker goes first, then its linked objects, until one connects. That one's hit state is
// copied to the attacker, whose own state the next pass tests.
bool ContactResolver::TryObjectHit(AttackObject& a, AttackObject& b) {
    if (!b.characterFrame || !(b.characterFrame->frameFlags & frame_flag::kCounterHit)) {
        return false;
    }
    // With no hittable_ callback set, no object can be hit.
    if (!hittable_ || !hittable_(b)) return false;
    AttackObject* settled = HitObjectOnce(a, b) ? &a : nullptr;
    for (AttackObject* linked : a.linkedObjects) {
        if (settled) break;
        if (HitObjectOnce(*linked, b)) settled = linked;
    }
    if (!settled) return false;
    a.CopyHitState(*settled);
    return true;
}

bool ContactResolver::HitObjectOnce(AttackObject& a, AttackObject& b) {
    if (!a.boxFrame || !AttackBoxesHitHurtBoxes(a, b, region_)) return false;
    const CharacterFrameData& frame = *a.boxFrame;
    // Counted from boxHitsLeft, not from the old hitsLeft: 3 gives 2.
    a.hitsLeft = static_cast<std::int8_t>(a.boxHitsLeft - 1);
    a.hitResult = kHitObject;
    a.hitStop = frame.hitStopAttacker;
    // Subtracted in 64 bits before narrowing. Health may go below zero: 50 less 80 damage is -30.
    b.hp = ClampWide<std::int16_t>(std::int64_t{b.hp} - frame.damage);
    events_.PlaySoundEffect(frame.hitSound);
    SpawnHitEffect(frame.hitEffect, a.facing);
    region_.Reset();
    return true;
}
