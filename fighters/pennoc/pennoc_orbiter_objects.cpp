// The orbiters 830 of skill 568 circle the fighter on a flat ellipse until a launch signal
// takes them: one becomes the short beam unit 831 (565, 567), or all become the formation beam
// units 834 (566, 569), as the holding relays do. A beam unit flies to its firing point, fires
// while the fighter holds the skill (831 for a time that grows with the level) and flies home.
#include <algorithm>
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kOrbiting = 0;
constexpr std::int16_t kOrbiterFalling = 1;
constexpr float kRadiusGrowth = 20.0f;
constexpr float kRadiusGrowthFall = 1.5f;
constexpr float kOrbitHeight = 100.0f;
constexpr float kOrbitFlattening = 0.25f;
constexpr std::int32_t kOrbiterFade = 20;

constexpr std::int16_t kFlyToPoint = 0;
constexpr std::int16_t kBeamFiring = 1;
constexpr std::int16_t kBeamReturn = 3;
constexpr std::int16_t kBeamKnockedAway = 4;
constexpr std::int16_t kMuzzle = 5;
constexpr std::int16_t kBeam = 6;
constexpr std::int16_t kRelayPause = 7;
constexpr std::int16_t kFiringFromRelay = 8;
constexpr std::int8_t kBeamSkillIndex = 7;
constexpr std::int32_t kFlightTicks = 16;
constexpr int kOwnSoundBeamFire = 9;
constexpr std::int32_t kMuzzleTicks = 40;
constexpr std::int32_t kBeamFade = 20;

// The beam states (counters[0]) and the muzzle's fading flag.
constexpr std::int16_t kBeamGrowing = 0;
constexpr std::int16_t kBeamOn = 1;
constexpr std::int16_t kBeamFading = 2;

// What tells the short beam 831 from the formation beam 834.
struct BeamKind {
    std::int16_t id;
    std::int16_t groundSkill;
    std::int16_t airSkill;
    bool timed;          // 831 fires at most its level's time, 834 while held
    float burstSpacing;  // the sparks of a beam broken by an owner hit
    std::int32_t burstCount;
    std::int32_t burstSpread;
};
constexpr BeamKind kShortBeam = {kObjectOrbiterBeam, 565, 567, true, 40.0f, 30, 20};
constexpr BeamKind kFormationBeam = {kObjectBeamUnit, 566, 569, false, 60.0f, 20, 30};

const BeamKind& KindOf(const Object& o) {
    return o.action == kObjectOrbiterBeam ? kShortBeam : kFormationBeam;
}

// Orbiter 830 ---------------------------------------------------------------------------

void EnterOrbiter(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.values[1] = kRadiusGrowth;
}

// The count drops with the unit that leaves, so the next one due for a short beam is the orbiter
// whose slot equals the lowered count. The part and its timer are reset here because FlyToPoint
// counts its 16 ticks from zero.
void Convert(Object& o, std::int16_t id) {
    --o.Owner().orbiterCount;
    o.SetAction(id);
    o.GotoPart(kFlyToPoint);
    o.partTicks = 0;
}

bool Orbit(Object& o) {
    Pennoc& owner = o.Owner();
    // The radius gains 20, then 18.5, then 17 and so on down to 0.5, which is 143.5 in 14 frames;
    // after that the max holds the growth at zero.
    o.values[0] += o.values[1];
    o.values[1] = std::max(o.values[1] - kRadiusGrowthFall, 0.0f);
    o.facing = owner.facing;
    const float slot = o.params[2];
    const float angle = 4.0f * owner.orbitPhase + 120.0f * slot;
    o.x = owner.x + CosDeg(angle) * o.values[0];
    o.y = owner.y + kOrbitHeight + SinDeg(angle) * o.values[0] * kOrbitFlattening;
    // Past 180 degrees the orbiter is in the lower half of the ellipse and passes in front of the
    // fighter; at 270 it is a quarter of the radius below the centre.
    o.layer = static_cast<int>(angle) % 360 > 180 ? kLayerFront : kLayerBack;
    if (owner.hp <= 0) {
        o.NextPart();
        o.vx = o.vy = 0.0f;
        return true;
    }
    if (owner.orbiterSignal != 1) return false;
    const std::int16_t a = owner.action;
    if ((a == 565 || a == 567) && owner.orbiterCount == static_cast<std::int16_t>(slot)) {
        // One signal takes one orbiter: with a count of 2, slot 2 goes and the count becomes 1.
        // Without this reset slot 1 would then match and could leave on the same signal.
        owner.orbiterSignal = 0;
        Convert(o, kObjectOrbiterBeam);
        return true;
    }
    // The signal stays up, so every orbiter takes it on this frame.
    if (a == 566 || a == 569) {
        Convert(o, kObjectBeamUnit);
        return true;
    }
    return false;
}

bool Fall(Object& o) {
    o.vy -= 0.5f;
    o.x += o.vx;
    o.y += o.vy;
    o.rotationZ += 15.0f;
    return FadeOut(o, kOrbiterFade);
}

