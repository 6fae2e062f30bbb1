// Vossel's story rush 720, the story form of the charge 610: light gathers, then it rushes
// off the stage with orbs circling it, waits beyond the wall, shows a warning line at the
// opponent's height and rushes back across, as many passes as the CPU difficulty gives
// (steering toward the opponent's height and trailing growing orbs on the higher ones); then
// it tumbles back in, bounces to rest and starts over.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_rush_local {

using namespace vossel;
using namespace fighter_kit;

// Action counters.
constexpr int kCharge = 0;
constexpr int kWait = 1;
constexpr int kPasses = 2;
constexpr int kTrailEvery = 3;
constexpr int kWaited = 4;
// Action values.
constexpr int kTrailLife = 0;
constexpr int kSteering = 1;
constexpr int kRehit = 2;

constexpr std::int8_t kPassHits = 4;
constexpr int kSoundPass = 112;
constexpr float kTopSpeed = 60.0f;
constexpr float kTurnRight = 2280.0f;
constexpr float kTurnLeft = -800.0f;
constexpr float kHighest = 480.0f;
constexpr float kNearHeight = 50.0f;
constexpr std::int16_t kWarningLead = 45;
constexpr float kTumbleGravity = 0.5f;

struct RushStrength {
    std::int16_t charge, wait, passes, trailEvery;
    float trailLife, steering;
};
constexpr std::array<RushStrength, kStoryDifficultyCount> kStrengths = {{
    {180, 90, 3, 0, 120.0f, 0.0f},
    {180, 90, 2, 3, 100.0f, 1.0f},
    {120, 60, 3, 2, 180.0f, 2.0f},
    {120, 60, 4, 1, 240.0f, 3.0f},
}};

void EnterRush(Vossel& t) {
    t.actionCounters[kWaited] = 0;
    t.actionValues[kRehit] = 0.0f;
    t.hitResult = 0;
    t.hitsLeft = kPassHits;
    t.StopMotion();
}

// Past the wall it travels toward (off the screen).
bool BeyondTheWall(const Vossel& t) {
    return t.CheckWall() * t.facing < 0;
}

void Untouchable(Vossel& t) {
    t.strikeInvulTimer = 2;
    t.projectileInvulTimer = 2;
}

void Slow(Vossel& t) {
    t.vx *= 0.98f;
    t.vy *= 0.98f;
}

void StartCharge(Vossel& t) {
    const RushStrength& s = ByDifficulty(kStrengths);
    t.actionCounters[kCharge] = s.charge;
    t.actionCounters[kWait] = s.wait;
    t.actionCounters[kPasses] = s.passes;
    t.actionCounters[kTrailEvery] = s.trailEvery;
    t.actionValues[kTrailLife] = s.trailLife;
    t.actionValues[kSteering] = s.steering;
}

void StartRushing(Vossel& t) {
    t.PlayCharacterSound(kSoundPass);
    Spawn(t, kObjectRushOrb, t.x, t.y + 120.0f, kLayerFront, {0.0f, 0.0f, 5.0f});
    const float y = t.y + 100.0f;
    Spawn(t, kObjectRushOrb, t.x, y, kLayerFront, {90.0f, 0.0f, 0.0f});
    Spawn(t, kObjectRushOrb, t.x, y, kLayerFront, {-90.0f, 0.0f, 0.0f});
    Spawn(t, kObjectRushOrb, t.x, y, kLayerFront, {0.0f, 0.0f, 3.0f});
    Spawn(t, kObjectRushOrb, t.x, y, kLayerFront, {0.0f, 0.0f, 4.0f});
}

// On the screen: the trail of growing orbs and, while passes are left, the steering toward
// the opponent's height (never rising above 480).
void CrossTheStage(Vossel& t) {
    const std::int16_t every = t.actionCounters[kTrailEvery];
    if (every != 0 && t.partTicks % every == 0) {
        const float angle = Roll(360);
        const float speed = Roll(10);
        SpawnAt(t, kObjectRushBall, FramePointPosition(t, kEffectPoint),
                {angle, speed, 0.0f, t.actionValues[kTrailLife]});
    }
    if (t.actionCounters[kPasses] < 1 || !t.target) return;
    const float rise = t.target->y - t.y;
    const float steer = t.actionValues[kSteering];
    t.vy = rise > kNearHeight ? steer : (rise < -kNearHeight ? -steer : 0.0f);
    if (t.y > kHighest && t.vy > 0.0f) t.vy = 0.0f;
}

