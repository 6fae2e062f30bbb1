// The C attacks' relay unit 805: it flies out, waits, fires a fan of eight shots 806 (or,
// when the attack went on into its charged part while it waited, one charged beam 807), then
// registers as one of the fighter's relay points or flies back. A relay holds its place until
// a skill or spell takes it, the laser passes through it or the opponent is knocked out.
#include <algorithm>
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

// The order of these numbers matters: a hit on the owner knocks away parts up to 5 only, so a
// relay that holds (8) or lingers (10) stays.
constexpr std::int16_t kFlight = 0;
constexpr std::int16_t kWaiting = 1;
constexpr std::int16_t kRelayFiring = 3;
constexpr std::int16_t kRegisterOrReturn = 5;
constexpr std::int16_t kRelayKnockedAway = 6;
constexpr std::int16_t kRelayLinkPart = 7;
constexpr std::int16_t kHolding = 8;
constexpr std::int16_t kLingering = 10;
constexpr std::int32_t kRelayFade = 10;
constexpr float kMostAim = 80.0f;
constexpr std::int16_t kMostRelayShots = 8;

// The owner's actions that take relays off the table.
constexpr std::int16_t kHomingRelaySkill = 560;
constexpr std::int16_t kRelayBeamSkill = 566;
constexpr std::int16_t kAirRelayBeamSkill = 569;
constexpr std::int16_t kRelayLinkSpell = 609;
constexpr std::int16_t kAirRelayLinkSpell = 659;

bool OwnerChargesRelays(const Pennoc& owner) {
    const std::int16_t a = owner.action;
    const bool chargeable = (a >= 410 && a <= 412) || (a >= 414 && a <= 416);
    return chargeable && owner.part == 1;
}
bool OwnerLinksRelays(const Pennoc& owner) {
    return (owner.action == kRelayLinkSpell || owner.action == kAirRelayLinkSpell) &&
           owner.part == 1;
}

float ClampedAim(const Object& o) {
    return std::clamp(AimAtOpponent(o), -kMostAim, kMostAim);
}

// The most relays that may stand besides this one: 1, 2 at the relay skills' level 2 or 3,
// 3 at level 4 (the higher of the two skills decides).
std::int16_t RelayLimit(const Pennoc& owner) {
    const int level = std::max(owner.effectiveSkillLevels[3], owner.effectiveSkillLevels[11]);
    if (level >= 4) return 3;
    if (level >= 2) return 2;
    return 1;
}

// Called as part 5 begins. The limit counts the other relays, so the test is > and not >=: at
// limit 1 a count of 0 or 1 still lets this one in, which makes two standing. A refused relay
// stays in part 5, where ReturnPart takes over.
void TryRegister(Object& o) {
    Pennoc& owner = o.Owner();
    if (owner.relayCount > RelayLimit(owner)) return;
    o.relaySlot = owner.relayCount;
    ++owner.relayCount;
    owner.relayX[o.relaySlot] = o.x;
    owner.relayY[o.relaySlot] = o.y;
    o.GotoPart(kHolding);
}

// The relay leaves the table, for whatever it becomes next.
void LeaveTable(Object& o) {
    --o.Owner().relayCount;
    o.partTicks = 0;
}

// params[2] holds the start part. Links are created with the same action 805 and come through here
// too, so only a relay in flight may spawn one; otherwise each link would spawn another.
void EnterRelay(Object& o) {
    EnsureParams(o, 3);
    if (o.params[2] >= 2.0f) GotoStartPart(o);
    if (o.part == kFlight) SpawnLink(o, kRelayLinkPart);
}

// The beam is made a child because it watches its parent's part and fades early when the relay is
// knocked away. It is created on the first tick only; the relay then stays in this part until tick
// 90.
void FireCharged(Object& o) {
    if (o.partTicks == 0) {
        o.PlayCharacterSound(kOwnSoundBeam);
        ++o.counters[0];
        SpawnChild(o, kObjectRelayBeam, o.x + 20.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront,
                   ClampedAim(o), 0.0f, 0.0f);
    }
    if (o.partTicks >= 90) o.NextPart();
}

// A shot falls on each third tick, so eight can be out by tick 21, before the part ends at 30.
// While the relay is outside the x range no shot is fired or counted.
void FireFan(Object& o) {
    if (o.partTicks % 3 == 0 && o.counters[0] < kMostRelayShots && o.x > -40.0f && o.x < 1320.0f) {
        o.PlayCharacterSound(kOwnSoundShot);
        ++o.counters[0];
        // The counter has already gone up, so it runs from 1 to 8 and the fan goes from aim + 14
        // down to aim - 14 in steps of 4. The aim is taken afresh for each shot, and the spread is
        // added after the clamp, so a shot can reach 94 degrees.
        const float angle = ClampedAim(o) + 18.0f - 4.0f * static_cast<float>(o.counters[0]);
        const float x = o.x + 20.0f * o.facing;
        const float y = o.y + 5.0f;
        const float shot[4] = {angle, 12.5f, 0.0f, 0.0f};
        o.CreateObject(kObjectRelayShot, x, y, o.facing, kLayerFront, shot, 4);
        const float flash[4] = {angle, 12.5f, 7.0f, 0.0f};
        o.CreateObject(kObjectRelayShot, x, y, o.facing, kLayerFront, flash, 4);
    }
    if (o.partTicks >= 30) o.NextPart();
}

