// The objects of the slot 3 skills. 820: the impact strike's rings (parts 0-3) and ring
// bursts (4-5) with their flattened orbiters (6). 821: the wave strike's ground wave (0, 2,
// 3) that runs along the floor until the floor changes height, drawing a wake (1) through a
// floor mask. 822: the rising rush's spark fountain (0) and rainbow glow (1).
#include <algorithm>

#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

// 820 -----------------------------------------------------------------------------------
constexpr std::int8_t kImpactRingIndex = 2;
constexpr std::int16_t kOrbiter = 6;
constexpr int kOrbiters = 7;

void EnterImpactRing(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kImpactRingIndex;
    GotoStartPart(o);
    // Orbiters must leave here: their part 6 would also pass the test below and each would create
    // seven more without end. They also stay unarmed.
    if (o.part == kOrbiter) return;
    if (o.part >= 4) {
        for (int i = 0; i < kOrbiters; ++i) {
            // Multiplying before dividing keeps the ring even: 0, 51, 102, 154, 205, 257 and 308
            // degrees.
            const float heading = static_cast<float>(i * 360 / kOrbiters);
            // The layer changes where the sine is below -0.5, between 210 and 330 degrees, so the
            // orbiters at 257 and 308 take layer 0 and the others the front.
            const std::int8_t layer = 1.0f + 2.0f * SinDeg(heading) < 0.0f ? 0 : kLayerFront;
            Spawn(o, kObjectImpactRing, o.x, o.y, o.facing, layer, heading, 15.0f, kOrbiter);
        }
    }
    o.hitsLeft = 1;
    o.values[0] = 0.3f;
}

void UpdateImpactRing(Object& o) {
    if (Erased(o)) return;
    if (o.part == kOrbiter) {
        o.scaleX *= 0.95f;
        o.scaleY *= 0.9f;
        if (FadeOut(o, 20)) return;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        // The floor of 1 keeps an orbiter drifting until its fade ends it.
        o.params[1] = std::max(1.0f, o.params[1] * 0.95f);
        o.x += o.facing * o.vx;
        // Only a tenth of the vertical speed is used, which presses the circle of headings into a
        // flat ellipse.
        o.y += 0.1f * o.vy;
    } else {
        ScaleUp(o, o.values[0]);
        // The growth steps are 0.3, 0.24, 0.192 and so on, down to a slow 0.01.
        o.values[0] = std::max(0.01f, o.values[0] * 0.8f);
        const bool small = o.part <= 1;
        // The small rings fade from frame 10 by 20 a tick, the larger ones from frame 19 by 10.
        if (o.frame > (small ? 9 : 18) && FadeOut(o, small ? 20 : 10)) return;
    }
    if (StepOrDie(o)) return;
    // The parts are separate pictures laid one after another. If the step has just begun a new
    // part, this object's own part is over, and going on would show the next ring.
    for (std::int16_t part = 1; part <= kOrbiter; ++part) {
        if (PartJustBegun(o, part)) {
            Die(o);
            return;
        }
    }
}

// 821 -----------------------------------------------------------------------------------
constexpr std::int8_t kGroundWaveIndex = 6;
constexpr std::int16_t kWake = 1;
constexpr std::int16_t kFloorMask = 995;

void EnterGroundWave(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kGroundWaveIndex;
    GotoStartPart(o);
    // The running parts are armed and start small; the wake below is picture only.
    if (o.part != kWake) {
        o.hitsLeft = 1;
        SetScale(o, 0.25f);
        return;
    }
    o.y -= 20.0f;
    o.rotationZ = -45.0f;
    o.scaleX = 0.5f + DrawF(7) * 0.1f;
    o.scaleY = 0.5f + DrawF(7) * 0.1f;
    o.CreateMaskSprite(kFloorMask);
    // A wake without a mask is still shown, so the mask's fields may be touched only past this
    // test.
    if (!o.mask) return;
    o.mask->x = o.x;
    // The mask sits at floor height, not at the wake's own lowered position.
    o.mask->y = FloorUnder(o);
    o.mask->scaleX = o.mask->scaleY = 10.0f;
    o.mask->facing = o.facing;
}

// False when the wave was removed.
bool RunWave(Object& o) {
    // Counter 0 is zero while the wave runs and one once it is dying; nothing here sets it back.
    if (o.counters[0] == 0) {
        if (o.CheckOwnerHit(0, 4, 5)) {
            Die(o);
            return false;
        }
        // From 0.25 the wave reaches its full 1.25 in four updates.
        SetScale(o, std::min(1.25f, o.scaleX + 0.25f));
        o.CheckGrazed(0);
        // The heights are compared exactly, so the wave runs only while its y equals the floor's;
        // any step up or down, or a spent hit, ends the run.
        if (FloorUnder(o) != o.y || o.hitsLeft < 1) o.counters[0] = 1;
        if (o.partTicks % 3 == 0) {
            Spawn(o, kObjectGroundWave, o.x + DrawF(50) - 25.0f, o.y, o.facing, kLayerFront, 0.0f,
                  0.0f, kWake);
        }
    }
    // A second test rather than an else, so the wave is disarmed and begins to slow and fade in
    // the same tick its run ends.
    if (o.counters[0] != 0) {
        o.params[1] *= 0.9f;
        o.hitsLeft = 0;
        o.scaleY *= 0.9f;
        if (FadeOut(o, 30)) return false;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return true;
}

void UpdateGroundWave(Object& o) {
    if (o.part == kWake) {
        o.rotationZ -= 1.0f;
        o.scaleY *= 0.98f;
        o.scaleX *= 0.95f;
        if (FadeOut(o, 10)) return;
    } else if (!RunWave(o)) {
        return;
    }
    // The limits hold for the wake as well as for the wave.
    if (o.x > 1480.0f || o.x < -200.0f || o.y > 1000.0f || o.y < -100.0f) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

// 822 -----------------------------------------------------------------------------------
constexpr std::int8_t kSurgeIndex = 10;
constexpr std::int16_t kRushPart = 2;

void EnterSurge(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kSurgeIndex;
    GotoStartPart(o);
}

void UpdateSurge(Object& o) {
    if (Erased(o)) return;
    const Jaspet& owner = o.Owner();
    // The surge lives only in the rush itself, part 2 of 550 or 551, and vanishes without a fade
    // when the owner leaves it.
    if ((owner.action != 550 && owner.action != 551) || owner.part != kRushPart) {
        Die(o);
        return;
    }
    RideOwnerAsSurge(o);
    StepOrDie(o);
}

constexpr JaspetObject::Entry kJaspetSkillObjectsSlot3[] = {
    {kObjectImpactRing, kObjectImpactRing, EnterImpactRing, UpdateImpactRing},
    {kObjectGroundWave, kObjectGroundWave, EnterGroundWave, UpdateGroundWave},
    {kObjectSurge, kObjectSurge, EnterSurge, UpdateSurge},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> SkillObjectsSlot3() {
    // The table is a namespace constant, so callers may keep the span.
    return kJaspetSkillObjectsSlot3;
}

}  // namespace jaspet
