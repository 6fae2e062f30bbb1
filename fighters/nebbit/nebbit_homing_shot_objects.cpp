// The homing shots 818 of the slot 3 skills 565-568: each drifts back and up for 12 ticks,
// then turns on the opponent within a cone the skill level widens and flies on (bouncing off
// the ground line at level 4), with a jittering ribbon-trail carrier, its sparks, a flash and
// a puff.
#include <algorithm>
#include <cstdint>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_homing_shot_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int8_t kVolleyIndex = 7;
// 0 the shot, 1 its trail carrier, 2 a spark, 3 a flash, 4 a puff.
constexpr std::int16_t kShot = 0;
constexpr std::int16_t kCarrier = 1;
constexpr std::int16_t kSpark = 2;
constexpr std::int16_t kFlash = 3;
constexpr std::int16_t kPuff = 4;
constexpr std::int16_t kRibbonTexture = 990;
constexpr std::int32_t kTurnsAt = 12;
constexpr float kAimAbove = 100.0f;
constexpr float kBulletFlashPart = 2.0f;

int Level(const Object& o) {
    return o.Owner().effectiveSkillLevels[kVolleyIndex];
}

void Enter(Object& o) {
    GotoStartPart(o);
    o.skillSlot = kVolleyIndex;
    o.rotationZ = o.Param(0);
    switch (o.part) {
        case kShot:
            // Drifts back and up as its parameters say until it turns.
            o.vx = o.Param(0);
            o.vy = o.Param(1);
            SpawnChild(o, kObjectVolleyShot, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kCarrier);
            SpawnHere(o, kObjectVolleyShot, 0.0f, 0.0f, kFlash);
            break;
        case kCarrier:
            o.counters[0] = 255;
            o.AttachRibbonTrail(kRibbonTexture, 15.0f, 30, 1, 2);
            break;
        case kSpark:
            SetScale(o, 0.75f + DrawF(5) * 0.1f);
            break;
        case kFlash:
            SpawnHere(o, kObjectVolleyShot, 0.0f, 0.0f, kPuff);
            break;
        case kPuff:
            o.values[0] = 0.25f + DrawF(10) * 0.01f;
            o.rotationX = DrawF(120) - 60.0f;
            o.rotationY = DrawF(120) - 60.0f;
            break;
        default:
            break;
    }
}

// The heading after the turn, held in the level's cone: +-30 up to level 1; past 45 pulled
// back to 35 at levels 2-3, past 60 back to 40 from level 4.
float InCone(float heading, int level) {
    if (level <= 1) return std::clamp(heading, -30.0f, 30.0f);
    const float limit = level >= 4 ? 60.0f : 45.0f;
    const float back = level >= 4 ? 40.0f : 35.0f;
    if (heading > limit) return back;
    if (heading < -limit) return -back;
    return heading;
}

float Speed(int level) {
    return level >= 4 ? 30.0f : level >= 2 ? 27.5f : 25.0f;
}

void Turn(Object& o) {
    EnsureParams(o, 3);
    o.TurnTowardTarget(0.0f, 360.0f, kAimAbove);
    const int level = Level(o);
    o.params[0] = InCone(o.params[0], level);
    o.params[1] = Speed(level);
    PolarVelocity(o);
    o.hitsLeft = 1;
}

void SpawnBulletFlash(Object& o) {
    const float angle = DrawF(360);
    SpawnHere(o, kObjectBullet, angle, 0.0f, kBulletFlashPart);
}

bool OutOfReach(const Object& o) {
    return o.x > 1480.0f || o.x < -200.0f || o.y > 1060.0f || o.y < -100.0f;
}

// True when the object ended.
bool RunShot(Object& o) {
    const int level = Level(o);
    if (o.partTicks == kTurnsAt) Turn(o);
    if (o.partTicks >= kTurnsAt && level >= 4 && o.vy < 0.0f && o.y <= 0.0f) {
        o.vy = -o.vy;
        o.vx *= 0.5f;
    }
    o.CheckGrazed(level + 1);
    o.CheckBulletClash(1);
    const std::int8_t result = o.hitResult;
    if (result != 0) {
        SpawnBulletFlash(o);
        o.hitResult = 0;
        // Destroyed or survived in a clash, or grazed: the shot is spent.
        if (result == kHitDestroyedInClash || result == kHitSurvivedClash || result == kHitGrazed) {
            Die(o);
            return true;
        }
        o.hitsLeft = 0;
    }
    if (EndedByOwnerHit(o, 0, 3, 5)) return true;
    if (!OutOfReach(o)) return false;
    Die(o);
    return true;
}

// Jitters around its shot, sparking once the shot has turned.
bool RunCarrier(Object& o) {
    const CharacterObjectExBase* shot = o.parentObject;
    if (!shot) return FadeOrphanedTrail(o);
    const float dx = DrawF(60) - 30.0f;
    const float dy = DrawF(60) - 30.0f;
    o.x = shot->x + dx;
    o.y = shot->y + dy;
    if (o.partTicks % 3 == 0 && shot->partTicks >= kTurnsAt) {
        const float angle = DrawF(360);
        const float speed = DrawF(7) + 4.0f;
        SpawnHere(o, kObjectVolleyShot, angle, speed, kSpark);
    }
    return false;
}

bool RunPart(Object& o) {
    switch (o.part) {
        case kShot:
            return RunShot(o);
        case kCarrier:
            return RunCarrier(o);
        case kSpark:
            EnsureParams(o, 3);
            o.params[1] *= 0.9f;
            PolarVelocity(o);
            return o.partTicks >= 25 && FadeWithGreenAndRed(o, 5, 5);
        case kFlash:
            ScaleBy(o, 0.7f);
            return o.scaleX < 0.1f && FadeWithGreenAndRed(o, 10, 10);
        default:
            ScaleUp(o, o.values[0]);
            o.values[0] *= 0.95f;
            return o.partTicks >= 12 && FadeWithGreenAndRed(o, 10, 10);
    }
}

void Update(Object& o) {
    if (EndedByClash(o) || RunPart(o)) return;
    if (MoveAndStep(o)) return;
    if (EnteredPart(o, kFlash)) Die(o);
}

constexpr Object::Entry kNebbitHomingShotObjects[] = {
    {kObjectVolleyShot, kObjectVolleyShot, Enter, Update},
};

}  // namespace nebbit_homing_shot_objects_local
using namespace nebbit_homing_shot_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> HomingShotObjects() {
    return kNebbitHomingShotObjects;
}

}  // namespace nebbit
