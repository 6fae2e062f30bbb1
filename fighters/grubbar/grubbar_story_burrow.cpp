// Grubbar's burrow 720 (patterns 4-7): it leaps, sinks through the floor and waits below it;
// then, at random each time, the ground erupts over it in bursts of flung clods, it leaps out
// of a hole and back in, or it charges along the ground. It never ends by itself: a hit ends
// it and the story program starts it again. 725 and 726 are the scripts' slides (set-up only).
// The bursts, clods and grit are 910 (grubbar_story_burst_objects.cpp).
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_burrow_local {

using namespace grubbar;
using namespace fighter_kit;

constexpr std::int16_t kSinkPart = 3;
constexpr std::int16_t kUndergroundPart = 4;
constexpr std::int16_t kEruptionPart = 5;
constexpr std::int16_t kEruptingPart = 6;
constexpr std::int16_t kEruptionEndPart = 7;
constexpr std::int16_t kRunPart = 8;
constexpr std::int16_t kHolePart = 9;
constexpr int kSoundBreach = 3;
constexpr float kSinkDepth = 320.0f;
constexpr float kHoleDepth = 340.0f;
constexpr float kMaskScale = 20.0f;
constexpr std::int16_t kSinkInvulnerability = 180;
constexpr std::int16_t kHoleInvulnerability = 3;
constexpr float kFarRight = 1480.0f;
constexpr float kFarLeft = -200.0f;
constexpr float kUndergroundSpeed = 6.0f;
constexpr float kRunTopSpeed = 12.5f;

enum Variants : std::int16_t { kEruptionVariant = 0, kLeapsVariant = 1, kRunVariant = 2 };

// The waits below the floor by CPU difficulty: after sinking and after a leap or a run
// (table A), and after an eruption (table C).
constexpr std::array<std::int16_t, kStoryDifficultyCount> kWaitA = {60, 60, 50, 40};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kWaitC = {45, 30, 20, 20};
// The eruption: bursts, clods a burst and the frames between bursts.
constexpr std::array<std::int16_t, kStoryDifficultyCount> kBursts = {1, 2, 2, 3};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kClodsABurst = {6, 8, 10, 10};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kBurstInterval = {60, 50, 50, 50};
constexpr std::int16_t kEruptionLength = 180;
// The leaps out of the hole: leaps, clods a landing and the pause below between leaps.
constexpr std::array<std::int16_t, kStoryDifficultyCount> kLeaps = {1, 2, 2, 3};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kClodsALeap = {3, 5, 8, 10};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kHolePause = {20, 40, 30, 20};
// The run along the ground: runs after the first, and the frames of each.
constexpr std::array<std::int16_t, kStoryDifficultyCount> kExtraRuns = {0, 0, 1, 2};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kRunLength = {60, 60, 60, 40};

constexpr SprayShape kEruptionClods = {80, 95.0f, 100, 10.0f, kBurstClod};
constexpr SprayShape kLeapClods = {20, 80.0f, 150, 6.0f, kBurstClod};
constexpr SprayShape kLastLeapClods = {20, 80.0f, 150, 9.0f, kBurstClod};

// The work counters by role. Counter 0: the sinking's stage, then the bursts, leaps or
// extra runs left; 1: the wait below, then the clods a burst or a landing; 2: the eruption's
// length, the pause or the run length; 3: the variant, then the burst interval or the pause
// and run count; 4: where a leap is (kHeld, kAbove, kBelow).
std::int16_t& Left(Grubbar& t) {
    return StoryCounter(t, 0);
}
std::int16_t& Wait(Grubbar& t) {
    return StoryCounter(t, 1);
}
std::int16_t& Clods(Grubbar& t) {
    return StoryCounter(t, 1);
}
std::int16_t& Length(Grubbar& t) {
    return StoryCounter(t, 2);
}
std::int16_t& Variant(Grubbar& t) {
    return StoryCounter(t, 3);
}
std::int16_t& Count(Grubbar& t) {
    return StoryCounter(t, 3);
}
std::int16_t& LeapStage(Grubbar& t) {
    return StoryCounter(t, 4);
}
enum LeapStages : std::int16_t { kHeld = 0, kAbove = 1, kBelow = 2 };
enum SinkStages : std::int16_t { kRising = 0, kFalling = 1, kUnder = 2 };

float Floor(const Grubbar& t) {
    return FloorHeightAt(t.x);
}

void Burst(Grubbar& t, float y, float kind) {
    Spawn(t, kObjectBurst, t.x, y, kLayerFront, {0.0f, 0.0f, kind});
}

// The boss's own cut-out at the floor line: nothing of it is drawn below the floor.
void MaskAtTheFloor(Grubbar& t) {
    object_kit::PutMask(t, kObjectFloorMask, t.x, Floor(t), kMaskScale, kMaskScale, t.facing);
}

void EnterBurrow(Grubbar& t) {
    t.hitResult = 0;
    t.StopMotion();
    Left(t) = 0;
    Wait(t) = 0;
    Variant(t) = 0;
    LeapStage(t) = 0;
}

// The wait below and a fresh variant (a draw at the generator's very top counts as the last
// variant, as every draw of the shared generator does).
void WaitBelow(Grubbar& t, const std::array<std::int16_t, kStoryDifficultyCount>& wait) {
    t.GotoPart(kUndergroundPart);
    Wait(t) = ByDifficulty(wait);
    Variant(t) = static_cast<std::int16_t>(RollSigned(3));
}

// Back to the wait at floor height after a leap or a run.
void BackToTheFloor(Grubbar& t) {
    PutOnFloor(t);
    t.stageBound = 1;
    WaitBelow(t, kWaitA);
}

void Sink(Grubbar& t) {
    t.vy -= 0.2f;
    if (Left(t) == kRising && t.vy < 0.0f) {
        MaskAtTheFloor(t);
        Left(t) = kFalling;
    } else if (Left(t) == kFalling && t.y < Floor(t)) {
        t.strikeInvulTimer = kSinkInvulnerability;
        t.projectileInvulTimer = kSinkInvulnerability;
        Burst(t, t.y, kBurstBreach);
        t.PlayCharacterSound(kSoundBreach);
        Left(t) = kUnder;
    }
    if (t.y <= Floor(t) - kSinkDepth) WaitBelow(t, kWaitA);
}

void StartEruption(Grubbar& t) {
    t.NextPart();
    Left(t) = ByDifficulty(kBursts);
    Clods(t) = ByDifficulty(kClodsABurst);
    Length(t) = kEruptionLength;
    Count(t) = ByDifficulty(kBurstInterval);
}

void StartLeaps(Grubbar& t) {
    t.GotoPart(kHolePart);
    t.y = Floor(t) - kHoleDepth;
    MaskAtTheFloor(t);
    Left(t) = ByDifficulty(kLeaps);
    Clods(t) = ByDifficulty(kClodsALeap);
    Length(t) = ByDifficulty(kHolePause);
    Count(t) = 0;
    LeapStage(t) = kHeld;
}

void StartRuns(Grubbar& t) {
    t.GotoPart(kRunPart);
    Arm(t, 1);
    t.FaceOpponent();
    Left(t) = ByDifficulty(kExtraRuns);
    Length(t) = ByDifficulty(kRunLength);
    Count(t) = 0;
}

void Underground(Grubbar& t) {
    t.vy = 0.0f;
    if (--Wait(t) > 0) return;
    switch (Variant(t)) {
        case kEruptionVariant:
            StartEruption(t);
            return;
        case kLeapsVariant:
            StartLeaps(t);
            return;
        default:
            StartRuns(t);
            return;
    }
}

// One burst every interval while bursts are left; after the eruption's length every frame
// drops one, and with none left the boss moves on.
void Erupt(Grubbar& t) {
    t.vy = 0.0f;
    if (t.partTicks % Count(t) == 1 && Left(t) > 0) {
        t.PlayCharacterSound(kSoundBreach);
        Spray(t, kObjectBurst, Clods(t), Floor(t), kEruptionClods);
        --Left(t);
    }
    if (Length(t) > 0) {
        --Length(t);
    } else if (Left(t) > 0) {
        --Left(t);
    } else {
        t.NextPart();
    }
}

void Run(Grubbar& t) {
    t.vy = 0.0f;
    if (t.frame <= 3) {
        t.vx = std::min(kRunTopSpeed, t.vx + 0.5f);
    } else if (t.frame < 9) {
        t.vx = std::max(0.0f, t.vx - 0.25f);
    } else {
        t.vx = std::min(kRunTopSpeed, t.vx + 0.25f);
        if (++Count(t) < Length(t)) return;
        if (Left(t) > 0) {
            --Left(t);
            Count(t) = 0;
            t.GotoPart(kRunPart);
            return;
        }
        t.vx = kUndergroundSpeed;
        BackToTheFloor(t);
    }
}

void LeapOut(Grubbar& t) {
    t.PlayCharacterSound(kSoundBreach);
    Burst(t, Floor(t), kBurstBreach);
    --Left(t);
    t.vy = Left(t) == 0 ? 20.0f : 15.0f;
    t.gravity = 0.25f;
    LeapStage(t) = kAbove;
}

void LandInTheHole(Grubbar& t) {
    t.PlayCharacterSound(kSoundBreach);
    Burst(t, Floor(t), kBurstBreach);
    const bool last = Left(t) == 0;
    Spray(t, kObjectBurst, last ? 2 * Clods(t) : Clods(t), Floor(t),
          last ? kLastLeapClods : kLeapClods);
    LeapStage(t) = kBelow;
}

// Held below the hole for the pause, then out and back in until no leap is left.
void LeapFromTheHole(Grubbar& t) {
    const float floor = Floor(t);
    if (t.mask) t.mask->x = t.x;
    if (t.y <= floor) {
        t.strikeInvulTimer = kHoleInvulnerability;
        t.projectileInvulTimer = kHoleInvulnerability;
    }
    if (LeapStage(t) == kHeld) {
        t.y = floor - kHoleDepth;
        t.vy = 0.0f;
        if (++Count(t) < Length(t)) return;
        Count(t) = 0;
        if (Left(t) > 0) {
            LeapOut(t);
            return;
        }
        t.ReleaseMaskSprite();
        BackToTheFloor(t);
        return;
    }
    t.vy -= t.gravity;
    if (LeapStage(t) == kAbove && t.vy < 0.0f && t.y <= floor) LandInTheHole(t);
    if (LeapStage(t) == kBelow && t.y <= floor - kHoleDepth) LeapStage(t) = kHeld;
}

// Below the floor it may pass the walls: moving forward it turns back beyond them.
void TurnAtTheFarEdges(Grubbar& t) {
    if (t.vx <= 0.0f) return;
    if (t.facing > 0 && t.x > kFarRight) t.facing = -1;
    if (t.facing < 0 && t.x < kFarLeft) t.facing = 1;
}

void UpdateBurrow(Grubbar& t) {
    const bool above = t.y >= Floor(t);
    t.castsShadow = above;
    if (t.part >= kSinkPart) {
        // Back on the floor it keeps inside the walls, where the opponent can reach it.
        t.stageBound = above ? 1 : 0;
        TurnAtTheFarEdges(t);
    }
    switch (t.part) {
        case kSinkPart:
            Sink(t);
            break;
        case kUndergroundPart:
            Underground(t);
            break;
        case kEruptionPart:
            t.vx = std::max(3.0f, t.vx - 0.2f);
            break;
        case kEruptingPart:
            Erupt(t);
            break;
        case kEruptionEndPart:
            t.vx = std::min(kUndergroundSpeed, t.vx + 0.2f);
            break;
        case kRunPart:
            Run(t);
            break;
        case kHolePart:
            LeapFromTheHole(t);
            break;
        default:
            break;
    }
    t.StepAnimation();
    if (PartStarted(t, kSinkPart)) {
        Left(t) = kRising;
        t.snapToFloor = 0;
        t.vy = 7.5f;
        t.gravity = 0.5f;
        t.vx = kUndergroundSpeed;
    }
    if (PartStarted(t, kEruptionPart)) {
        Burst(t, Floor(t), kBurstBreach);
        Burst(t, Floor(t), kBurstMarker);
    }
    // Only the eruption's end runs on into the run's part: back below after it.
    if (PartStarted(t, kRunPart)) WaitBelow(t, kWaitC);
    if (FrameStarted(t, kRunPart, 1)) {
        Burst(t, t.y, kBurstBreach);
        t.PlayCharacterSound(kSoundBreach);
    }
    if (FrameStarted(t, kRunPart, 2)) Arm(t, 1);
    if (FrameStarted(t, kRunPart, 9)) t.FaceOpponent();
}

void EnterSlideForward(Grubbar& t) {
    StoryCounter(t, 0) = 0;
    t.vx = 4.0f;
}

void EnterSlideBack(Grubbar& t) {
    StoryCounter(t, 0) = 0;
    t.vx = -4.0f;
}

constexpr Grubbar::Entry kStoryBurrowEntries[] = {
    {kStoryBurrow, kStoryBurrow, EnterBurrow, UpdateBurrow},
    // The slides have no program of their own: the framework's (none) runs.
    {kStorySlideForward, kStorySlideForward, EnterSlideForward, nullptr},
    {kStorySlideBack, kStorySlideBack, EnterSlideBack, nullptr},
};

}  // namespace grubbar_story_burrow_local
using namespace grubbar_story_burrow_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> StoryBurrowActions() {
    return kStoryBurrowEntries;
}

}  // namespace grubbar
