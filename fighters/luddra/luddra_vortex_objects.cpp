// The vortex 813 of the vortex throw: a core thrown forward that slows and falls (part 0),
// then for (level + 3) x 20 frames a vortex (1) that grows, sheds debris (2) and pulls the
// opponent toward its x, shrinking away afterwards. Thrown again, the skill cuts the last
// vortex short. The hit-limited form (core 3, vortex 4, debris 5) instead lives 121 frames
// or until its five hits are spent, striking again 10 frames after each contact.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kVortexCoreSkill = 3;
constexpr int kOpenSound = 15;
constexpr float kStrongestPull = 7.0f;
constexpr std::int32_t kHitLimitedLife = 121;
constexpr std::int16_t kRearmFrames = 10;
constexpr std::int16_t kGrazesForAnExtraHit = 5;

void EnterVortex(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kVortexCoreSkill;
    o.hitsLeft = 5;
    GotoStartPart(o);
    if (o.part == 0 || o.part == 3) {
        o.vx = o.params[0];
        o.vy = o.params[1];
    } else if (o.part == 2 || o.part == 5) {
        o.rotationZ = Roll(360);
    }
}

// The owner has just started the throw again.
bool Restarted(const Object& o) {
    const Luddra& owner = o.Owner();
    return (owner.action == 560 || owner.action == 561) && owner.part == 0 && owner.frame == 0;
}

// Parts 0 and 3 (only the timed core minds its owner); false when the frame stops.
bool FlyCore(Object& o) {
    const bool timed = o.part == 0;
    if (timed && (o.CheckOwnerHit(0, 2, 3) || Restarted(o))) {
        Die(o);
        return false;
    }
    o.vx = std::max(o.vx - 0.1f, 3.0f);
    o.rotationZ += 40.0f;
    o.vy -= 0.3f;
    if (o.partTicks <= 39) return true;
    o.vx = 0.0f;
    o.vy = 0.0f;
    if (timed) {
        o.counters[1] = static_cast<std::int16_t>(
            (fighter_kit::SkillLevel(o.Owner(), kVortexCoreSkill) + 3) * 20);
    }
    o.NextPart();
    o.Owner().PlayCharacterSound(kOpenSound);
    SetScale(o, 0.0f);
    return true;
}

// The open vortex's frame: grows, sheds debris and pulls a little harder.
void Swirl(Object& o) {
    SetScale(o, std::min(o.scaleX + 0.1f, 1.0f));
    if (o.partTicks % 10 == 0) SpawnHere(o, kObjectRockVortex, 0.0f, 0.0f, 2.0f);
    o.values[0] = std::min(o.values[0] + 0.25f, kStrongestPull);
    PullTarget(o, o.values[0]);
}

// Part 1; false when the frame stops.
bool SwirlTimed(Object& o) {
    if (Restarted(o)) {
        o.partTicks = o.counters[1] + 1;
        return false;
    }
    o.rotationZ += 40.0f;
    if (o.partTicks > o.counters[1]) return ShrinkAway(o);
    Swirl(o);
    return true;
}

// The hit-limited vortex's contacts: a graze or a lost clash costs nothing (every fifth
// graze even gives a hit back); after a hit or guard it strikes again 10 frames later.
void RearmAfterContact(Object& o) {
    if (o.hitResult == kHitGrazed) {
        if (++o.counters[0] >= kGrazesForAnExtraHit) {
            ++o.hitsLeft;
            o.counters[0] = 0;
        }
        o.hitResult = kHitNone;
    }
    if (o.hitResult == kHitDestroyedInClash) o.hitResult = kHitNone;
    if (o.hitResult == kHitNone) return;
    if (++o.counters[0] >= kRearmFrames) {
        o.hitResult = kHitNone;
        o.counters[0] = 0;
    }
}

// Part 4; false when the frame stops.
bool SwirlHitLimited(Object& o) {
    o.rotationZ += 40.0f;
    if (o.partTicks >= kHitLimitedLife || o.hitsLeft <= 0) return ShrinkAway(o);
    RearmAfterContact(o);
    Swirl(o);
    return true;
}

bool VortexPart(Object& o) {
    switch (o.part) {
        case 0:
        case 3:
            return FlyCore(o);
        case 1:
            return SwirlTimed(o);
        case 4:
            return SwirlHitLimited(o);
        case 2:
        case 5:
            o.rotationZ += 40.0f;
            ScaleUp(o, -0.1f);
            return !Fade(o, 20, 21, kAlphaOnly);
        default:
            return true;
    }
}

void UpdateVortex(Object& o) {
    if (!VortexPart(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kVortexObjectEntries[] = {
    {kObjectRockVortex, kObjectRockVortex, EnterVortex, UpdateVortex},
};

}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> VortexObjects() {
    return kVortexObjectEntries;
}

}  // namespace luddra
