// The story objects: the bullets 902 of the fading barrage (accelerating ones, ones that
// fade in before they can hit, straight ones) with their flash, sparks and burst.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/dovrak/dovrak_object_steps.h"

namespace {

using namespace dovrak;
using namespace object_kit;
using Object = DovrakObject;

constexpr std::int16_t kStoryBullet = 902;
constexpr float kTrailWidth = 20.0f;
constexpr std::int32_t kTrailLength = 10;

void EnterStoryBullet(Object& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    switch (o.part) {
        case 0:
        case 5:
            o.hitsLeft = 1;
            o.rotationZ = o.Param(0);
            HeadingMotion(o);
            break;
        case 1:
            SetAlpha(o, 0);
            o.hitsLeft = 0;
            o.rotationZ = o.Param(0);
            HeadingMotion(o);
            break;
        case 2:
            o.values[0] = 1.0f;
            o.rotationZ = DrawF(360);
            o.rotationX = DrawF(140) - 70.0f;
            o.rotationY = DrawF(140) - 70.0f;
            break;
        case 3:
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

void BurstStoryBullet(Object& o) {
    SpawnHere(o, kStoryBullet, 0.0f, 0.0f, 4.0f);
    Die(o);
}

bool OwnerDown(const Object& o) {
    return o.Owner().hp <= 0;
}

// The flying bullets; false when they ended.
bool Accelerating(Object& o) {
    if (OwnerDown(o) || o.partTicks >= 120) {
        BurstStoryBullet(o);
        return false;
    }
    if (o.partTicks == 0 && o.frameTimer == 0 && o.frame == 0) {
        o.AttachRibbonTrail(kObjectTrail, kTrailWidth, kTrailLength, 1, 2);
    }
    o.CheckGrazed(0);
    EnsureParams(o, 2);
    o.params[1] += 0.25f;
    HeadingMotion(o);
    return true;
}

bool FadingIn(Object& o) {
    if (OwnerDown(o) || o.partTicks >= 60) {
        BurstStoryBullet(o);
        return false;
    }
    if (o.counters[0] == 0) {
        if (Alpha(o) + 10 > 245) {
            SetAlpha(o, 255);
            o.hitsLeft = 1;
            o.counters[0] = 1;
            o.AttachRibbonTrail(kObjectTrail, kTrailWidth, kTrailLength, 1, 2);
        } else {
            SetAlpha(o, Alpha(o) + 10);
        }
    }
    o.CheckGrazed(0);
    return true;
}

bool Straight(Object& o) {
    o.CheckGrazed(10);
    if (OwnerDown(o) || o.partTicks >= 240 || o.hitsLeft <= 0) {
        BurstStoryBullet(o);
        return false;
    }
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    if (o.x > 1380.0f || o.x < -100.0f || o.y < -200.0f || o.y > 960.0f) {
        Die(o);
        return false;
    }
    return true;
}

void UpdateStoryBullet(Object& o) {
    if (EndedByResult(o)) return;
    switch (o.part) {
        case 0:
            if (!Accelerating(o)) return;
            break;
        case 1:
            if (!FadingIn(o)) return;
            break;
        case 2:
            SetScale(o, (1.0f - o.values[0]) * 4.0f);
            o.values[0] *= 0.95f;
            if (o.partTicks >= 15 && FadeOut(o, 5)) return;
            break;
        case 3:
            HeadingMotion(o);
            EnsureParams(o, 2);
            o.params[1] *= 0.95f;
            if (o.partTicks >= 15) {
                ScaleBy(o, 0.99f);
                if (FadeOut(o, 5)) return;
            }
            break;
        case 4:
            ScaleBy(o, 0.95f);
            if (FadeOut(o, 10)) return;
            break;
        default:
            if (!Straight(o)) return;
            break;
    }
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kDovrakStoryObjects[] = {
    {kStoryBullet, kStoryBullet, EnterStoryBullet, UpdateStoryBullet},
};

}  // namespace

namespace dovrak {

std::span<const DovrakObject::Entry> StoryObjects() {
    return kDovrakStoryObjects;
}

}  // namespace dovrak
