// The spells' objects that live on the fighter's timers or rain down: the push field 852
// (an emitter pushing the opponent while the push timer runs, and its streaks), the aura
// sparks 857 while the aura timer runs, and the barrage's seekers 858.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using fighter_kit::Roll;
using fighter_kit::RollSigned;
using Object = GorraObject;

constexpr float kMostPush = 7.0f;
constexpr std::int16_t kPushEasesBelow = 14;

float& PushStrength(Object& o) {
    return o.values[1];
}

void EnterPushField(Object& o) {
    o.hitsLeft = 1;
    SetScale(o, Roll(50) * 0.01f + 1.0f);
    o.rotationZ = Roll(360);
    GotoStartPart(o);
    if (o.part == 1) SetScale(o, Roll(100) * 0.01f + 1.0f);
    if (o.part >= 2) o.SetVelocityPolar(o.Param(0), o.Param(1));
    if (o.part == 2) o.values[0] = static_cast<float>(RollSigned(20) - 10);
    if (o.part == 3) o.values[0] = static_cast<float>(RollSigned(14) - 7);
}

// A streak from the stage edge behind the field's facing, at a random height.
void Streak(Object& o, float x, float y, float p0, float p1, float part) {
    Spawn(o, kObjectPushField, x, y, o.facing, kLayerFront, p0, p1, part);
}

void EmitStreaks(Object& o) {
    const float edge = o.facing > 0 ? -100.0f : 1380.0f;
    if (o.partTicks % 9 == 0) {
        const float y = Roll(640);
        const auto heading = static_cast<float>(20 - RollSigned(40));
        const float speed = Roll(10) + 50.0f;
        Streak(o, edge, y, heading, speed, 2.0f);
    }
    if (o.partTicks % 25 == 0) {
        const float y = Roll(640);
        const auto heading = static_cast<float>(15 - RollSigned(30));
        const float speed = Roll(10) + 35.0f;
        Streak(o, edge, y, heading, speed, 3.0f);
    }
    if (o.partTicks % 15 == 0) {
        const float far = o.facing > 0 ? -400.0f - Roll(128) : 1680.0f + Roll(128);
        const auto y = static_cast<float>(RollSigned(640) - 180);
        Streak(o, far, y, 0.0f, 0.0f, 1.0f);
    }
}

// Part 0, the emitter: the push eases in and out with the push timer and ends with it or
// with a knock-out; true when it was removed.
bool UpdateEmitter(Object& o) {
    EmitStreaks(o);
    Gorra& owner = o.Owner();
    float& push = PushStrength(o);
    push = owner.pushTimer < kPushEasesBelow ? std::max(0.0f, push - 0.5f)
                                             : std::min(kMostPush, push + 0.5f);
    const Character* opponent = owner.target;
    if (owner.pushTimer < 1 || owner.hp < 1 || !opponent || opponent->hp < 1) {
        Die(o);
        return true;
    }
    owner.pushVelocity = static_cast<float>(o.facing * opponent->facing) * push;
    return false;
}

void UpdatePushField(Object& o) {
    if (o.part == 0) {
        if (UpdateEmitter(o)) return;
    } else if (o.part == 1) {
        o.SetVelocityPolar(-10.0f, 100.0f);
        o.rotationZ = -10.0f;
        if ((o.facing > 0 && o.x > 1880.0f) || (o.facing < 0 && o.x < -600.0f)) {
            Die(o);
            return;
        }
    } else {
        o.rotationZ += o.values[0];
        if (o.partTicks >= 120) {
            Die(o);
            return;
        }
    }
    Move(o);
    StepOrDie(o);
}

void EnterAuraSparks(Object& o) {
    GotoStartPart(o);
    if (o.part == 1 || o.part == 2) {
        o.SetVelocityPolar(o.Param(0), o.Param(1));
        o.rotationZ = Roll(360);
        SetScale(o, Roll(10) * 0.1f + 0.75f);
        SetAlpha(o, 0);
        o.values[0] = Roll(40) * 0.1f - 2.0f;
    }
}

// Part 0 rides on the fighter while the aura lasts, throwing sparks; the sparks (1, 2) fade
// in, then out, drifting up.
void UpdateAuraSparks(Object& o) {
    if (o.part == 0) {
        o.x = o.Owner().x;
        o.y = o.Owner().y;
        if (o.Owner().auraTimer < 1) {
            Die(o);
            return;
        }
        if (RollSigned(100) < 11) ThrowSpark(o);
    } else {
        o.rotationZ += o.values[0];
        if (o.counters[0] == 0) {
            SetAlpha(o, Alpha(o) + 20);
            if (Alpha(o) >= 236) {
                SetAlpha(o, 255);
                o.counters[0] = 1;
            }
        } else if (FadeOut(o, 5)) {
            return;
        }
        o.vy -= 0.1f;
        o.vx *= 0.99f;
    }
    Move(o);
    StepOrDie(o);
}

void EnterRainingSeeker(Object& o) {
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == 1) o.SetVelocityPolar(o.Param(0), o.Param(1));
}

// Part 1 dives while it is whole, above the floor and unspent; then it falls away.
void UpdateRainingSeeker(Object& o) {
    if (Cancelled(o)) return;
    if (o.part == 0 && SeekerClosesIn(o)) return;
    if (o.part == 1 && (o.hp < 0 || o.GetFloorHeight() >= o.y || o.hitsLeft < 1)) {
        o.GotoPart(2);
        o.vx *= 0.1f;
        o.vy *= 0.1f;
        return;
    }
    if (o.part == 2 && SeekerFallsAway(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kSpellFieldObjects[] = {
    {kObjectPushField, kObjectPushField, EnterPushField, UpdatePushField},
    {kObjectSpellSparks, kObjectSpellSparks, EnterAuraSparks, UpdateAuraSparks},
    {kObjectRainingSeeker, kObjectRainingSeeker, EnterRainingSeeker, UpdateRainingSeeker},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SpellFieldObjects() {
    return kSpellFieldObjects;
}

}  // namespace gorra
