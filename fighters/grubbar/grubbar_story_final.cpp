// Grubbar's final pattern (16-19): leaps that crash down (750, 752, 754) and rock rains (751,
// 753, 755) in turn, in three stages by the health left; the stage only moves on as a leap
// begins. Once a move ends with ten seconds or less on the countdown the last stand 756
// shakes the stage until the time is up, and then the opponent loses the stage by time-out.
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/manager/battle_host.h"
#include "battle/object/common_object_ids.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_final_local {

using namespace grubbar;
using namespace fighter_kit;

constexpr float kStageB = 0.66f;
constexpr float kStageC = 0.33f;
constexpr float kCentreLeft = 400.0f;
constexpr float kCentreRight = 880.0f;
constexpr std::int16_t kCrashLandedPart = 3;
constexpr std::int16_t kRainPart = 3;
constexpr std::int16_t kTimeUpPart = 3;
constexpr std::int16_t kLastStandFrom = 10;
constexpr int kSoundStageChange = 6;
constexpr int kSoundLastStand = 7;
constexpr int kSoundTimeUp = 8;
constexpr std::int16_t kOpponentLosing = 77;
constexpr std::uint16_t kNoAirRecovery = 6000;
constexpr std::uint32_t kMusicFadeMs = 3000;

// One stage of the final pattern.
struct FinalStage {
    std::int16_t crash;
    std::int16_t rain;
    std::int16_t rainObject;
    int rainSound;
};
constexpr FinalStage kStages[] = {
    {kStoryCrashA, kStoryRainA, kObjectRainA, 9},
    {kStoryCrashB, kStoryRainB, kObjectRainB, 10},
    {kStoryCrashC, kStoryRainC, kObjectRainC, 11},
};

const FinalStage& StageOf(const Grubbar& t) {
    const int index = (t.action - kStoryCrashA) / 2;
    return kStages[index < 0 ? 0 : (index > 2 ? 2 : index)];
}

float HealthShare(const Grubbar& t) {
    return t.maxHp > 0 ? static_cast<float>(t.hp) / static_cast<float>(t.maxHp) : 0.0f;
}

// The rain's numbers by CPU difficulty.
constexpr std::array<std::int16_t, kStoryDifficultyCount> kRainCharge = {150, 120, 120, 90};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kRainLength = {300, 270, 240, 210};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kRainRocks = {10, 16, 22, 30};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kRainSpread = {150, 200, 300, 400};

std::int16_t& RainCharge(Grubbar& t) {
    return StoryCounter(t, 0);
}
std::int16_t& RainLength(Grubbar& t) {
    return StoryCounter(t, 1);
}
std::int16_t& RocksLeft(Grubbar& t) {
    return StoryCounter(t, 2);
}
std::int16_t& RainSpread(Grubbar& t) {
    return StoryCounter(t, 3);
}

void FlashRing(Grubbar& t, float kind) {
    Spawn(t, kObjectFlashRing, t.x, t.y, kLayerFront, {0.0f, 0.0f, kind});
}

// The end of a move: the last stand once ten seconds or less are left, else `next` facing
// the opponent.
void EndFinalMove(Grubbar& t, std::int16_t next) {
    if (t.displayNumber <= kLastStandFrom) {
        t.SetAction(kStoryLastStand);
        FlashRing(t, 1.0f);
        t.PlayCharacterSound(kSoundStageChange);
        return;
    }
    t.FaceOpponent();
    t.SetAction(next);
}

// Into the next stage's leap at its part 1 with the flash ring and a ring of dust.
void AdvanceStage(Grubbar& t, std::int16_t crash, float flashKind, float extra) {
    t.SetActionAtPart(crash, 1);
    FlashRing(t, flashKind);
    t.PlayCharacterSound(kSoundStageChange);
    ThrowStoryRing(t, extra);
}

