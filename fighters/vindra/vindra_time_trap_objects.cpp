// 862: the time trap of spell 612, parameters (angle, speed, part). The thrown blade (part 7)
// sets a trap on the opponent it hits (part 1, with two hands in parts 2 and 3): for 30
// frames it spins down and opens on the opponent, then after three frames at full size it
// stops time for 210 frames and flies apart. The trap comes to nothing when the opponent is
// down, or when the fighter is hit or casts another spell before it fires. Parts 4-6 are
// bursts, 8 a spreading ring, 9 the sparkles around the opponent and 10 their emitter.
// 802: the trail image of the trap, shown while the trap is on its frame 2.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_burst_steps.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"
#include "fighters/vindra/vindra_spell_steps.h"

namespace {
namespace time_trap {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kTrap = 1;
constexpr std::int16_t kHand = 2;
constexpr std::int16_t kOtherHand = 3;
constexpr std::int16_t kFirstBurst = 4;
constexpr std::int16_t kLastBurst = 6;
constexpr std::int16_t kBlade = 7;
constexpr std::int16_t kSpreadingRing = 8;
constexpr std::int16_t kSparkle = 9;
constexpr std::int16_t kEmitter = 10;
constexpr std::int16_t kTrapTrailPart = 3;
constexpr std::int16_t kTrapSpell = 612;
constexpr float kOverMiddle = 100.0f;
constexpr float kOpened = 90.0f;
constexpr float kOpening = 3.0f;
constexpr std::int16_t kFullSizeFrames = 2;  // then it fires on the next one
constexpr std::int16_t kStopFrames = 210;
constexpr float kTrapSpin = 720.0f;

void SpawnPart(Object& o, std::int16_t part, float p0, float p1, std::int8_t facing,
               std::int8_t layer) {
    const float params[3] = {p0, p1, static_cast<float>(part)};
    o.CreateObject(kObjectTimeTrap, o.x, o.y, facing, layer, params, 3);
}

void EnterTrap(Object& o) {
    for (std::int16_t hand : {kHand, kOtherHand}) {
        const float params[3] = {0.0f, 0.0f, static_cast<float>(hand)};
        o.CreateChildObject(kObjectTimeTrap, o.x, o.y, 1, kLayerFront, params, 3);
    }
    SpawnPart(o, kFirstBurst, DrawF(360), 15.0f, 1, kLayerFront);
    SpawnPart(o, kFirstBurst + 1, DrawF(360), 15.0f, 1, kLayerFront);
    SpawnPart(o, kLastBurst, DrawF(360), -15.0f, 1, kLayerFront);
}

void EnterSparkle(Object& o) {
    o.values[0] = 3.0f - DrawF(7);
    o.values[1] = 5.0f - DrawF(11);
    o.values[2] = 5.0f - DrawF(11);
    o.rotationX = DrawF(360);
    o.rotationY = DrawF(360);
    o.rotationZ = DrawF(360);
}

void EnterTimeTrap(Object& o) {
    o.freezeExempt = 1;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    switch (o.part) {
        case kTrap:
            SetScale(o, 0.0f);
            EnterTrap(o);
            break;
        case kHand:
        case kOtherHand:
            o.rotationZ = 0.0f;
            SetScale(o, 0.0f);
            break;
        case kBlade:
            o.rotationZ = o.Param(0);
            o.SetVelocityPolar(o.Param(0), o.Param(1));
            o.hitsLeft = 1;
            break;
        case kSparkle:
            EnterSparkle(o);
            break;
        default:
            if (o.part >= kFirstBurst && o.part <= kLastBurst) EnterBurstFlash(o);
            break;
    }
}

void StayOnOpponent(Object& o) {
    if (!o.target) return;
    o.x = o.target->x;
    o.y = o.target->y + kOverMiddle;
}

// The blade sets one trap, on the first hit that lands.
void StepBlade(Object& o) {
    const bool landed = o.hitResult == kHitStaggered || o.hitResult == kHitNoStagger;
    std::int16_t& trapSet = o.counters[0];
    if (!landed || trapSet != 0 || !o.target) return;
    trapSet = 1;
    const float params[3] = {kTrapSpin, 0.0f, static_cast<float>(kTrap)};
    o.CreateObject(kObjectTimeTrap, o.target->x, o.target->y + kOverMiddle, 1, kLayerBehind, params,
                   3);
}

// Before it fires: the opponent down, the fighter hit, another spell, or 612 begun again.
bool TrapUndone(const Object& o) {
    const Vindra& owner = o.Owner();
    if (o.target && o.target->hp <= 0) return true;
    if (owner.IsInHitStun()) return true;
    if (owner.action >= 600 && owner.action <= 699 && owner.action != kTrapSpell) return true;
    return owner.action == kTrapSpell && owner.frame == 0;
}

void FireTrap(Object& o) {
    Vindra& owner = o.Owner();
    o.counters[1] = 1;
    owner.PlayCharacterSound(kOwnSoundStop);
    owner.vindraTimeStopTimer = kStopFrames;
    owner.comboBoostTimer = kStopFrames;
    SpawnPart(o, kEmitter, 0.0f, 0.0f, o.facing, kLayerFront);
    SpawnPart(o, kSpreadingRing, 0.0f, 0.5f, o.facing, kLayerFront);
    const float params[3] = {0.0f, 0.0f, 0.0f};
    o.CreateObject(kObjectStopOverlay, 640.0f, 480.0f, 1, -2, params, 3);
}

// False when the trap ended.
bool StepTrap(Object& o) {
    StayOnOpponent(o);
    std::int16_t& fullSizeFrames = o.counters[0];
    const bool fired = o.counters[1] != 0;
    if (fired) {
        ScaleUp(o, 0.15f);
        return !FadeBelow(o, 20, 0);
    }
    if (TrapUndone(o)) {
        Die(o);
        return false;
    }
    float& opening = o.values[0];
    if (opening < kOpened) {
        opening += kOpening;
        o.rotationZ = CosDeg(opening) * o.Param(0);
        SetScale(o, SinDeg(-opening));
        return true;
    }
    o.rotationZ = 0.0f;
    SetScale(o, 1.0f);
    opening = kOpened;
    if (++fullSizeFrames > kFullSizeFrames) FireTrap(o);
    return true;
}

// The hands close on the trap as it opens, and spin away once it fires. False when gone.
bool StepHand(Object& o) {
    const Object* trap = o.parent;
    if (!trap) {
        Die(o);
        return false;
    }
    o.x = trap->x;
    o.y = trap->y;
    o.scaleX = o.Owner().scaleX;
    o.scaleY = o.Owner().scaleY;
    if (trap->counters[1] != 0) {
        o.rotationZ += o.part == kHand ? 33.0f : -23.0f;
        return !FadeBelow(o, 20, 0);
    }
    if (o.part == kHand) {
        const float most = 30.0f * static_cast<float>(trap->counters[0] / 30);
        o.rotationZ = std::min(o.rotationZ + 10.0f, most);
    } else {
        o.rotationZ = 0.0f;
    }
    return true;
}

bool StepSparkle(Object& o) {
    EnsureParams(o, 2);
    o.rotationZ += o.values[0];
    o.rotationY += o.values[1];
    o.rotationX += o.values[2];
    ScaleUp(o, o.params[1]);
    StayOnOpponent(o);
    o.values[1] *= 0.9f;
    o.values[2] *= 0.9f;
    o.params[1] *= 0.97f;
    return o.partTicks < 40 || !FadeBelow(o, 12, 0);
}

// While the fighter holds the opponent, a ring every 60 frames and sparkles every 20.
bool StepEmitter(Object& o) {
    if (o.Owner().holdTimer == 0) {
        Die(o);
        return false;
    }
    StayOnOpponent(o);
    if (o.partTicks % 60 == 0) SpawnPart(o, kSpreadingRing, 0.0f, 0.5f, 1, kLayerFront);
    if (o.partTicks % 20 == 0) {
        SpawnPart(o, kSparkle, 0.0f, 0.1f + 0.01f * DrawF(10), 1, kLayerFront);
    }
    return true;
}

bool StepPart(Object& o) {
    switch (o.part) {
        case kTrap:
            return StepTrap(o);
        case kHand:
        case kOtherHand:
            return StepHand(o);
        case kBlade:
            StepBlade(o);
            return true;
        case kSpreadingRing:
            EnsureParams(o, 2);
            ScaleUp(o, o.params[1]);
            o.params[1] *= 0.95f;
            return !FadeBelow(o, 8, 0);
        case kSparkle:
            return StepSparkle(o);
        case kEmitter:
            return StepEmitter(o);
        default:
            if (o.part >= kFirstBurst && o.part <= kLastBurst) return StepBurstFlash(o);
            return true;
    }
}

// The trap and its hands leave a trail image on their frame 2; frame 3 is the end of any part.
void StepTimeTrap(Object& o) {
    Move(o);
    if (!InsideStageArea(o, -160.0f)) {
        Die(o);
        return;
    }
    if (StepOrDie(o)) return;
    if (o.frameTimer != 0) return;
    if (o.frame == 3) {
        Die(o);
        return;
    }
    if (o.frame == 2 && o.part <= kHand) {
        o.AttachRibbonTrail(kObjectBladeRibbon, 4.0f, 10, 2, 2);
        const float params[3] = {o.Param(0), 0.0f, static_cast<float>(kTrapTrailPart)};
        o.CreateChildObject(kObjectTrapTrail, o.x, o.y, o.facing, kLayerBehind, params, 3);
    }
}

void UpdateTimeTrap(Object& o) {
    if (EndedByClash(o)) return;
    if (!StepPart(o)) return;
    StepTimeTrap(o);
}

// 802: on the trap while the trap shows its frame 2.
void EnterTrapTrail(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
}

void UpdateTrapTrail(Object& o) {
    if (EndedByClash(o)) return;
    if (o.part == kTrapTrailPart) {
        if (!o.parent || o.parent->frame != 2) {
            Die(o);
            return;
        }
        o.x = o.parent->x;
        o.y = o.parent->y;
        o.facing = o.parent->facing;
    }
    Move(o);
    if (!InsideStageArea(o, -160.0f)) {
        Die(o);
        return;
    }
    if (StepOrDie(o)) return;
    if (o.frame == 3 && o.frameTimer == 0) Die(o);
}

constexpr VindraObject::Entry kTimeTrapObjects[] = {
    {kObjectTrapTrail, kObjectTrapTrail, EnterTrapTrail, UpdateTrapTrail},
    {kObjectTimeTrap, kObjectTimeTrap, EnterTimeTrap, UpdateTimeTrap},
};

}  // namespace time_trap
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> TimeTrapObjects() {
    return time_trap::kTimeTrapObjects;
}

}  // namespace vindra
