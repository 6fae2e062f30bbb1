// Which attacks reach a fighter, and clashes and grazes.
#include "battle/contact/contact_resolver.h"

#include "battle/character/character.h"
#include "battle/character/clamp_wide.h"
#include "battle/collision/box_tests.h"
#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"

namespace {

constexpr std::int32_t kGrazeSpark = 201;
constexpr std::int32_t kGrazeEffect = 52;

std::uint32_t AttackFlags(const AttackObject& a) {
    return a.boxFrame ? a.boxFrame->attackFlags : 0;
}

void SpendOneHit(AttackObject& a) {
    a.hitsLeft = static_cast<std::int8_t>(a.boxHitsLeft - 1);
}

}  // namespace

// Reads the region left by the latest contact test, so callers must spawn effects before they
// reset it.
void ContactResolver::SpawnHitEffect(std::int32_t id, std::int8_t facing) {
    events_.SpawnEffect(id, region_.CenterX(), region_.CenterY(), facing);
}

// The amount is signed: drain adds and recoil subtracts. The running total is clamped on each
// addition instead of wrapping.
void ContactResolver::AddPendingHeal(std::uint8_t side, std::int64_t amount) {
    std::int32_t& heal = lists_.pendingHeal[side & 1];
    heal = ClampWide<std::int32_t>(std::int64_t{heal} + amount);
}

void ContactResolver::AddPendingCardLoss(std::uint8_t side, std::int64_t amount) {
    std::int32_t& loss = lists_.pendingCardLoss[side & 1];
    loss = ClampWide<std::int32_t>(std::int64_t{loss} + amount);
}

bool ContactResolver::AttackTarget(AttackObject& a, Character& d) {
    if (!a.boxFrame) return false;
    const Character* owner = a.owner;
    // The saved state is used, so an owner knocked out earlier in this pass still lands its attack
    // and both fighters can fall together.
    if (owner && owner->prevKnockOutState != 0) return false;
    if (d.prevKnockOutState == kKnockedOutInStory) return false;
    if (d.CanAirRecover() || d.limit >= 100) return false;
    // Once the opponent was already down when the pass began, an attack that hits its own side no
    // longer strikes its owner.
    if (owner == &d && (AttackFlags(a) & attack_flag::kHitsOwnSide) && d.target &&
        d.target->prevKnockOutState != 0) {
        return false;
    }
    // The head is tried first, then its linked objects in order until one makes contact, so a
    // group settles at most one contact per call.
    AttackObject* settled = TryAttack(a, d) ? &a : nullptr;
    for (AttackObject* linked : a.linkedObjects) {
        if (settled) break;
        if (TryAttack(*linked, d)) settled = linked;
    }
    if (!settled) return false;
    // The head is the group's entry in the attack list, so it must take over the hit state of
    // whichever member landed. This also runs with the head as its own source.
    a.CopyHitState(*settled);
    return true;
}

// True means that the boxes met, whatever came of it, including a clash or graze without damage.
bool ContactResolver::TryAttack(AttackObject& a, Character& d) {
    if (!a.boxFrame) return false;
    const std::uint32_t f = AttackFlags(a);
    if (f & attack_flag::kProjectile) {
        // The ignore flag bypasses both the timer and the frame flag. Strikes have no such bypass.
        if (!(f & attack_flag::kIgnoresProjectileProof) &&
            (d.projectileInvulTimer != 0 || d.TestFrameFlags(frame_flag::kProjectileProof))) {
            return false;
        }
    } else if (d.strikeInvulTimer != 0 || d.TestFrameFlags(frame_flag::kStrikeProof)) {
        return false;
    }
    bool contact;
    // Grabs have their own invulnerability on top of the checks above and test the push box, so
    // they can connect where no hurt box is touched.
    if (f & attack_flag::kGrab) {
        if (d.grabInvulTimer != 0 ||
            d.TestFrameFlags(frame_flag::kHoldGrabInvulnerability | frame_flag::kGrabProof)) {
            return false;
        }
        contact = GrabHitsPushBox(a, d, region_);
    } else {
        contact = AttackBoxesHitHurtBoxes(a, d, region_);
    }
    if (!contact) return false;
    d.wallPushback = (f & attack_flag::kProjectile) ? 0 : 1;
    // The order sets the priority: each step runs only if the one before it returned false, and a
    // hit is what remains.
    if (!TryClash(a, d) && !TryGraze(a, d) && !ResolveGuard(a, d)) ApplyHit(a, d);
    return true;
}

bool ContactResolver::TryClash(AttackObject& a, Character& d) {
    const std::uint32_t f = AttackFlags(a);
    for (int i = 0; i < 4; ++i) {
        // The two tables are paired by index, so an attack class clashes only with the frame flag
        // in the same slot. No hit is spent, but the result set on both sides keeps them off later
        // attack lists until it is cleared.
        if ((f & attack_flag::kClashClasses[i]) && d.TestFrameFlags(frame_flag::kClashFrames[i])) {
            a.hitResult = kHitClashed;
            d.hitResult = kHitClashed;
            region_.Reset();
            return true;
        }
    }
    return false;
}

bool ContactResolver::TryGraze(AttackObject& a, Character& d) {
    const std::uint32_t f = AttackFlags(a);
    const bool projectile = (f & attack_flag::kProjectile) != 0;
    const bool grazing = d.TestFrameFlags(frame_flag::kGraze) || d.grazeTimer != 0;
    if (d.grazesStrikes) {
        // The spark comes before the tests, so it also appears on contacts that then fail to graze
        // and go on to the guard check.
        SpawnHitEffect(kGrazeSpark, d.facing);
        if (!grazing || (f & attack_flag::kUngrazeable)) return false;
        if (projectile) {
            const bool costly = (f & attack_flag::kCostlyGraze) != 0;
            // The spirit needed and the spirit spent differ: a costly projectile needs 10 and
            // takes 10, while a plain one needs 30 but takes 4.
            if (d.spirit < (costly ? 10 : 30)) return false;
            if (costly) {
                d.ConsumeSpirit(10, 60);
            } else {
                d.ConsumeSpirit(4, 30);
            }
            SpendOneHit(a);
            a.hitResult = kHitGrazed;
        } else {
            // Grazing a strike takes 50 spirit and leaves the attack's hits and result untouched,
            // so the same strike can make contact again on a later frame.
            if (d.spirit < 50) return false;
            d.ConsumeSpirit(50, 60);
        }
    } else {
        // Without grazesStrikes only projectiles can be grazed, and plain ones cost no spirit. Too
        // little spirit for a costly one returns false, so the guard check comes next.
        if (!projectile || (f & attack_flag::kUngrazeable) || !grazing) return false;
        if (f & attack_flag::kCostlyGraze) {
            if (d.spirit < 4) return false;
            d.ConsumeSpirit(4, 30);
        }
        SpendOneHit(a);
        a.hitResult = kHitGrazed;
    }
    d.grazeCount = ClampWide<std::int16_t>(std::int64_t{d.grazeCount} + 1);
    SpawnHitEffect(kGrazeEffect, d.facing);
    region_.Reset();
    return true;
}
