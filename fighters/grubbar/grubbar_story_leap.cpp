// Grubbar's leap and slam 710 (patterns 0-3): it charges, leaps high, hangs and dives onto the
// floor with a quake ring, a shock pair and debris; the dive and the debris grow with the CPU
// difficulty (the dive is a part of its own per difficulty: 4, 7 or 9).
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_leap_local {

using namespace grubbar;
using namespace fighter_kit;

constexpr std::int16_t kRisePart = 3;
constexpr std::int16_t kRecoveryPart = 6;
constexpr std::int32_t kRecoveryTicks = 60;
constexpr int kSoundDive = 2;
constexpr std::array<std::int16_t, kStoryDifficultyCount> kChargeFrames = {120, 90, 90, 60};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kBigDebris = {0, 3, 10, 20};
constexpr std::array<std::uint32_t, kStoryDifficultyCount> kBigDebrisSpeedSpread = {80, 80, 100,
                                                                                    120};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kDivePart = {4, 4, 7, 9};

std::int16_t& ChargeFrames(Grubbar& t) {
    return StoryCounter(t, 1);
}
std::int16_t& BigDebrisCount(Grubbar& t) {
    return StoryCounter(t, 2);
}

void EnterLeapAndSlam(Grubbar& t) {
    t.hitResult = 0;
    t.StopMotion();
    StoryCounter(t, 0) = 0;
    StoryCounter(t, 1) = 0;
    StoryCounter(t, 3) = 0;
    StoryCounter(t, 4) = 0;
}

bool FollowsTheFloor(const Grubbar& t) {
    return t.part <= 2 || t.part == 5 || t.part == kRecoveryPart || t.part == 8 || t.part == 10;
}

bool IsDive(const Grubbar& t) {
    return t.part == 4 || t.part == 7 || t.part == 9;
}

// The big debris of the slam: kind 4 or 5, flung up and away.
void BigDebris(Grubbar& t) {
    const std::uint32_t spread = ByDifficulty(kBigDebrisSpeedSpread);
    for (int i = 0; i < BigDebrisCount(t); ++i) {
        const float heading = -static_cast<float>(RollSigned(140)) - 20.0f;
        const float speed = Roll(spread) * 0.1f + 10.0f;
        const float kind = Roll(100) < 50 ? 4.0f : 5.0f;
        Spawn(t, kObjectShockDebris, t.x, t.y, kLayerFront, {heading, speed, kind});
    }
}

void Rise(Grubbar& t) {
    t.vy -= 0.2f;
    if (t.vy < 0.0f) t.vx = 0.0f;
    t.vx *= 0.96f;
    if (t.partTicks < ChargeFrames(t)) return;
    Arm(t, 1);
    t.vy = -25.0f;
    t.PlayCharacterSound(kSoundDive);
    t.GotoPart(ByDifficulty(kDivePart));
}

// True when it landed (the frame's program stops).
bool Dive(Grubbar& t) {
    t.vy -= 1.25f;
    if (!t.IsLanding()) return false;
    CrashLanding(t, kObjectShockDebris);
    BigDebris(t);
    Spray(t, kObjectShockDebris, 12);
    t.NextPart();
    ShakeCamera(10.0f);
    return true;
}

void UpdateLeapAndSlam(Grubbar& t) {
    if (FollowsTheFloor(t) && FellOffTheFloor(t)) return;
    Charge(t, ChargeFrames(t));
    if (t.part == kRisePart) Rise(t);
    if (IsDive(t) && Dive(t)) return;
    if (t.part == kRecoveryPart && t.partTicks >= kRecoveryTicks) {
        t.SetAction(kStand);
        return;
    }
    if (t.StepAnimation()) {
        t.GotoPart(kRecoveryPart);
        return;
    }
    // Only the recovery runs on into 7 and only the slam of difficulty 2 into 9.
    if (PartStarted(t, 7)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 9)) {
        t.GotoPart(kRecoveryPart);
        return;
    }
    if (PartStarted(t, 1)) {
        ChargeFrames(t) = ByDifficulty(kChargeFrames);
        BigDebrisCount(t) = ByDifficulty(kBigDebris);
    }
    if (PartStarted(t, kRisePart)) {
        t.vy = 15.0f;
        t.vx = Roll(250) * 0.1f + 12.5f;
    }
}

constexpr Grubbar::Entry kStoryLeapEntries[] = {
    {kStoryLeapAndSlam, kStoryLeapAndSlam, EnterLeapAndSlam, UpdateLeapAndSlam},
};

}  // namespace grubbar_story_leap_local
using namespace grubbar_story_leap_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> StoryLeapActions() {
    return kStoryLeapEntries;
}

}  // namespace grubbar
