// The orbiter object 865 of spell 615. The four orbiters (parts 0-3) circle the fighter, or
// the launched orbiter (part 22), as long as the orbiters' time lasts and both fighters
// stand; commanded, each fires its shot (part 8) when its turn is drawn, or raises a shield
// (part 19) with a glow (21). Parts 6-7 and 9-10 are flashes that play once; the launched
// orbiter's trail and sparks are parts 23 and 24.
#include <algorithm>
#include <iterator>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_orbiter_parts.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_orbiters_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kVoiceFire = 0;
constexpr int kVoiceShields = 4;
constexpr float kOrbitHeight = 100.0f;
constexpr float kRadius = 120.0f;
constexpr float kLaunchedRadius = 180.0f;
constexpr float kShotSpeed = 15.0f;
constexpr float kShotAimLimit = 30.0f;
constexpr std::int32_t kLaunchReArm = 11;
constexpr std::int8_t kBehind = -1;

void Make(Object& o, int part, float p0 = 0.0f, float p1 = 0.0f, std::int8_t layer = 1) {
    Spawn(o, kObjectOrbiter, o.x, o.y, o.facing, layer, p0, p1, static_cast<float>(part));
}
void MakeFlashes(Object& o, int first) {
    Make(o, first);
    Make(o, first + 1);
}

void EnterOrbiterObject(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kOrbiterShotPart:
            o.hitsLeft = 1;
            o.hitResult = 0;
            o.rotationZ = o.params[0];
            break;
        case kShieldPart:
            EnterShield(o);
            break;
        case kShieldGlowPart:
            EnterShieldGlow(o);
            break;
        case kLaunchedOrbiterPart:
            // Out from now on: the card is refused before its first frame runs too.
            o.Owner().launchedOrbiterActive = 1;
            break;
        case kOrbitSparkPart:
            EnterOrbitSpark(o);
            break;
        default:
            break;
    }
}

bool OrbitersEnd(const Qolbey& owner) {
    const bool opponentDown = owner.target && owner.target->hp < 1;
    return owner.hp < 1 || opponentDown || owner.orbitTime < 1;
}

// The radius closes on its mode's: quickly from inside, slowly from outside.
void Spread(Object& o, bool launched) {
    float& radius = o.params[1];
    const float wanted = launched ? kLaunchedRadius : kRadius;
    if (radius < wanted) {
        radius = std::min(wanted, radius + (launched ? 0.25f : 5.0f));
    } else if (radius > wanted) {
        radius = std::max(wanted, radius - 0.5f);
    }
}

void Circle(Object& o, const Qolbey& owner, bool launched) {
    const float a = OrbiterAngle(o);
    const float cx = launched ? owner.launchedOrbiterX : owner.x;
    const float cy = launched ? owner.launchedOrbiterY : owner.y + kOrbitHeight;
    o.x = cx + owner.facing * CosDeg(-a) * o.params[1];
    o.y = cy + SinDeg(-a) * o.params[1];
}

// Its turn drawn: one shot from the orbiter toward the opponent, as the fighter sees it.
void Fire(Object& o, Qolbey& owner) {
    owner.orbitMode = Qolbey::kOrbitCommanded;
    o.PlayCharacterSound(kVoiceFire);
    float aim = 0.0f;
    if (const Character* opponent = owner.target) {
        aim = -Atan2Deg(opponent->y - owner.y, owner.facing * (opponent->x - owner.x));
    }
    aim = std::clamp(aim, -kShotAimLimit, kShotAimLimit);
    Spawn(o, kObjectOrbiter, o.x, o.y, owner.facing, 1, aim, kShotSpeed, kOrbiterShotPart);
    MakeFlashes(o, kShotFlashPart);
}

