// The rising spray's knife 857: it flies along its angle, dropping under its own weight and
// speeding up, with a trail copy a step ahead (parts 2 and 3, from parts 0 and 1). Part 1
// is the fast kind, which shrugs off grazes. Turned away, it tumbles and fades.
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kFastKnife = 1;
constexpr std::int16_t kFirstTrailPart = 2;
constexpr std::int16_t kTumbleFrame = 2;
constexpr float kSprayAreaBottom = -160.0f;

void EnterSprayKnife(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part >= kFirstTrailPart) return;
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    const float trailPart = static_cast<float>(kFirstTrailPart + o.part);
    const float params[3] = {o.Param(0), 0.0f, trailPart};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 3);
}

// Guarded, lost a clash or hit without stagger; the slow kind also when grazed.
bool SprayKnifeTurnedAway(const Object& o) {
    const std::int32_t r = o.hitResult;
    if (r == kHitGuarded || r == kHitDestroyedInClash || r == kHitNoStagger) return true;
    return r == kHitGrazed && o.part == 0;
}

void TumbleBack(Object& o) {
    o.SetFrame(kTumbleFrame);
    o.vx = -o.vx * (0.5f - 0.01f * DrawF(30));
    o.vy = 5.0f + 0.1f * DrawF(30);
}

// Spinning back, falling and fading; true when it faded away.
bool Tumbles(Object& o) {
    o.rotationZ -= 30.0f;
    o.vy -= 0.5f;
    return FadeBelow(o, 10, 1);  // gone once alpha was 10 or less
}

void UpdateSprayKnife(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.part >= kFirstTrailPart) {
        if (FollowParentAhead(o, 0)) StepOrDie(o);
        return;
    }
    if (o.frame == 0) {
        o.SetVelocityPolar(o.Param(0), o.Param(1));
    } else {
        o.vy -= 0.5f;
    }
    EnsureParams(o, 2);
    o.params[1] += 0.5f;
    if (o.frame <= 1) {
        if (o.part == kFastKnife) o.CheckGrazed(0);
        if (SprayKnifeTurnedAway(o)) TumbleBack(o);
    } else if (o.frame == kTumbleFrame && Tumbles(o)) {
        return;
    }
    Move(o);
    if (!InsideStageArea(o, kSprayAreaBottom)) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr VindraObject::Entry kSprayObjects[] = {
    {kObjectSprayKnife, kObjectSprayKnife, EnterSprayKnife, UpdateSprayKnife},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> SprayObjects() {
    return kSprayObjects;
}

}  // namespace vindra
