// The rings of the forward A (carrier 8, or 26 held) and the air forward A (carrier 16): the
// carrier flies out and its ring units spread around it as a flat ellipse, then fire a muzzle
// flash, and fly home once the carrier or the attack is gone.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_normal_unit.h"
#include "fighters/pennoc/pennoc_object.h"

namespace pennoc::normal_unit {

namespace {

constexpr std::int16_t kForwardStrike = 302;
constexpr std::int16_t kAirForwardStrike = 307;
constexpr std::int16_t kCarrierEndTicks = 10;

bool IsAirRing(const PennocObject& o) {
    return o.part >= kAirRingSpreading && o.part <= kAirRingCarrier;
}
bool IsCarrier(const PennocObject& o) {
    return o.part == kRingCarrier || o.part == kHeldRingCarrier || o.part == kAirRingCarrier;
}
bool IsFiring(const PennocObject& o) {
    return o.part == kRingFiring || o.part == kAirRingFiring;
}

// The owner still plays the attack that made the ring.
bool AttackGoesOn(const PennocObject& o) {
    const Pennoc& owner = o.Owner();
    if (IsAirRing(o)) return owner.action == kAirForwardStrike && owner.part != 1;
    return owner.action == kForwardStrike;
}

void FireMuzzleFlash(PennocObject& o) {
    const float angle = o.params[0];
    object_kit::Spawn(o, kObjectNormalUnit, o.x + o.facing * (5.0f * CosDeg(angle) + 135.0f),
                      o.y + 15.0f * SinDeg(angle) + 3.0f, o.facing, kLayerFront, 0.0f, 0.0f,
                      kMuzzleFlash);
}

// A ring unit at its place around the carrier; while spreading the place moves out.
void FollowCarrier(PennocObject& o, bool spreading) {
    o.x = o.parent->x + o.facing * o.values[0];
    o.y = o.parent->y + o.values[1];
    if (!spreading) return;
    const float angle = o.params[0];
    if (IsAirRing(o)) {
        o.values[0] += 5.0f * CosDeg(angle);
        o.values[1] += 10.0f * SinDeg(angle);
    } else {
        const float spread = o.Param(3);
        o.values[0] += spread * 5.0f * CosDeg(angle);
        o.values[1] += spread * 15.0f * SinDeg(angle);
    }
}

bool UpdateCarrier(PennocObject& o) {
    if ((OwnerHit(o) || !AttackGoesOn(o)) && o.frame < 2) {
        o.SetFrame(2);
        return true;
    }
    if (FirstTick(o) && o.part != kHeldRingCarrier) {
        o.hitsLeft = 1;
        o.hitResult = 0;
        o.vx = 30.0f;
        o.vy = 0.0f;
    }
    o.vx = std::max(o.vx - 3.0f, 0.5f);
    const bool air = o.part == kAirRingCarrier;
    Anchor(o, air ? 50.0f : 110.0f, air ? 140.0f : 105.0f);
    const bool handsOver = !air || (o.Owner().action == kAirForwardStrike && o.Owner().part == 0);
    if (o.frame == 1 && handsOver) HandContactToOwner(o);
    if (o.frame == 2 && o.frameTimer == kCarrierEndTicks) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

}  // namespace

void EnterRingCarrier(PennocObject& o, int units, float firstAngle, float step, float spread,
                      bool withSpread) {
    const std::int16_t unitPart = o.part == kAirRingCarrier ? kAirRingSpreading : kRingSpreading;
    for (int i = 0; i < units; ++i) {
        const float angle = firstAngle + step * static_cast<float>(i);
        const std::int8_t layer = angle <= 90.0f || angle >= 270.0f ? kLayerBack : kLayerFront;
        const float params[4] = {angle, 0.0f, static_cast<float>(unitPart), spread};
        o.CreateChildObject(kObjectNormalUnit, o.x, o.y, o.facing, layer, params,
                            withSpread ? 4 : 3);
    }
}

bool UpdateRing(PennocObject& o) {
    if (IsCarrier(o)) return UpdateCarrier(o);
    if (OwnerHit(o)) {
        o.GotoPart(kKnockedAway);
        o.values[0] = 0.0f;
        return true;
    }
    if (!AttackGoesOn(o)) {
        Recall(o);
        return true;
    }
    if (IsFiring(o) && FirstTick(o)) FireMuzzleFlash(o);
    if (!o.parent) {
        Recall(o);
        FaceOwner(o);
        return true;
    }
    FollowCarrier(o, !IsFiring(o));
    return false;
}

}  // namespace pennoc::normal_unit
