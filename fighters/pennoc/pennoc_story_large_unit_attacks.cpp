// The large units' attacks. 931: the beam (parts 1-3 by difficulty) opens from the unit's
// hand, fires while its unit holds it (sparks running along it, a glow at its root, part 5)
// and closes when the unit says so, loses its unit or the owner is hit. 932: a needle
// scatters from the unit, slows, turns on the opponent and dashes faster and faster, a glow
// riding on it (part 5); a hit on the owner knocks it away.
#include <algorithm>

#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {
namespace large_unit_attacks {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

// The parts of 931.
constexpr std::int16_t kLastBeamPart = 3;
constexpr std::int16_t kRootGlow = 5;
constexpr std::int16_t kSpark = 7;
// The beam's states (`counters`[0]); the root glow's are 0 pulsing and 1 shrinking.
constexpr std::int16_t kOpening = 0;
constexpr std::int16_t kFiring = 1;
constexpr std::int16_t kClosing = 2;
// The unit's part while it holds the beam, and its word that the beam must close.
constexpr std::int16_t kUnitBeamHold = 7;
constexpr std::int16_t kUnitClosesBeam = 1;
constexpr int kOwnSoundBeam = 23;

// The parts of 932.
constexpr std::int16_t kScatter = 0;
constexpr std::int16_t kDash = 1;
constexpr std::int16_t kLastLivePart = 2;
constexpr std::int16_t kNeedleKnockedAway = 3;
constexpr std::int16_t kNeedleGlow = 5;
constexpr int kOwnSoundNeedleTurn = 8;

bool OwnerStunned(const Object& o) {
    return o.Owner().IsInHitStun();
}

void EnterBeam(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part >= 1 && o.part <= kLastBeamPart) {
        SpawnChild(o, kObjectLargeUnitBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kRootGlow);
        o.PlayCharacterSound(kOwnSoundBeam);
        o.scaleX = 50.0f;
        o.scaleY = 0.1f;
        o.hitsLeft = 0;
    } else if (o.part == kRootGlow) {
        SetScale(o, 2.0f);
    } else if (o.part == kSpark) {
        o.rotationY = 70.0f;
    }
}

// At the unit's hand, along its facing.
void StandAtUnit(Object& o, const Object& unit) {
    const WorldPoint hand = FramePointPosition(unit, kEffectPoint);
    o.facing = unit.facing;
    o.x = hand.x;
    o.y = hand.y;
}

// True when the frame stops (or the beam ended).
bool BeamPart(Object& o) {
    std::int16_t& state = o.counters[0];
    if (OwnerStunned(o) && state != kClosing) {
        Die(o);
        return true;
    }
    if (state != kClosing && o.parent && o.parent->part != kUnitBeamHold) state = kClosing;
    if (state == kOpening) {
        if (!o.parent) {
            state = kClosing;
            return false;
        }
        StandAtUnit(o, *o.parent);
        o.scaleY += 0.15f;
        if (o.scaleY <= 1.0f) return false;
        o.scaleY = 1.0f;
        state = kFiring;
        o.hitsLeft = 20;
        return true;
    }
    if (state == kFiring) {
        if (o.partTicks % 2 == 0) {
            const float along = DrawF(960);
            SpawnChild(o, kObjectLargeUnitBeam, o.x + o.facing * along, o.y, o.facing, kLayerFront,
                       0.0f, 0.0f, kSpark);
        }
        if (!o.parent) {
            state = kClosing;
        } else {
            StandAtUnit(o, *o.parent);
            if (o.parent->counters[0] == kUnitClosesBeam) state = kClosing;
        }
        o.CheckGrazed(0);
        ReArm(o, 3, o.counters[1]);
        return false;
    }
    o.hitsLeft = 0;
    o.scaleY *= 0.85f;
    if (o.scaleY >= 0.01f) return false;
    Die(o);
    return true;
}

// Pulses at the beam's root until the beam closes, then shrinks away.
bool RootGlowPart(Object& o) {
    if (o.counters[0] == 0) {
        if (!o.parent || OwnerStunned(o)) {
            Die(o);
            return true;
        }
        o.x = o.parent->x;
        o.y = o.parent->y;
        if (o.parent->counters[0] == kClosing) o.counters[0] = 1;
        SetScale(o, 1.0f + 0.2f * static_cast<float>(o.partTicks & 2));
        return false;
    }
    ScaleBy(o, 0.85f);
    if (o.scaleX >= 0.02f) return false;
    Die(o);
    return true;
}

