// The thrusting units of the crouching forward A (parts 11-12), which hit and hand their
// contact to the fighter, and the piercing units of the air down and up A (parts 17-18 and
// 24-25), the picture of an attack whose boxes are the fighter's own.
#include <algorithm>

#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_normal_unit.h"
#include "fighters/pennoc/pennoc_object.h"

namespace pennoc::normal_unit {

namespace {

constexpr std::int16_t kThrusts = 304;
constexpr std::int16_t kAirDownStrike = 308;
constexpr std::int16_t kAirUpStrike = 309;
constexpr std::int16_t kAirUpLandedPart = 4;

// Where a piercing unit stands from the owner, and how its strike runs.
struct Piercing {
    std::int16_t action;
    float ahead;
    float up;
    float strikeAngle;
    std::int32_t strikeTicks;
};
constexpr Piercing kDown = {kAirDownStrike, 25.0f, 95.0f, 45.0f, 26};
constexpr Piercing kUp = {kAirUpStrike, 30.0f, 120.0f, -45.0f, 18};

void RecallStraight(PennocObject& o) {
    Recall(o);
    o.rotationZ = 0.0f;
}

// Placed from the owner at the offsets its own velocity moves.
void PlaceFromOwner(PennocObject& o, const Piercing& kind) {
    const Pennoc& owner = o.Owner();
    o.x = owner.x + o.facing * (o.values[0] + kind.ahead);
    o.y = owner.y + kind.up + o.values[1];
    o.SetVelocityPolar(o.params[0], o.params[1]);
}
void Advance(PennocObject& o) {
    o.values[0] += o.vx;
    o.values[1] += o.vy;
}

}  // namespace

bool UpdateThrust(PennocObject& o) {
    if (OwnerHit(o)) {
        o.GotoPart(kKnockedAway);
        o.rotationZ = 0.0f;
        o.values[0] = 0.0f;
        return true;
    }
    if (o.Owner().action != kThrusts) {
        RecallStraight(o);
        return true;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::max(o.params[1] - 4.0f, 1.0f);
    Anchor(o, 30.0f, 100.0f);
    if (o.hitResult != 0) HandContactToOwner(o);
    if (o.part == kThrustStriking) {
        if (o.partTicks >= 3) o.hitsLeft = 0;
        if (o.partTicks >= 10) {
            RecallStraight(o);
            return true;
        }
    }
    return false;
}

bool UpdatePiercing(PennocObject& o) {
    const bool up = o.part == kUpPiercing || o.part == kUpPiercingStrike;
    const Piercing& kind = up ? kUp : kDown;
    const bool striking = o.part == kDownPiercingStrike || o.part == kUpPiercingStrike;
    if (OwnerHit(o) && o.part != kUpPiercingStrike) {
        o.GotoPart(kKnockedAway);
        o.values[0] = 0.0f;
        return true;
    }
    const Pennoc& owner = o.Owner();
    const bool goesOn =
        owner.action == kind.action && (!up || owner.part != kAirUpLandedPart || striking);
    if (!goesOn && o.part != kUpPiercingStrike) {
        Recall(o);
        return true;
    }
    if (!striking) {
        if (FirstTick(o)) {
            o.hitsLeft = 0;
            o.hitResult = 0;
        }
        PlaceFromOwner(o, kind);
        Advance(o);
        return false;
    }
    if (FirstTick(o)) {
        SpawnFadingStreak(o, kind.strikeAngle, 2.0f);
        o.params[0] = kind.strikeAngle;
        o.params[1] = 30.0f;
    }
    PlaceFromOwner(o, kind);
    o.params[1] = std::max(o.params[1] - 3.0f, 0.5f);
    if (o.partTicks >= 8) o.hitsLeft = 0;
    Advance(o);
    if (o.partTicks >= kind.strikeTicks) {
        Recall(o);
        return true;
    }
    return false;
}

}  // namespace pennoc::normal_unit
