// The fan blade 803 of the C fans: it bounces once, off the floor (parts 0 and 1, thrown on
// the ground) or off an edge of the camera's view (parts 3 and 4, thrown in the air), and
// may still hit after its bounce; once it has hit it fades out. Part 2 is its trail.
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

constexpr std::int16_t kFloorForm = 0;
constexpr std::int16_t kFanTrailPart = 2;
constexpr std::int16_t kEdgeForm = 3;
constexpr float kFanTrailStart = 2.0f;
constexpr float kFullAlpha = 255.0f;
constexpr float kHitFade = 20.0f;

float& FadeAlpha(Object& o) {
    return o.values[1];
}

void EnterFanBlade(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    FadeAlpha(o) = kFullAlpha;
    GotoStartPart(o);
    if (o.part != kFloorForm && o.part != kEdgeForm) return;
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    const float params[3] = {o.rotationZ, 0.0f, kFanTrailStart};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
}

// The trail: on its blade while the blade flies with its hit; then it fades.
void UpdateFanTrail(Object& o) {
    const Object* blade = o.parent;
    if (blade && blade->frame == 0 && blade->hitsLeft > 0) {
        o.x = blade->x;
        o.y = blade->y;
        o.facing = blade->facing;
        o.rotationZ = blade->rotationZ;
    } else if (FadeBelow(o, 20, 20)) {
        return;
    }
    StepOrDie(o);
}

void FanBounces(Object& o) {
    o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
    o.hitResult = 0;
    o.NextPart();
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
}

// The edge of the view the blade flies toward, reached or passed.
bool AtViewEdge(const Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float screenVx = static_cast<float>(o.facing) * o.vx;
    return (screenVx > 0.0f && o.x >= camera.viewRight) ||
           (screenVx < 0.0f && o.x <= camera.viewLeft);
}

// Frame 0: flying. False when the blade died.
bool FanFlies(Object& o) {
    if (o.CheckOwnerHit(kOwnerHitMode, 0, 3)) {
        Die(o);
        return false;
    }
    if (o.frameTimer == 0 && o.partTicks == 0) {
        o.AttachRibbonTrail(kObjectBladeRibbon, 4.0f, 10, 2, 2);
    }
    if (IsTurnedAway(o.hitResult)) {
        o.DetachRibbonTrail();
        if (o.part <= 1) {
            o.SetFrame(1);
        } else {
            o.NextFrame();
        }
        o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
        o.partTicks = 0;
        o.vx = -o.vx;
        o.vy = DrawF(40) * 0.1f + 6.0f;
    } else if (o.hitsLeft < 1) {
        FadeAlpha(o) -= kHitFade;
        if (FadeAlpha(o) < 0.0f) {
            Die(o);
            return false;
        }
        const auto alpha = static_cast<std::uint8_t>(FadeAlpha(o));
        SetAlpha(o, alpha);
        o.SetRibbonTrailAlpha(alpha);
    } else if (o.part == kFloorForm) {
        if (o.vy < 0.0f && o.y <= FloorUnder(o)) {
            o.vy = -o.vy;
            FanBounces(o);
        }
    } else if (o.part == kEdgeForm && AtViewEdge(o)) {
        o.vx = -o.vx;
        FanBounces(o);
    }
    return true;
}

void UpdateFanBlade(Object& o) {
    if (o.part == kFanTrailPart) {
        UpdateFanTrail(o);
        return;
    }
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.frame == 0 && !FanFlies(o)) return;
    if (o.frame == 1 && !TumbleAway(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kFanObjects[] = {
    {kObjectFanBlade, kObjectFanBlade, EnterFanBlade, UpdateFanBlade},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> FanObjects() {
    return kFanObjects;
}

}  // namespace vindra
