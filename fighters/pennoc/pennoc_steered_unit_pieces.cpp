// The pieces of the steered unit 858: the link to the fighter's hand, the marker over the
// unit, the dash's shot streaks, the punch and dive trails, the rise's aura, the shooter's
// hue-cycling bullets, the laser's emitter and beam, and the explosion that ends the unit.
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_steered_unit.h"

namespace pennoc::steered {

namespace {

using namespace object_kit;
using Object = PennocObject;

constexpr int kOwnSoundLaserBeam = 23;
constexpr float kStreakSpeed = 15.0f;

void SitOnParent(Object& o) {
    o.x = o.parent->x;
    o.y = o.parent->y;
}

bool Streak(Object& o) {
    o.scaleX += 0.01f;
    o.scaleY *= 0.8f;
    if (o.scaleY <= 0.05f) {
        Die(o);
        return true;
    }
    o.SetVelocityPolar(o.params[0], kStreakSpeed);
    Move(o);
    return false;
}

// Follows the unit through its punch or dive, then thins and fades.
bool Trail(Object& o) {
    if (o.counters[0] == 0) {
        if (o.parent && (o.parent->part == kPunchStrike || o.parent->part == kDive)) {
            o.facing = o.parent->facing;
            SitOnParent(o);
            return false;
        }
        o.counters[0] = 1;
    }
    o.scaleY *= 0.95f;
    return FadeOut(o, 20);
}

bool Aura(Object& o) {
    if (o.parent) SitOnParent(o);
    return GuardGlow(o, kRise);
}

bool Marker(Object& o) {
    if (!o.parent || o.parent->part == kFalling || o.parent->part == kReturning) {
        Die(o);
        return true;
    }
    SitOnParent(o);
    return false;
}

// Frame 0 flies and cycles its hue until it touches something (a lost clash stops it
// hitting), then frame 1 shrinks and fades.
bool Bullet(Object& o) {
    constexpr std::int32_t kLostClash = 4;
    if (o.frame == 0) {
        o.SetHueColor(static_cast<std::int32_t>(o.params[3]) + 4 * o.partTicks);
        if (o.CheckOwnerHit(0, 0, 4)) {
            Die(o);
            return true;
        }
        if (o.hitResult != 0) {
            if (o.hitResult == kLostClash) o.hitsLeft = 0;
            o.NextFrame();
            const float spark[4] = {0.0f, 0.0f, 7.0f,
                                    static_cast<float>(4 * o.partTicks) + o.params[3]};
            o.CreateObject(kObjectSpark, o.x, o.y, o.facing, kLayerFront, spark, 4);
            return true;
        }
        if (DiedOffStage(o)) return true;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        Move(o);
        return false;
    }
    SetScale(o, 0.85f * o.scaleX);
    return FadeAboveOrEnd(o, 20);
}

bool ShrinkAway(Object& o) {
    SetScale(o, 0.85f * o.scaleX);
    if (o.scaleX >= 0.02f) return false;
    Die(o);
    return true;
}

// At the unit's muzzle, pulsing, while the unit fires (45 frames); then it shrinks away.
bool LaserEmitter(Object& o) {
    if (!o.parent) o.counters[0] = 1;
    if (o.counters[0] == 0) {
        if (o.parent->part != kLaserFire) o.counters[0] = 1;
        if (o.partTicks < 45) {
            o.x = o.parent->x + 60.0f * o.facing;
            o.y = o.parent->y + 5.0f;
            SetScale(o, 1.0f + 0.2f * static_cast<float>(o.partTicks & 2));
        } else {
            o.counters[0] = 1;
        }
        if (OwnerHit(o)) {
            Die(o);
            return true;
        }
        return false;
    }
    return ShrinkAway(o);
}

// Opens on the emitter, hits up to ten times (again every third frame of contact) while the
// emitter holds, then narrows away.
bool LaserBeam(Object& o) {
    std::int16_t& state = o.counters[0];
    if (!o.parent) {
        state = 2;
    } else if (state < 2 && o.parent->counters[0] == 1) {
        state = 2;
    }
    if (state == 0) {
        SitOnParent(o);
        o.scaleY += 0.1f;
        if (o.scaleY > 0.75f) {
            o.scaleY = 0.75f;
            state = 1;
            o.hitsLeft = 10;
            return true;
        }
        return false;
    }
    if (state == 1) {
        SitOnParent(o);
        o.CheckGrazed(0);
        ReArm(o, 2, o.counters[1]);
        return false;
    }
    o.hitsLeft = 0;
    o.scaleY *= 0.85f;
    if (o.scaleY > 0.01f) return false;
    Die(o);
    return true;
}

}  // namespace

void EnterPiece(Object& o) {
    if (o.part == kStreak || o.part == kTrail) {
        o.rotationZ = o.params[0];
        o.SetVelocityPolar(o.params[0], o.params[1]);
    } else if (o.part == kAura) {
        EnterGuardGlow(o);
    } else if (o.part >= kBullet && o.part <= kLastBullet) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
    } else if (o.part == kLaserEmitter) {
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kLaserBeam);
    } else if (o.part == kLaserBeam) {
        o.PlayCharacterSound(kOwnSoundLaserBeam);
        o.scaleX = 50.0f;
        o.hitsLeft = 0;
        o.scaleY = 0.1f;
    } else if (o.part == kExplosionCore) {
        SpawnBurstRings(o, kExplosionShockRing, kExplosionRing);
    }
}

bool UpdatePiece(Object& o) {
    switch (o.part) {
        case kLink:
            return o.LinkToTarget(kFalling);
        case kStreak:
            return Streak(o);
        case kTrail:
            return Trail(o);
        case kAura:
            return Aura(o);
        case kMarker:
            return Marker(o);
        case kLaserEmitter:
            return LaserEmitter(o);
        case kLaserBeam:
            return LaserBeam(o);
        case kExplosionRing:
            return FlickerRing(o, 0.02f);
        case kExplosionShockRing:
            return ShockRing(o);
        case kExplosionCore:
            return BurstCore(o);
        default:
            return o.part >= kBullet && o.part <= kLastBullet && Bullet(o);
    }
}

}  // namespace pennoc::steered
