// The beams of the beam spells (850 of 600, 851 of 601, 852 of 602, 853 of the steered stream
// 603) and the charge glow 990. Each beam object is one layer: part 0 the beam, part 2 its
// second layer, part 4 its glow; parts 1 and 3 follow 0 and 2 when the owner lets go or their
// time runs out, and part 5 is a spark (flung up 852's beam, left in place by 853's). 853's
// launch ring and its copies (parts 10 and 11) are qolbey_spell_objects_launch_ring.cpp's.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_launch_ring.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_beams_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kBeamPart = 0;
constexpr int kBeamBreak = 1;
constexpr int kLayerPart = 2;
constexpr int kLayerBreak = 3;
constexpr int kGlowPart = 4;
constexpr int kSparkPart = 5;
constexpr int kRingPart = 10;
constexpr std::int16_t kBreakLasts = 40;
constexpr std::int32_t kArmEvery = 3;
constexpr float kRisingAngle = -30.0f;

// The table of the three beams: where they stand, how long, how they break off.
struct BeamKind {
    std::int16_t id;
    std::int16_t holder;  // the spell that holds the beam in its parts first to last
    std::int16_t firstHeld, lastHeld;
    float ahead, up;
    bool aimed;  // turned by the holder's aim, and carried along by its velocity
    float beamScale[2];
    float layerScale[2];
    float rotation;
    std::int16_t beamLasts, layerLasts;
    float breakShrink;
    float glowGrow[2];
    std::int32_t glowFade;
};
constexpr BeamKind kKinds[] = {
    {kObjectSpellBeam,
     kSpellBeam,
     1,
     1,
     25,
     87,
     false,
     {3.0f, 1.5f},
     {2.0f, 2.0f},
     0,
     60,
     40,
     0.8f,
     {0.05f, 0.1f},
     15},
    {kObjectTurningBeam,
     kSpellTurningBeams,
     1,
     1,
     25,
     87,
     false,
     {10.0f, 1.5f},
     {2.0f, 2.0f},
     0,
     89,
     89,
     0.8f,
     {0.0f, 0.0f},
     20},
    {kObjectRisingBeam,
     kSpellRisingBeam,
     1,
     1,
     25,
     150,
     false,
     {4.0f, 0.0f},
     {3.0f, 3.0f},
     kRisingAngle,
     90,
     70,
     0.75f,
     {0.15f, 0.15f},
     20},
    {kObjectSteeredBeam,
     kSpellSteeredStream,
     2,
     3,
     30,
     54,
     true,
     {4.0f, 0.0f},
     {3.0f, 3.0f},
     0,
     90,
     70,
     0.75f,
     {0.15f, 0.15f},
     20},
};

const BeamKind& KindOf(const Object& o) {
    for (const BeamKind& kind : kKinds) {
        if (kind.id == o.action) return kind;
    }
    return kKinds[0];
}

void ArmOnce(Object& o) {
    o.hitsLeft = 1;
    o.hitResult = 0;
}

// The turning beam opens first; `values`[0] is its opening angle.
bool Opening(const Object& o) {
    return o.action == kObjectTurningBeam && o.values[0] < 90.0f;
}

void EnterBeam(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part >= kRingPart) {
        EnterLaunchRing(o);
        return;
    }
    const BeamKind& kind = KindOf(o);
    if (o.action == kObjectSpellBeam) ArmOnce(o);
    if (o.part == kBeamPart || o.part == kLayerPart) {
        const float* scale = o.part == kBeamPart ? kind.beamScale : kind.layerScale;
        o.scaleX = scale[0];
        o.scaleY = scale[1];
        o.rotationZ = kind.aimed ? o.params[0] : kind.rotation;
    } else if (o.part == kSparkPart) {
        SetScale(o, 1.0f);
        o.rotationX = DrawF(360);
        o.rotationY = DrawF(360);
    }
    if (kind.aimed && (o.part == kBeamPart || o.part == kGlowPart)) KeepAboveFloorLine(o);
}

bool Held(const Object& o, const BeamKind& kind) {
    const Qolbey& owner = o.Owner();
    return owner.action == kind.holder && owner.part >= kind.firstHeld &&
           owner.part <= kind.lastHeld;
}

// An aimed beam leads its drifting holder by one frame of its velocity.
void HoldAtOwner(Object& o, const BeamKind& kind) {
    const Qolbey& owner = o.Owner();
    const float vx = kind.aimed ? owner.vx : 0.0f;
    const float vy = kind.aimed ? owner.vy : 0.0f;
    o.x = owner.x + (kind.ahead + vx) * owner.facing;
    o.y = owner.y + kind.up + vy;
}

// The 851's turn: param[1] degrees a frame, shrinking but never below 0.3 in size.
void Turn(Object& o) {
    o.rotationZ += o.params[1];
    const float next = o.params[1] * 0.9f;
    o.params[1] = std::abs(next) < 0.3f ? std::copysign(0.3f, o.params[1]) : next;
}