// Part 1 of a leap: up at 10 to 12.9, drifting about the middle or jumping back toward it;
// then the stage moves on where the health has fallen far enough.
void TakeOff(Grubbar& t) {
    t.vy = Roll(30) * 0.1f + 10.0f;
    if (t.x >= kCentreLeft && t.x <= kCentreRight) {
        t.vx = 3.0f - Roll(60) * 0.1f;
    } else {
        t.FaceOpponent();
        const bool centreAhead =
            (t.x > kCentreRight && t.facing < 0) || (t.x < kCentreLeft && t.facing > 0);
        t.vx = centreAhead ? Roll(40) * 0.1f + 2.0f : -2.0f - Roll(40) * 0.1f;
    }
    if (t.action == kStoryCrashA && HealthShare(t) <= kStageB) {
        AdvanceStage(t, kStoryCrashB, 0.0f, 0.0f);
    } else if (t.action == kStoryCrashB && HealthShare(t) <= kStageC) {
        AdvanceStage(t, kStoryCrashC, 1.0f, 20.0f);
    }
}

void UpdateCrash(Grubbar& t) {
    if (t.part == 1 || t.part == 2) {
        t.vy -= 0.3f;
        if (t.IsLanding()) {
            t.hitResult = 0;
            t.hitsLeft = 1;
            CrashLanding(t, kObjectRainA);
            Spray(t, kObjectRainA, 12);
            t.GotoPart(kCrashLandedPart);
            return;
        }
    }
    if (t.part <= 2 && t.partTicks % 2 == 0) ChargeSpark(t);
    if (t.StepAnimation()) {
        EndFinalMove(t, StageOf(t).rain);
        return;
    }
    if (PartStarted(t, 1)) TakeOff(t);
}

// Part 3 of a rain: a rock every sixth tick while rocks are left, each with two puffs of
// dust and a small quake.
void RainRocks(Grubbar& t, const FinalStage& stage) {
    if (t.partTicks % 6 != 0 || RocksLeft(t) <= 0) return;
    const auto spread = static_cast<std::uint32_t>(RainSpread(t));
    const float x = t.x + static_cast<float>(RainSpread(t)) - 2.0f * Roll(spread);
    const float kind = Roll(100) < 50 ? 4.0f : 5.0f;
    Spawn(t, stage.rainObject, x, t.y - 100.0f, kLayerFront, {-90.0f, 40.0f, kind});
    --RocksLeft(t);
    for (int i = 0; i < 2; ++i) {
        const float heading = Roll(360);
        const float speed = Roll(50) * 0.1f + 15.0f;
        const float at = t.x + t.facing * CosDeg(-heading) * 100.0f;
        Spawn(t, kObjectDust, at, t.y + SinDeg(-heading) * 20.0f,
              SinDeg(-heading) > 0.0f ? kLayerBack : kLayerFront, {heading, speed, 0.0f});
    }
    ShakeCamera(3.0f);
}

void UpdateRain(Grubbar& t) {
    const FinalStage& stage = StageOf(t);
    if (t.part <= 2 && FellOffTheFloor(t)) return;
    Charge(t, RainCharge(t));
    if (t.part == kRainPart) {
        RainRocks(t, stage);
        if (t.partTicks >= RainLength(t)) {
            t.NextPart();
            return;
        }
    }
    if (t.StepAnimation()) {
        EndFinalMove(t, stage.crash);
        return;
    }
    if (PartStarted(t, 1)) {
        RainCharge(t) = ByDifficulty(kRainCharge);
        RainLength(t) = ByDifficulty(kRainLength);
        RocksLeft(t) = ByDifficulty(kRainRocks);
        RainSpread(t) = ByDifficulty(kRainSpread);
    }
    if (PartStarted(t, kRainPart)) {
        ShakeCamera(15.0f);
        t.PlayCharacterSound(stage.rainSound);
    }
}

// The opponent loses the stage: out of lives, knocked out by the special end (the story
// takes its time-out branch), thrown high and held there.
void OpponentLoses(Grubbar& t) {
    if (!t.target) return;
    Character& opponent = *t.target;
    opponent.roundWins = 0;
    opponent.knockOutState = kStorySpecialEnd;
    opponent.hp = 0;
    opponent.knockbackX = 2.0f;
    opponent.knockbackY = 80.0f;
    opponent.SetAction(kOpponentLosing);
    opponent.hitStun = kNoAirRecovery;
}

