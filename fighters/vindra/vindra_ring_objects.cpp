// The knife rings of 505 and 506 (815): the leader opens two rings of knives turning
// opposite ways about the point it was thrown from; after their hold they shrink, and each
// knife bursts out when its hits are spent, its ring has closed or a new ring skill begins.
// The same id draws the knives' trails (part 1), the flashes of the throw (2-4) and sparks
// (5).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kRingPart = 0;
constexpr std::int16_t kRingTrail = 1;
constexpr std::int16_t kFlash = 2;
constexpr std::int16_t kSpinFlashFirst = 3;
constexpr std::int16_t kSpinFlashLast = 4;
constexpr std::int16_t kSpark = 5;
constexpr std::int16_t kRingFrame = 1;
constexpr std::int16_t kBurstFrame = 3;
constexpr std::int16_t kLeaderReArm = 5;

// Work words: the spawn point, the shrinking flag, the leader's re-arm count; the radius and
// the spin.
std::int16_t& SpawnX(Object& o) {
    return o.counters[0];
}
std::int16_t& SpawnY(Object& o) {
    return o.counters[1];
}
std::int16_t& Shrinking(Object& o) {
    return o.counters[3];
}
std::int16_t& LeaderReArmCount(Object& o) {
    return o.counters[4];
}
float& Radius(Object& o) {
    return o.values[0];
}
float& RingSpin(Object& o) {
    return o.values[1];
}

bool IsLeader(const Object& o) {
    return o.part == kRingPart && o.Param(0) == 0.0f && o.facing == 1;
}

int RingLevel(const Object& o) {
    return fighter_kit::SkillLevel(o.Owner(), kCardRing);
}

// Two rings of lv + 8 knives each, the leader the first of the first.
void OpenRings(Object& o) {
    const int n = RingLevel(o) + 8;
    const float step = 360.0f / static_cast<float>(n);
    for (int k = 0; k < n - 1; ++k) {
        const float params[4] = {static_cast<float>(k + 1) * step, o.params[1], 0.0f, o.params[3]};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerFront, params, 4);
    }
    const auto opposite = static_cast<std::int8_t>(-o.facing);
    for (int k = 0; k < n; ++k) {
        const float params[4] = {static_cast<float>(k) * step, o.params[1], 0.0f, o.params[3]};
        o.CreateChildObject(o.action, o.x, o.y, opposite, kLayerFront, params, 4);
    }
}

void EnterKnifeRing(Object& o) {
    o.skillSlot = kCardRing;
    EnsureParams(o, 4);
    SpawnX(o) = static_cast<std::int16_t>(o.x);
    SpawnY(o) = static_cast<std::int16_t>(o.y);
    const int level = RingLevel(o);
    o.hitsLeft = static_cast<std::int8_t>(level >= 4 ? 6 : (level >= 2 ? 5 : 4));
    o.hitResult = 0;
    o.rotationZ = o.params[0];
    if (o.params[2] > 0.0f) GotoStartPart(o);
    if (IsLeader(o)) OpenRings(o);
    if (o.parent) o.JoinObjectList(o.parent);
    if (o.part == kFlash || o.part == kSpinFlashFirst) Radius(o) = 0.5f;
    if (o.part == kSpinFlashLast) Radius(o) = 0.6f;
    if (o.part == kSpark) o.rotationZ = o.params[0];
}

// Bursting out of the ring: a random drift, up and away.
void BurstOut(Object& o) {
    o.SetFrame(kBurstFrame);
    o.Owner().PlayCharacterSound(kOwnSoundTurnedAway);
    o.partTicks = 0;
    o.vx = static_cast<float>(static_cast<std::int32_t>(Draw(16)) - 8);
    o.vy = DrawF(40) * 0.1f + 6.0f;
}

bool NewRingBegun(const Object& o) {
    const Vindra& owner = o.Owner();
    return (owner.action == 505 || owner.action == 506) && owner.part == 0 && owner.frame == 0;
}