void UpdateOrbiter(Object& o) {
    const bool stop = o.part == kOrbiting ? Orbit(o) : (o.part == kOrbiterFalling && Fall(o));
    if (stop) return;
    StepOrDie(o);
}

// Beam units 831 and 834 -----------------------------------------------------------------

void EnterBeamUnit(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kBeamSkillIndex;
    o.hitsLeft = 1;
    o.hitResult = 0;
    GotoStartPart(o);
    // A firing unit spawns the muzzle and the muzzle spawns the beam here, so the beam's parent is
    // the muzzle and the muzzle's parent is the unit.
    if (o.part == kMuzzle) {
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kBeam);
    } else if (o.part == kBeam) {
        o.hitsLeft = 0;
        o.scaleX = 50.0f;
        o.scaleY = 0.1f;
    }
}

// The fighter still holds the skill that fires the unit.
bool Holding(const Object& o) {
    const Pennoc& owner = o.Owner();
    const BeamKind& kind = KindOf(o);
    return (owner.action == kind.groundSkill || owner.action == kind.airSkill) && owner.part < 3;
}

// 831's firing time by the beam skill's level.
std::int32_t FiringTicks(const Object& o) {
    const int level = o.Owner().effectiveSkillLevels[kBeamSkillIndex];
    // Levels 0 and 1 give 15 ticks, level 2 gives 20 and level 4 gives 30.
    return level >= 2 ? 10 + 5 * level : 15;
}

// The time is read from the caller's own part, so unit, muzzle and beam each run their own clock
// against the same limit.
bool FiringOver(const Object& o) {
    return !Holding(o) || (KindOf(o).timed && o.partTicks >= FiringTicks(o));
}

// Where the unit fires from: ahead of the fighter, or on its turning tall ellipse.
struct Point {
    float x, y;
};
Point FiringPoint(const Object& o) {
    const Pennoc& owner = o.Owner();
    if (KindOf(o).timed) return {owner.x + 50.0f * owner.facing, owner.y + 115.0f};
    const float b = 3.0f * owner.orbitPhase + 120.0f * o.params[2];
    return {owner.x + 75.0f * owner.facing + 20.0f * CosDeg(b),
            owner.y + kOrbitHeight + 80.0f * SinDeg(b)};
}

// The firing point moves with the fighter, so heading and speed are worked out again each frame.
// The speed is a fifth of the distance left, at most 50: 300 away gives 50, 100 away gives 20.
// This nears the point without settling on it, so after 16 ticks the unit is placed there.
bool FlyToPoint(Object& o) {
    const Point at = FiringPoint(o);
    const float dx = at.x - o.x;
    const float dy = at.y - o.y;
    o.params[0] = -Atan2Deg(dy, dx);
    o.params[1] = std::min(0.2f * std::sqrt(dx * dx + dy * dy), 50.0f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.facing = o.vx < 0.0f ? -1 : 1;
    if (o.partTicks >= kFlightTicks) {
        o.NextPart();
        // In flight the facing followed the travel; it must match the fighter's again before
        // OpenFire uses it to place the muzzle.
        o.facing = o.Owner().facing;
        o.x = at.x;
        o.y = at.y;
        return true;
    }
    o.x += o.vx;
    o.y += o.vy;
    return false;
}

void OpenFire(Object& o) {
    SpawnChild(o, o.action, o.x + 60.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront, 0.0f, 0.0f,
               kMuzzle);
    o.PlayCharacterSound(kOwnSoundBeamFire);
}

bool Fire(Object& o) {
    if (FirstTick(o)) OpenFire(o);
    // The short beam goes by its own facing, so it keeps to the side it had on arrival even if the
    // fighter turns.
    const Point at = KindOf(o).timed ? Point{o.Owner().x + 50.0f * o.facing, o.Owner().y + 115.0f}
                                     : FiringPoint(o);
    o.x = at.x;
    o.y = at.y;
    if (!FiringOver(o)) return false;
    o.values[0] = o.values[1] = o.values[2] = 0.0f;
    o.NextPart();
    return true;
}

bool FireFromRelay(Object& o) {
    if (FirstTick(o)) OpenFire(o);
    if (Holding(o)) return false;
    // Joins the path of the flying units: part 2 has no case in UpdateBeamUnitPart, so its
    // animation just plays and runs on into the return.
    o.GotoPart(2);
    return true;
}

bool UpdateMuzzle(Object& o) {
    if (o.counters[0] == 0) {
        // The muzzle gives out after 40 ticks even while the skill is held, and a beam at full
        // height fades with it because it watches this counter in its parent.
        if (o.partTicks >= kMuzzleTicks) {
            o.counters[0] = 1;
        } else if (o.parent) {
            o.x = o.parent->x + 60.0f * o.facing;
            o.y = o.parent->y + 5.0f;
            // The masked tick is 0 or 2, so the scale flickers between 1.0 and 1.4, two ticks at
            // each.
            SetScale(o, 1.0f + 0.2f * static_cast<float>(o.partTicks & 2));
        }
        // A hit removes the muzzle of 831 at once; that of 834 shrinks instead, since a hit ends
        // the hold and makes FiringOver true.
        if (KindOf(o).timed && OwnerHit(o)) {
            Die(o);
            return true;
        }
        if (FiringOver(o)) o.counters[0] = 1;
    }
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.85f);
        if (o.scaleX < 0.02f) {
            Die(o);
            return true;
        }
    }
    return false;
}