// `counters`[0]: the shield of this command is up; [1]: armed for the launch; [2]: frames
// since its last contact.
void RaiseShield(Object& o) {
    if (o.counters[0] != 0) return;
    o.counters[0] = 1;
    if (o.part == 0) o.PlayCharacterSound(kVoiceShields);
    SpawnChild(o, kObjectOrbiter, o.x, o.y, o.facing, 1, 0.0f, 0.0f, kShieldPart);
    SpawnChild(o, kObjectOrbiter, o.x, o.y, o.facing, 1, 0.0f, 0.0f, kShieldGlowPart);
}

void AroundTheLaunched(Object& o) {
    Make(o, kOrbitTrailPart, 0.0f, 0.0f, kBehind);
    if (Draw(100) > 89) {
        const float dx = DrawF(50) - 25.0f;
        const float dy = DrawF(50) - 25.0f;
        Spawn(o, kObjectOrbiter, o.x + dx, o.y + dy, o.facing, 1, 0.0f, 0.0f, kOrbitSparkPart);
    }
    if (o.counters[1] == 0) {
        o.counters[1] = 1;
        o.hitsLeft = 1;
        o.hitResult = 0;
    } else if (ReArm(o, kLaunchReArm - 1, o.counters[2])) {
        o.hitsLeft = 1;
    }
}

// False when the orbiter ended.
bool Orbit(Object& o) {
    Qolbey& owner = o.Owner();
    if (OrbitersEnd(owner)) {
        MakeFlashes(o, kVanishPart);
        Die(o);
        return false;
    }
    const bool launched = owner.orbitMode == Qolbey::kOrbitLaunched;
    Spread(o, launched);
    Circle(o, owner, launched);
    if (owner.orbitMode == Qolbey::kOrbitCircling) {
        std::fill(std::begin(o.counters), std::end(o.counters), std::int16_t{0});
        o.hitsLeft = 0;
        o.hitResult = 0;
    }
    if (owner.orbitMode == o.part + Qolbey::kOrbitFireFirst) Fire(o, owner);
    if (owner.orbitMode == Qolbey::kOrbitSlow) {
        RaiseShield(o);
    } else {
        o.counters[0] = 0;
    }
    if (launched) {
        AroundTheLaunched(o);
    } else {
        o.counters[1] = 0;
    }
    return true;
}

// The shot speeds up toward where the fighter saw the opponent; a hit spends it.
bool Shot(Object& o) {
    if (DiesWithOwnerHit(o, 0, 0)) return false;
    o.CheckGrazed(0);
    if (o.hitsLeft == 0) {
        MakeFlashes(o, kShotFlashPart);
        Die(o);
        return false;
    }
    o.params[1] += 0.1f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return !DiesOffStage(o);
}

void UpdateOrbiterObject(Object& o) {
    bool live = true;
    if (o.part <= kLastOrbiterPart) {
        live = Orbit(o);
    } else if (o.part == kOrbiterShotPart) {
        live = Shot(o);
    } else if (o.part == kShieldPart) {
        live = UpdateShield(o);
    } else if (o.part == kShieldGlowPart) {
        live = UpdateShieldGlow(o);
    } else if (o.part == kLaunchedOrbiterPart) {
        live = UpdateLaunchedOrbiter(o);
    } else if (o.part == kOrbitTrailPart) {
        live = UpdateOrbitTrail(o);
    } else if (o.part == kOrbitSparkPart) {
        live = UpdateOrbitSpark(o);
    } else {
        // The flashes play their part once.
        StepAndRelease(o, static_cast<std::int16_t>(o.part + 1));
        return;
    }
    if (live && o.alive) StepOrDie(o);
}

constexpr Object::Entry kSpellOrbiterObjectEntries[] = {
    {kObjectOrbiter, kObjectOrbiter, EnterOrbiterObject, UpdateOrbiterObject},
};

}  // namespace spell_objects_orbiters_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellOrbiterObjects() {
    return spell_objects_orbiters_local::kSpellOrbiterObjectEntries;
}

}  // namespace qolbey
