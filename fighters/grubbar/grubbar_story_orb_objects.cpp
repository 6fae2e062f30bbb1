// The orbs 930 of Grubbar's barrage (four parameters: heading, speed, kind, life). A charging
// orb rides an ellipse about the boss for a second and launches a bouncing orb, which bounces
// about the stage (x 0-1280, y 0-860) for its life, trailing segments from difficulty 1 on
// and puffs; the closing ring's homing orbs turn toward a point above the opponent and shed
// sparks. Every orb bursts when its life ends, when it has hit or when the boss is hit. Each
// kind plays its own part and ends when the sequence runs on out of it.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_object_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_orb_local {

using namespace grubbar;
using namespace object_kit;
using Object = GrubbarObject;

constexpr std::int16_t kBurstPart = 1;
constexpr std::int32_t kLaunchTick = 60;
constexpr float kLaunchSpeed = 5.0f;
constexpr float kEllipseWidth = 300.0f;
constexpr float kEllipseHeight = 200.0f;
constexpr float kAboveTheBoss = 100.0f;
constexpr float kStageRight = 1280.0f;
constexpr float kStageTop = 860.0f;
constexpr int kSoundOrbLaunch = 4;
constexpr std::int32_t kHomingGrazeLimit = 5;
constexpr float kHomingTurn = 2.0f;
constexpr float kHomingAimAbove = 180.0f;
constexpr float kHomingSlowest = 3.0f;
constexpr std::uint32_t kRedAndGreen = 0x00FFFF00;
constexpr std::int16_t kRibbonPicture = 993;

// By CPU difficulty: whether a bouncing orb trails segments, and how many grazes it takes.
constexpr std::array<std::int16_t, fighter_kit::kStoryDifficultyCount> kTrails = {0, 1, 1, 1};
constexpr std::array<std::int16_t, fighter_kit::kStoryDifficultyCount> kGrazeLimits = {15, 5, 10,
                                                                                       15};

float Life(const Object& o) {
    return o.Param(3);
}
std::int16_t& Trails(Object& o) {
    return o.counters[1];
}
std::int16_t& GrazeLimit(Object& o) {
    return o.counters[2];
}

bool BossHit(const Object& o) {
    return o.Owner().IsInHitStun();
}

bool Lives(const Object& o) {
    return static_cast<float>(o.partTicks) < Life(o) && !BossHit(o);
}

void Stop(Object& o) {
    o.vx = 0.0f;
    o.vy = 0.0f;
}

void Launch(Object& o) {
    PolarVelocity(o);
    SetScale(o, DrawF(50) * 0.01f + 0.75f);
}

void EnterOrb(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (Kind(o)) {
        case static_cast<int>(kOrbCharging):
            SetScale(o, 0.5f);
            return;
        case static_cast<int>(kOrbBouncing):
            o.hitsLeft = 1;
            Launch(o);
            Trails(o) = fighter_kit::ByDifficulty(kTrails);
            GrazeLimit(o) = fighter_kit::ByDifficulty(kGrazeLimits);
            return;
        case static_cast<int>(kOrbHoming):
            o.hitsLeft = 1;
            Launch(o);
            o.AttachRibbonTrail(kRibbonPicture, 100.0f, 20, 1, 2);
            return;
        case static_cast<int>(kOrbSpark):
            o.rotationZ = DrawF(360);
            return;
        default:
            return;
    }
}

void ShedChild(Object& o, float kind, float life) {
    const float params[4] = {0.0f, 0.0f, kind, life};
    o.CreateChildObject(kObjectOrb, o.x, o.y, o.facing, o.layer, params, 4);
}

void Puff(Object& o) {
    const float heading = DrawF(360);
    Spawn(o, kObjectOrb, o.x, o.y, o.facing, o.layer, heading, 0.2f, kOrbPuff);
}

// Rides its ellipse about the boss for a second, then launches a bouncing orb in its place.
// True when it ended.
bool RideTheEllipse(Object& o) {
    if (BossHit(o)) {
        Die(o);
        return true;
    }
    Grubbar& boss = o.Owner();
    o.x = boss.x + o.facing * CosDeg(-o.params[0]) * kEllipseWidth;
    o.y = boss.y + kAboveTheBoss + SinDeg(-o.params[0]) * kEllipseHeight;
    ScaleUp(o, 0.02f);
    if (o.partTicks != kLaunchTick) return false;
    const float params[4] = {o.params[0], kLaunchSpeed, kOrbBouncing, Life(o)};
    o.CreateObject(kObjectOrb, o.x, o.y, o.facing, o.layer, params, 4);
    boss.PlayCharacterSound(kSoundOrbLaunch);
    Die(o);
    return true;
}

