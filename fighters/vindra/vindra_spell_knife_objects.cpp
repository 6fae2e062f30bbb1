// The knives of the spells: the bouncing knife 856 of the ring 606 and 656 (it bounces once
// off an edge of the camera's view or the floor line, re-armed, and is spent by its hit;
// parts 3 and 4 are its glow; vindra_ring_knife_program.cpp) and the ricochet knife 858 of
// the aimed throw 608. Turned away, they tumble.
#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"
#include "fighters/vindra/vindra_ring_knife_program.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr RingKnifeRules kSpellRingKnife = {};

void UpdateRingSpellKnife(Object& o) {
    UpdateRingKnife(o, kSpellRingKnife);
}

// 858: the ricochet knife of 608, parameters (angle, speed 100, part, 14). For 150 frames it
// bounces off the view's edges and the floor line, re-armed and flashing at each bounce;
// then it flies off. Part 1 follows it; parts 2 and 3 are flashes.
constexpr std::int16_t kRicochetFollower = 1;
constexpr std::int16_t kSpellKnifeBounceFlash = 2;
constexpr std::int16_t kThrowFlash = 3;
constexpr std::int32_t kRicochetFrames = 151;
constexpr int kOwnSoundSpellKnifeRicochet = 56;

void EnterRicochetKnife(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == 0) {
        const float follower[3] = {o.Param(0), 0.0f, static_cast<float>(kRicochetFollower)};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, follower, 3);
        o.SetVelocityPolar(o.Param(0), o.Param(1));
    } else if (o.part == kSpellKnifeBounceFlash) {
        const float flash[3] = {0.0f, 0.0f, static_cast<float>(kThrowFlash)};
        o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, flash, 3);
    }
}

bool EdgeAhead(const Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float screenVx = static_cast<float>(o.facing) * o.vx;
    return (screenVx > 0.0f && o.x >= camera.viewRight) ||
           (screenVx < 0.0f && o.x <= camera.viewLeft) || (o.vy > 0.0f && o.y >= camera.viewTop) ||
           (o.vy < 0.0f && o.y <= 0.0f);
}

void Ricochet(Object& o) {
    const float flash[4] = {0.0f, 0.0f, static_cast<float>(kSpellKnifeBounceFlash), 0.0f};
    o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, flash, 4);
    o.Owner().PlayCharacterSound(kOwnSoundSpellKnifeRicochet);
    o.hitResult = 0;
    o.hitsLeft = 1;
    const BattleCamera& camera = GetBattleCamera();
    const float screenVx = static_cast<float>(o.facing) * o.vx;
    if ((screenVx > 0.0f && o.x >= camera.viewRight) ||
        (screenVx < 0.0f && o.x <= camera.viewLeft)) {
        o.vx = -o.vx;
    }
    if ((o.vy > 0.0f && o.y >= camera.viewTop) || (o.vy < 0.0f && o.y <= 0.0f)) o.vy = -o.vy;
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
}

// A flash shrinking or growing as it fades; false when it ended.
bool Flash(Object& o, float growth, std::int32_t fade) {
    SetScale(o, o.scaleX + growth);
    return !FadeBelow(o, fade, fade + 1);
}

void UpdateRicochetKnife(Object& o) {
    if (o.part == kRicochetFollower) {
        if (FollowParentAhead(o, 0)) StepOrDie(o);
        return;
    }
    if (o.part == kSpellKnifeBounceFlash || o.part == kThrowFlash) {
        const bool lasts =
            o.part == kSpellKnifeBounceFlash ? Flash(o, -0.01f, 20) : Flash(o, 0.1f, 30);
        if (lasts) StepOrDie(o);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.partTicks == 0) o.AttachRibbonTrail(kObjectBladeRibbon, 4.0f, 10, 2, 2);
    if (o.frame == 0) {
        if (IsTurnedAway(o.hitResult)) {
            DropOut(o, -0.5f * o.vx);
            return;
        }
        if (o.partTicks < kRicochetFrames && EdgeAhead(o)) Ricochet(o);
        const bool inside = o.x <= 1380.0f && o.x >= -100.0f && o.y <= 1000.0f && o.y >= -160.0f;
        if (!inside) {
            Die(o);
            return;
        }
    } else if (!TumbleAway(o)) {
        return;
    }
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kSpellKnifeObjects[] = {
    {kObjectRicochetKnife, kObjectRicochetKnife, EnterRicochetKnife, UpdateRicochetKnife},
    {kObjectRingSpellKnife, kObjectRingSpellKnife, EnterRingKnife, UpdateRingSpellKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> SpellKnifeObjects() {
    return kSpellKnifeObjects;
}

}  // namespace vindra
