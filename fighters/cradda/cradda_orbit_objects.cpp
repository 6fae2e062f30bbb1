// Cradda's orbit drops 821 (the leaping splash 545-548): drops circling the fighter (parts
// 0/1 about her hand, 4/5 about the ring's rising height) that fly off at the attack frame
// and splash where they strike or reach the floor, or fall and fade when the skill ends
// first; their splashes (2, 3), sparks (6) and, from level 3, the air form's bouncing drops
// (7, 8).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/pattern/character_frame_data.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_orbit_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int8_t kSkillIndex = 6;
constexpr std::int16_t kSplash = 2;
constexpr std::int16_t kSpark = 6;
constexpr std::int16_t kBouncing = 7;
constexpr std::int16_t kOrbiting = 0;
constexpr std::int16_t kFlying = 1;
constexpr std::int16_t kDropped = 2;
constexpr int kSplashSound = 43;
constexpr int kBouncingFromLevel = 3;

bool IsDrop(std::int16_t part) {
    return part == 0 || part == 1 || part == 4 || part == 5;
}
bool AboutRing(std::int16_t part) {
    return part == 4 || part == 5;
}
bool IsSplash(std::int16_t part) {
    return part == kSplash || part == 3;
}
bool IsBouncing(std::int16_t part) {
    return part == kBouncing || part == 8;
}

// Param 0 is the orbit angle and param 1 the radius only while the drop circles. Orbit overwrites
// both at launch with a heading and a speed for PolarVelocity, so Angle and Radius mean nothing
// after that.
float Angle(const CraddaObject& o) {
    return o.Param(0);
}
float Radius(const CraddaObject& o) {
    return o.Param(1);
}

bool OwnerInSplash(const CraddaObject& o) {
    return OwnerAction(o) >= 545 && OwnerAction(o) <= 549;
}

// The height the drops circle about: the hand of the ground form, the ring's height (the
// owner's work value) of the air form.
float OrbitBase(const CraddaObject& o) {
    return AboutRing(o.part) ? o.Owner().actionParam() : OwnerHandY(o);
}

// A flattened ellipse: the height swings by a fifth of the radius. With radius 100 and angle 90
// the sine is -1, so the drop sits 20 below baseY plus its own offset in values[0], which must be
// set before this is called.
void PlaceOnOrbit(CraddaObject& o, float baseY) {
    o.x = o.Owner().x + o.facing * CosDeg(-Angle(o)) * Radius(o);
    o.y = baseY + 0.2f * Radius(o) * SinDeg(-Angle(o)) + o.values[0];
}

void EnterDrop(CraddaObject& o) {
    // Hand drops start invisible and gain 30 alpha a tick in Orbit, reaching 255 on the ninth;
    // ring drops keep the alpha they have.
    if (o.part == 0 || o.part == 1) object_kit::SetAlpha(o, 0);
    o.values[0] = 30.0f - DrawF(60);
    o.values[1] = DrawF(5) - 2.0f;
    object_kit::SetScale(o, 0.8f + 0.1f * DrawF(5));
    RandomRotation(o);
    // Only a provisional place: the first Orbit tick puts the drop about OrbitBase instead.
    PlaceOnOrbit(o, o.Owner().y + 100.0f);
}

void EnterSplashPiece(CraddaObject& o) {
    PolarVelocity(o);
    // For pieces values[0] is the spin, -4 to 5 degrees a tick, whereas for drops it is the height
    // offset and values[1] the spin.
    o.values[0] = 5.0f - DrawF(10);
    object_kit::SetScale(o, 0.8f + 0.1f * DrawF(5));
    RandomRotation(o);
}

void EnterOrbitDrop(CraddaObject& o) {
    o.skillSlot = kSkillIndex;
    // The branches below choose by o.part, so the start part has to be entered first.
    object_kit::GotoStartPart(o);
    if (IsDrop(o.part)) {
        EnterDrop(o);
    } else if (IsSplash(o.part) || IsBouncing(o.part)) {
        EnterSplashPiece(o);
        if (IsBouncing(o.part)) o.hitsLeft = 1;
    } else if (o.part == kSpark) {
        RandomRotation(o);
        PolarVelocity(o);
        object_kit::SetScale(o, 0.8f + 0.1f * DrawF(5));
        RandomSpin(o);
    }
}

