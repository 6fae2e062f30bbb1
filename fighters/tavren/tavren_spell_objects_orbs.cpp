// The exploding orbs of spell cards 200 and 201: the stop-and-aim orb 850, the slow-starting
// homing orb 853, and the flash 890 and sparks 891 of their explosion. Each comes in three
// colour variants, chosen by its part.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_ids.h"
#include "fighters/tavren/tavren_spell_objects.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kOrbsDestroyedByClash = 5;
constexpr std::int16_t kShrinkFrame = 2;
constexpr int kSparks = 4;
constexpr float kAimHeight = 100.0f;

// The explosion of an orb still flying (frame 0 or 1): it stays as a big shrinking orb
// beside a flash and four sparks in random directions.
void Explode(TavrenObject& o, float variant, bool shakeCamera) {
    if (shakeCamera) ShakeCamera(2.0f);
    // Written directly: the shrinking rules start with the next update.
    o.frameTimer = 0;
    o.frame = kShrinkFrame;
    o.rotationX = o.rotationY = o.rotationZ = 0.0f;
    SetScale(o, 4.0f);
    Spawn(o, kObjectExplosionFlash, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, variant);
    for (int i = 0; i < kSparks; ++i) {
        const float heading = static_cast<float>(RandomU32() % 360);
        Spawn(o, kObjectExplosionSpark, o.x, o.y, o.facing, kLayerFront, heading, 0.0f, variant);
    }
}

bool Exploded(TavrenObject& o, float variant) {
    if (o.hitResult == 0 || o.frame > 1) return false;
    Explode(o, variant, true);
    return true;
}

// Frame 2 of both orbs: still, shrinking and fading (alpha not below 0); released once the
// scale is below 0.
bool Shrink(TavrenObject& o) {
    o.vx = o.vy = 0.0f;
    o.counters[1] = 0;
    o.scaleX -= 0.2f;
    o.scaleY -= 0.2f;
    SetAlpha(o, std::max(0, Alpha(o) - 10));
    if (o.scaleX >= 0.0f) return false;
    Die(o);
    return true;
}

// Move and spin; released outside the area (its bounds inside), true then.
bool MoveOrLeave(TavrenObject& o, float left, float right, float bottom, float top) {
    Move(o);
    o.rotationZ += 10.0f;
    if (o.x > right || o.x < left || o.y > top || o.y < bottom) {
        Die(o);
        return true;
    }
    return false;
}

// Move, spin, leave the area, animate.
void FlyOn(TavrenObject& o, float left, float right, float bottom, float top) {
    if (!MoveOrLeave(o, left, right, bottom, top)) StepOrDie(o);
}

// The orbs change their heading and speed in place: both exist even when not given.
void EnterStopOrb(TavrenObject& o) {
    EnsureParams(o, 2);
    o.counters[0] = 1;
    o.hitsLeft = 1;
    SetScale(o, 0.1f);
    if (o.Param(2) != 0.0f) GotoStartPart(o);
}

void UpdateStopOrb(TavrenObject& o) {
    if (o.hitResult == kOrbsDestroyedByClash) {
        Die(o);
        return;
    }
    if (o.part >= 3 && o.part <= 5) {
        o.CheckGrazed(0);
        o.CheckBulletClash(2);
        if (Exploded(o, static_cast<float>(o.part - 3))) return;
    }
    if (o.frame == 0) {
        o.params[1] -= 0.6f;
        if (o.params[1] <= 0.0f) {
            o.params[1] = 0.0f;
            o.TurnTowardTarget(0.0f, 180.0f, kAimHeight);
            SetScale(o, 1.0f);
            o.NextFrame();
            return;
        }
        ScaleUp(o, 0.1f);
        if (o.scaleX > 1.0f) {
            SetScale(o, 1.0f);
            o.AttachRibbonTrail(static_cast<std::int16_t>(996 - o.part), 40.0f, 15, 1, 2);
        }
        o.SetVelocityPolar(o.params[0], o.params[1]);
    } else if (o.frame == 1) {
        o.values[0] = std::min(o.values[0] + 0.05f, 2.0f);
        o.params[1] += 1.5f;
        o.TurnTowardTarget(0.0f, o.values[0], kAimHeight);
        o.SetVelocityPolar(o.params[0], o.params[1]);
    } else if (o.frame == kShrinkFrame && Shrink(o)) {
        return;
    }
    FlyOn(o, -200.0f, 1480.0f, -640.0f, 1580.0f);
}