// Beyond the turning point: waits, shows the warning line at the opponent's height, then
// rushes back (or leaves for good once the passes are spent).
void WaitOffStage(Vossel& t) {
    ++t.actionCounters[kWaited];
    t.vx = 0.0f;
    t.vy = 0.0f;
    const bool passesLeft = t.actionCounters[kPasses] >= 1;
    if (t.actionCounters[kWaited] == t.actionCounters[kWait] - kWarningLead && passesLeft) {
        if (t.target) t.y = std::min(kHighest, t.target->y);
        const auto facing = static_cast<float>(t.facing);
        Spawn(t, kObjectRushOrb, 0.0f, t.y + 100.0f, kLayerFront, {0.0f, facing, 7.0f, 60.0f});
        Spawn(t, kObjectRushOrb, 0.0f, t.y + 100.0f, kLayerFront, {0.0f, facing, 6.0f, 60.0f});
    }
    if (t.actionCounters[kWaited] <= t.actionCounters[kWait]) return;
    if (!passesLeft) {
        t.NextPart();
        t.vy = static_cast<float>(RollSigned(5) - 3);
        t.vx = -20.0f;
        // It falls as it tumbles back in, so that it lands and bounces to rest.
        t.gravity = kTumbleGravity;
        return;
    }
    t.vx = kTopSpeed;
    t.PlayCharacterSound(kSoundPass);
    --t.actionCounters[kPasses];
    t.actionCounters[kWaited] = 0;
    t.hitsLeft = kPassHits;
    t.hitResult = 0;
    t.facing = static_cast<std::int8_t>(-t.facing);
}

void Rush(Vossel& t) {
    t.vx = std::min(kTopSpeed, t.vx + 1.5f);
    t.stageBound = 0;
    t.snapToFloor = 0;
    if (!BeyondTheWall(t)) {
        CrossTheStage(t);
    } else {
        Untouchable(t);
        if ((t.x > kTurnRight && t.facing > 0) || (t.x < kTurnLeft && t.facing < 0)) {
            WaitOffStage(t);
        }
    }
    if (t.hitResult != 0 && t.hitResult != 3) {
        t.actionValues[kRehit] += 1.0f;
        if (t.actionValues[kRehit] >= 2.0f) {
            t.actionValues[kRehit] = 0.0f;
            t.hitResult = 0;
        }
    }
}

// Parts 4-6: bouncing off the top, the floor and the walls until it rests.
void Bounce(Vossel& t) {
    if (t.y > kHighest && t.vy > 0.0f) t.vy = -t.vy;
    if (t.IsLanding()) {
        PutOnFloor(t);
        t.vy *= -0.5f;
    }
    const int wall = t.CheckWall();
    if (wall != 0 && t.vx * t.facing * static_cast<float>(wall) < 0.0f) t.vx = -t.vx;
}

// Part 4: back on the screen it is held to the stage and the floor again.
void TumbleBackIn(Vossel& t) {
    if (t.x < 0.0f || t.x > 1280.0f) {
        Untouchable(t);
        t.partTicks = 0;
        return;
    }
    t.stageBound = 1;
    t.snapToFloor = 1;
    if (t.partTicks == 30) t.NextPart();
}

void UpdateRush(Vossel& t) {
    if (t.part <= 1) Slow(t);
    if (t.part == 1) {
        if (t.partTicks == t.actionCounters[kCharge]) {
            t.NextPart();
        } else {
            GatherLight(t, t.actionCounters[kCharge] - 30);
        }
    } else if (t.part == 3) {
        Rush(t);
    } else if (t.part >= 4) {
        if (t.part == 4) TumbleBackIn(t);
        if (t.part >= 5) Slow(t);
        t.vy -= t.gravity;
        Bounce(t);
        if (t.part == 6 && t.partTicks == 90 && t.target && t.target->hp > 0) {
            t.actionValues[kRehit] = 0.0f;
            t.actionCounters[kWaited] = 0;
            t.GotoPart(0);
            t.FaceOpponent();
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) StartCharge(t);
    if (PartStarted(t, 3)) StartRushing(t);
}

constexpr Vossel::Entry kVosselStoryRushEntries[] = {
    {kStoryRush, kStoryRush, EnterRush, UpdateRush},
};

}  // namespace vossel_story_rush_local
using namespace vossel_story_rush_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> StoryRushActions() {
    return kVosselStoryRushEntries;
}

}  // namespace vossel
