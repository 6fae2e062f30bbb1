// The rising volley's 852: part 0 a slash image that stretches as it drifts ahead, part 1 a
// blade flung at a random angle, which lives 15 frames and only while its volley runs.
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kVolleySpell = 602;
constexpr std::int16_t kBladePart = 1;
constexpr std::int32_t kBladeLife = 15;
constexpr float kBladeSpeed = 20.0f;

// The draws come in a fixed order (7, 100, 50, 60, 90, then 12 or 90): replays depend on it.
void EnterVolleySlash(Object& o) {
    SetScale(o, 1.0f + 0.1f * DrawF(7));
    const bool flipped = Draw(100) < 50;
    o.rotationX = 30.0f + DrawF(50) + (flipped ? 180.0f : 0.0f);
    o.rotationZ = DrawF(60);
    o.rotationY = DrawF(90) - 25.0f;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == 0) {
        o.vx = DrawF(12);
    } else if (o.part == kBladePart) {
        o.hitsLeft = 1;
        o.SetVelocityPolar(DrawF(90) - 45.0f, kBladeSpeed);
    }
}

bool OwnerBeingHit(const Vindra& owner) {
    return owner.action >= 50 && owner.action <= 149;
}

void UpdateVolleySlash(Object& o) {
    if (o.part == 0) {
        o.scaleX += 0.1f;
        o.scaleY += 0.02f;
    } else if (o.part == kBladePart) {
        const Vindra& owner = o.Owner();
        if (OwnerBeingHit(owner) || owner.action != kVolleySpell || o.partTicks == kBladeLife) {
            Die(o);
            return;
        }
    }
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kVolleyObjects[] = {
    {kObjectVolleySlash, kObjectVolleySlash, EnterVolleySlash, UpdateVolleySlash},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> VolleyObjects() {
    return kVolleyObjects;
}

}  // namespace vindra
