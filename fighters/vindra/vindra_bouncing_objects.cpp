// The bouncing knife of 525 and 526 (816): it flies in part 4, bounces off any edge of the
// camera's view into part 5 and, on its second bounce, turns once toward the opponent and
// homes at speed 30 in part 6, shedding sparks (part 8). A graze gives its hit back; it may
// hit once a frame until its hits are spent. Parts 3 and 7 are its trail copies.
#include "battle/fighter_kit/fighter_kit.h"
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

constexpr std::int16_t kTrailCopy = 3;
constexpr std::int16_t kThrown = 4;
constexpr std::int16_t kBounced = 5;
constexpr std::int16_t kHoming = 6;
constexpr std::int16_t kHomingTrail = 7;
constexpr std::int16_t kSparkPart = 8;
constexpr std::int32_t kBouncingGrazeLimit = 15;
constexpr float kHomingSpeed = 30.0f;
constexpr std::int32_t kOwnerHitBelowFall = 1;  // actions 71-149

float& FadeValue(Object& o) {
    return o.values[1];
}

void EnterBouncingKnife(Object& o) {
    o.skillSlot = kCardBouncing;
    EnsureParams(o, 4);
    FadeValue(o) = 255.0f;
    GotoStartPart(o);
    if (o.part == kSparkPart) o.rotationZ = o.params[0];
    if (o.part != kThrown) return;
    const int level = fighter_kit::SkillLevel(o.Owner(), kCardBouncing);
    int hits = level >= 4 ? 5 : (level >= 3 ? 4 : 3);
    if (o.params[3] == 1.0f) hits += 2;
    o.hitsLeft = static_cast<std::int8_t>(hits);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    const float params[3] = {o.rotationZ, 0.0f, static_cast<float>(kTrailCopy)};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
}

// One bounce at most: the sides first, else the top and the bottom. True when it bounced.
bool BounceOnce(Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float screenVx = static_cast<float>(o.facing) * o.vx;
    if ((screenVx > 0.0f && o.x >= camera.viewRight) ||
        (screenVx < 0.0f && o.x <= camera.viewLeft)) {
        o.vx = -o.vx;
    } else if ((o.vy > 0.0f && o.y >= camera.viewTop) ||
               (o.vy < 0.0f && o.y <= camera.viewBottom)) {
        o.vy = -o.vy;
    } else {
        return false;
    }
    o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
    o.hitResult = 0;
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    o.NextPart();
    return true;
}

// The second bounce: the knife turns once toward the opponent and homes.
void StartHoming(Object& o) {
    o.AttachRibbonTrail(kObjectBladeRibbon, 6.0f, 20, 2, 2);
    FadeValue(o) = o.vy * 2.0f;
    o.params[0] = o.rotationZ;
    o.params[1] = kHomingSpeed;
    o.TurnTowardTarget(0.0f, 30.0f, 100.0f);
    o.SetVelocityPolar(o.params[0], kHomingSpeed);
    o.rotationZ = o.params[0];
}

bool OutOfItsArea(const Object& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 900.0f || o.y < -600.0f;
}

// Frame 0; false when the frame ends.
bool BouncingKnifeFlies(Object& o) {
    if (o.hitResult == kHitGrazed && o.CheckGrazed(kBouncingGrazeLimit)) o.hitsLeft = 0;
    if (IsTurnedAway(o.hitResult)) {
        if (o.hitResult == kHitDestroyedInClash || o.hitResult == kHitGrazed) o.hitsLeft = 0;
        o.hitResult = 0;
        if (o.hitsLeft <= 0) {
            DropOut(o, o.vx * -0.25f);
            return false;
        }
    }
    if (o.hitResult == kHitStaggered) o.hitResult = 0;  // again on the next frame
    if (o.hitsLeft <= 0 || OutOfItsArea(o)) {
        FadeValue(o) -= 20.0f;
        if (FadeValue(o) < 0.0f) {
            Die(o);
            return false;
        }
        const auto alpha = static_cast<std::uint8_t>(FadeValue(o));
        SetAlpha(o, alpha);
        o.SetRibbonTrailAlpha(alpha);
        return true;
    }
    if (o.part == kThrown || o.part == kBounced) {
        if (!BounceOnce(o)) return true;
        if (o.part == kHoming) StartHoming(o);
        return false;
    }
    if (o.partTicks % 3 == 0) {
        const float params[3] = {o.rotationZ, 0.3f, static_cast<float>(kSparkPart)};
        o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, params, 3);
    }
    return true;
}

// Parts 3 and 7: a step ahead of the knife; part 3 turns to 7 when the knife homes.
void UpdateBouncingTrail(Object& o) {
    if (!FollowParentAhead(o, 0)) return;
    const Object* knife = o.parent;
    if (o.part == kTrailCopy && knife->part == kHoming) o.GotoPart(kHomingTrail);
    if (knife->hitsLeft <= 0 && FadeBelow(o, 20, 20)) return;
    StepOrDie(o);
}

// Part 8: a spark that swells and fades to blue.
void UpdateKnifeSpark(Object& o) {
    SetScale(o, o.scaleX + o.params[1]);
    o.params[1] *= 0.95f;
    if (Alpha(o) < 9) {
        Die(o);
        return;
    }
    SetAlpha(o, Alpha(o) - 8);
    const std::uint32_t green = ((o.color >> 8) & 0xFFu);
    const std::uint32_t red = ((o.color >> 16) & 0xFFu);
    o.color = (o.color & 0xFF0000FFu) | (red >= 8u ? red - 8u : 0u) << 16 |
              (green >= 8u ? green - 8u : 0u) << 8;
    StepOrDie(o);
}

void UpdateBouncingKnife(Object& o) {
    if (o.part == kTrailCopy || o.part == kHomingTrail) {
        UpdateBouncingTrail(o);
        return;
    }
    if (o.part == kSparkPart) {
        UpdateKnifeSpark(o);
        return;
    }
    if (o.frame <= 1 && o.CheckOwnerHit(kOwnerHitBelowFall, 3, 5)) {
        Die(o);
        return;
    }
    if (o.frame == 0 ? !BouncingKnifeFlies(o) : !TumbleAway(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kBouncingObjects[] = {
    {kObjectBouncingKnife, kObjectBouncingKnife, EnterBouncingKnife, UpdateBouncingKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> BouncingObjects() {
    return kBouncingObjects;
}

}  // namespace vindra
