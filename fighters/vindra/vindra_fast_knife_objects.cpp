// 860: the fast ricochet knife of the heavy throw 610, parameters (angle, speed 150, part).
// Hitless, it flies off every edge of the camera's view and the floor line at a fresh random
// angle, flashing; at the first edge it reaches after 240 frames it fires its final shot at the
// opponent instead and ends. The shot (part 4) strikes up to ten times, nearly stopping for five
// frames after each contact, and leaves a fading copy behind every frame.
// Parts: 0 the knife, 1 its glow, 2 and 3 the flashes of a bounce, 4 the final shot, 5 and 6
// the shot's glows, 7 the shot's copies.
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

constexpr std::int16_t kKnifeGlow = 1;
constexpr std::int16_t kBounceFlash = 2;
constexpr std::int16_t kBounceRing = 3;
constexpr std::int16_t kFinalShot = 4;
constexpr std::int16_t kShotGlow = 5;
constexpr std::int16_t kShotFlash = 6;
constexpr std::int16_t kShotCopy = 7;
constexpr std::int32_t kFinalShotAfter = 240;
constexpr float kFinalShotSpeed = 80.0f;
constexpr std::int16_t kShotHits = 10;
constexpr std::int16_t kShotStall = 5;
constexpr int kOwnSoundRicochet = 56;
constexpr int kOwnSoundFinalShot = 57;

float& FlashGrowth(Object& o) {
    return o.values[0];
}

void Emit(Object& o, std::int16_t part, float p0 = 0.0f, float p1 = 0.0f) {
    const float params[3] = {p0, p1, static_cast<float>(part)};
    o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, params, 3);
}

void EnterFastKnife(Object& o) {
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.AttachRibbonTrail(kObjectFastKnifeRibbon, 4.0f, 10, 1, 2);
            o.SetVelocityPolar(o.Param(0), o.Param(1));
            o.rotationZ = -Atan2Deg(o.vy, o.vx);
            break;
        case kBounceFlash:
            Emit(o, kBounceRing);
            break;
        case kBounceRing:
        case kShotCopy:
            FlashGrowth(o) = 0.4f;
            break;
        case kFinalShot:
            o.AttachRibbonTrail(kObjectFastKnifeRibbon, 15.0f, 20, 1, 2);
            o.hitsLeft = kShotHits;
            for (std::int16_t child : {kKnifeGlow, kShotGlow, kShotFlash}) {
                const float params[3] = {o.Param(0), 0.0f, static_cast<float>(child)};
                o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
            }
            o.SetVelocityPolar(o.Param(0), o.Param(1));
            o.rotationZ = o.Param(0);
            break;
        case kShotGlow:
            SetScale(o, 2.0f);
            break;
        case kShotFlash:
            SetScale(o, 2.0f);
            FlashGrowth(o) = 0.4f;
            break;
        default:
            break;
    }
}

// The edges of the view (and the floor line) the knife is heading past.
struct EdgesReached {
    bool right = false;
    bool left = false;
    bool top = false;
    bool floor = false;
    bool Any() const { return right || left || top || floor; }
};

EdgesReached EdgesAhead(const Object& o) {
    const BattleCamera& camera = GetBattleCamera();
    const float screenVx = static_cast<float>(o.facing) * o.vx;
    EdgesReached edges;
    edges.right = screenVx > 0.0f && o.x >= camera.viewRight;
    edges.left = screenVx < 0.0f && o.x <= camera.viewLeft;
    edges.top = o.vy > 0.0f && o.y >= camera.viewTop;
    edges.floor = o.vy < 0.0f && o.y <= 0.0f;
    return edges;
}

// A random heading off the edges reached, away from the edge ahead of its facing.
void FlyOffAtRandom(Object& o, const EdgesReached& edges) {
    Emit(o, kBounceFlash);
    o.Owner().PlayCharacterSound(kOwnSoundRicochet);
    float angle = DrawF(120) - 60.0f;
    if ((edges.right && o.facing > 0) || (edges.left && o.facing < 0)) angle -= 180.0f;
    if (edges.top) angle += 90.0f;
    if (edges.floor) angle -= 90.0f;
    EnsureParams(o, 2);
    o.params[0] = angle;
    o.rotationZ = angle;
    o.SetVelocityPolar(angle, o.Param(1));
}

// False when the knife ended.
bool FlyKnife(Object& o) {
    if (o.Owner().hp > 0) {
        const EdgesReached edges = EdgesAhead(o);
        if (edges.Any()) {
            if (o.partTicks >= kFinalShotAfter) {
                o.Owner().PlayCharacterSound(kOwnSoundFinalShot);
                Emit(o, kFinalShot, AimAtTarget(o), kFinalShotSpeed);
                Die(o);
                return false;
            }
            FlyOffAtRandom(o, edges);
        }
    }
    const bool inside = o.x <= 1580.0f && o.x >= -300.0f && o.y <= 1260.0f && o.y >= -300.0f;
    if (!inside) Die(o);
    return inside;
}

// False when the shot ended. Each contact stalls it; its third frame of standing contact
// clears the result so that it strikes again.
bool FlyFinalShot(Object& o) {
    o.CheckGrazed(0);
    std::int16_t& stall = o.counters[0];
    std::int16_t& contactFrames = o.counters[1];
    if (o.hitResult != 0) {
        stall = kShotStall;
        if (++contactFrames > 2) {
            contactFrames = 0;
            o.hitResult = 0;
        }
    }
    float speed = o.Param(1);
    if (stall > 0) {
        speed *= 0.02f;
        --stall;
    }
    o.SetVelocityPolar(o.Param(0), speed);
    Emit(o, kShotCopy, o.rotationZ);
    const bool inside = o.x <= 1680.0f && o.x >= -300.0f && o.y <= 1200.0f && o.y >= -300.0f;
    if (!inside) Die(o);
    return inside;
}

// A flash that grows by a shrinking step (never below 0.005) as it fades; false when it ended.
bool GrowingFlash(Object& o, std::int32_t fade) {
    ScaleUp(o, FlashGrowth(o));
    FlashGrowth(o) = std::max(0.005f, FlashGrowth(o) - 0.1f);
    return !FadeBelow(o, fade, fade + 1);
}

void UpdateFastKnife(Object& o) {
    if (EndedByClash(o)) return;
    bool lasts = true;
    switch (o.part) {
        case 0:
            lasts = FlyKnife(o);
            break;
        case kKnifeGlow:
            lasts = FollowParentAhead(o, 0);
            break;
        case kBounceFlash:
            ScaleUp(o, -0.01f);
            lasts = !FadeBelow(o, 20, 21);
            break;
        case kFinalShot:
            lasts = FlyFinalShot(o);
            break;
        case kShotGlow:
            ScaleBy(o, 0.99f);
            lasts = !FadeBelow(o, 6, 7);
            break;
        case kShotCopy:
            lasts = GrowingFlash(o, 10);
            break;
        default:  // the ring of a bounce and the shot's flash
            lasts = GrowingFlash(o, 5);
            break;
    }
    if (!lasts) return;
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kFastKnifeObjects[] = {
    {kObjectFastRicochetKnife, kObjectFastRicochetKnife, EnterFastKnife, UpdateFastKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> FastKnifeObjects() {
    return kFastKnifeObjects;
}

}  // namespace vindra
