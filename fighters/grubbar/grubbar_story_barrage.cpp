// Grubbar's orb barrage 740 (patterns 12-15): it charges, then raises orbs one by one on a
// ring about itself, each charging for a second before it flies off and bounces about the
// stage; it gathers its strength again and closes with a ring of orbs that home on the
// opponent (none at the lowest difficulty), and recovers. The orbs are 930
// (grubbar_story_orb_objects.cpp).
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_barrage_local {

using namespace grubbar;
using namespace fighter_kit;

constexpr std::int16_t kBarragePart = 3;
constexpr std::int16_t kRecoveryPart = 5;
constexpr int kSoundOrbLaunch = 4;
constexpr int kSoundHum = 5;
constexpr std::uint32_t kHumChance = 4;
constexpr std::int32_t kLastGathering = 120;
constexpr float kRaisedReach = 300.0f;
constexpr float kRingReach = 100.0f;
constexpr float kOrbsAbove = 100.0f;
constexpr float kRaisedSpeed = 7.5f;
constexpr float kRingSpeed = 17.5f;

constexpr std::array<std::int16_t, kStoryDifficultyCount> kChargeFrames = {120, 120, 90, 60};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kBarrageLength = {300, 300, 360, 360};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kOrbInterval = {40, 35, 28, 22};
constexpr std::array<float, kStoryDifficultyCount> kOrbLife = {120.0f, 180.0f, 210.0f, 240.0f};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kClosingRing = {0, 6, 8, 10};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kRecovery = {240, 210, 180, 180};

std::int16_t& ChargeFrames(Grubbar& t) {
    return StoryCounter(t, 0);
}
std::int16_t& BarrageLength(Grubbar& t) {
    return StoryCounter(t, 1);
}
std::int16_t& OrbInterval(Grubbar& t) {
    return StoryCounter(t, 2);
}
std::int16_t& ClosingRing(Grubbar& t) {
    return StoryCounter(t, 3);
}
std::int16_t& Recovery(Grubbar& t) {
    return StoryCounter(t, 4);
}
float& OrbLife(Grubbar& t) {
    return t.actionValues[0];
}

void EnterBarrage(Grubbar& t) {
    t.StopMotion();
}

// An orb 930 of `kind` at heading `heading` and `reach` from the point 100 above the boss.
void Orb(Grubbar& t, float heading, float reach, float speed, float kind) {
    const float x = t.x + t.facing * CosDeg(-heading) * reach;
    const float y = t.y + kOrbsAbove + SinDeg(-heading) * reach;
    Spawn(t, kObjectOrb, x, y, kLayerFront, {heading, speed, kind, OrbLife(t)});
}

void CloseTheBarrage(Grubbar& t) {
    const float turn = Roll(360);
    const int count = ClosingRing(t);
    for (int i = 0; i < count; ++i) {
        const float heading = 360.0f * static_cast<float>(i) / static_cast<float>(count) + turn;
        Orb(t, heading, kRingReach, kRingSpeed, kOrbHoming);
        t.PlayCharacterSound(kSoundOrbLaunch);
    }
    t.GotoPart(kRecoveryPart);
}

// The orbs raised one an interval; in the last 120 frames the boss gathers its strength.
void Barrage(Grubbar& t) {
    const std::int32_t ticks = t.partTicks;
    const std::int32_t gathering = BarrageLength(t) - kLastGathering;
    if (ticks % 2 == 0 && ticks >= gathering) ChargeSpark(t);
    if (ticks % OrbInterval(t) == 0 && ticks <= gathering) {
        Orb(t, Roll(360), kRaisedReach, kRaisedSpeed, kOrbCharging);
    }
    if (ticks >= BarrageLength(t)) CloseTheBarrage(t);
}

void UpdateBarrage(Grubbar& t) {
    if (t.part <= kBarragePart && RollSigned(100) <= static_cast<std::int32_t>(kHumChance)) {
        t.PlayCharacterSound(kSoundHum);
    }
    Charge(t, ChargeFrames(t));
    if (t.part == kBarragePart) Barrage(t);
    if (t.part == kRecoveryPart && t.partTicks >= Recovery(t)) {
        t.SetAction(kStand);
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        ChargeFrames(t) = ByDifficulty(kChargeFrames);
        BarrageLength(t) = ByDifficulty(kBarrageLength);
        OrbInterval(t) = ByDifficulty(kOrbInterval);
        OrbLife(t) = ByDifficulty(kOrbLife);
        ClosingRing(t) = ByDifficulty(kClosingRing);
        Recovery(t) = ByDifficulty(kRecovery);
    }
    if (PartStarted(t, kBarragePart)) {
        t.FaceOpponent();
        t.vx = Roll(30) * 0.1f;
    }
}

constexpr Grubbar::Entry kStoryBarrageEntries[] = {
    {kStoryOrbBarrage, kStoryOrbBarrage, EnterBarrage, UpdateBarrage},
};

}  // namespace grubbar_story_barrage_local
using namespace grubbar_story_barrage_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> StoryBarrageActions() {
    return kStoryBarrageEntries;
}

}  // namespace grubbar
