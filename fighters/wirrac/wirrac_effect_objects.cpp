// The objects of the fighter's own frame and moves: the aura, orbit and dust 848, the drift
// particle 980 and the guard flash 998.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_effect_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

// 848's parts: the orbit of the rush 307, two dust puffs and the aura held on the owner.
constexpr std::int16_t kOrbit = 0;
constexpr std::int16_t kDust = 1;
constexpr std::int16_t kHeld = 2;
constexpr std::int16_t kOtherDust = 3;
constexpr std::int16_t kRush = 307;

void EnterAura(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kOrbit:
            o.values[0] = o.Param(0);
            break;
        case kDust:
        case kOtherDust:
            o.values[1] = RandomSign();
            break;
        case kHeld:
            SetScale(o, 0.0f);
            o.values[0] = 1.0f;
            break;
        default:
            break;
    }
}

// Circles the owner while the rush flies (behind it over the top half of the circle), and
// stretches away from the rush's frame 7. False when it ended.
bool RunOrbit(Object& o) {
    const Wirrac& owner = o.Owner();
    if (owner.action != kRush) {
        Die(o);
        return false;
    }
    if (owner.hitStop == 0) {
        o.values[0] += 15.0f;
        if (o.values[0] >= 360.0f) o.values[0] = 0.0f;
    }
    const float angle = o.values[0];
    o.layer = angle >= 0.0f && angle <= 180.0f ? kLayerBack : kLayerFront;
    const float radius = o.Param(1);
    if (owner.frame < 7) {
        o.x = owner.x + o.facing * CosDeg(angle) * radius;
        o.y = owner.y + 100.0f + radius * 0.5f * SinDeg(angle) + CosDeg(angle) * radius * 0.25f;
        return true;
    }
    o.scaleX *= 0.85f;
    o.scaleY += 0.1f;
    if (o.scaleX >= 0.05f) return true;
    Die(o);
    return false;
}

// When a held aura lets go of its owner, by the owner's action, part and frame.
bool AuraReleased(const Wirrac& owner, bool& follows) {
    const std::int16_t part = owner.part;
    const std::int16_t frame = owner.frame;
    follows = true;
    switch (owner.action) {
        case 522:
        case 523:
            return part == 0 && frame > 12;
        case 528:
        case 529:
            return (part == 0 && frame > 12) || part != 0;
        case 502:
        case 503:
            return (part == 0 && frame > 13) || part != 0;
        case 547:
        case 548:
        case 414:
        case 415:
            return part == 3 && frame > 1;
        case 404:
        case 405:
        case 406:
            return (part == 0 && frame > 14) || (part == 1 && frame > 12);
        case 542:
        case 543:
            return part > 3;
        default:
            follows = false;
            return true;
    }
}

// Grows in on the owner until its move lets go, then stretches and fades.
bool RunHeld(Object& o) {
    if (o.counters[0] != 0) {
        o.scaleX += 0.1f;
        o.scaleY *= 0.95f;
        return !Fades(o, 10, 11);
    }
    if (o.values[0] != 0.0f) {
        o.values[0] *= 0.85f;
        if (o.values[0] <= 0.01f) o.values[0] = 0.0f;
    }
    SetScale(o, 1.0f - o.values[0]);
    bool follows = false;
    if (AuraReleased(o.Owner(), follows)) {
        o.counters[0] = 1;
    } else if (follows) {
        o.FollowOwner(0, 0);
    }
    return true;
}

void UpdateAura(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case kOrbit:
            goesOn = RunOrbit(o);
            break;
        case kHeld:
            goesOn = RunHeld(o);
            break;
        default:
            goesOn = RunDust(o, 0.15f);
            break;
    }
    if (!goesOn || o.Owner().hitStop != 0) return;
    if (StepOrDie(o)) return;
    // The orbit ends with its own part; a puff made in part 1 lives on.
    if (PartJustBegun(o, kDust)) Die(o);
}

// 980: the framework's drift particle.
void EnterDrift(Object& o) {
    o.InitDriftParticle();
}
void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

// 998: kept in front of the guarding owner; once the guard is over it fades in part 1 and
// frees the owner's flag for the next guard.
void UpdateGuardFlash(Object& o) {
    if (o.part == 0 && !FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
        o.NextPart();
        o.Owner().guardSparkFlag() = 0;
    } else if (o.part == 1 && Fades(o, 10, 10)) {
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kWirracEffectObjects[] = {
    {kObjectAura, kObjectAura, EnterAura, UpdateAura},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectGuardSpark, kObjectGuardSpark, nullptr, UpdateGuardFlash},
};

}  // namespace wirrac_effect_objects_local
using namespace wirrac_effect_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> EffectObjects() {
    return kWirracEffectObjects;
}

}  // namespace wirrac
