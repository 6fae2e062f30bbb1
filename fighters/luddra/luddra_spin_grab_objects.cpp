// The grab 853 of the spell card 203: it follows the fighter's hands through the spin while
// motes gather on it (part 1), keeps the opponent immune to strikes and shots while it
// holds it, rides the hurled opponent down and crushes it (direct damage) as it lands.
#include <algorithm>
#include <iterator>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_motes.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace spin_grab_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int16_t kAirSpin = 603;
constexpr std::int16_t kHurledAction = 88;
constexpr std::int16_t kFollowing = 0;
constexpr std::int16_t kRiding = 1;
constexpr std::int16_t kGone = 2;
constexpr float kGrabReach = 100.0f;
constexpr std::int16_t kImmuneFrames = 2;
constexpr int kThrowSound = 51;
constexpr int kCrushSound = 52;
constexpr std::int32_t kStrongWeather = 1;

// Where the grab sits by the owner's frame of the spin (part 4) and of the throw (part 5).
constexpr HandPoint kSpinHands[] = {{95.0f, 175.0f},  {110.0f, 75.0f},  {60.0f, 10.0f},
                                    {-10.0f, -30.0f}, {-115.0f, 80.0f}, {-90.0f, 165.0f},
                                    {-15.0f, 210.0f}};
constexpr HandPoint kThrowHands[] = {{41.0f, 127.0f}, {80.0f, 89.0f}};

void PlaceAt(Object& o, const Luddra& owner, HandPoint at) {
    o.x = owner.x + owner.facing * at.dx;
    o.y = owner.y + at.dy;
}

void KeepTargetImmune(Object& o) {
    if (!o.target) return;
    o.target->strikeInvulTimer = kImmuneFrames;
    o.target->projectileInvulTimer = kImmuneFrames;
}

// While the owner spins: on its hands, motes flying in every third frame; at the throw it
// rides the opponent.
void Follow(Object& o) {
    const Luddra& owner = o.Owner();
    if (owner.part == 4) {
        const auto frame = std::clamp<int>(owner.frame, 0, std::size(kSpinHands) - 1);
        PlaceAt(o, owner, kSpinHands[frame]);
        if (owner.partTicks % 3 == 0 && owner.actionCounters[0] < 101) {
            const float angle = Roll(360);
            const float speed = Roll(20) + 80.0f;
            SpawnMote(o, angle, speed, kLayerFront);
        }
    } else if (owner.part == 5 && owner.frame < 2) {
        PlaceAt(o, owner, kThrowHands[owner.frame]);
    } else if (owner.part == 5 && owner.frame == 2) {
        o.counters[0] = kRiding;
        o.Owner().PlayCharacterSound(kThrowSound);
    }
}

std::int32_t CrushDamage(const Luddra& owner) {
    const bool strong = owner.weather == kStrongWeather && owner.weatherSuppressTimer == 0;
    return strong ? 6250 : 5000;
}

// On the hurled opponent; once it lands (leaves 88) the crush. True when it ended.
bool Ride(Object& o) {
    if (!o.target) return false;
    o.x = o.target->x;
    o.y = o.target->y + 100.0f;
    if (o.target->action == kHurledAction) return false;
    Luddra& owner = o.Owner();
    owner.DealDirectDamage(CrushDamage(owner), 700, 1, true);
    ShakeCamera(10.0f);
    owner.PlayCharacterSound(kCrushSound);
    Die(o);
    return true;
}

void EnterSpinGrab(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 1) EnterMote(o);
}

void UpdateSpinGrab(Object& o) {
    if (o.part != 0) {
        UpdateMote(o, kGrabReach);
        return;
    }
    if (EndedByResult(o)) return;
    if (o.counters[0] == kFollowing) {
        KeepTargetImmune(o);
        if (o.Owner().action == kAirSpin) {
            Follow(o);
        } else {
            o.counters[0] = kGone;
        }
    } else if (o.counters[0] == kRiding) {
        KeepTargetImmune(o);
        if (Ride(o)) return;
    }
    if (o.counters[0] == kGone) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kSpinGrabEntries[] = {
    {kObjectSpinGrab, kObjectSpinGrab, EnterSpinGrab, UpdateSpinGrab},
};

}  // namespace spin_grab_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> SpinGrabObjects() {
    return spin_grab_objects_local::kSpinGrabEntries;
}

}  // namespace luddra
