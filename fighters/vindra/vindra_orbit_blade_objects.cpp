// 850: the orbiting blade of spell 600, parameters (angle, speed 15, part, frames 90). Thrown
// outward, it slows to a crawl (part 0), spins on a slow orbit until its 90th frame (part
// 1), then turns on the opponent and fires, speeding up until it leaves the area (part 2).
// Parts 4 and 5: its glow and its stretched flash, following it while it fires.
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {
namespace orbit_blade {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kCircling = 1;
constexpr std::int16_t kFiring = 2;
constexpr std::int16_t kGlow = 4;
constexpr std::int16_t kFlash = 5;
constexpr float kSlowing = 2.0f;
constexpr float kCrawl = 1.0f;
constexpr float kSpin = 40.0f;
constexpr float kFireSpeed = 35.0f;
constexpr float kFireAcceleration = 0.2f;

void EnterOrbitBlade(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
}

void Fire(Object& o) {
    o.NextPart();
    const float aim = AimAtTarget(o);
    o.params[0] = aim;
    o.rotationZ = aim;
    for (std::int16_t child : {kGlow, kFlash}) {
        const float params[4] = {aim, 0.0f, static_cast<float>(child), 0.0f};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, params, 4);
    }
    o.params[1] = kFireSpeed;
}

bool InsideFiringArea(const Object& o) {
    return o.x <= 1680.0f && o.x >= -400.0f && o.y <= 1300.0f && o.y >= -360.0f;
}

void UpdateOrbitBlade(Object& o) {
    if (EndedByClash(o)) return;
    EnsureParams(o, 4);
    float& heading = o.params[0];
    float& speed = o.params[1];
    switch (o.part) {
        case 0:
            speed -= kSlowing;
            if (speed < kCrawl) {
                speed = kCrawl;
                o.NextPart();
            }
            o.SetVelocityPolar(heading, speed);
            break;
        case kCircling:
            o.rotationZ += kSpin;
            o.SetVelocityPolar(heading, speed);
            if (static_cast<float>(o.partTicks) >= o.Param(3)) {
                Fire(o);
                return;  // it fires from where it stands
            }
            break;
        case kFiring:
            speed += kFireAcceleration;
            o.SetVelocityPolar(heading, speed);
            if (!InsideFiringArea(o)) {
                Die(o);
                return;
            }
            break;
        case kGlow:
            if (!FollowParentAhead(o, 0)) return;
            break;
        case kFlash:
            if (!FollowParentAhead(o, 0)) return;
            o.scaleX += 0.1f;
            o.scaleY *= 0.95f;
            break;
        default:
            break;
    }
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kOrbitBladeObjects[] = {
    {kObjectOrbitBlade, kObjectOrbitBlade, EnterOrbitBlade, UpdateOrbitBlade},
};

}  // namespace orbit_blade
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> OrbitBladeObjects() {
    return orbit_blade::kOrbitBladeObjects;
}

}  // namespace vindra