// Stopped, harmless, into its burst.
void Burst(Object& o, std::int16_t part) {
    Stop(o);
    o.hitsLeft = 0;
    o.GotoPart(part);
}

// Moving outward past an edge it turns back.
void BounceInsideTheStage(Object& o) {
    const float along = o.facing * o.vx;
    if ((o.x < 0.0f && along < 0.0f) || (o.x > kStageRight && along > 0.0f)) o.vx = -o.vx;
    if ((o.y < 0.0f && o.vy < 0.0f) || (o.y > kStageTop && o.vy > 0.0f)) o.vy = -o.vy;
}

void Bounce(Object& o) {
    o.CheckGrazed(GrazeLimit(o));
    if (o.hitsLeft <= 0 || o.hp < 0) {
        Stop(o);
        o.NextPart();
        return;
    }
    BounceInsideTheStage(o);
    if (!Lives(o)) {
        Burst(o, static_cast<std::int16_t>(o.part + 1));
        return;
    }
    o.params[0] = -Atan2Deg(o.vy, o.vx);
    if (Trails(o) != 0 && o.partTicks % 5 == 0) ShedChild(o, kOrbTrail, Life(o) * 0.2f);
    if (o.partTicks % 30 == 0) Puff(o);
}

void Home(Object& o) {
    o.CheckGrazed(kHomingGrazeLimit);
    o.TurnTowardTarget(0.0f, kHomingTurn, kHomingAimAbove);
    o.params[1] = std::max(kHomingSlowest, o.params[1] * 0.98f);
    PolarVelocity(o);
    if (o.hitsLeft <= 0) {
        Stop(o);
        o.GotoPart(kBurstPart);
        return;
    }
    if (o.partTicks % 20 == 0) ShedChild(o, kOrbSpark, 0.0f);
    if (!Lives(o)) {
        Burst(o, kBurstPart);
        return;
    }
    if (o.partTicks % 30 == 0) Puff(o);
}

// Harmless and fading, darkening, once its orb is gone, its time is up or the boss is hit;
// true when it faded away.
bool Trail(Object& o) {
    if (o.counters[0] == 0) {
        if (!o.parent || static_cast<float>(o.partTicks) >= Life(o) || BossHit(o)) {
            o.counters[0] = 1;
            o.hitsLeft = 0;
        }
        return false;
    }
    return FadeOutDarkening(o, 10, kRedAndGreen);
}

// Sits on its orb; true when it ended for want of one.
bool Spark(Object& o) {
    if (!o.parent) {
        Die(o);
        return true;
    }
    ScaleUp(o, 0.025f);
    o.x = o.parent->x;
    o.y = o.parent->y;
    return false;
}

// A bouncing orb bounces until it bursts, a homing orb homes until it bursts, and a puff
// grows by a shrinking step; none of them ends the orb itself.
bool BounceInFlight(Object& o) {
    if (o.part == 0) Bounce(o);
    return false;
}
bool HomeUntilTheBurst(Object& o) {
    if (o.part != kBurstPart) Home(o);
    return false;
}
bool SwellAsAPuff(Object& o) {
    ScaleUp(o, o.params[1]);
    o.params[1] *= 0.96f;
    return false;
}

constexpr KindStep kOrbSteps[] = {
    {static_cast<int>(kOrbCharging), RideTheEllipse},
    {static_cast<int>(kOrbBouncing), BounceInFlight},
    {static_cast<int>(kOrbHoming), HomeUntilTheBurst},
    {static_cast<int>(kOrbTrail), Trail},
    {static_cast<int>(kOrbPuff), SwellAsAPuff},
    {static_cast<int>(kOrbSpark), Spark},
};

void UpdateOrb(Object& o) {
    StepByKind(o, kOrbSteps);
}

constexpr Object::Entry kStoryOrbEntries[] = {
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
};

}  // namespace grubbar_story_orb_local
using namespace grubbar_story_orb_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> StoryOrbObjects() {
    return kStoryOrbEntries;
}

}  // namespace grubbar
