// The knives of the skills of slot 1 built so far: the volley knife 811 that bounces off
// the camera view's sides and top (at most twice, re-armed each time) and the mother knife
// 821 that slows to a stop, turns on the opponent and bursts into a fan of knives.
#include <algorithm>

#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

// 811: parameters (heading, speed, part); parts 0-2 fly (each bounce a part), part 3 is the
// trail copy.
constexpr std::int16_t kVolleyTrail = 3;
constexpr std::int16_t kVolleyKnifeHits = 3;

void EnterVolleyKnife(Object& o) {
    o.skillSlot = kCardVolley;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == kVolleyTrail) return;
    o.hitsLeft = kVolleyKnifeHits;
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    const float params[3] = {o.rotationZ, 0.0f, static_cast<float>(kVolleyTrail)};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
}

void BounceOff(Object& o) {
    o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
    o.hitResult = 0;
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    o.NextPart();
}

// Off the right, the left and the top of the view, one test after another.
void BounceOffTheView(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float screenVx = static_cast<float>(o.facing) * o.vx;
    if (screenVx > 0.0f && o.x >= camera.viewRight) {
        o.vx = -o.vx;
        BounceOff(o);
    }
    if (static_cast<float>(o.facing) * o.vx < 0.0f && o.x <= camera.viewLeft) {
        o.vx = -o.vx;
        BounceOff(o);
    }
    if (o.vy > 0.0f && o.y >= camera.viewTop) {
        o.vy = -o.vy;
        BounceOff(o);
    }
}

void UpdateVolleyKnife(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash || !InsideKnifeArea(o)) {
        Die(o);
        return;
    }
    if (o.part == kVolleyTrail) {
        if (!FollowParentOnFrameZero(o)) return;
        if (o.parent->hitsLeft <= 0 && FadeBelow(o, 20, 20)) return;
        StepOrDie(o);
        return;
    }
    if (o.frame <= 1 && o.CheckOwnerHit(kOwnerHitMode, 0, 3)) {
        Die(o);
        return;
    }
    if (o.frame == 0) {
        if (IsTurnedAway(o.hitResult)) {
            DropOut(o, -o.vx * 0.5f);
            return;
        }
        if (o.hitsLeft <= 0) {
            Die(o);
            return;
        }
        if (o.part <= 1) BounceOffTheView(o);
    } else if (!TumbleAway(o)) {
        return;
    }
    Move(o);
    StepOrDie(o);
}

// 821: parameters (heading, speed, part, held); part 0 the mother knife, part 1 a burst
// knife, parts 2 and 3 their trail copies.
constexpr std::int16_t kMother = 0;
constexpr std::int16_t kBurstKnife = 1;
constexpr std::int16_t kBurstTrail = 2;
constexpr std::int16_t kMotherTrail = 3;
constexpr std::int32_t kFirstBurst = 60;
constexpr std::int32_t kSecondBurst = 80;
constexpr int kOwnSoundBurst = 17;

void EnterMotherKnife(Object& o) {
    o.skillSlot = kCardBurst;
    o.hitsLeft = 1;
    EnsureParams(o, 4);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part != kMother && o.part != kBurstKnife) return;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.part == kBurstKnife) o.AttachRibbonTrail(kObjectBladeRibbon, 6.0f, 10, 2, 2);
    const float trail = static_cast<float>(o.part == kMother ? kMotherTrail : kBurstTrail);
    const float params[3] = {o.params[0], 0.0f, trail};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
}

// Pairs of knives either side of the heading: 3, 4 or 5 fast pairs by level, and one slower
// pair fewer.
void Burst(Object& o) {
    o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
    o.Owner().PlayCharacterSound(kOwnSoundBurst);
    const float level = static_cast<float>(fighter_kit::SkillLevel(o.Owner(), kCardBurst));
    const int pairs = level >= 4.0f ? 5 : (level >= 2.0f ? 4 : 3);
    const float heading = o.params[0];
    auto pair = [&](float spread, float speed) {
        for (float angle : {heading + spread, heading - spread}) {
            const float params[3] = {angle, speed, static_cast<float>(kBurstKnife)};
            o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, params, 3);
        }
    };
    for (int k = 0; k < pairs; ++k) {
        const float fk = static_cast<float>(k);
        pair(10.0f * fk + 20.0f - 2.0f * level, 35.0f - 1.5f * fk);
    }
    for (int k = 0; k < pairs - 1; ++k) {
        const float fk = static_cast<float>(k);
        pair(10.0f * fk + 25.0f - 2.0f * level, 25.0f - 1.5f * fk);
    }
}

// Frame 0 of the mother knife; false when the frame ends.
bool FlyMother(Object& o) {
    o.rotationZ -= 30.0f;
    if (o.CheckOwnerHit(kOwnerHitMode, 2, 2)) {
        Die(o);
        return false;
    }
    if (o.hitResult != kHitGrazed && IsTurnedAway(o.hitResult)) {
        DropOut(o, -1.5f);
        return false;
    }
    o.params[1] = std::max(0.0f, o.params[1] - 0.5f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    const bool held = o.params[3] != 0.0f;
    if (o.partTicks == kFirstBurst) {
        Burst(o);
        if (!held) {
            Die(o);
            return false;
        }
    } else if (o.partTicks == kSecondBurst && held) {
        Burst(o);
        Die(o);
        return false;
    }
    return true;
}

// Frame 0 of a burst knife; false when the frame ends.
bool FlyBurstKnife(Object& o) {
    if (o.CheckOwnerHit(kOwnerHitMode, 0, 4)) {
        Die(o);
        return false;
    }
    const bool grounded = FloorUnder(o) >= o.y;
    if (grounded || (o.hitResult != kHitGrazed && IsTurnedAway(o.hitResult))) {
        DropOut(o, o.vx * 0.5f);
        return false;
    }
    return true;
}

void UpdateMotherKnife(Object& o) {
    if (o.part == kBurstTrail || o.part == kMotherTrail) {
        if (FollowParentOnFrameZero(o)) StepOrDie(o);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.frame == 0) {
        if (!(o.part == kMother ? FlyMother(o) : FlyBurstKnife(o))) return;
    } else {
        if (o.part == kBurstKnife) o.rotationZ -= 30.0f;
        o.vy -= 0.35f;
        if (FadeBelow(o, 10, 11)) return;
    }
    MoveAndEndAtPartOne(o);
}

constexpr VindraObject::Entry kSkillObjectsSlot1[] = {
    {kObjectVolleyKnife, kObjectVolleyKnife, EnterVolleyKnife, UpdateVolleyKnife},
    {kObjectMotherKnife, kObjectMotherKnife, EnterMotherKnife, UpdateMotherKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> SkillObjectsSlot1() {
    return kSkillObjectsSlot1;
}

}  // namespace vindra
