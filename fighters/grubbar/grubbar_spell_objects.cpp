// The orbs of Grubbar's spell cards. 850 (card 200): orbs (kinds 0-3) that curve along their
// heading for 90 frames, slowing, and then burst into three fragments (4-7); each carries a
// glow (8-11). 853 (card 203): the same curve, then speeding up until they hit or leave the
// stage. 856 (card 206): the wheel's orbs (12) that split into three aimed orbs (0-3) where
// they leave the view, leaving sparks (13); the aimed orbs speed up for 180 frames. 857
// (card 207): the shock waves (12) that throw up orbs (0-3) slowing to 2, with a flash (13),
// a ring (15) and the aura at the declaration (14).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/common/shot_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_spell_objects_local {

using namespace grubbar;
using object_kit::DrawF;

constexpr int kOrbLast = 3;
constexpr int kFragmentLast = 7;
constexpr int kGlowLast = 11;
constexpr int kGlowOffset = 8;
constexpr int kFragmentOffset = 4;
constexpr std::int32_t kCurveTicks = 90;
constexpr std::int32_t kFlightTicks = 180;
constexpr int kWheelOrb = 12;
constexpr int kWheelSpark = 13;
constexpr int kShockWave = 12;
constexpr int kShockFlash = 13;
constexpr int kAura = 14;
constexpr int kShockRing = 15;
constexpr int kSoundSplit = 11;

// The set-up every orb family shares: an orb brings its glow on the given layer, a fragment
// flies as debris. Returns the kind.
int EnterOrbOrFragment(GrubbarObject& o, std::int8_t glowLayer) {
    object_kit::EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    object_kit::GotoStartPart(o);
    const int kind = Kind(o);
    if (kind <= kOrbLast) {
        object_kit::SpawnChild(o, o.action, o.x, o.y, o.facing, glowLayer, 0.0f, 0.0f,
                               static_cast<float>(kind + kGlowOffset));
    } else if (kind <= kFragmentLast) {
        EnterDebris(o);
    }
    return kind;
}

// 850 and 853: the orb starts its curve 30 degrees on, turning 2 a frame.
void EnterRingOrb(GrubbarObject& o) {
    if (EnterOrbOrFragment(o, kLayerFront) > kOrbLast) return;
    o.params[0] += 30.0f;
    o.values[0] = 2.0f;
}

void BurstIntoFragments(GrubbarObject& o, int kind) {
    for (int i = 0; i < 3; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(50) * 0.1f + 5.0f;
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed,
                          static_cast<float>(kind + kFragmentOffset));
    }
    object_kit::Die(o);
}

// The curve: the heading turns by the turn rate, which slows with the speed.
void Curve(GrubbarObject& o) {
    o.params[0] += o.values[0];
    o.values[0] *= 0.99f;
    o.params[1] *= 0.99f;
    PolarVelocity(o);
    o.rotationZ = o.Param(0);
}

// True when it burst.
bool CurveOrBurst(GrubbarObject& o, int kind) {
    if (o.partTicks >= kCurveTicks) {
        BurstIntoFragments(o, kind);
        return true;
    }
    Curve(o);
    return false;
}

// The fragments and glows every orb family shares; true while the object goes on.
bool StepFragmentOrGlow(GrubbarObject& o, int kind) {
    if (kind <= kFragmentLast) return !StepDebris(o, 14);
    if (RideOnParent(o)) return false;
    object_kit::SetScale(o, SinDeg(6.0f * static_cast<float>(o.partTicks)) * 0.5f + 1.0f);
    return true;
}

void UpdateRingOrb(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    const int kind = Kind(o);
    if (kind <= kOrbLast) {
        if (CurveOrBurst(o, kind)) return;
    } else if (!StepFragmentOrGlow(o, kind)) {
        return;
    }
    object_kit::Move(o);
    object_kit::StepOrDie(o);
}

// 853: after the curve the orb speeds up; it bursts once it has hit and ends without a burst
// outside the stage.
void UpdateTwinRingOrb(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    const int kind = Kind(o);
    if (kind <= kOrbLast) {
        if (o.hitsLeft < 1) {
            BurstIntoFragments(o, kind);
            return;
        }
        if (o.partTicks < kCurveTicks) {
            Curve(o);
        } else {
            o.params[1] += 0.3f;
            PolarVelocity(o);
        }
    } else if (!StepFragmentOrGlow(o, kind)) {
        return;
    }
    BoundMoveAndStep(o);
}

bool OwnerDown(const GrubbarObject& o) {
    return o.Owner().hp <= 0;
}

// 856: the glow behind the orb.
void EnterWheelOrb(GrubbarObject& o) {
    EnterOrbOrFragment(o, kLayerBack);
}

// Where it leaves the view the wheel's orb splits into three orbs aimed at the opponent.
bool StepWheelOrb(GrubbarObject& o) {
    if (!shot_steps::ReachedViewEdge(o)) {
        shot_steps::ShedSpark(o, kWheelSpark);
        PolarVelocity(o);
        return true;
    }
    o.PlayCharacterSound(kSoundSplit);
    const float aim =
        o.target ? -Atan2Deg(o.target->y - o.y, o.facing * (o.target->x - o.x)) : o.Param(0);
    for (const float spread : {-15.0f, 0.0f, 15.0f}) {
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, aim + spread, 0.0f,
                          DrawF(4));
    }
    object_kit::Die(o);
    return false;
}

