// The bouncing shot 801 of Cradda's leaping B shots: it spins along its heading leaving a trail,
// bounces off the floor and the stage's edges once per charge level, and falls away once its
// hits, grazes or clashes are used up.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_shot_objects_local {

using namespace cradda;

constexpr std::int16_t kShot = 0;
constexpr std::int16_t kTrail = 1;
constexpr std::int16_t kFlash = 2;
constexpr std::int16_t kFallAway = 3;
constexpr float kRadius = 63.0f;
constexpr float kStageLeft = 0.0f;
constexpr float kStageRight = 1280.0f;
constexpr std::int32_t kLostClash = 4;
constexpr std::int32_t kGrazesUsedUp = 6;
constexpr std::int32_t kClashesUsedUp = 8;
constexpr std::uint32_t kGreenAndBlue = 0x0000FFFF;

std::int16_t& GrazeLimit(CraddaObject& o) {
    return o.counters[1];
}
std::int16_t& ClashLimit(CraddaObject& o) {
    return o.counters[2];
}

void EnterShot(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    if (o.part == kShot) {
        const auto level = static_cast<std::int16_t>(o.params[3]);
        o.hitsLeft = 4;
        GrazeLimit(o) = static_cast<std::int16_t>(4 * level + 6);
        ClashLimit(o) = static_cast<std::int16_t>(4 * (level + 1));
        PolarVelocity(o);
    } else if (o.part == kTrail || o.part == kFlash) {
        o.rotationZ = o.params[0];
    }
}

bool Outside(const CraddaObject& o) {
    return o.x < -400.0f || o.x > 1480.0f || o.y < -300.0f || o.y > 1100.0f;
}

// After the graze and clash checks: a contact arms it again unless it lost a clash, used up
// its grazes or clashes, or spent its hits; then it falls away (true).
bool FallsAway(CraddaObject& o) {
    o.CheckGrazed(GrazeLimit(o));
    o.CheckBulletClash(ClashLimit(o));
    const std::int32_t result = o.hitResult;
    const bool spent = result == kLostClash || result == kGrazesUsedUp ||
                       result == kClashesUsedUp || o.hitsLeft <= 0;
    if (!spent) {
        if (result != 0) o.hitResult = 0;
        return false;
    }
    o.GotoPart(kFallAway);
    o.vx *= -0.5f;
    o.vy = 7.5f;
    return true;
}

// Off the floor while falling, or off an edge while heading past it: one charge level spent.
void Bounce(CraddaObject& o) {
    if (o.params[3] <= 0.0f) return;
    const float floor = object_kit::FloorUnder(o);
    if (o.y - kRadius <= floor && o.vy < 0.0f) {
        o.PlayCharacterSound(kSoundShotRebound);
        o.vy = -o.vy;
        o.params[3] -= 1.0f;
        SpawnFrom(o, kObjectBouncingShot, o.x, floor, o.facing, 0.0f, 0.0f, kFlash, kLayerBack);
        return;
    }
    const float along = o.vx * static_cast<float>(o.facing);
    const bool pastRight = o.x + kRadius >= kStageRight && along > 0.0f;
    const bool pastLeft = o.x - kRadius <= kStageLeft && along < 0.0f;
    if (!pastRight && !pastLeft) return;
    o.PlayCharacterSound(kSoundShotRebound);
    o.vx = -o.vx;
    o.params[3] -= 1.0f;
    const float edgeX = o.x + (pastRight ? kRadius : -kRadius);
    SpawnFrom(o, kObjectBouncingShot, edgeX, o.y, o.facing, 90.0f, 0.0f, kFlash, kLayerBack);
}

void UpdateFlying(CraddaObject& o) {
    if (EndedByOwnerHit(o, 0, 2, 5)) return;
    o.rotationZ += 33.0f;
    if (o.partTicks % 3 == 0) {
        SpawnFrom(o, kObjectBouncingShot, o.x, o.y, o.facing, o.rotationZ, 0.0f, kTrail);
    }
    if (Outside(o)) {
        object_kit::Die(o);
        return;
    }
    if (!FallsAway(o)) Bounce(o);
    MoveAndStep(o);
}

void UpdateShot(CraddaObject& o) {
    switch (o.part) {
        case kShot:
            UpdateFlying(o);
            return;
        case kTrail:
            o.rotationZ += 10.0f;
            object_kit::ScaleUp(o, 0.02f);
            if (object_kit::FadeOutDarkening(o, 15, kGreenAndBlue)) return;
            break;
        case kFlash:
            object_kit::ScaleUp(o, 0.1f);
            if (object_kit::FadeOutDarkening(o, 20, kGreenAndBlue)) return;
            break;
        default:
            if (TumbleAway(o)) return;
            break;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaShotObjects[] = {
    {kObjectBouncingShot, kObjectBouncingShot, EnterShot, UpdateShot},
};

}  // namespace cradda_shot_objects_local
using namespace cradda_shot_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> ShotObjects() {
    return kCraddaShotObjects;
}

}  // namespace cradda
