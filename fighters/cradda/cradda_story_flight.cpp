// Cradda's bouncing flight (patterns 4-7): after a gathering she flies for four seconds with
// the whirl 910 at her hand, bouncing between the floor, height 480 and the stage walls; then
// she gathers again in the air and closes with a fan of bouncing rings 911 (three to five,
// bouncing more often by difficulty) before she falls back to her landing.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_flight_local {

using namespace cradda;
using namespace fighter_kit;

constexpr std::int16_t kGatherPart = 1;
constexpr std::int16_t kFlightPart = 3;
constexpr std::int16_t kAirGatherPart = 5;
constexpr std::int16_t kFanPart = 6;
constexpr std::int16_t kFallPart = 7;
constexpr std::int16_t kLandingPart = 8;
constexpr std::int16_t kFlightTicks = 240;
constexpr float kFlightCeiling = 480.0f;
constexpr float kMaxSpeed = 10.0f;
constexpr int kSoundFlight = 31;
constexpr int kSoundFan = 102;

struct FanNumbers {
    float rings;
    float bounces;
};
constexpr std::array<FanNumbers, kStoryDifficultyCount> kFans = {{
    {3.0f, 2.0f},
    {3.0f, 6.0f},
    {4.0f, 8.0f},
    {5.0f, 10.0f},
}};

std::int16_t& Gathering(Cradda& t) {
    return t.actionCounters[0];
}
float& Rings(Cradda& t) {
    return t.actionValues[0];
}
float& Bounces(Cradda& t) {
    return t.actionValues[1];
}
float& PushX(Cradda& t) {
    return t.actionValues[2];
}
float& PushY(Cradda& t) {
    return t.actionValues[3];
}

void EnterFlight(Cradda& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void TakeOff(Cradda& t) {
    PushX(t) = Roll(20) * 0.1f;
    PushY(t) = Roll(10) * 0.01f + 0.02f;
    Gathering(t) = kFlightTicks;
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    Spawn(t, kObjectStoryWhirl, hand.x, hand.y, kLayerBack, {0.0f, 0.0f, 0.0f});
}

void StartPart(Cradda& t) {
    if (PartStarted(t, kGatherPart)) Gathering(t) = 60;
    if (PartStarted(t, kFlightPart)) TakeOff(t);
    if (PartStarted(t, kAirGatherPart)) {
        Gathering(t) = 180;
        Rings(t) = ByDifficulty(kFans).rings;
        Bounces(t) = ByDifficulty(kFans).bounces;
    }
}

// The fan of rings 80 from her hand, 30 degrees apart about her aim at the opponent.
void Fan(Cradda& t) {
    t.AimAtOpponent(85.0f, 45.0f);
    t.PlayCharacterSound(kSoundFan);
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    const int rings = static_cast<int>(Rings(t));
    for (int i = 0; i < rings; ++i) {
        const float heading =
            t.aimAngle() + (static_cast<float>(i) - (Rings(t) - 1.0f) * 0.5f) * 30.0f;
        const float x = hand.x + t.facing * 80.0f * CosDeg(-heading);
        const float y = hand.y + 80.0f * SinDeg(-heading);
        Spawn(t, kObjectBouncingRing, x, y, kLayerBack, {heading, 7.0f, 0.0f, Bounces(t)});
    }
    t.gravity = 0.25f;
    t.vx = -3.0f;
    t.vy = 10.0f;
}

// Pushed on by its two accelerations, turned back at height 480, by the floor (at half
// speed) and by a stage wall it flies into.
void Fly(Cradda& t) {
    if (t.partTicks % 8 == 0) t.PlayCharacterSound(kSoundFlight);
    t.vy = std::min(t.vy + PushY(t), kMaxSpeed);
    t.vx = std::clamp(t.vx + PushX(t), -kMaxSpeed, kMaxSpeed);
    if (t.y > kFlightCeiling && t.vy > 0.0f) t.vy = -t.vy;
    if (t.IsLanding()) t.vy *= -0.5f;
    const std::int8_t wall = t.CheckWall();
    const float along = t.vx * static_cast<float>(t.facing);
    if ((wall > 0 && along < 0.0f) || (wall < 0 && along > 0.0f)) {
        t.vx = -t.vx;
        PushX(t) = -PushX(t);
    }
}

void UpdateFlight(Cradda& t) {
    if (t.part <= 2 || t.part == kLandingPart) {
        if (t.FollowFloor()) return;
    }
    if (t.part == 4 || t.part == kAirGatherPart) {
        t.vx *= 0.98f;
        t.vy *= 0.98f;
    }
    if ((t.part == kFanPart && t.frame >= 3) || t.part == kFallPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(kLandingPart);
            return;
        }
    }
    if ((t.part == kGatherPart || t.part == kAirGatherPart) && Sparkles(t, Gathering(t))) {
        StartPart(t);
        return;
    }
    if (t.part == kFlightPart) {
        Fly(t);
        if (t.partTicks >= kFlightTicks) {
            t.FaceOpponent();
            t.NextPart();
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    StartPart(t);
    if (FrameStarted(t, kFanPart, 2)) Fan(t);
}

// 721 has its set-up only: nothing starts it.
constexpr Cradda::Entry kStoryFlightEntries[] = {
    {kStoryWhirlFlight, kStoryWhirlFlight, EnterFlight, UpdateFlight},
    {kStoryIdleSetUp, kStoryIdleSetUp, EnterFlight, nullptr},
};

}  // namespace cradda_story_flight_local
using namespace cradda_story_flight_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> StoryFlightActions() {
    return kStoryFlightEntries;
}

}  // namespace cradda
