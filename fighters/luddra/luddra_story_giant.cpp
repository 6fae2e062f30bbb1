// Luddra's story giant mode 730: the giant of the spell card 205 without its card, its mode
// time or its stamp, steered by the story program through its parts (the stance 1, the walk
// 2, the jump 3-6 aimed at the opponent, the ground attacks 7-9). Its debris is the story's
// 920; from difficulty 1 the attacks A and C also drop burning shots 921 from above.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_giant_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_giant_local {

using namespace fighter_kit;
using namespace luddra;

constexpr float kGrowthStart = 2.0f;
constexpr float kStanceWalkSpeed = 4.0f;
constexpr std::int16_t kWalkCommand = 3;  // the story counter's value that starts a walk
constexpr int kGrowSound = 53;
constexpr int kStepSound = 56;
constexpr int kStrikeSound = 57;
constexpr int kHeavySound = 58;
constexpr std::array<float, kStoryDifficultyCount> kStoryWalkSpeed = {3.0f, 4.0f, 4.5f, 5.0f};
constexpr std::array<float, kStoryDifficultyCount> kJumpReach = {6.0f, 8.0f, 10.0f, 12.0f};
constexpr float kJumpFrames = 60.0f;
constexpr float kJumpRise = 15.0f;
constexpr float kJumpGravity = 0.5f;
constexpr float kDropAhead = 420.0f;
constexpr float kDropAbove = 200.0f;
constexpr float kDropSpeed = 20.0f;
constexpr float kDropLife = 180.0f;
constexpr float kFlamePart = 4.0f;

// The story's debris about the giant's feet: eight on landings and blows, six on steps; the
// blows B and C keep the spell's shock-wave debris.
constexpr SpellRing kStoryGiantRing = {
    kObjectStoryDebris, 8, 45.0f, -20.0f, 40, 30.0f, 0, 1.0f, 2.0f};
constexpr SpellRing kStoryStepRing = {
    kObjectStoryDebris, 6, 60.0f, -20.0f, 40, 20.0f, 0, 1.0f, 2.0f};
constexpr SpellRing kSpellGiantRing = {
    kObjectShockWave, 8, 45.0f, -20.0f, 40, 30.0f, 0, 1.0f, 2.0f};

// The flames a blow drops from difficulty 2: how many, and their headings `start` +
// R(`spread`) (a spread drawn downward when `downward`).
struct FlameFan {
    std::array<int, kStoryDifficultyCount> count;
    std::array<float, kStoryDifficultyCount> start;
    std::array<std::uint32_t, kStoryDifficultyCount> spread;
    bool downward;
};
constexpr FlameFan kFlamesOfA = {{0, 0, 10, 20}, {0.0f, 0.0f, 15.0f, 35.0f}, {0, 0, 30, 70}, true};
constexpr FlameFan kFlamesOfC = {
    {0, 0, 10, 20}, {0.0f, 0.0f, -80.0f, -100.0f}, {0, 0, 30, 70}, false};
constexpr float kShotHeadingOfA = 0.0f;
constexpr float kShotHeadingOfC = -65.0f;

void GiantRingAt(Luddra& t, const SpellRing& ring, float ahead) {
    SpawnRing(t, ring, t.x + ahead * t.facing, t.y, InFrontWhenRising);
}

void EnterStoryGiant(Luddra& t) {
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.actionParam() = kGrowthStart;
    t.hitsLeft = 1;
    t.StopMotion();
}

// The stance. True when the frame stops.
bool StoryStance(Luddra& t) {
    t.vx = 0.0f;
    if (GiantAirborne(t)) return StartGiantFall(t);
    t.y = t.GetFloorHeight();
    const std::int16_t attack = TappedGiantAttack(t, kGiantAttackA, kGiantAttackB, kGiantAttackC);
    if (attack >= 0) {
        RearmGiant(t);
        t.GotoPart(attack);
        return true;
    }
    if (t.aiIdleRoll() == kWalkCommand) {
        t.FaceOpponent();
        t.vx = kStanceWalkSpeed;
        t.GotoPart(kGiantWalk);
        return true;
    }
    if (t.stickY < 0) {  // up
        t.vx = 0.0f;
        t.vy = 0.0f;
        const float along = static_cast<float>(t.facing * t.stickX);
        t.actionParam() = along > 0.0f ? 1.0f : along < 0.0f ? -1.0f : 0.0f;
        t.GotoPart(kGiantJumpCrouch);
        return true;
    }
    return false;
}

// The walk goes on until the story program stops it, turning at the walls.
void StoryWalk(Luddra& t) {
    t.vx = ByDifficulty(kStoryWalkSpeed);
    const std::int8_t wall = t.CheckWall();
    if (wall == 1) t.facing = 1;
    if (wall == -1) t.facing = -1;
}

// A heavy landing: the stage shakes, the giant may hit again and throws its ring of debris.
void HeavyLanding(Luddra& t, std::int16_t part) {
    t.GotoPart(part);
    t.PlayCharacterSound(kHeavySound);
    ShakeCamera(10.0f);
    RearmGiant(t);
    GiantRingAt(t, kStoryGiantRing, 0.0f);
}