void TimeUp(Grubbar& t) {
    const float fade[3] = {2.0f, 0.0f, 0.0f};
    t.CreateObject(kObjectScreenPicture, 0.0f, 0.0f, 1, 2, fade, 3);
    GetBattleHost().FadeMusicVolume(kMusicFadeMs, 0);
    OpponentLoses(t);
    ShakeCamera(30.0f);
    t.PlayCharacterSound(kSoundTimeUp);
    const float heading = ThrowStoryRing(t, 15.0f);
    ShockPair(t, kObjectLastStandDebris, heading);
    for (int i = 0; i < 15; ++i) {
        const float x = 85.0f * static_cast<float>(i) + Roll(40);
        const float y = t.y - Roll(200);
        const float angle = -static_cast<float>(RollSigned(70)) - 20.0f;
        const float speed = Roll(80) * 0.1f + 10.0f;
        const float kind = Roll(100) < 50 ? 4.0f : 5.0f;
        Spawn(t, kObjectShockDebris, x, y, kLayerFront, {angle, speed, kind});
    }
    Spray(t, kObjectLastStandDebris, 12);
}

// Part 1 of the last stand: quakes and debris until the countdown is out.
void Tremble(Grubbar& t) {
    if (t.partTicks % 180 == 0) t.PlayCharacterSound(kSoundLastStand);
    if (Roll(100) <= 10) {
        ShakeCamera(2.0f);
        for (int i = 0; i < 12; ++i) {
            const float x = t.x + 400.0f - Roll(800);
            const float heading = -10.0f - Roll(160);
            const float speed = Roll(50) * 0.1f + 4.0f;
            const float kind = Roll(100) < 50 ? 2.0f : 3.0f;
            Spawn(t, kObjectRainA, x, t.y + SinDeg(-heading) * 20.0f, kLayerFront,
                  {heading, speed, kind});
        }
    }
    if (t.partTicks % 2 == 0) ChargeSpark(t);
    // The time-up waits while the opponent is down from a lost life (here, or holding the
    // frame before the time-up): the story's round-over phase, which takes no time-out, lasts
    // until it is up again, and held in hit-stop by the time-up it would never get up.
    if (t.displayNumber <= 0 && OpponentStanding(t)) {
        t.cardDeclared = 0;
        t.NextPart();
    }
}

void UpdateLastStand(Grubbar& t) {
    if (t.part == 0 && t.partTicks % 2 == 0) ChargeSpark(t);
    if (t.part == 1) Tremble(t);
    if (t.part > 1 && t.part < kTimeUpPart && !OpponentStanding(t)) return;
    if (t.part == kTimeUpPart) {
        if (t.target) t.target->hitStop = 10;
        if (t.partTicks > 0 && t.partTicks % 20 == 0) {
            ShakeCamera(30.0f);
            ThrowStoryRing(t, 15.0f);
        }
    }
    if (t.StepAnimation()) {
        t.SetAction(kStoryCrashB);
        return;
    }
    if (PartStarted(t, kTimeUpPart)) TimeUp(t);
}

constexpr Grubbar::Entry kStoryFinalEntries[] = {
    {kStoryCrashA, kStoryCrashA, nullptr, UpdateCrash},
    {kStoryRainA, kStoryRainA, nullptr, UpdateRain},
    {kStoryCrashB, kStoryCrashB, nullptr, UpdateCrash},
    {kStoryRainB, kStoryRainB, nullptr, UpdateRain},
    {kStoryCrashC, kStoryCrashC, nullptr, UpdateCrash},
    {kStoryRainC, kStoryRainC, nullptr, UpdateRain},
    {kStoryLastStand, kStoryLastStand, nullptr, UpdateLastStand},
};

}  // namespace grubbar_story_final_local
using namespace grubbar_story_final_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> StoryFinalActions() {
    return kStoryFinalEntries;
}

}  // namespace grubbar
