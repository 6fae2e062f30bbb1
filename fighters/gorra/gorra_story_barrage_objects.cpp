// The shots and glows 903 of the story barrage 740: the opening flash (0), the ring shots
// (1 and 6 straight, 2 and 3 stretching and fading), the two glows turning on Gorra (4, 5),
// the scattering burst (9) that sheds falling sparks (7, popping in 8).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {
namespace gorra_story_barrage_objects_local {

using namespace gorra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = GorraObject;

constexpr std::int32_t kShotTicks = 180;
constexpr std::int32_t kBurstTicks = 60;
constexpr std::uint32_t kGreenAndBlue = 0x0000FFFFu;

float& Spin(Object& o) {
    return o.values[0];
}

void EnterBarrageShot(Object& o) {
    GotoStartPart(o);
    if (o.part >= 1 && o.part <= 3) {
        o.hitsLeft = 1;
        o.rotationZ = Param(o, 0);
    } else if (o.part == 4 || o.part == 5) {
        SetAlpha(o, 0);
    } else if (o.part == 6) {
        o.rotationZ = Param(o, 0);
        o.scaleX = Roll(50) * 0.01f + 1.0f;
        o.scaleY = Roll(50) * 0.01f + 1.0f;
    } else if (o.part == 7) {
        o.hitsLeft = 1;
        o.SetVelocityPolar(Param(o, 0), Param(o, 1));
        Spin(o) = -5.0f - Roll(50) * 0.1f;
    }
}

// Parts 1 and 6; true when removed.
bool StoryStraightShot(Object& o) {
    if (o.Owner().hp < 1) {
        Die(o);
        return true;
    }
    o.CheckGrazed(0);
    PolarStep(o);
    if (o.partTicks < kShotTicks) return false;
    Die(o);
    return true;
}

// Parts 2 and 3: stretching as they fly; after 180 ticks they thin out and fade.
bool StretchingShot(Object& o, float stretch, float thin) {
    if (o.Owner().hp < 1) {
        Die(o);
        return true;
    }
    o.CheckGrazed(0);
    PolarStep(o);
    o.scaleX += stretch;
    o.scaleY *= thin;
    if (o.counters[0] == 0) {
        if (o.partTicks >= kShotTicks) o.counters[0] = 1;
        return false;
    }
    o.scaleY *= thin;
    return FadeOutDarkening(o, 20, kGreenAndBlue);
}

// Parts 4 and 5: on Gorra while part 1 or 2 of the barrage runs, fading in.
bool Glow(Object& o, float turn) {
    const Gorra& owner = o.Owner();
    if (owner.action != kStoryBarrage || (owner.part != 1 && owner.part != 2)) {
        Die(o);
        return true;
    }
    o.x = owner.x;
    o.y = owner.y + 100.0f;
    o.rotationZ += turn;
    SetAlpha(o, Alpha(o) >= 246 ? 255 : Alpha(o) + 10);
    return false;
}

// Part 7: falls (to its own slowest) until a contact pops it.
bool Spark(Object& o) {
    if (o.hitResult != 0) {
        o.NextPart();
        return true;
    }
    o.vy = std::max(Spin(o), o.vy - 0.2f);
    Move(o);
    return OffStage(o);
}

// Part 8: shrinking and fading (its first update finds it younger than 5 ticks and ends it).
bool Pop(Object& o) {
    ScaleBy(o, 0.92f);
    if (o.partTicks >= 5) return FadeOutDarkening(o, 20, kGreenAndBlue);
    Die(o);
    return true;
}

// Part 9: flies on, shedding a spark every third tick, for 60 ticks.
bool Burst(Object& o) {
    PolarStep(o);
    if (o.partTicks % 3 == 0) {
        const float heading = -Roll(40) - 70.0f;
        const float speed = Roll(60) * 0.1f + 4.0f;
        Spawn(o, kObjectBarrageShot, o.x, o.y, o.facing, kLayerFront, heading, speed, 7.0f);
    }
    if (OffStage(o)) return true;
    if (o.partTicks < kBurstTicks) return false;
    Die(o);
    return true;
}

bool UpdateByPart(Object& o) {
    switch (o.part) {
        case 0:
            o.x += 40.0f * o.facing;
            o.y += 8.0f;
            if (o.x <= 1380.0f && o.x >= -100.0f) return false;
            Die(o);
            return true;
        case 1:
        case 6:
            return StoryStraightShot(o);
        case 2:
            return StretchingShot(o, 0.025f, 0.95f);
        case 3:
            return StretchingShot(o, 0.05f, 0.98f);
        case 4:
            return Glow(o, 1.0f);
        case 5:
            return Glow(o, -1.0f);
        case 7:
            return Spark(o);
        case 8:
            return Pop(o);
        case 9:
            return Burst(o);
        default:
            return false;
    }
}

void UpdateBarrageShot(Object& o) {
    if (!UpdateByPart(o)) StepAndRelease(o);
}

constexpr Object::Entry kStoryBarrageObjects[] = {
    {kObjectBarrageShot, kObjectBarrageShot, EnterBarrageShot, UpdateBarrageShot},
};

}  // namespace gorra_story_barrage_objects_local
using namespace gorra_story_barrage_objects_local;
}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> StoryBarrageObjects() {
    return kStoryBarrageObjects;
}

}  // namespace gorra
