// Wirrac's raised floor 740, which lifts the eight floor segments about the fighter (and, on
// the lifting stage with two cards left, the background with them), and the rotating volley
// 741 of lobbed shots that follows it above the lowest difficulty.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_floor_actions_local {

using namespace wirrac;
using namespace fighter_kit;

constexpr float kSegmentWidth = 160.0f;
constexpr float kHighestLift = 800.0f;

void EnterRaisedFloor(Wirrac& t) {
    t.hitResult = 1;
    t.StopMotion();
    ScriptedValue(t) = 0.0f;
    ScriptedCounter(t) = 0;
    LiftSpeed(t) = 0.0f;
}

// The background rises with the floor only in the stage where the fight goes on above.
bool LiftsBackground(const Wirrac& t) {
    return CurrentStoryStage() == kLiftingStage && t.hand.size() == 2;
}

// Every segment rises to a random height that falls off by 125 a segment away from the one
// the fighter stands on (a higher base above the lowest difficulty).
void RaiseSegments(Wirrac& t) {
    t.PlayCharacterSound(kSoundWave);
    if (!t.floorSegmentsUp) {
        t.floorSegmentsUp = 1;
        for (int k = 0; k < Wirrac::kFloorSegments; ++k) {
            Spawn(t, kObjectRaisedSegment, kSegmentWidth * k + 80.0f, 0.0f, kLayerBack,
                  {0.0f, 0.0f, static_cast<float>(k)});
        }
    }
    const int standing = static_cast<int>(t.x / kSegmentWidth);
    const float base = StoryCpuDifficulty() == 0 ? 250.0f : 350.0f;
    for (int k = 0; k < Wirrac::kFloorSegments; ++k) {
        const float height = Roll(150) + base - 125.0f * static_cast<float>(std::abs(standing - k));
        t.segmentHeights[static_cast<std::size_t>(k)] = std::max(0.0f, height);
    }
    if (LiftsBackground(t)) LiftSpeed(t) = 15.0f;
}

void LiftBackground(Wirrac& t) {
    if (!LiftsBackground(t)) return;
    t.backgroundLift = std::min(t.backgroundLift + LiftSpeed(t), kHighestLift);
    LiftSpeed(t) = std::max(0.0f, LiftSpeed(t) - 1.0f);
    SetBackgroundOffset(0.0f, t.backgroundLift);
}

void UpdateRaisedFloor(Wirrac& t) {
    PutOnFloor(t);
    const std::int16_t next = StoryCpuDifficulty() == 0 ? kStoryStand : kStoryRotatingVolley;
    if (StepEndsIn(t, next)) return;
    if (FrameStarted(t, 0, 10)) RaiseSegments(t);
    LiftBackground(t);
}

struct VolleyPace {
    std::int32_t interval;
    float speedBase;
    std::int32_t duration;
};

// Two shots every interval of part 1, opposite each other, the pair turning 20 a time.
void FireLobbedPair(Wirrac& t, const VolleyPace& pace) {
    t.PlayCharacterSound(kSoundRing);
    float& angle = ScriptedValue(t);
    angle += 20.0f;
    const float x = t.x + 40.0f * t.facing;
    const float y = t.y + 290.0f;
    const float speed = pace.speedBase + Roll(4);
    Spawn(t, kObjectLobbedShot, x, y, kLayerFront, {angle, speed, 0.0f});
    const float otherSpeed = pace.speedBase + Roll(4);
    Spawn(t, kObjectLobbedShot, x, y, kLayerFront, {angle + 180.0f, otherSpeed, 0.0f});
}

void UpdateRotatingVolley(Wirrac& t) {
    PutOnFloor(t);
    if (t.StepAnimation()) {
        t.SetAction(kStoryStand);
        t.FaceOpponent();
        return;
    }
    // Part 1 counts from its first tick once, whatever the animation's own count.
    if (PartStarted(t, 1) && ScriptedCounter(t) == 0) {
        ScriptedCounter(t) = 1;
        t.partTicks = 0;
    }
    if (t.part == 1) {
        const VolleyPace pace = ByDifficulty<VolleyPace>(
            {VolleyPace{15, 2.0f, 60}, {7, 3.0f, 60}, {5, 4.0f, 90}, {4, 4.5f, 120}});
        if (t.partTicks % pace.interval == 0) FireLobbedPair(t, pace);
        if (t.partTicks >= pace.duration) t.NextPart();
    } else if (t.part == 2 && t.partTicks >= 30) {
        t.NextPart();
    }
}

constexpr Wirrac::Entry kStoryFloorActionEntries[] = {
    {kStoryRaisedFloor, kStoryRaisedFloor, EnterRaisedFloor, UpdateRaisedFloor},
    {kStoryRotatingVolley, kStoryRotatingVolley, EnterRaisedFloor, UpdateRotatingVolley},
};

}  // namespace wirrac_story_floor_actions_local
}  // namespace

std::span<const Wirrac::Entry> wirrac::StoryFloorActions() {
    return wirrac_story_floor_actions_local::kStoryFloorActionEntries;
}