// The beam or its second layer while held. False when it broke off this frame.
bool Beam(Object& o, const BeamKind& kind, std::int16_t lasts) {
    o.CheckGrazed(0);
    if (o.action == kObjectTurningBeam) Turn(o);
    if (kind.aimed) o.rotationZ = o.Owner().actionValues[0];
    if (Opening(o)) {
        o.scaleY = SinDeg(o.values[0]);
        o.values[0] += 9.0f;
    } else if (kind.id >= kObjectRisingBeam && o.scaleY < 1.5f) {
        o.scaleY = std::min(1.5f, o.scaleY + 0.25f);
    } else {
        if (o.partTicks % kArmEvery == 0) ArmOnce(o);
        if (o.action == kObjectSpellBeam) o.scaleY -= 0.01f;
        if (o.action == kObjectTurningBeam) o.scaleY *= 0.99f;
    }
    if (o.action == kObjectRisingBeam) o.scaleY += 0.001f;
    if (!Held(o, kind) || o.partTicks >= lasts) {
        o.NextPart();
        return false;
    }
    if (!Opening(o)) HoldAtOwner(o, kind);
    return true;
}

// The broken-off beam: it stretches, thins and flies on its own way for 40 frames.
bool BreakOff(Object& o, const BeamKind& kind) {
    if (o.partTicks >= kBreakLasts) {
        Die(o);
        return false;
    }
    o.scaleX += 0.2f;
    o.scaleY *= kind.breakShrink;
    if (o.action == kObjectSpellBeam) {
        o.x += 30.0f * o.facing;
    } else if (o.action == kObjectTurningBeam) {
        Turn(o);
        o.SetVelocityPolar(o.rotationZ, 30.0f);
    } else {
        o.SetVelocityPolar(o.rotationZ, 10.0f);
        Move(o);
    }
    return true;
}

bool LayerFades(Object& o) {
    o.scaleX -= 0.01f;
    o.scaleY -= 0.01f;
    return !FadeOut(o, 10);
}

bool Glow(Object& o, const BeamKind& kind) {
    HoldAtOwner(o, kind);
    o.scaleX += kind.glowGrow[0];
    o.scaleY += kind.glowGrow[1];
    return !FadeOut(o, kind.glowFade);
}

bool Spark(Object& o) {
    if (o.action == kObjectRisingBeam) {
        o.SetVelocityPolar(kRisingAngle, 60.0f);
        Move(o);
    }
    o.rotationZ += 30.0f;
    ScaleUp(o, 0.4f);
    return !FadeOut(o, 20);
}

void UpdateBeam(Object& o) {
    const BeamKind& kind = KindOf(o);
    bool live = true;
    switch (o.part) {
        case kBeamPart:
            live = Beam(o, kind, kind.beamLasts);
            break;
        case kBeamBreak:
            live = BreakOff(o, kind);
            break;
        case kLayerPart:
            live = Beam(o, kind, kind.layerLasts);
            break;
        case kLayerBreak:
            live = LayerFades(o);
            break;
        case kGlowPart:
            live = Glow(o, kind);
            break;
        case kSparkPart:
            live = Spark(o);
            break;
        default:
            if (o.part >= kRingPart) live = UpdateLaunchRing(o);
            break;
    }
    if (!live || !o.alive) return;
    StepOrDie(o);
}

// 990 stays behind the owner while one of these holds it.
struct GlowHolder {
    std::int16_t action;
    std::int16_t firstPart, lastPart;
};
constexpr GlowHolder kGlowHolders[] = {
    {kSpellBeam, 1, 1},
    {kSpellTurningBeams, 1, 1},
    {kSpellRisingBeam, 1, 1},
    {619, 4, 5},
    {731, 1, 2},
    {733, 1, 2},
};

void EnterChargeGlow(Object&) {}

void UpdateChargeGlow(Object& o) {
    const Qolbey& owner = o.Owner();
    const bool held =
        std::any_of(std::begin(kGlowHolders), std::end(kGlowHolders), [&](const GlowHolder& h) {
            return owner.action == h.action && owner.part >= h.firstPart &&
                   owner.part <= h.lastPart;
        });
    if (!held) {
        Die(o);
        return;
    }
    o.x = owner.x - 82.0f * owner.facing;
    o.y = owner.y + 132.0f;
    StepOrDie(o);
}

constexpr Object::Entry kSpellBeamObjectEntries[] = {
    {kObjectSpellBeam, kObjectSteeredBeam, EnterBeam, UpdateBeam},
    {kObjectSpellGlow, kObjectSpellGlow, EnterChargeGlow, UpdateChargeGlow},
};

}  // namespace spell_objects_beams_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellBeamObjects() {
    return spell_objects_beams_local::kSpellBeamObjectEntries;
}

}  // namespace qolbey
