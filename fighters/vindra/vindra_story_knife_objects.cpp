// The knives of the story: the bouncing ring knife 900 of 710 and 711 (the spell ring's
// program, forgiving two grazes, falling with Vindra and, at difficulties 2 and 3, bouncing
// twice), and the knives of the story time stops, 920 of the walls of 730 and 930 of the
// circle of 740, which hang while time stands still and then fly.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object_steps.h"
#include "fighters/vindra/vindra_ring_knife_program.h"
#include "fighters/vindra/vindra_story.h"

namespace {
namespace story_knife_objects {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

// 900 -------------------------------------------------------------------------------------

void UpdateStoryRingKnife(Object& o) {
    const RingKnifeRules rules = {3, true, static_cast<std::int16_t>(StoryCpuDifficulty() >= 2),
                                  true};
    UpdateRingKnife(o, rules);
}

// 920 and 930 -----------------------------------------------------------------------------

constexpr std::int16_t kGlow = 3;
constexpr std::int16_t kTumble = 2;
constexpr std::int16_t kGone = 3;
constexpr std::int16_t kWallTurn = 30;
constexpr std::int16_t kCircleFirstFrame = 60;

float& Spin(Object& o) {
    return o.values[0];
}
float& Boost(Object& o) {
    return o.values[1];
}

void SpawnGlow(Object& o) {
    const float glow[3] = {o.Param(0), 0.0f, static_cast<float>(kGlow)};
    o.CreateChildObject(o.action, o.x, o.y, o.facing, kLayerBehind, glow, 3);
}

void EnterStopKnife(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part <= 1) {
        Boost(o) = 10.0f;
        Spin(o) = 20.0f + DrawF(10);
        if (Draw(100) < 50) Spin(o) = -Spin(o);
        o.hitsLeft = 1;
        o.freezeExempt = 1;
        o.SetVelocityPolar(o.Param(0), o.Param(1));
        SpawnGlow(o);
    } else if (o.part == 2) {
        o.hitsLeft = 1;
        o.SetVelocityPolar(o.Param(0), o.Param(1));
        SpawnGlow(o);
    } else if (o.part == kGlow) {
        o.freezeExempt = 1;
    }
}

// The grazes a knife forgives before one knocks it down (0: every one).
std::int32_t GrazesForgiven(const Object& o) {
    if (o.action == kObjectWallKnife) return ByDifficulty<std::int32_t>({1, 10, 0, 0});
    return o.part == 2 ? 1 : 0;
}

bool KnockedDown(const Object& o) {
    const auto r = o.hitResult;
    return o.Owner().hp <= 0 || r == kHitGuarded || r == kHitDestroyedInClash || r == kHitGrazed ||
           r == kHitSurvivedClash;
}

// 920 while time stands still spins in place unarmed, and with 30 frames of the stop left
// turns toward the opponent (a little off) and arms; after the stop it flies, its start boost
// easing off. False when the frame ends.
bool WallKnifeWaits(Object& o) {
    const std::int16_t stop = o.Owner().vindraTimeStopTimer;
    if (stop <= 0) {
        o.SetVelocityPolar(o.Param(0), o.Param(1) + Boost(o));
        Boost(o) *= 0.85f;
        o.rotationZ = o.Param(0);
        return true;
    }
    o.vx = 0.0f;
    o.vy = 0.0f;
    if (stop > kWallTurn) {
        o.rotationZ += Spin(o);
        o.hitsLeft = 0;
    } else if (stop == kWallTurn) {
        o.hitsLeft = 1;
        o.hitResult = 0;
        o.NextPart();
        o.TurnTowardTarget(0.0f, 360.0f, 100.0f);
        o.params[0] += DrawF(30) - 15.0f;
        o.rotationZ = o.params[0];
        o.params[1] = 3.0f + 0.1f * DrawF(30);
        return false;
    }
    return true;
}

// 930 while time stands still hangs unarmed, arming on the stop's last frame. False when the
// frame ends.
bool CircleKnifeWaits(Object& o) {
    const std::int16_t stop = o.Owner().vindraTimeStopTimer;
    if (stop <= 0) return true;
    o.hitsLeft = 0;
    if (stop == kCircleFirstFrame) {
        o.NextPart();
        return false;
    }
    if (stop == 1) {
        o.hitsLeft = 1;
        o.hitResult = 0;
    }
    return true;
}

void UpdateGlow(Object& o) {
    const Object* knife = o.parent;
    if (!knife || knife->frame > 1) {
        Die(o);
        return;
    }
    o.facing = knife->facing;
    o.rotationZ = knife->rotationZ;
    o.x = knife->x + knife->facing * knife->vx;
    o.y = knife->y + knife->vy;
}

// One frame of the knife's own program; false when the frame ends there.
bool KnifeFrame(Object& o) {
    if (o.part == kGlow) {
        UpdateGlow(o);
        return o.alive != 0;
    }
    if (o.frame <= 1) {
        o.CheckGrazed(GrazesForgiven(o));
        if (KnockedDown(o)) TurnAwayFromHover(o, kTumble);
    }
    if (o.frame == kTumble) {
        o.freezeExempt = 0;
        o.rotationZ -= 30.0f;
        o.vy -= 0.5f;
        return !FadeBelow(o, 10, 11);
    }
    if (o.part == 2) {
        o.freezeExempt = 0;
        o.SetVelocityPolar(o.Param(0), o.Param(1));
        o.rotationZ = o.Param(0);
        return true;
    }
    if (o.frame != 0) {
        o.freezeExempt = 0;
        return true;
    }
    return o.action == kObjectWallKnife ? WallKnifeWaits(o) : CircleKnifeWaits(o);
}

void UpdateStopKnife(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (!KnifeFrame(o)) return;
    if (o.action == kObjectWallKnife || o.Owner().vindraTimeStopTimer == 0) Move(o);
    if (o.x < -500.0f || o.x > 1780.0f || o.y < -560.0f || o.y > 1400.0f) {
        Die(o);
        return;
    }
    if (StepOrDie(o)) return;
    if (o.frame == kGone && o.frameTimer == 0) Die(o);
}

constexpr Object::Entry kStoryKnifeObjectEntries[] = {
    {kObjectStoryRingKnife, kObjectStoryRingKnife, EnterRingKnife, UpdateStoryRingKnife},
    {kObjectWallKnife, kObjectWallKnife, EnterStopKnife, UpdateStopKnife},
    {kObjectCircleKnife, kObjectCircleKnife, EnterStopKnife, UpdateStopKnife},
};

}  // namespace story_knife_objects
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> StoryKnifeObjects() {
    return story_knife_objects::kStoryKnifeObjectEntries;
}

}  // namespace vindra
