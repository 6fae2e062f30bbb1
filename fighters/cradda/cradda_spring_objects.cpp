// Cradda's hex spring 826 (skills 565-568): the spring (part 0), which draws the hex it lays
// and sends out a pulse (part 2) every 80 ticks until its time runs out or she sets another;
// a pulse over a standing opponent lays that hex and slows it, until the owner is hit or the
// pulse has run its time. Part 1 is its particle.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_spring_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int8_t kSkillIndex = 7;
constexpr std::int16_t kSpring = 0;
constexpr std::int16_t kParticle = 1;
constexpr std::int16_t kPulse = 2;
constexpr std::int16_t kPulseEvery = 80;
constexpr float kReachesUpTo = 100.0f;

int Level(const CraddaObject& o) {
    return o.Owner().effectiveSkillLevels[kSkillIndex];
}

void EnterHexSpring(CraddaObject& o) {
    o.skillSlot = kSkillIndex;
    object_kit::GotoStartPart(o);
    if (o.part == kSpring) {
        o.counters[1] = static_cast<std::int16_t>(object_kit::Draw(3) + 1);
    } else if (o.part == kPulse) {
        o.scaleX = o.Param(1) * 1.5f;
        o.scaleY = 1.5f;
    } else if (o.part == kParticle) {
        RandomRotation(o);
        object_kit::SetScale(o, 0.75f + 0.01f * DrawF(50));
        RandomSpin(o);
    }
}

// The owner setting another spring (its part 0, before frame 2) takes this one away.
bool Replaced(const CraddaObject& o) {
    const Cradda& owner = o.Owner();
    return owner.action >= 565 && owner.action <= 569 && owner.part == 0 && owner.frame < 2;
}

// False when the spring is gone.
bool RunSpring(CraddaObject& o) {
    if (o.partTicks % kPulseEvery == 0) {
        SpawnFrom(o, kObjectHexSpring, o.x, o.y, o.facing, static_cast<float>(o.counters[1]),
                  o.Param(1), 2.0f);
    }
    if (Replaced(o) || o.partTicks >= Level(o) * 90 + 240) {
        object_kit::Die(o);
        return false;
    }
    return true;
}

void RunPulse(CraddaObject& o) {
    Cradda& owner = o.Owner();
    if (owner.IsInHitStun()) o.counters[0] = 1;
    if (o.counters[0] != 0) return;
    Character* opponent = owner.target;
    const int level = Level(o);
    if (opponent && opponent->y <= kReachesUpTo &&
        std::fabs(opponent->x - o.x) <= o.scaleX * 100.0f) {
        owner.hexKind = static_cast<std::int32_t>(o.Param(0));
        owner.hexTimer = std::max(owner.hexTimer, (level + 1) * 10);
        if (!opponent->IsInHitStun()) {
            opponent->moveFactorX = 0.8f - 0.1f * static_cast<float>(level);
        }
    }
    if (o.partTicks >= level * 60 + 200) o.counters[0] = 1;
}

void UpdateHexSpring(CraddaObject& o) {
    if (o.part != kParticle && EndedByClash(o)) return;
    const std::int16_t part = o.part;
    if (part == kSpring) {
        if (!RunSpring(o)) return;
    } else if (part == kPulse) {
        RunPulse(o);
    } else if (part == kParticle) {
        object_kit::ScaleUp(o, 0.01f);
        o.rotationZ += o.values[0];
        o.values[0] *= 0.98f;
        o.params[1] *= 0.97f;
        PolarVelocity(o);
        o.vy *= 0.2f;
        if (object_kit::FadeOut(o, 12)) return;
    }
    if (MoveAndStep(o)) return;
    if (part == kPulse && o.part != part) object_kit::Die(o);
}

constexpr CraddaObject::Entry kCraddaSpringObjects[] = {
    {kObjectHexSpring, kObjectHexSpring, EnterHexSpring, UpdateHexSpring},
};

}  // namespace cradda_spring_objects_local
using namespace cradda_spring_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> SpringObjects() {
    return kCraddaSpringObjects;
}

}  // namespace cradda