// Frames 0 and 1 of a ring knife; false when the frame ends.
bool TurnInRing(Object& o) {
    float& speed = o.params[1];
    if (Shrinking(o) == 0) {
        Radius(o) += speed;
        speed = std::max(1.0f, speed - 0.5f);
    } else {
        speed -= 0.5f;
        Radius(o) = std::max(0.0f, Radius(o) + speed);
    }
    RingSpin(o) += 3.0f * static_cast<float>(o.facing);
    o.x = static_cast<float>(SpawnX(o)) + Radius(o) * CosDeg(RingSpin(o) + o.params[0]);
    o.y = static_cast<float>(SpawnY(o)) + Radius(o) * SinDeg(o.params[0] + RingSpin(o));
    if (o.frame != kRingFrame) return true;
    if (o.frameTimer == 0) {
        const float params[3] = {0.0f, 0.0f, static_cast<float>(kRingTrail)};
        o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerFront, params, 3);
    }
    if (IsLeader(o) && o.hitResult != 0 && ++LeaderReArmCount(o) >= kLeaderReArm) {
        LeaderReArmCount(o) = 0;
        o.hitResult = 0;
    }
    if (o.partTicks >= RingLevel(o) * 15 + static_cast<std::int32_t>(o.params[3])) {
        Shrinking(o) = 1;
    }
    const bool closed = Shrinking(o) == 1 && Radius(o) <= 0.0f;
    if (o.hitsLeft <= 0 || closed || NewRingBegun(o)) {
        BurstOut(o);
        return false;
    }
    return true;
}

void UpdateKnifeRingPart(Object& o) {
    o.rotationZ -= 27.0f;
    if (o.CheckOwnerHit(kOwnerHitMode, 0, 2)) {
        Die(o);
        return;
    }
    if (o.frame <= kRingFrame) {
        if (!TurnInRing(o)) return;
    } else {
        if (o.frame == 2 && o.frameTimer == 0) {
            o.vx = static_cast<float>(static_cast<std::int32_t>(Draw(16)) - 8);
            o.vy = DrawF(40) * 0.1f + 6.0f;
        }
        o.vy -= 0.35f;
        o.rotationZ += 10.0f;
        Move(o);
        if (FadeBelow(o, 10, 11)) return;
    }
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kRingTrail)) Die(o);
}

// Part 1: the trail of a ring knife, a step ahead of it, shedding sparks.
void UpdateRingTrail(Object& o) {
    o.rotationZ -= 30.0f;
    const Object* knife = o.parent;
    if (!knife || knife->frame != kRingFrame) {
        Die(o);
        return;
    }
    const float params[3] = {o.rotationZ, 0.0f, static_cast<float>(kSpark)};
    o.CreateObject(o.action, o.x, o.y, o.facing, kLayerFront, params, 3);
    o.facing = knife->facing;
    o.x = knife->x + knife->facing * knife->vx;
    o.y = knife->y + knife->vy;
    StepOrDie(o);
}

// Flashes: widening, their green and blue fading out before their alpha.
bool FadeFlashColour(Object& o) {
    if (o.partTicks < 5) return true;
    if (((o.color >> 8) & 0xFFu) >= 10u) {
        LowerGreenBlue(o, 10);
        return true;
    }
    o.color &= 0xFFFF0000u;
    return !FadeBelow(o, 10, 10);
}
void Widen(Object& o) {
    o.scaleX += Radius(o);
    Radius(o) = std::max(0.02f, Radius(o) - 0.1f);
}
void UpdateFlash(Object& o) {
    Widen(o);
    if (o.partTicks < 4) {
        o.scaleY += 0.5f;
    } else {
        o.scaleY *= 0.9f;
    }
    if (FadeFlashColour(o)) StepOrDie(o);
}
void UpdateSpinFlash(Object& o) {
    Widen(o);
    o.scaleY = o.scaleX;
    o.rotationZ += o.params[1];
    o.params[1] *= 0.95f;
    if (FadeFlashColour(o)) StepOrDie(o);
}
void UpdateRingSpark(Object& o) {
    o.rotationZ -= 30.0f;
    SetScale(o, o.scaleX + 0.25f);
    if (Alpha(o) < 45) {
        Die(o);
        return;
    }
    SetAlpha(o, Alpha(o) - 45);
    LowerGreenBlue(o, 45);
    StepOrDie(o);
}

void UpdateKnifeRing(Object& o) {
    switch (o.part) {
        case kRingPart:
            UpdateKnifeRingPart(o);
            return;
        case kRingTrail:
            UpdateRingTrail(o);
            return;
        case kFlash:
            UpdateFlash(o);
            return;
        case kSpinFlashFirst:
        case kSpinFlashLast:
            UpdateSpinFlash(o);
            return;
        default:
            UpdateRingSpark(o);
            return;
    }
}

constexpr VindraObject::Entry kRingObjects[] = {
    {kObjectRingKnife, kObjectRingKnife, EnterKnifeRing, UpdateKnifeRing},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> RingObjects() {
    return kRingObjects;
}

}  // namespace vindra
