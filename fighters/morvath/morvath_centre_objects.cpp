// The objects 863 of spell 613: the glow on the fighter's hand (3) while it gathers, then
// the centre (5) with five satellites (4) whose orbit widens while they spin faster, each
// firing a shot (1) along its orbit's tangent every 4 frames with a spark (2). When the
// centre goes (300 frames, a knock-out, another spell) the satellites fly off on curves
// behind fading trails.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_centre_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// Uses one centre object as the anchor for five satellites, its children, which take their place
// from it. CentreEnds decides how long the centre lives. When it dies the satellites lose their
// parent, and that missing parent is the signal that sends them from Orbit to FlyOff. In orbit
// params[0] and params[1] hold angle and radius; in flight the same two hold heading and speed.
// Shots and sparks are spawned without a parent, so they can outlast the satellite that made them.
enum CentrePart : std::int16_t {
    kShot = 1,
    kSpark = 2,
    kHandGlow = 3,
    kSatellite = 4,
    kCentre = 5,
};

constexpr std::int16_t kCentreSpell = 613;
constexpr std::int16_t kSatelliteTrail = 992;
constexpr std::int32_t kCentreLife = 300;
constexpr int kSoundShot = 65;

void Piece(Object& o, float p0, float p1, CentrePart part) {
    Spawn(o, kObjectCentre, o.x, o.y, o.facing, kLayerFront, p0, p1, part);
}

void EnterCentrePiece(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kShot:
            o.scaleX = 2.0f;
            o.rotationZ = o.params[0];
            // Set once, as nothing later turns or slows a shot; MoveAndStep carries it on.
            Head(o, o.params[0], o.params[1]);
            o.hitsLeft = 1;
            break;
        case kSpark:
            SetScale(o, 1.0f + 0.1f * DrawF(20));
            break;
        case kHandGlow:
            o.freezeExempt = 1;
            break;
        case kSatellite:
            o.values[0] = 17.5f;
            // The trail's alpha, which stays untouched until FlyOff counts it down.
            o.counters[2] = 255;
            o.AttachRibbonTrail(kSatelliteTrail, 30.0f, 60, 2, 2);
            break;
        case kCentre:
            // Steps of 72 degrees divide the circle into five, and the second parameter starts
            // each orbit with radius 0.
            for (int k = 0; k < 5; ++k) {
                SpawnChild(o, kObjectCentre, o.x, o.y, o.facing, kLayerFront, 72.0f * k, 0.0f,
                           kSatellite);
            }
            break;
        default:
            break;
    }
}

// False when the glow went.
bool RunHandGlow(Object& o) {
    const Morvath& owner = o.Owner();
    // A glow made before frame 4 of part 0 would be removed on its first update.
    const bool gone = owner.action != kCentreSpell || (owner.part == 0 && owner.frame <= 3) ||
                      (owner.part == 2 && owner.frame >= 3);
    if (owner.action == kCentreSpell) {
        const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
        o.x = hand.x;
        o.y = hand.y;
    }
    if (!gone) return true;
    Die(o);
    return false;
}

void Orbit(Object& o) {
    ScaleUp(o, 0.005f);
    o.params[1] += o.values[0];
    // The radius gains 17.5, 16.65, 15.8 and so on down to 1 a frame. That makes about 188 units
    // after 20 frames, then a slow creep outwards.
    o.values[0] = std::max(o.values[0] - 0.85f, 1.0f);
    if (o.partTicks % 4 == 0) {
        const float heading = DrawF(360);
        Piece(o, heading, 2.0f + 0.1f * DrawF(25), kSpark);
        o.Owner().PlayCharacterSound(kSoundShot);
        // Fired before the angle advances below, so the angle plus 90 is still the tangent at the
        // spot where the satellite stands.
        Piece(o, o.params[0] + 90.0f, 10.0f, kShot);
    }
    o.params[0] += o.values[1];
    // The spin gains half a degree a frame up to 7, which takes 14 frames from rest.
    o.values[1] = std::min(o.values[1] + 0.5f, 7.0f);
    // The parent is read without a test here; RunCentrePart calls Orbit only when there is one.
    o.x = o.parent->x + o.params[1] * CosDeg(-o.params[0]) * o.facing;
    o.y = o.parent->y + o.params[1] * SinDeg(-o.params[0]);
}

// Off on a curve once the centre is gone; it moves twice a frame. False when it went.
bool FlyOff(Object& o) {
    // The first frame without the centre turns the orbit angle into a tangent heading and replaces
    // the radius with a speed. The flag keeps this from being done twice.
    if (o.counters[0] == 0) {
        o.counters[0] = 1;
        o.params[0] += 90.0f;
        o.params[1] = 20.0f;
        return true;
    }
    Head(o, o.params[0], o.params[1]);
    o.params[0] -= 2.0f;
    // With the second move in UpdateCentrePiece, a speed of 20 covers 40 units a frame.
    Move(o);
    o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.counters[2]));
    // 255 falls to 3 in 21 frames and then to 0. Without the floor it would become -9, which the
    // cast to a byte would turn into a nearly opaque 247.
    o.counters[2] = static_cast<std::int16_t>(std::max(o.counters[2] - 12, 0));
    // The trail fades out before the satellite may leave.
    if (o.counters[2] != 0) return true;
    const bool outside = o.x > 1480.0f || o.x < -200.0f || o.y >= 1160.0f || o.y <= -400.0f;
    if (!outside) return true;
    Die(o);
    return false;
}

bool CentreEnds(const Object& o) {
    const Morvath& owner = o.Owner();
    // Another spell ends the centre, but actions outside 600-689 do not, so the fighter can act
    // while it stands. Part 0 of 613 means the spell is being cast again, and the old centre makes
    // way.
    const bool otherSpell =
        owner.action >= 600 && owner.action <= 689 && owner.action != kCentreSpell;
    return o.partTicks >= kCentreLife || owner.hp <= 0 || otherSpell ||
           (owner.action == kCentreSpell && owner.part == 0);
}

// False when the object ended.
bool RunCentrePart(Object& o) {
    switch (o.part) {
        case kShot:
            if (o.hitsLeft <= 0) {
                for (int i = 0; i < 8; ++i) {
                    const float heading = DrawF(360);
                    Piece(o, heading, 5.0f + DrawF(15), kSpark);
                }
                Die(o);
                return false;
            }
            // The bounds are not tested for the first 120 ticks, so a shot fired from a satellite
            // beyond them is not lost at once.
            return o.partTicks < 120 || !RemovedOutside(o, -100.0f, 1380.0f, -200.0f, 1000.0f);
        case kSpark:
            o.params[1] = std::max(o.params[1] - 0.25f, 1.0f);
            Head(o, o.params[0], o.params[1]);
            if (o.partTicks < 10) return true;
            ScaleBy(o, 0.99f);
            return !FadeOut(o, 6);
        case kHandGlow:
            return RunHandGlow(o);
        case kSatellite:
            if (!o.parent) return FlyOff(o);
            Orbit(o);
            return true;
        case kCentre:
            if (!CentreEnds(o)) return true;
            Die(o);
            return false;
        default:
            return true;
    }
}

void UpdateCentrePiece(Object& o) {
    if (!RunCentrePart(o)) return;
    MoveAndStep(o);
}

constexpr MorvathObject::Entry kMorvathCentreObjects[] = {
    {kObjectCentre, kObjectCentre, EnterCentrePiece, UpdateCentrePiece},
};

}  // namespace morvath_centre_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> CentreObjects() {
    return morvath_centre_objects_local::kMorvathCentreObjects;
}

}  // namespace morvath