// Part 8; true when the relay left its place.
bool Hold(Object& o) {
    Pennoc& owner = o.Owner();
    const std::int16_t slot = o.relaySlot;
    if (o.target && o.target->hp <= 0) {
        --owner.relayCount;
        owner.relayStruck[slot] = 0;
        o.GotoPart(kRelayKnockedAway);
        return true;
    }
    // The flag belongs to the slot, not to the relay, so it is cleared here; left set, it would
    // strike the next relay given this slot at once.
    if (owner.relayStruck[slot]) {
        o.NextPart();
        owner.relayStruck[slot] = 0;
        return true;
    }
    owner.relayX[slot] = o.x;
    owner.relayY[slot] = o.y;
    if (owner.action == kHomingRelaySkill && owner.part == 1) {
        LeaveTable(o);
        o.SetAction(kObjectHomingRelay);
        o.GotoPart(1);
        return true;
    }
    if (OwnerLinksRelays(owner)) {
        LeaveTable(o);
        o.SetAction(kObjectRelayLink);
        o.GotoPart(1);
        // The counter still holds the number of shots fired (8 after a full fan), but the linked
        // relay uses it as its timer for hitting again, so it has to start from 0.
        o.counters[0] = 0;
        o.hitsLeft = 1;
        return true;
    }
    if ((owner.action == kRelayBeamSkill || owner.action == kAirRelayBeamSkill) &&
        owner.orbiterSignal == 1) {
        LeaveTable(o);
        o.SetAction(kObjectBeamUnit);
        o.GotoPart(7);
        if (o.target) o.facing = o.target->x < o.x ? -1 : 1;
        return true;
    }
    return false;
}

// Part 7: the link, or, while a relay-link spell takes its relay, a link of that spell.
bool UpdateRelayLink(Object& o) {
    // The relay and its link are updated separately, so the parent may still be holding or may
    // already have turned into the spell's relay. Both are accepted, or the outcome would hang on
    // which of the two runs first.
    const bool parentLinked =
        o.parent && ((o.parent->action == kObjectRelayUnit && o.parent->part == kHolding) ||
                     o.parent->action == kObjectRelayLink);
    if (OwnerLinksRelays(o.Owner()) && parentLinked) {
        o.scaleY = 5.0f;
        o.SetAction(kObjectRelayLink);
        o.GotoPart(4);
        o.hitsLeft = 1;
        o.counters[0] = 0;
        return true;
    }
    return o.LinkToTarget(kRelayKnockedAway);
}

// True tells UpdateRelay to skip the animation step and the registering for this frame, as is
// needed once the part has changed or the object has died.
bool UpdateRelayPart(Object& o) {
    Pennoc& owner = o.Owner();
    if (OwnerHit(o) && o.part <= kRegisterOrReturn) o.GotoPart(kRelayKnockedAway);
    if (o.part != kRelayKnockedAway && o.part != kRelayLinkPart && (o.hp < -600 || owner.hp <= 0)) {
        // A relay destroyed where it stands leaves the table like every other exit.
        if (o.part == kHolding) LeaveTable(o);
        // There is no return here, so the switch below already runs the first frame of the
        // knock-away.
        o.GotoPart(kRelayKnockedAway);
    }
    switch (o.part) {
        case kFlight:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            // The velocity was set before this step, so a start speed of 20 flies ten frames at
            // 20, 18 and so on down to 2; on the eleventh the speed drops below 0 and the relay
            // stops.
            o.params[1] -= 2.0f;
            if (o.params[1] < 0.0f) {
                o.params[1] = 0.0f;
                o.NextPart();
                return true;
            }
            Move(o);
            o.y = std::max(o.y, FloorUnder(o));
            return false;
        case kWaiting:
            // The time limit is tested first, so a charge that begins on tick 60 comes too late
            // and the fan is fired.
            if (o.partTicks >= 60) {
                o.NextPart();
                return true;
            }
            if (OwnerChargesRelays(owner)) {
                o.NextPart();
                o.counters[1] = 1;
                return true;
            }
            return false;
        case kRelayFiring:
            if (o.counters[1] == 1) {
                FireCharged(o);
            } else {
                FireFan(o);
            }
            return false;
        case kRegisterOrReturn:
            return ReturnPart(o);
        case kRelayKnockedAway:
            return KnockedAway(o, kRelayFade);
        case kRelayLinkPart:
            return UpdateRelayLink(o);
        case kHolding:
            return Hold(o);
        case kLingering:
            if (o.partTicks >= 60) {
                o.GotoPart(kRegisterOrReturn);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void UpdateRelay(Object& o) {
    if (UpdateRelayPart(o)) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kRegisterOrReturn)) TryRegister(o);
}

// 806 -------------------------------------------------------------------------------
constexpr std::int16_t kFirstFlashPart = 7;

// The params are heading, speed, start part and hue offset. Shots and flashes share this action:
// parts 0 to 6 fly, and parts from 7 up are flashes.
void EnterRelayShot(Object& o) {
    EnsureParams(o, 4);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part >= kFirstFlashPart) {
        o.rotationX = static_cast<float>(fighter_kit::RollSigned(90) - 45);
        o.rotationY = static_cast<float>(fighter_kit::RollSigned(90) - 45);
    }
}