// An owner hit breaks a beam still burning into a row of sparks.
bool BreakBeam(Object& o) {
    const BeamKind& kind = KindOf(o);
    // The row runs forward from the beam's start: 30 sparks 40 apart reach 1160, 20 sparks 60
    // apart reach 1140, before the random spread.
    for (std::int32_t i = 0; i < kind.burstCount; ++i) {
        const float x = o.x + kind.burstSpacing * static_cast<float>(i) * o.facing +
                        DrawF(static_cast<std::uint32_t>(kind.burstSpread));
        const float y = o.y + 10.0f - DrawF(20);
        o.CreateEffect(kEffectOwnerHitShard, x, y, o.facing, kLayerFront);
    }
    Die(o);
    return true;
}

void StandOnParent(Object& o) {
    if (!o.parent) return;
    o.x = o.parent->x;
    o.y = o.parent->y;
}

bool UpdateBeam(Object& o) {
    // A beam already fading skips the hit test and goes out without sparks. One released while
    // still growing goes straight to fading, so it never gets its 10 hits.
    if (o.counters[0] != kBeamFading) {
        if (OwnerHit(o)) return BreakBeam(o);
        if (FiringOver(o)) o.counters[0] = kBeamFading;
    }
    switch (o.counters[0]) {
        case kBeamGrowing:
            StandOnParent(o);
            o.scaleY += 0.1f;
            if (o.scaleY > 0.7f) {
                o.scaleY = 0.7f;
                o.counters[0] = kBeamOn;
                o.hitsLeft = 10;
                return true;
            }
            return false;
        case kBeamOn:
            StandOnParent(o);
            if (o.parent && o.parent->counters[0] == 1) o.counters[0] = kBeamFading;
            o.CheckGrazed(0);
            ReArm(o, 3, o.counters[1]);
            return false;
        default:
            o.hitsLeft = 0;
            o.scaleY *= 0.85f;
            // From the full 0.7 the height takes 27 frames to shrink to 0.01.
            if (o.scaleY <= 0.01f) {
                Die(o);
                return true;
            }
            return false;
    }
}

bool KnockedAwayOnOwnerHit(Object& o) {
    // The muzzle and beam parts answer a hit themselves. Part 4 is left out too, or each frame of
    // the owner's hit would zero the velocity and restart the fall.
    const bool unitPart = o.part <= kBeamReturn || (!KindOf(o).timed && o.part >= kRelayPause);
    if (!unitPart || !OwnerHit(o)) return false;
    o.GotoPart(kBeamKnockedAway);
    o.vx = o.vy = 0.0f;
    return true;
}

bool UpdateBeamUnitPart(Object& o) {
    if (KnockedAwayOnOwnerHit(o)) return true;
    switch (o.part) {
        case kFlyToPoint:
            return FlyToPoint(o);
        case kBeamFiring:
            return Fire(o);
        case kBeamReturn:
            return ReturnPart(o);
        case kBeamKnockedAway:
            return KnockedAway(o, kBeamFade);
        case kMuzzle:
            return UpdateMuzzle(o);
        case kBeam:
            return UpdateBeam(o);
        case kRelayPause:
            // The pause is as long as the flight of part 0, so waiting and flying units that start
            // together open fire at about the same time.
            if (o.partTicks >= kFlightTicks) o.NextPart();
            return false;
        case kFiringFromRelay:
            return FireFromRelay(o);
        default:
            return false;
    }
}

void UpdateBeamUnit(Object& o) {
    // True means the unit ended or changed part or state, and the animation is then not stepped on
    // this frame.
    if (UpdateBeamUnitPart(o)) return;
    if (StepOrDie(o)) return;
    // Tested after the step, because the animation is what brings the unit from part 2 into the
    // return; the speed must be cleared before ReturnPart first adds to it.
    if (PartJustBegun(o, kBeamReturn)) PrepareReturn(o);
}

constexpr Object::Entry kOrbiterObjectsEntries[] = {
    {kObjectOrbiter, kObjectOrbiter, EnterOrbiter, UpdateOrbiter},
    {kObjectOrbiterBeam, kObjectOrbiterBeam, EnterBeamUnit, UpdateBeamUnit},
    {kObjectBeamUnit, kObjectBeamUnit, EnterBeamUnit, UpdateBeamUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> OrbiterObjects() {
    return kOrbiterObjectsEntries;
}

}  // namespace pennoc