void EnterSlowOrb(TavrenObject& o) {
    EnsureParams(o, 2);
    ArmHomingOrb(o);
    if (o.Param(2) != 0.0f) GotoStartPart(o);
}

void UpdateSlowOrb(TavrenObject& o) {
    if (o.hitResult == kOrbsDestroyedByClash) {
        Die(o);
        return;
    }
    if (FlyHomingOrb(o, HomingOrb::kSpell)) return;
    StepOrDie(o);
}

void EnterFlash(TavrenObject& o) {
    if (o.Param(2) != 0.0f) GotoStartPart(o);
}

void UpdateFlash(TavrenObject& o) {
    SetScale(o, 1.0f + 2.0f * SinDeg(6.0f * static_cast<float>(o.partTicks)));
    if (Fade(o, 25)) return;
    if (StepAndRelease(o, 1)) return;
    if (PartJustBegun(o, 2)) Die(o);
}

void EnterSpark(TavrenObject& o) {
    const float speed = 40.0f + static_cast<float>(RandomU32() % 20);
    if (o.params.size() > 1) o.params[1] = speed;
    if (o.Param(2) != 0.0f) GotoStartPart(o);
}

void UpdateSpark(TavrenObject& o) {
    o.rotationZ = o.Param(0);
    o.SetVelocityPolar(o.Param(0), o.Param(1));
    o.scaleX += 0.1f;
    o.scaleY *= 0.8f;
    if (Fade(o, 10)) return;
    Move(o);
    if (StepAndRelease(o, 1)) return;
    if (PartJustBegun(o, 2)) Die(o);
}

constexpr TavrenObject::Entry kSpellObjectsOrbsEntries[] = {
    {kObjectStopOrb, kObjectStopOrb, EnterStopOrb, UpdateStopOrb},
    {kObjectSlowOrb, kObjectSlowOrb, EnterSlowOrb, UpdateSlowOrb},
    {kObjectExplosionFlash, kObjectExplosionFlash, EnterFlash, UpdateFlash},
    {kObjectExplosionSpark, kObjectExplosionSpark, EnterSpark, UpdateSpark},
};

}  // namespace

namespace tavren {

void ArmHomingOrb(TavrenObject& o) {
    SetScale(o, 0.1f);
    o.counters[0] = 1;
    o.counters[1] = 1500;  // speed x 100
    o.hitsLeft = 1;
}

bool FlyHomingOrb(TavrenObject& o, HomingOrb kind) {
    const bool satellite = kind == HomingOrb::kLaunchedSatellite;
    const float variant = static_cast<float>(o.part);
    o.CheckGrazed(0);
    if (o.frame == 1 && o.frameTimer == 0) {
        o.hitResult = 0;
        o.AttachRibbonTrail(static_cast<std::int16_t>(kObjectTrail - o.part), 40.0f, 15, 1, 2);
    }
    if (o.frame == 0 || o.frame == 1) {
        if (satellite && o.Owner().IsInHitStun()) {
            o.hitsLeft = 0;
            Explode(o, variant, false);
        }
        if (o.hitResult != 0) {
            if (satellite) o.hitsLeft = 0;
            Explode(o, variant, true);
            return true;
        }
    }
    if (o.frame == 0) {
        o.TurnTowardTarget(0.0f, 2.0f, kAimHeight);
        o.counters[1] = static_cast<std::int16_t>(o.counters[1] - 50);
        if (o.counters[1] < 0) {
            // Resting: written directly, homing from the next update.
            o.counters[1] = 0;
            o.frame = 1;
            o.frameTimer = 0;
            SetScale(o, 1.5f);
            return true;
        }
        SetScale(o, std::min(o.scaleX + 0.1f, 1.5f));
    } else if (o.frame == 1) {
        o.TurnTowardTarget(0.0f, 4.5f, kAimHeight);
        o.counters[1] = static_cast<std::int16_t>(o.counters[1] + 75);
    } else if (o.frame == kShrinkFrame && Shrink(o)) {
        return true;
    }
    o.SetVelocityPolar(o.params[0], static_cast<float>(o.counters[1]) / 100.0f);
    return MoveOrLeave(o, -400.0f, 1680.0f, -520.0f, 1480.0f);
}

std::span<const TavrenObject::Entry> ExplodingOrbObjects() {
    return kSpellObjectsOrbsEntries;
}

}  // namespace tavren