// Frame 0 of parts 0-6: flying; true when the frame stops.
bool FlyShot(Object& o) {
    o.SetHueColor(4 * o.partTicks);
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return true;
    }
    if (o.hitResult != 0 || o.partTicks > 60) {
        o.NextFrame();
        // The flash follows the shot's look: part 3 gives flash part 10, and the hue offset
        // carries on from the shot's colour, 80 after 20 ticks.
        const float flash[4] = {0.0f, 0.0f, static_cast<float>(o.part + kFirstFlashPart),
                                4.0f * static_cast<float>(o.partTicks)};
        o.CreateObject(kObjectRelayShot, o.x, o.y, o.facing, kLayerFront, flash, 4);
        return true;
    }
    if (OffStage(o)) {
        Die(o);
        return true;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return false;
}

void UpdateRelayShot(Object& o) {
    if (ErasedByCollision(o)) return;
    if (o.part >= kFirstFlashPart) {
        o.SetHueColor(static_cast<std::int32_t>(o.params[3]) + 4 * o.partTicks);
        ScaleUp(o, 0.02f);
        if (FadeAboveOrEnd(o, 10)) return;
    } else if (o.frame == 0) {
        if (FlyShot(o)) return;
    } else {
        ScaleBy(o, 0.85f);
        if (FadeAboveOrEnd(o, 20)) return;
    }
    StepOrDie(o);
}

// 807 -------------------------------------------------------------------------------
constexpr std::int16_t kBeamEffects = 12;
// Twelve effects at this spacing reach from the beam's root to 11 * 130 = 1430 units out.
constexpr float kBeamEffectStep = 130.0f;

void EnterRelayBeam(Object& o) {
    EnsureParams(o, 3);
    o.scaleX = 4.0f;
    o.scaleY = 0.1f;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    o.counters[0] = 0;
}

// While the owner is hit before the beam has faded, it breaks into sparks along its length.
bool BreakWithOwnerHit(Object& o) {
    if (!OwnerHit(o) || o.frame > 1) return false;
    for (int i = 0; i < kBeamEffects; ++i) {
        o.CreateEffect(
            kEffectOwnerHitShard,
            o.x + o.facing * kBeamEffectStep * static_cast<float>(i) * CosDeg(o.rotationZ),
            o.y + kBeamEffectStep * SinDeg(o.rotationZ), o.facing, kLayerFront);
    }
    Die(o);
    return true;
}

void UpdateRelayBeam(Object& o) {
    if (ErasedByCollision(o)) return;
    if (BreakWithOwnerHit(o)) return;
    // Only frames 0 and 1 may jump to the fade. Without that test a beam with no parent would
    // return here each frame and never reach the shrinking and the Die below.
    if (o.frame <= 1 && (!o.parent || o.parent->part == kRelayKnockedAway)) {
        o.SetFrame(2);
        return;
    }
    if (o.frame == 0 && o.partTicks >= 20) {
        // From 0.1 the beam needs 13 steps of 0.15 to pass 2.0 (2.05, cut back to 2.0). Only then
        // does it get its four hits and go on to the damaging frame.
        o.scaleY += 0.15f;
        if (o.scaleY >= 2.0f) {
            o.hitsLeft = 4;
            o.scaleY = 2.0f;
            o.NextFrame();
        }
    } else if (o.frame == 1) {
        o.CheckGrazed(0);
        ReArm(o, 6, o.counters[0]);
    } else if (o.frame == 2) {
        o.hitsLeft = 0;
        o.scaleY *= 0.9f;
        if (o.frameTimer >= 60) {
            Die(o);
            return;
        }
    }
    StepOrDie(o);
}

constexpr Object::Entry kRelayObjectsEntries[] = {
    {kObjectRelayUnit, kObjectRelayUnit, EnterRelay, UpdateRelay},
    {kObjectRelayShot, kObjectRelayShot, EnterRelayShot, UpdateRelayShot},
    {kObjectRelayBeam, kObjectRelayBeam, EnterRelayBeam, UpdateRelayBeam},
};

}  // namespace

namespace pennoc {

// The span points at a static constexpr table, so the caller may keep it for the whole run.
std::span<const PennocObject::Entry> RelayObjects() {
    return kRelayObjectsEntries;
}

}  // namespace pennoc
