/*
 * Works in two stages: it first collects both fighters and their objects into per-side lists, then
 * resolves contacts against those lists, so the later steps share one membership and one set of
 * built boxes. Each fighter's knock-out state is saved into prevKnockOutState before contacts are
 * settled, and contact code tests that copy, so a knock-out during the pass does not cancel the
 * loser's own attacks. Drain, recoil and card losses gather per side in the lists while attacks
 * run and are paid after both sides have attacked.
 */
#include "battle/contact/collision_pass.h"

#include <algorithm>

#include "battle/character/character.h"
#include "battle/character/clamp_wide.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"
#include "battle/collision/projectile_clash.h"
#include "battle/object/character_object.h"

namespace {

// An attack that already has a result stays off the attack list until that result is cleared, even
// with hits left.
bool CanAttack(const AttackObject& a) {
    return a.hitResult == kHitNone && a.hitsLeft > 0;
}

// An object joins its side's lists by what its frame holds; one with neither kind of box is
// left out and its boxes are not rebuilt.
void ListObject(CharacterObject& object, int side, CollisionLists& lists) {
    const FrameBoxCounts counts = CountFrameBoxes(object);
    // The boxes are built even without hurt boxes, because AttackTarget tries the head's
    // linkedObjects with their own attack boxes. A linked object enters neither the attack nor the
    // actor list.
    if (object.linkHead && object.linkHead != &object) {
        // Part of a linked group: its head attacks for the group.
        object.BuildBoxes();
        if (counts.hurts > 0) lists.hurt[side].push_back(&object);
    } else if (counts.attacks > 0 && CanAttack(object)) {
        object.BuildBoxes();
        lists.attack[side].push_back(&object);
        if (counts.hurts > 0) lists.hurt[side].push_back(&object);
        lists.actor[side].push_back(&object);
    } else if (counts.hurts > 0) {
        // An object whose attack is spent still lands here if its frame has hurt boxes, so it can
        // be struck and can act on objects.
        object.BuildBoxes();
        lists.hurt[side].push_back(&object);
        lists.actor[side].push_back(&object);
    }
}

void SettlePendingCardLoss(Character& fighter, std::int32_t loss) {
    // Losses are stored as negative totals, so -300 spends 300. Widening before the negation keeps
    // the lowest 32-bit value from overflowing.
    if (loss >= 0) return;
    fighter.SpendCardGauge(ClampWide<std::int32_t>(-std::int64_t{loss}));
}

}  // namespace

FrameBoxCounts CountFrameBoxes(const AttackObject& object) {
    FrameBoxCounts counts;
    const CharacterFrameData* frame = object.characterFrame;
    if (!frame) return counts;
    const int most = AttackObject::kMaxBoxesPerKind;
    counts.attacks = std::min<int>(static_cast<int>(frame->attackBoxes.size()), most);
    counts.hurts = std::min<int>(static_cast<int>(frame->hurtBoxes.size()), most);
    // The hurt copy is counted only once the extra attack box has found room; with the attack
    // count at its cap, neither count rises.
    if (object.extraAttackBox && counts.attacks < most) {
        ++counts.attacks;
        if ((frame->frameFlags & frame_flag::kAttackBoxesAreHurtBoxes) && counts.hurts < most) {
            ++counts.hurts;
        }
    }
    return counts;
}

void RunCollisionPass(Character& fighter1, Character& fighter2, CollisionLists& lists,
                      HitRegion& region, ContactResolver& contact) {
    lists.Clear();
    Character* fighters[2] = {&fighter1, &fighter2};

    for (Character* fighter : fighters) {
        fighter->BuildBoxes();
        fighter->prevKnockOutState = static_cast<std::uint8_t>(fighter->knockOutState);
        if (!fighter->objects) continue;
        for (CharacterObject* object : fighter->objects->GetObjectList()) {
            // The owner's side decides the list, not the fighter whose manager holds the object.
            const int side = object->owner ? (object->owner->side & 1) : (fighter->side & 1);
            ListObject(*object, side, lists);
        }
    }
    for (Character* fighter : fighters) {
        const int side = fighter->side & 1;
        // This reads attackBoxCount, so it must follow BuildBoxes above. Fighters are not put in
        // the hurt lists; attacks receive them directly as the defender.
        if (fighter->attackBoxCount > 0 && CanAttack(*fighter)) {
            lists.attack[side].push_back(fighter);
            lists.actor[side].push_back(fighter);
        }
    }

    ProjectileClashes(lists, region);
    contact.ObjectInteractions(fighter1, fighter2);

    // The lists are indexed by the fighters' side, but this loop indexes the array by position, so
    // fighter1 must be side 0 and fighter2 side 1.
    for (int side = 0; side < 2; ++side) {
        Character& opponent = *fighters[side ^ 1];
        Character& own = *fighters[side];
        // Contacts may mark entries but never add or remove them.
        for (AttackObject* attacker : lists.attack[side]) {
            contact.AttackTarget(*attacker, opponent);
            const std::uint32_t flags = attacker->boxFrame ? attacker->boxFrame->attackFlags : 0;
            if (flags & attack_flag::kHitsOwnSide) contact.AttackTarget(*attacker, own);
        }
    }

    for (Character* fighter : fighters) {
        const int side = fighter->side & 1;
        // Only the heal depends on the knock-out state; the card-gauge loss is spent either way.
        if (fighter->knockOutState == kNotKnockedOut) {
            SettlePendingHeal(*fighter, lists.pendingHeal[side]);
        }
        SettlePendingCardLoss(*fighter, lists.pendingCardLoss[side]);
    }
}