// A spark near the drop, `chance` in 100 (draws: chance, angle, speed, y, x).
void MaybeSpark(CraddaObject& o, std::uint32_t chance) {
    // A chance of 5 passes for draws 0 to 4. A failed draw returns before the other four are made,
    // so the number of random draws used varies.
    if (object_kit::Draw(100) >= chance) return;
    // Each draw gets its own local because C++ does not fix the order in which call arguments are
    // evaluated; drawing inside the call could change the sequence.
    const float angle = DrawF(360);
    const float speed = 0.1f * DrawF(30);
    const float y = o.y + 20.0f - DrawF(40);
    const float x = o.x + 20.0f - DrawF(40);
    // The third parameter picks the part the new object starts in, here the spark.
    SpawnFrom(o, kObjectOrbitDrop, x, y, o.facing, angle, speed, 6.0f);
}

// `splashes` splashes and `sparks` sparks flung up from the drop.
void Splashes(CraddaObject& o, int splashes, int sparks) {
    for (int i = 0; i < splashes; ++i) {
        // Negative headings point upward, so 0 to -179 covers the upper half circle.
        const float angle = -DrawF(180);
        const float speed = 10.0f + DrawF(4);
        const float part = object_kit::Draw(100) >= 50 ? 3.0f : 2.0f;
        SpawnFrom(o, kObjectOrbitDrop, o.x, o.y, o.facing, angle, speed, part);
    }
    for (int i = 0; i < sparks; ++i) {
        const float angle = -DrawF(180);
        const float speed = 10.0f + DrawF(4);
        SpawnFrom(o, kObjectOrbitDrop, o.x, o.y, o.facing, angle, speed, 6.0f);
    }
}

// The owner's attack frame: part 3 frame 1 of the ground form, part 2 frame 1 of the air's.
bool OwnerAttacks(const CraddaObject& o) {
    const Cradda& owner = o.Owner();
    // Actions up to 546 are the ground form, later ones the air form.
    const std::int16_t part = owner.action <= 546 ? 3 : 2;
    return owner.part == part && owner.frame == 1;
}

// False when the drop is gone.
bool Orbit(CraddaObject& o) {
    MaybeSpark(o, 5);
    o.rotationZ += o.values[1];
    if (EndedByOwnerHit(o, 0, 0, 4)) return false;
    if (!OwnerInSplash(o)) {
        // The drop is still alive, so true lets it move and step this tick; RunDrop's default
        // branch makes it fall and fade from the next one.
        o.counters[0] = kDropped;
        o.hitsLeft = 0;
        return true;
    }
    PlaceOnOrbit(o, OrbitBase(o));
    // The upper half of the ellipse counts as the far side. This uses the same angle as the
    // placement above, so it must come before the advance; at 10 degrees a tick a full turn takes
    // 36 ticks.
    o.layer = SinDeg(-Angle(o)) >= 0.0f ? kLayerBack : kLayerFront;
    o.params[0] += 10.0f;
    if (OwnerAttacks(o)) {
        o.counters[0] = kFlying;
        o.hitsLeft = 1;
        // The launch heading comes from the owner's current frame data, or 0 when she has none,
        // with a spread of -14 to 15 degrees added.
        const float launch = static_cast<float>(
            o.Owner().characterFrame ? o.Owner().characterFrame->frameParams[2] : 0);
        o.params[0] = launch + 15.0f - DrawF(30);
        o.params[1] = 20.0f + DrawF(5);
        PolarVelocity(o);
        // A drop still fading in becomes opaque at launch, and the capped step below then leaves
        // it at 255.
        object_kit::SetAlpha(o, 255);
    }
    object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 30));
    return true;
}

bool InsideOrbitArea(const CraddaObject& o) {
    return o.x <= 1580.0f && o.x >= -300.0f && o.y <= 1200.0f && o.y >= -200.0f;
}