// True when the frame stops.
bool BeforeStoryStep(Luddra& t) {
    switch (t.part) {
        case kGiantGrowth:
            GrowGiant(t);
            return false;
        case kGiantStance:
            return StoryStance(t);
        case kGiantWalk:
            StoryWalk(t);
            return false;
        case kGiantTakeOff:
        case kGiantAirborne:
            if (!GiantLands(t)) return false;
            HeavyLanding(t, kGiantJumpLanding);
            return true;
        case kGiantJumpLanding:
        case kGiantAttackA:
        case kGiantAttackB:
        case kGiantAttackC:
        case kGiantAirLanding:
        case kGiantPressLanding:
            return GiantAirborne(t) && StartGiantFall(t);
        case kGiantAirA:
            if (!GiantLands(t)) return false;
            t.GotoPart(kGiantAirLanding);
            return true;
        case kGiantBodyPress:
            if (!GiantLands(t)) return false;
            HeavyLanding(t, kGiantPressLanding);
            return true;
        case kGiantShrinking:
            return ShrinkGiant(t);
        default:
            return false;
    }
}

// The jump is aimed to land by the opponent in 60 frames, only forward and no faster than
// the difficulty allows.
void AimJump(Luddra& t) {
    const float toOpponent = t.target ? t.facing * (t.target->x - t.x) / kJumpFrames : 0.0f;
    t.vx = std::clamp(toOpponent, 0.0f, ByDifficulty(kJumpReach));
    t.vy = kJumpRise;
    t.gravity = kJumpGravity;
    GiantRingAt(t, kStoryGiantRing, 0.0f);
}

bool BackToStance(const Luddra& t) {
    for (const std::int16_t part : {kGiantAttackA, kGiantAttackB, kGiantAttackC, kGiantAirA,
                                    kGiantBodyPress, kGiantShrinking}) {
        if (PartStarted(t, part)) return true;
    }
    return false;
}

void Blow(Luddra& t, int sound, const SpellRing& ring, float ahead) {
    RearmGiant(t);
    t.PlayCharacterSound(sound);
    ShakeCamera(10.0f);
    GiantRingAt(t, ring, ahead);
}

// From difficulty 1 a burning shot from above the blow's reach; from 2 a fan of flames too.
void DropFire(Luddra& t, float shotHeading, const FlameFan& fan) {
    const int difficulty = StoryCpuDifficulty();
    if (difficulty < 1) return;
    const float x = t.x + kDropAhead * t.facing;
    const float y = t.y + kDropAbove;
    Spawn(t, kObjectStoryFire, x, y, kLayerFront, {shotHeading, kDropSpeed, 0.0f, kDropLife});
    const auto d = static_cast<std::size_t>(difficulty);
    for (int i = 0; i < fan.count[d]; ++i) {
        const float spread = Roll(fan.spread[d]);
        const float heading = fan.downward ? fan.start[d] - spread : fan.start[d] + spread;
        const float speed = Roll(60) * 0.1f + 6.0f;
        Spawn(t, kObjectStoryFire, x, y, kLayerFront, {heading, speed, kFlamePart, 0.0f});
    }
}

void StoryCues(Luddra& t) {
    if (FrameStarted(t, kGiantGrowth, 6)) {
        Spawn(t, kObjectStoryDebris, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
        GiantRingAt(t, kStoryGiantRing, 40.0f);
        t.PlayCharacterSound(kGrowSound);
    }
    if (FrameStarted(t, kGiantGrowth, 16)) SetScales(t, 1.0f);
    if (FrameStarted(t, kGiantWalk, 2) || FrameStarted(t, kGiantWalk, 6)) RearmGiant(t);
    if (FrameStarted(t, kGiantWalk, 3) || FrameStarted(t, kGiantWalk, 7)) {
        t.PlayCharacterSound(kStepSound);
        ShakeCamera(2.0f);
        GiantRingAt(t, kStoryStepRing, 70.0f);
    }
    if (FrameStarted(t, kGiantAttackA, 10)) {
        Blow(t, kStrikeSound, kStoryGiantRing, 420.0f);
        DropFire(t, kShotHeadingOfA, kFlamesOfA);
    }
    if (FrameStarted(t, kGiantAttackB, 6)) Blow(t, kHeavySound, kSpellGiantRing, 310.0f);
    if (FrameStarted(t, kGiantAttackC, 7)) {
        Blow(t, kStrikeSound, kSpellGiantRing, 240.0f);
        DropFire(t, kShotHeadingOfC, kFlamesOfC);
    }
    if (FrameStarted(t, kGiantAirA, 4)) {
        RearmGiant(t);
        t.PlayCharacterSound(kStrikeSound);
    }
}

void UpdateStoryGiant(Luddra& t) {
    if (BeforeStoryStep(t)) return;
    if (t.StepAnimation()) {
        SetScales(t, 1.0f);
        t.SetAction(kStoryStand);
        return;
    }
    if (PartStarted(t, kGiantStance)) SetScales(t, 1.0f);
    if (PartStarted(t, kGiantTakeOff)) AimJump(t);
    if (BackToStance(t)) {
        t.GotoPart(kGiantStance);
        return;
    }
    StoryCues(t);
}

constexpr Luddra::Entry kStoryGiantEntries[] = {
    {kStoryGiant, kStoryGiant, EnterStoryGiant, UpdateStoryGiant},
};

}  // namespace luddra_story_giant_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> StoryGiantActions() {
    return luddra_story_giant_local::kStoryGiantEntries;
}

}  // namespace luddra
