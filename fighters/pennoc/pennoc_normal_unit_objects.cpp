// The unit 849 of the normal attacks: the set-up and frame of every kind, the pieces that
// only fade (streaks, muzzle flashes), the link and the tail every kind runs after its part.
#include <cmath>

#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_normal_unit.h"
#include "fighters/pennoc/pennoc_object.h"

namespace pennoc::normal_unit {

void Recall(PennocObject& o) {
    o.GotoPart(kReturning);
    o.values[0] = 0.0f;
    o.values[1] = 0.0f;
}

void Anchor(PennocObject& o, float ax, float ay) {
    const Pennoc& owner = o.Owner();
    o.values[0] += o.facing * o.vx;
    o.values[1] += o.vy;
    o.x = owner.x + ax * o.facing + o.values[0];
    o.y = owner.y + ay + o.values[1];
}

void HandContactToOwner(PennocObject& o) {
    o.Owner().hitResult = o.hitResult;
}

void SpawnFadingStreak(PennocObject& o, float angle, float speed) {
    object_kit::Spawn(o, kObjectNormalUnit, o.x, o.y, o.facing, kLayerFront, angle, speed,
                      kFadingStreak);
}

}  // namespace pennoc::normal_unit

namespace {
// Its own namespace keeps the unit's part names (normal_unit) from the files compiled after
// it in one batch, where the steered unit's parts of the same names are meant.
namespace pennoc_normal_unit_objects_local {

using namespace pennoc;
using namespace pennoc::normal_unit;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int32_t kFlashFade = 15;

// A link starts turned toward the opponent's body, stretched to its unit.
void EnterLink(Object& o) {
    if (!o.parent) return;
    if (o.target) o.rotationZ = -Atan2Deg(o.target->y + 100.0f - o.y, o.target->x - o.x);
    const float dx = o.parent->x - o.x;
    const float dy = o.parent->y - o.y;
    o.values[0] = dx * dx;
    o.values[1] = dy * dy;
    o.values[2] = std::sqrt(o.values[0] + o.values[1]);
    o.scaleX = o.values[2] / 256.0f;
}

void Enter(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kThrusting:
            o.hitsLeft = 1;
            o.hitResult = 0;
            o.rotationZ = o.params[0];
            SpawnLink(o, kLink);
            break;
        case kDashOut:
        case kRingSpreading:
        case kAirRingSpreading:
        case kDashBOut:
            SpawnLink(o, kLink);
            break;
        case kShotStreak:
        case kFadingStreak:
            o.rotationZ = o.params[0];
            break;
        case kRingCarrier:
            EnterRingCarrier(o, 6, 30.0f, 60.0f, 1.0f, true);
            break;
        case kHeldRingCarrier:
            o.vx = 30.0f;
            o.hitsLeft = 1;
            o.hitResult = 0;
            o.vy = 0.0f;
            EnterRingCarrier(o, 8, 30.0f, 45.0f, 1.25f, true);
            break;
        case kAirRingCarrier:
            EnterRingCarrier(o, 6, 30.0f, 60.0f, 0.0f, false);
            break;
        case kLink:
            EnterLink(o);
            break;
        case kOrbitGlow:
            EnterOrbitGlow(o);
            break;
        default:
            break;
    }
}

// Part 5: a streak of a shot, thinning as it flies.
bool UpdateShotStreak(Object& o) {
    o.scaleX += 0.01f;
    o.scaleY *= 0.8f;
    if (o.scaleY <= 0.05f) {
        Die(o);
        return true;
    }
    o.SetVelocityPolar(o.params[0], 15.0f);
    Move(o);
    return false;
}

// Parts 9 and 13: a flash or streak that stretches and fades.
bool Stretch(Object& o) {
    o.scaleX += 0.05f;
    o.scaleY *= 0.85f;
    return FadeOut(o, kFlashFade);
}
bool UpdateMuzzleFlash(Object& o) {
    if (Stretch(o)) return true;
    o.vx = 10.0f;
    o.x += 10.0f * o.facing;
    return false;
}
bool UpdateFadingStreak(Object& o) {
    if (Stretch(o)) return true;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return false;
}

bool UpdatePart(Object& o) {
    switch (o.part) {
        case kDashOut:
        case kDashShooting:
        case kReturning:
        case kDashBOut:
        case kDashBShooting:
            return UpdateDashUnit(o);
        case kKnockedAway:
            return KnockedAway(o, kKnockedAwayFade);
        case kShotStreak:
            return UpdateShotStreak(o);
        case kRingSpreading:
        case kRingFiring:
        case kRingCarrier:
        case kAirRingSpreading:
        case kAirRingFiring:
        case kAirRingCarrier:
        case kHeldRingCarrier:
            return UpdateRing(o);
        case kMuzzleFlash:
            return UpdateMuzzleFlash(o);
        case kLink:
            return o.LinkToTarget(kKnockedAway);
        case kThrusting:
        case kThrustStriking:
            return UpdateThrust(o);
        case kFadingStreak:
            return UpdateFadingStreak(o);
        case kDownPiercing:
        case kDownPiercingStrike:
        case kUpPiercing:
        case kUpPiercingStrike:
            return UpdatePiercing(o);
        case kLowOrbit:
        case kHighOrbit:
            return UpdateOrbit(o);
        case kOrbitGlow:
            return UpdateOrbitGlow(o);
        default:
            return false;
    }
}

// After the part: the step, the shooting units' one hit a frame and the kinds that begin by
// the animation.
void RunTail(Object& o) {
    if (StepOrDie(o)) return;
    if ((o.part == kDashShooting || o.part == kDashBShooting) && o.frame >= 1 &&
        o.frameTimer == 0) {
        PlayCommonSound(kSoundSwing);
        o.hitsLeft = 1;
        o.hitResult = 0;
    }
    // A dash B unit whose shooting ran out heads home.
    if (PartJustBegun(o, kLowOrbit)) o.GotoPart(kReturning);
    if (PartJustBegun(o, kReturning)) {
        FaceOwner(o);
        o.values[0] = 0.0f;
    }
    if (PartJustBegun(o, kThrustStriking)) {
        PlayCommonSound(kSoundSwing);
        SpawnFadingStreak(o, o.params[0], 3.0f);
    }
}

void Update(Object& o) {
    if (UpdatePart(o)) return;
    RunTail(o);
}

constexpr Object::Entry kNormalUnitEntries[] = {
    {kObjectNormalUnit, kObjectNormalUnit, Enter, Update},
};

}  // namespace pennoc_normal_unit_objects_local
}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> NormalUnitObjects() {
    return pennoc_normal_unit_objects_local::kNormalUnitEntries;
}

}  // namespace pennoc
