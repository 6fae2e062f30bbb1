// The rising orb 820 of skills 540-543: held over the fighter's head, rising, drawing sparks
// in and growing twice while the button is held; let go, it bursts into one, two or three
// rings of 12, 18 or 24 shots by its size and the skill's level, with flashes and rings.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_rising_orb_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

constexpr std::int16_t kLargestOrb = 2;
constexpr std::int16_t kFlash = 3;
constexpr std::int16_t kRing = 4;
constexpr std::int16_t kShot = 7;
constexpr std::int16_t kSpentShot = 8;
constexpr std::int16_t kWideRing = 9;
constexpr std::int8_t kOrbHits = 99;
constexpr int kSoundBurst = 62;
// Counters.
constexpr int kFading = 0;
constexpr int kRehit = 1;
// Values.
constexpr int kRise = 0;  // the orb: how far it rose; a shot: its speed; a ring: its step
constexpr float kOrbAhead = 38.0f;
constexpr float kOrbHeight = 294.0f;

bool OwnerHoldsOrb(const Vossel& owner) {
    return owner.action >= 540 && owner.action <= 543;
}

// A shot's starting speed by its ring (p1).
float ShotSpeed(float ring) {
    const int r = static_cast<int>(ring);
    if (r == 3 || r == 5) return 5.0f;
    return r == 6 ? 9.0f : 1.0f;
}

// How long a shot speeds up by its ring (p1).
std::int32_t ShotRun(float ring) {
    const int r = static_cast<int>(ring);
    if (r == 1) return 40;
    return r <= 3 ? 60 : 90;
}

void EnterRisingOrb(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kRisingOrbIndex;
    if (EnterOrbPiece(o)) return;
    switch (o.part) {
        case 0:
            o.hitsLeft = kOrbHits;
            break;
        case kFlash:
            object_kit::SetScale(o, o.Param(1));
            break;
        case kShot:
            o.hitsLeft = 1;
            o.values[kRise] = ShotSpeed(o.Param(1));
            break;
        case kWideRing:
            o.values[kRise] = 0.1f + DrawF(10) * 0.01f;
            object_kit::SetScale(o, o.Param(1));
            o.rotationZ = DrawF(360);
            o.rotationX = DrawF(120) - 60.0f;
            o.rotationY = DrawF(120) - 60.0f;
            break;
        default:
            break;
    }
}

// A spark drawn in from `reach` plus up to 150 (`part` 5 or 6), as a child.
void DrawSparkIn(Object& o, float reach, std::int16_t part) {
    const float angle = DrawF(360);
    const float distance = DrawF(150) + reach;
    object_kit::SpawnChild(o, kObjectRisingOrb, o.x, o.y, o.facing, kLayerFront, angle, distance,
                           part);
}

// Growing: each size turns slower and draws sparks from farther out; the first two grow
// after a time that shortens with the level.
void Grow(Object& o, int level) {
    static constexpr float kTurn[] = {10.0f, 5.0f, 2.0f};
    o.rotationZ += kTurn[o.part];
    const std::int32_t t = o.partTicks;
    if (o.part == 0) {
        if (t % 3 == 0) DrawSparkIn(o, 50.0f, 6);
    } else if (o.part == 1) {
        if (t % 3 == 0) DrawSparkIn(o, 100.0f, 6);
        if (t % 6 == 0) DrawSparkIn(o, 100.0f, 5);
    } else {
        if (t % 2 == 0) DrawSparkIn(o, 125.0f, 6);
        if (t % 4 == 0) DrawSparkIn(o, 150.0f, 5);
    }
    if (o.part == kLargestOrb) return;
    static constexpr std::int32_t kFirst[] = {40, 40, 35, 30, 25};
    static constexpr std::int32_t kSecond[] = {60, 60, 50, 40, 30};
    const std::int32_t growsAt = (o.part == 0 ? kFirst : kSecond)[level];
    if (t == growsAt) {
        SpawnHere(o, kObjectRisingOrb, 0.0f, static_cast<float>(o.part + 1), kRing);
        o.NextPart();
    }
}

// Let go: flashes and rings by its size, and one ring of shots per size.
void Burst(Object& o, int level) {
    Vossel& owner = o.Owner();
    owner.PlayCharacterSound(kSoundBurst);
    const int n = level < 1 ? 12 : (level < 3 ? 18 : 24);
    const float size = static_cast<float>(o.part + 1);
    SpawnHere(o, kObjectRisingOrb, 0.0f, size, kFlash);
    SpawnHere(o, kObjectRisingOrb, 0.0f, size, kRing);
    if (o.part > 0) SpawnHere(o, kObjectRisingOrb, 0.0f, size, kWideRing);
    // Sizes 1, 2, 3 fire the rings 1; 2 and 3; 4, 5 and 6.
    static constexpr int kFirstRing[] = {1, 2, 4};
    for (int ring = 0; ring <= o.part; ++ring) {
        for (int k = 0; k < n; ++k) {
            SpawnHere(o, kObjectRisingOrb, static_cast<float>(k) * 360.0f / static_cast<float>(n),
                      static_cast<float>(kFirstRing[o.part] + ring), kShot);
        }
    }
    object_kit::Die(o);
}

void RunOrb(Object& o) {
    if (o.counters[kFading]) {
        RunFadingOrb(o);
        return;
    }
    if (EndedByOwnerHit(o, 3, 5)) return;
    const Vossel& owner = o.Owner();
    o.x = owner.x + kOrbAhead * owner.facing;
    o.y = owner.y + kOrbHeight + o.values[kRise];
    o.values[kRise] += 0.5f;
    if (!OwnerHoldsOrb(owner)) {
        o.counters[kFading] = 1;
        object_kit::StepOrDie(o);
        return;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    object_kit::ReArm(o, 6, o.counters[kRehit]);
    const int level = fighter_kit::SkillLevel(owner, kRisingOrbIndex);
    if (owner.part == 2) {
        Burst(o, level);
        return;
    }
    Grow(o, level);
    object_kit::StepOrDie(o);
}

// A shot speeds up by half a unit a frame while its run lasts and its hit is left.
void RunShot(Object& o) {
    if (EndedByOwnerHit(o, 0, 2)) return;
    if (o.partTicks < ShotRun(o.Param(1)) && o.hitsLeft > 0) {
        o.values[kRise] += 0.5f;
    } else {
        o.NextPart();
    }
    o.SetVelocityPolar(o.Param(0), o.values[kRise]);
    MoveAndStep(o);
}

void UpdateRisingOrb(Object& o) {
    if (EndedByClash(o)) return;
    if (RunOrbPiece(o)) return;
    bool ended = false;
    switch (o.part) {
        case kShot:
            RunShot(o);
            return;
        case kSpentShot:
            object_kit::ScaleBy(o, 0.85f);
            ended = Fade(o, 25);
            break;
        case kFlash:
            object_kit::ScaleBy(o, 0.95f);
            ended = Fade(o, 15);
            break;
        case kWideRing:
            ended = RunWideningRing(o);
            break;
        default:
            RunOrb(o);
            return;
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselRisingOrbObjects[] = {
    {kObjectRisingOrb, kObjectRisingOrb, EnterRisingOrb, UpdateRisingOrb},
};

}  // namespace vossel_rising_orb_objects_local
using namespace vossel_rising_orb_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> RisingOrbObjects() {
    return kVosselRisingOrbObjects;
}

}  // namespace vossel
