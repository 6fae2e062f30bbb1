// Grubbar's charge patterns (8-11): the wall charge 730 (it runs into the wall ahead, bounces
// off with rocks flung from the impact, crashes down, bounces once more and lies dazed) and
// the high leap 731 (straight up and down with a quake and rocks); both grow with the CPU
// difficulty. The thrown rocks are 920 (grubbar_story_rock_objects.cpp).
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_charges_local {

using namespace grubbar;
using namespace fighter_kit;

// Runs two of the boss's actions as programs of numbered parts, one update a frame. An update
// first does the current part's physics and checks, then steps the animation, and last sets up a
// part that has just started, so a new speed is first worked on in the next frame. Landings return
// early and skip the step. Part 1 copies the difficulty's numbers into the fighter's story
// counters, which the later parts read back.
constexpr int kSoundThudLanding = 0;
constexpr int kSoundCrash = 1;
constexpr std::int16_t kRunPart = 3;
constexpr std::int16_t kBounceOffPart = 4;
constexpr std::int16_t kSecondBouncePart = 6;
constexpr std::int16_t kDazedPart = 8;
constexpr std::int16_t kLeapRisePart = 3;
constexpr std::int16_t kLeapFallPart = 4;
constexpr std::int16_t kLeapRecoveryPart = 6;
constexpr std::int32_t kLeapRecoveryTicks = 60;

// A charge's numbers by CPU difficulty.
struct ChargeNumbers {
    // Each array has one entry per CPU difficulty, and the tables below fill the fields by
    // position, so the field order must match theirs.
    std::array<std::int16_t, kStoryDifficultyCount> chargeFrames;
    std::array<std::int16_t, kStoryDifficultyCount> rocks;
    std::array<float, kStoryDifficultyCount> rockSpeedBase;
    // In tenths of a speed unit: the wall charge's first column gives 4.0 to 7.9, its last 1.0 to
    // 18.9.
    std::array<std::int16_t, kStoryDifficultyCount> rockSpeedSpread;
    std::array<std::int16_t, kStoryDifficultyCount> hits;
};
constexpr ChargeNumbers kWallCharge = {{150, 90, 60, 40},
                                       {10, 20, 30, 40},
                                       {4.0f, 3.0f, 2.0f, 1.0f},
                                       {40, 100, 160, 180},
                                       {2, 4, 5, 6}};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kDazeFrames = {180, 120, 90, 60};
constexpr std::array<float, kStoryDifficultyCount> kDashSpeedBase = {27.5f, 30.0f, 32.5f, 35.0f};
constexpr ChargeNumbers kHighLeap = {{120, 90, 90, 60},
                                     {15, 25, 40, 50},
                                     {4.0f, 3.0f, 2.0f, 1.0f},
                                     {40, 100, 160, 180},
                                     {0, 0, 1, 1}};

// The counter slots are reused by other story actions (the final pattern's rain keeps its own
// numbers in 0 to 3), so both charges refill them at part 1.
std::int16_t& ChargeFrames(Grubbar& t) {
    return StoryCounter(t, 0);
}
std::int16_t& Rocks(Grubbar& t) {
    return StoryCounter(t, 1);
}
std::int16_t& RockSpread(Grubbar& t) {
    return StoryCounter(t, 2);
}
std::int16_t& Hits(Grubbar& t) {
    return StoryCounter(t, 3);
}
std::int16_t& Daze(Grubbar& t) {
    return StoryCounter(t, 4);
}
// Slot 2, because the wall charge keeps its landing speed in slots 0 and 1.
float& RockSpeedBase(Grubbar& t) {
    return t.actionValues[2];
}

void EnterChargeOrLeap(Grubbar& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void ReadNumbers(Grubbar& t, const ChargeNumbers& numbers) {
    t.hitResult = 0;
    ChargeFrames(t) = ByDifficulty(numbers.chargeFrames);
    Rocks(t) = ByDifficulty(numbers.rocks);
    RockSpeedBase(t) = ByDifficulty(numbers.rockSpeedBase);
    RockSpread(t) = ByDifficulty(numbers.rockSpeedSpread);
    Hits(t) = ByDifficulty(numbers.hits);
}

// One rock 920 at heading `heading`: placed ten frames of its flight out from the boss.
void ThrowRock(Grubbar& t, float heading) {
    const float speed = RockSpeedBase(t) + Roll(static_cast<std::uint32_t>(RockSpread(t))) * 0.1f;
    // A negative heading points up: at -90 and speed 4 the rock starts 40 straight above the boss,
    // at -180 it starts 40 behind.
    const float x = t.x + t.facing * CosDeg(-heading) * 10.0f * speed;
    Spawn(t, kObjectThrownRock, x, t.y + SinDeg(-heading) * 10.0f * speed, kLayerFront,
          {heading, speed, 0.0f});
}

// CheckWall's sign is opposite to the facing when the wall is ahead; a wall at the boss's back
// does not end the run.
bool TouchesTheWallAhead(const Grubbar& t) {
    const std::int8_t wall = t.CheckWall();
    return (wall == -1 && t.facing > 0) || (wall == 1 && t.facing < 0);
}

void RunIntoTheWall(Grubbar& t) {
    if (!TouchesTheWallAhead(t)) return;
    t.PlayCharacterSound(kSoundCrash);
    ShakeCamera(10.0f);
    // Speeds along x count forward as positive whatever the facing, so -3 carries the boss back
    // off the wall.
    t.vx = -3.0f;
    t.vy = 10.0f;
    t.gravity = 0.2f;
    t.NextPart();
    for (int i = 0; i < Rocks(t); ++i) ThrowRock(t, static_cast<float>(RollSigned(110)) - 190.0f);
}

// True when it landed (the frame's program stops).
bool BounceOff(Grubbar& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    PutOnFloor(t);
    t.PlayCharacterSound(kSoundThudLanding);
    // Saved before StopMotion clears them; part 6 builds the second bounce from these two values.
    t.actionValues[0] = t.vx;
    t.actionValues[1] = t.vy;
    t.StopMotion();
    ShakeCamera(10.0f);
    ThrowImpactRing(t, t.y, {15, 24.0f, 20, 10.0f});
    t.GotoPart(5);
    return true;
}

bool SecondBounce(Grubbar& t) {
    t.vy -= 0.2f;
    // Drifts back ever slower and is capped at 0, so it never turns forward: from -0.6 it stops
    // after about six frames.
    t.vx = std::min(0.0f, t.vx + 0.1f);
    if (!t.IsLanding()) return false;
    PutOnFloor(t);
    t.PlayCharacterSound(kSoundThudLanding);
    t.StopMotion();
    ShakeCamera(2.0f);
    t.GotoPart(7);
    return true;
}

// The part checks are separate ifs, so a part change made by one can be picked up by the next in
// the same frame.
void UpdateWallCharge(Grubbar& t) {
    Charge(t, ChargeFrames(t));
    if (t.part == kRunPart) RunIntoTheWall(t);
    if (t.part == kBounceOffPart && BounceOff(t)) return;
    if (t.part == kSecondBouncePart && SecondBounce(t)) return;
    if (t.part == kDazedPart && t.partTicks >= Daze(t)) t.NextPart();
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        ReadNumbers(t, kWallCharge);
        Daze(t) = ByDifficulty(kDazeFrames);
    }
    if (PartStarted(t, kRunPart)) {
        Arm(t, static_cast<std::int8_t>(Hits(t)));
        t.vx = Roll(50) * 0.1f + ByDifficulty(kDashSpeedBase);
    }
    if (PartStarted(t, kSecondBouncePart)) {
        // A fifth of the impact speed, with the fall turned upward: -3 and -11 become -0.6 and
        // 2.2.
        t.vx = t.actionValues[0] * 0.2f;
        t.vy = -t.actionValues[1] * 0.2f;
        t.gravity = 0.2f;
    }
}

// True when it landed (the frame's program stops).
bool LeapLands(Grubbar& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    CrashLanding(t, kObjectShockDebris);
    for (int i = 0; i < Rocks(t); ++i) ThrowRock(t, -static_cast<float>(RollSigned(180)));
    t.NextPart();
    ShakeCamera(10.0f);
    return true;
}

void UpdateHighLeap(Grubbar& t) {
    // Parts 3 and 4 are in the air by design, so the check for lost floor must leave them out or
    // it would cut the leap short.
    const bool grounded = t.part <= 2 || t.part >= 5;
    if (grounded && FellOffTheFloor(t)) return;
    Charge(t, ChargeFrames(t));
    if (t.part == kLeapRisePart) {
        t.vy -= t.gravity;
        // From 45 with gravity 1 the speed first drops below zero on the 46th frame, and the fall
        // begins.
        if (t.vy < 0.0f) t.NextPart();
    } else if (t.part == kLeapFallPart && LeapLands(t)) {
        return;
    }
    if (t.part == kLeapRecoveryPart && t.partTicks >= kLeapRecoveryTicks) {
        t.SetAction(kStand);
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) ReadNumbers(t, kHighLeap);
    if (PartStarted(t, kLeapRisePart)) {
        Arm(t, static_cast<std::int8_t>(Hits(t)));
        t.vy = 45.0f;
        t.vx = 0.0f;
        t.gravity = 1.0f;
    }
}

constexpr Grubbar::Entry kStoryChargeEntries[] = {
    {kStoryWallCharge, kStoryWallCharge, EnterChargeOrLeap, UpdateWallCharge},
    {kStoryHighLeap, kStoryHighLeap, EnterChargeOrLeap, UpdateHighLeap},
};

}  // namespace grubbar_story_charges_local
using namespace grubbar_story_charges_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> StoryChargeActions() {
    return kStoryChargeEntries;
}

}  // namespace grubbar
