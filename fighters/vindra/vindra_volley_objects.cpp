// The slashes of the rising volleys. 852 (602): part 0 a slash image that stretches as it
// drifts ahead, part 1 a blade flung at a random angle, which lives 15 frames and only while
// its volley runs. 855 (605): part 0 a wider slash image, part 1 a flank blade thrown from
// behind the fighter, stretching and speeding up, part 2 a fast near blade like 852's.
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
constexpr float kVolleyBladeSpeed = 20.0f;

constexpr std::int16_t kFlankVolleySpell = 605;
constexpr std::int16_t kFlankBladePart = 1;
constexpr std::int16_t kNearBladePart = 2;
constexpr std::int32_t kFlankBladeLife = 120;
constexpr std::int32_t kNearBladeLife = 40;
constexpr float kFlankBladeSpeed = 60.0f;

// The slash's random turn out of the picture's plane and in it (draws 100, 50, 60, 90).
void TurnSlashAtRandom(Object& o) {
    const bool flipped = Draw(100) < 50;
    o.rotationX = 30.0f + DrawF(50) + (flipped ? 180.0f : 0.0f);
    o.rotationZ = DrawF(60);
    o.rotationY = DrawF(90) - 25.0f;
}

// The draws come in a fixed order (7, 100, 50, 60, 90, then 12 or 90): replays depend on it.
void EnterVolleySlash(Object& o) {
    SetScale(o, 1.0f + 0.1f * DrawF(7));
    TurnSlashAtRandom(o);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == 0) {
        o.vx = DrawF(12);
    } else if (o.part == kBladePart) {
        o.hitsLeft = 1;
        o.SetVelocityPolar(DrawF(90) - 45.0f, kVolleyBladeSpeed);
    }
}

bool OwnerBeingHit(const Vindra& owner) {
    return owner.action >= 50 && owner.action <= 149;
}

// A blade near the fighter dies once its volley is over or the fighter is hit, or after
// `life` frames; true then.
bool NearBladeGone(Object& o, std::int16_t spell, std::int32_t life) {
    const Vindra& owner = o.Owner();
    if (!OwnerBeingHit(owner) && owner.action == spell && o.partTicks != life) return false;
    Die(o);
    return true;
}

// The slash image lives in its own part only.
void StepSlashImage(Object& o, float stretch, std::int16_t nextPart) {
    o.scaleX += stretch;
    o.scaleY += 0.02f;
    Move(o);
    StepAndRelease(o, nextPart);
}

void UpdateVolleySlash(Object& o) {
    if (o.part == 0) {
        StepSlashImage(o, 0.1f, kBladePart);
        return;
    }
    if (o.part == kBladePart && NearBladeGone(o, kVolleySpell, kBladeLife)) return;
    Move(o);
    StepOrDie(o);
}

// The draws: 12, 9, 100, 50, 60, 90 for the image, 40 for the flank blade, 80 for the near one.
void EnterFlankSlash(Object& o) {
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == 0) {
        o.vx = DrawF(12);
        SetScale(o, 1.7f + 0.1f * DrawF(9));
        TurnSlashAtRandom(o);
    } else if (o.part == kFlankBladePart) {
        o.scaleY = 2.0f;
        EnsureParams(o, 2);
        o.params[1] = kFlankBladeSpeed;
        o.params[0] = o.rotationZ = DrawF(40) - 20.0f;
    } else if (o.part == kNearBladePart) {
        o.hitsLeft = 1;
        o.SetVelocityPolar(DrawF(80) - 40.0f, kFlankBladeSpeed);
    }
}

void UpdateFlankSlash(Object& o) {
    if (o.part == 0) {
        StepSlashImage(o, 0.5f, kFlankBladePart);
        return;
    }
    if (o.part == kFlankBladePart) {
        o.scaleX += 0.5f;
        o.scaleY *= 0.98f;
        o.params[1] += 1.0f;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        if (o.partTicks >= kFlankBladeLife || o.scaleY <= 0.1f) {
            Die(o);
            return;
        }
    } else if (o.part == kNearBladePart && NearBladeGone(o, kFlankVolleySpell, kNearBladeLife)) {
        return;
    }
    Move(o);
    StepOrDie(o);
}

constexpr VindraObject::Entry kVolleyObjects[] = {
    {kObjectVolleySlash, kObjectVolleySlash, EnterVolleySlash, UpdateVolleySlash},
    {kObjectFlankSlash, kObjectFlankSlash, EnterFlankSlash, UpdateFlankSlash},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> VolleyObjects() {
    return kVolleyObjects;
}

}  // namespace vindra