void UpdateWheelOrb(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    const int kind = Kind(o);
    bool goesOn = true;
    if ((kind <= kOrbLast || kind == kWheelOrb) && OwnerDown(o)) {
        object_kit::Die(o);
        return;
    }
    if (kind <= kOrbLast) {
        goesOn = shot_steps::FlyOrBurst(o, kFlightTicks, 0.2f, 0.0f);
    } else if (kind <= kGlowLast) {
        goesOn = StepFragmentOrGlow(o, kind);
    } else if (kind == kWheelOrb) {
        goesOn = StepWheelOrb(o);
    } else {
        goesOn = shot_steps::FallingSpark(o);
    }
    if (goesOn) BoundMoveAndStep(o);
}

// 857.
void EnterShockWave(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    object_kit::GotoStartPart(o);
    const int kind = Kind(o);
    if (kind <= kOrbLast) {
        object_kit::SpawnChild(o, kObjectWave, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f,
                               static_cast<float>(kind + kGlowOffset));
        object_kit::SetScale(o, DrawF(4) * 0.1f + 0.8f);
    } else if (kind <= kFragmentLast) {
        EnterDebris(o);
    } else if (kind == kShockWave) {
        PolarVelocity(o);
        for (int i = 0; i < 6; ++i) {
            const float heading = o.Param(0) + DrawF(20) - 10.0f;
            const float speed = DrawF(20) + 10.0f;
            object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerBack, heading, speed, 0.0f);
        }
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kShockFlash);
        object_kit::Spawn(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.5f, kShockRing);
    } else if (kind == kAura) {
        object_kit::SetScale(o, 0.0f);
    }
}

// The wave grows to ten times its size, hitting; once the boss is down it stops hitting,
// flattens and fades.
bool StepShockWave(GrubbarObject& o) {
    if (o.counters[0] == 0) {
        o.scaleX = std::min(o.scaleX + 0.5f, 10.0f);
        o.scaleY = o.scaleX;
        o.CheckGrazed(0);
        o.CheckBulletClash(3);
        const auto half = static_cast<std::int32_t>(8.0f * o.scaleX);
        o.SetExtraAttackBox(-half, 40, half, -40, 0, 0, 0);
        if (OwnerDown(o)) {
            o.hitsLeft = 0;
            o.counters[0] = 1;
        }
        return true;
    }
    o.scaleX *= 0.98f;
    o.scaleY *= 0.85f;
    return !object_kit::FadeOut(o, 10);
}

// The aura rides behind the boss, growing in over 20 frames, while the spell declares and
// sends its waves; then it shrinks and fades.
bool StepAura(GrubbarObject& o) {
    const Grubbar& boss = o.Owner();
    if ((boss.action == 607 || boss.action == 657) && boss.part <= 1) {
        o.FollowOwner(-20, 0);
        object_kit::SetScale(o, std::min(static_cast<float>(o.partTicks) / 20.0f, 1.0f));
        return true;
    }
    object_kit::ScaleBy(o, 0.9f);
    return !object_kit::FadeOut(o, 10);
}

bool StepShockPiece(GrubbarObject& o, int kind) {
    if (kind <= kOrbLast) {
        if (OwnerDown(o)) {
            object_kit::Die(o);
            return false;
        }
        return shot_steps::FlyOrBurst(o, kFlightTicks, -0.02f, 2.0f);
    }
    if (kind <= kGlowLast) return StepFragmentOrGlow(o, kind);
    switch (kind) {
        case kShockWave:
            return StepShockWave(o);
        case kShockFlash:
            object_kit::ScaleBy(o, 0.98f);
            return o.scaleX > 0.55f || !object_kit::FadeOut(o, 10);
        case kAura:
            return StepAura(o);
        default:
            object_kit::ScaleUp(o, o.Param(1));
            o.params[1] = std::max(o.params[1] * 0.85f, 0.05f);
            return o.partTicks < 10 || !object_kit::FadeOut(o, 10);
    }
}

void UpdateShockWave(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    if (StepShockPiece(o, Kind(o))) shot_steps::WideTail(o);
}

constexpr GrubbarObject::Entry kGrubbarSpellObjects[] = {
    {kObjectRingOrb, kObjectRingOrb, EnterRingOrb, UpdateRingOrb},
    {kObjectTwinRingOrb, kObjectTwinRingOrb, EnterRingOrb, UpdateTwinRingOrb},
    {kObjectWheelOrb, kObjectWheelOrb, EnterWheelOrb, UpdateWheelOrb},
    {kObjectShockWave, kObjectShockWave, EnterShockWave, UpdateShockWave},
};

}  // namespace grubbar_spell_objects_local
using namespace grubbar_spell_objects_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> SpellObjects() {
    return kGrubbarSpellObjects;
}

}  // namespace grubbar