bool Fly(CraddaObject& o) {
    MaybeSpark(o, 10);
    o.rotationZ += 3.0f * o.values[1];
    if (EndedByOwnerHit(o, 0, 0, 4)) return false;
    o.params[1] += 0.25f;
    // Velocity is rebuilt from heading and speed every tick, so a flying drop keeps a straight
    // line and gains 0.25 speed a tick; changes made to vx or vy elsewhere would be lost here.
    PolarVelocity(o);
    o.CheckGrazed(0);
    const float floor = object_kit::FloorUnder(o);
    const bool onFloor = o.y <= floor;
    if (o.hitResult != 0 || onFloor) {
        if (AboutRing(o.part)) o.Owner().PlayCharacterSound(kSplashSound);
        Splashes(o, 4, 6);
        const int level = o.Owner().effectiveSkillLevels[kSkillIndex];
        // Only a ring drop that reached the floor leaves bouncing drops; one that struck something
        // above it just splashes.
        if (AboutRing(o.part) && onFloor && level >= kBouncingFromLevel) {
            for (int i = 0; i < 2; ++i) {
                // The first goes off at -50 to -41 degrees, the second at -65 to -56, so the pair
                // never overlaps.
                const float angle = DrawF(10) - 50.0f - 15.0f * static_cast<float>(i);
                const float speed = 15.0f + DrawF(7);
                const float part = object_kit::Draw(100) >= 50 ? 8.0f : 7.0f;
                SpawnFrom(o, kObjectOrbitDrop, o.x, o.y, o.facing, angle, speed, part);
            }
        }
        object_kit::Die(o);
        return false;
    }
    if (!InsideOrbitArea(o)) {
        object_kit::Die(o);
        return false;
    }
    return true;
}

bool RunDrop(CraddaObject& o) {
    switch (o.counters[0]) {
        case kOrbiting:
            return Orbit(o);
        case kFlying:
            return Fly(o);
        default:
            o.vy -= 0.5f;
            o.rotationZ += o.values[1];
            return !object_kit::FadeOut(o, 10);
    }
}

// A bouncing drop splashes where it strikes or comes down on the floor.
bool RunBouncing(CraddaObject& o) {
    o.vx *= 0.98f;
    o.vy -= 0.75f;
    o.rotationZ += o.values[0];
    // The falling test matters because these drops are spawned at floor level: without it one
    // would count as landed while still on its way up.
    const bool down = o.vy < 0.0f && o.y <= object_kit::FloorUnder(o);
    if (o.hitResult == 0 && !down) return true;
    o.Owner().PlayCharacterSound(kSplashSound);
    Splashes(o, 3, 2);
    object_kit::Die(o);
    return false;
}

void UpdateOrbitDrop(CraddaObject& o) {
    bool goesOn = true;
    if (IsDrop(o.part)) {
        goesOn = RunDrop(o);
    } else if (IsSplash(o.part)) {
        o.vx *= 0.98f;
        o.vy -= 0.5f;
        o.rotationZ += o.values[0];
        goesOn = !object_kit::FadeOut(o, 10);
    } else if (o.part == kSpark) {
        o.rotationZ += o.values[0];
        o.vy -= 0.2f;
        o.vx *= 0.99f;
        object_kit::ScaleBy(o, 0.98f);
        goesOn = !object_kit::FadeOut(o, 6);
    } else if (IsBouncing(o.part)) {
        goesOn = RunBouncing(o);
    }
    // When goesOn is false the object has already died or faded out, so it must not be moved or
    // stepped again.
    if (goesOn) MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaOrbitObjects[] = {
    {kObjectOrbitDrop, kObjectOrbitDrop, EnterOrbitDrop, UpdateOrbitDrop},
};

}  // namespace cradda_orbit_objects_local
using namespace cradda_orbit_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> OrbitObjects() {
    // The table has static storage, so the returned span stays valid for the whole run.
    return kCraddaOrbitObjects;
}

}  // namespace cradda
