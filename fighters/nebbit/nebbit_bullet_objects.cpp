// The bullet 801 of the C shots, one action for seven kinds by part: the slowing shot that
// splits in four, the split shots, the flash, the zigzag shot with its trail carrier, the
// bouncing shot and its afterimages.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_bullet_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int16_t kSlowing = 0;
constexpr std::int16_t kSplit = 1;
constexpr std::int16_t kFlash = 2;
constexpr std::int16_t kZigzag = 3;
constexpr std::int16_t kTrailCarrier = 4;
constexpr std::int16_t kBouncing = 5;
constexpr std::int16_t kAfterimage = 6;

constexpr std::int16_t kTrailAlpha = 255;

void EnterBullet(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    switch (o.part) {
        case kSlowing:
            o.hitsLeft = 3;
            break;
        case kZigzag:
            SpawnChild(o, kObjectBullet, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                       static_cast<float>(kTrailCarrier));
            break;
        case kTrailCarrier:
            o.AttachRibbonTrail(kObjectTrail, 32.0f, 30, 1, 2);
            o.counters[0] = kTrailAlpha;
            break;
        case kBouncing:
            PolarVelocity(o);
            break;
        case kAfterimage:
            o.scaleY = 0.5f;
            break;
        default:
            break;
    }
}

// Turns into the flash where it is.
void Flash(Object& o) {
    o.rotationZ = DrawF(360);
    o.GotoPart(kFlash);
    o.vx = 0.0f;
    o.vy = 0.0f;
}

void SlowDown(Object& o, float step, float least) {
    EnsureParams(o, 3);
    o.params[1] = std::max(least, o.params[1] - step);
    PolarVelocity(o);
}

// Slows to 2, hits three times 14 frames apart, flashes after 15 grazes, and splits into four
// after 60 frames.
bool RunSlowing(Object& o) {
    if (EndedByOwnerHit(o, 0, 3, 5)) return true;
    SlowDown(o, 0.5f, 2.0f);
    if (o.CheckGrazed(15)) {
        Flash(o);
        return true;
    }
    if (o.hitResult == 4) o.hitsLeft = 0;
    if (o.hitsLeft > 0) ReArm(o, 14, o.counters[0]);
    if (EndedOffStage(o)) return true;
    if (o.partTicks > 59) {
        o.fighter->PlayCharacterSound(kSoundSplit);
        for (int k = 0; k < 4; ++k) {
            Spawn(o, kObjectBullet, o.x, o.y, o.facing, kLayerFront,
                  45.0f + 90.0f * static_cast<float>(k), 15.0f, static_cast<float>(kSplit));
        }
        Die(o);
        return true;
    }
    return false;
}

bool RunSplit(Object& o) {
    if (EndedByOwnerHit(o, 0, 0, 3)) return true;
    SlowDown(o, 0.7f, 1.0f);
    if (EndedOffStage(o)) return true;
    if (o.partTicks > 59 || o.hitsLeft < 1) {
        Flash(o);
        return true;
    }
    return false;
}

// Swings its heading every 10 frames; after any contact it leaves a flash and flies on
// harmless, after a clash it ends.
bool RunZigzag(Object& o) {
    EnsureParams(o, 3);
    if (o.partTicks % 10 == 0) o.params[0] = -o.params[0];
    o.CheckGrazed(0);
    o.CheckBulletClash(1);
    if (o.hitResult != 0) {
        Spawn(o, kObjectBullet, o.x, o.y, o.facing, kLayerFront, DrawF(360), 0.0f,
              static_cast<float>(kFlash));
        const bool clashed = o.hitResult == 4 || o.hitResult == 8;
        o.hitResult = 0;
        if (clashed) {
            Die(o);
            return true;
        }
        o.hitsLeft = 0;
    }
    if (EndedByOwnerHit(o, 0, 3, 5)) return true;
    PolarVelocity(o);
    return EndedOffStage(o);
}

// Jitters around its shot, its trail fading out by 5 a frame once the shot is gone.
bool RunTrailCarrier(Object& o) {
    if (o.parentObject) {
        const float dx = DrawF(40) - 20.0f;
        const float dy = DrawF(40) - 20.0f;
        o.x = o.parentObject->x + dx;
        o.y = o.parentObject->y + dy;
        return false;
    }
    return FadeOrphanedTrail(o);
}

// Bounces off the floor (only moving down and about to reach it), hitting again 3 frames
// after each contact, with an afterimage every 5 frames.
bool RunBouncing(Object& o) {
    if (EndedByOwnerHit(o, 0, 2, 4)) return true;
    o.CheckGrazed(5);
    if (o.CheckBulletClash(5)) {
        Die(o);
        return true;
    }
    if (o.hitResult != 0) {
        if (o.hitsLeft < 1) {
            Die(o);
            return true;
        }
        if (++o.counters[0] > 3) {
            o.hitResult = 0;
            o.counters[0] = 0;
        }
    }
    if (o.partTicks % 5 == 0) {
        Spawn(o, kObjectBullet, o.x, o.y, o.facing, kLayerFront, -Atan2Deg(o.vy, o.vx), 0.0f,
              static_cast<float>(kAfterimage));
    }
    if (FloorUnder(o) >= o.y + o.vy && o.vy < 0.0f) o.vy = -o.vy;
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1280.0f) {
        Die(o);
        return true;
    }
    return false;
}

// Harmless after 9 frames, reddening to black, then fading out.
bool RunAfterimage(Object& o) {
    if (o.partTicks <= 9) return false;
    o.hitsLeft = 0;
    const std::uint32_t green = (o.color >> 8) & 0xFFu;
    if (green >= 10) {
        const std::uint32_t red = (o.color >> 16) & 0xFFu;
        o.color = (o.color & ~0x00FFFF00u) | ((red - 10) & 0xFFu) << 16 | (green - 10) << 8;
        return false;
    }
    o.color &= ~0x00FFFF00u;
    return Fade(o, 10, 10);
}

void UpdateBullet(Object& o) {
    if (EndedByClash(o)) return;
    bool ended = false;
    switch (o.part) {
        case kSlowing:
            ended = RunSlowing(o);
            break;
        case kSplit:
            ended = RunSplit(o);
            break;
        case kFlash:
            ScaleUp(o, 0.05f);
            break;
        case kZigzag:
            ended = RunZigzag(o);
            break;
        case kTrailCarrier:
            ended = RunTrailCarrier(o);
            break;
        case kBouncing:
            ended = RunBouncing(o);
            break;
        default:
            ended = RunAfterimage(o);
            break;
    }
    if (ended || MoveAndStep(o)) return;
    if (EnteredPart(o, kZigzag)) Die(o);
}

constexpr Object::Entry kNebbitBulletObjects[] = {
    {kObjectBullet, kObjectBullet, EnterBullet, UpdateBullet},
};

}  // namespace nebbit_bullet_objects_local
using namespace nebbit_bullet_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> BulletObjects() {
    return kNebbitBulletObjects;
}

}  // namespace nebbit