bool SparkPart(Object& o) {
    ScaleUp(o, 0.05f);
    o.rotationZ += 30.0f;
    if (o.parent) o.y = o.parent->y;
    if (OwnerStunned(o)) {
        Die(o);
        return true;
    }
    if (FadeOutDarkening(o, 10, 0x0000FFFFu)) return true;
    o.x += 25.0f * o.facing;
    if (o.x <= 1380.0f && o.x >= -100.0f) return false;
    Die(o);
    return true;
}

void UpdateBeam(Object& o) {
    bool stopped = false;
    if (o.part >= 1 && o.part <= kLastBeamPart) {
        stopped = BeamPart(o);
    } else if (o.part == kRootGlow) {
        stopped = RootGlowPart(o);
    } else if (o.part == kSpark) {
        stopped = SparkPart(o);
    }
    if (!stopped) StepOrDie(o);
}

void EnterNeedle(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kScatter) o.hitsLeft = 4;
    if (o.part != kNeedleGlow) return;
    SetScale(o, 2.5f);
    o.rotationX = DrawF(5) + 70.0f;
    o.rotationZ = DrawF(360);
    SetAlpha(o, 0);
}

bool Scatter(Object& o) {
    o.rotationZ += 30.0f;
    if (o.partTicks >= 120) {
        o.NextPart();
        o.layer = kLayerBack;
        o.facing = static_cast<std::int8_t>(o.x <= o.Owner().x ? 1 : -1);
        o.PlayCharacterSound(kOwnSoundNeedleTurn);
        o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
        o.rotationZ = 0.0f;
        return true;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] *= 0.95f;
    Move(o);
    return false;
}

bool Dash(Object& o) {
    if (o.partTicks == 0) {
        SpawnChild(o, kObjectLargeUnitNeedle, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                   kNeedleGlow);
    }
    o.CheckGrazed(0);
    ReArm(o, 4, o.counters[0]);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::min(o.params[1] + 0.2f, 15.0f);
    Move(o);
    // Needles may dash high above the screen before they leave.
    if (InsideStageArea(o, -300.0f)) return false;
    Die(o);
    return true;
}

// Rides on the dashing needle, pulsing in; once the needle stops dashing it fades out.
bool NeedleGlow(Object& o) {
    o.rotationZ += 25.0f;
    if (!o.parent) {
        Die(o);
        return true;
    }
    if (o.parent->part == kDash) {
        o.x = o.parent->x;
        o.y = o.parent->y;
        o.scaleX += 0.1f;
        if (o.scaleX > 3.0f) o.scaleX = 2.5f;
        o.scaleY = o.scaleX;
        SetAlpha(o, Alpha(o) < 226 ? Alpha(o) + 30 : 255);
        return false;
    }
    if (Alpha(o) < 20) {
        Die(o);
        return true;
    }
    o.scaleX += 0.1f;
    return FadeOutDarkening(o, 20, 0x00FFFF00u);
}

bool NeedlePart(Object& o) {
    if (o.part <= kLastLivePart && (OwnerStunned(o) || o.hp < 0)) {
        o.GotoPart(kNeedleKnockedAway);
        return true;
    }
    switch (o.part) {
        case kScatter:
            return Scatter(o);
        case kDash:
            return Dash(o);
        case kNeedleKnockedAway:
            return KnockedAway(o, kKnockedAwayFade);
        case kNeedleGlow:
            return NeedleGlow(o);
        default:
            return false;
    }
}

void UpdateNeedle(Object& o) {
    if (!NeedlePart(o)) StepOrDie(o);
}

constexpr Object::Entry kLargeUnitAttackObjectsEntries[] = {
    {kObjectLargeUnitBeam, kObjectLargeUnitBeam, EnterBeam, UpdateBeam},
    {kObjectLargeUnitNeedle, kObjectLargeUnitNeedle, EnterNeedle, UpdateNeedle},
};

}  // namespace large_unit_attacks
}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> LargeUnitAttackObjects() {
    return large_unit_attacks::kLargeUnitAttackObjectsEntries;
}

}  // namespace pennoc
