// The story opponent's pattern actions: the fan shot 710 and the leap 711 (patterns 0-3),
// the drifting barrage 720 (4-7) and the declaration 770 of every pattern; the wrapping
// dash 730 and the orbiting volleys 740 live in files of their own. The difficulty of the
// match scales holds, shot counts and lengths.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_story.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr int kVoiceLeapShot = 3;
constexpr int kPatternVoiceFan = 4;
constexpr int kVoiceBarrage = 8;
constexpr int kStoryPatternBackdrop = 2;

// A point `distance` out along the heading `a` from the emission point, where the x offset
// uses the sine as the y offset does (the shots leave on a slant).
Point Slanted(const Tavren& t, float a, float distance) {
    const Point e = EmissionPoint(t);
    const float offset = distance * SinDeg(-a);
    return {e.x + t.facing * offset, e.y + offset};
}

// 710: sequence 1 holds, the fan leaves at frame 2 of sequence 2, sequence 3 holds.
struct PatternFanShot {
    std::int16_t aimHold, recoveryHold;
    float shots;
};
constexpr std::array<PatternFanShot, kDifficultyCount> kFanShots = {
    {{30, 60, 3.0f}, {30, 45, 4.0f}, {20, 45, 6.0f}, {10, 45, 8.0f}}};

void EnterFanShot(Tavren& t) {
    t.StopMotion();
    t.actionCounter() = 0;
}

void FirePatternFan(Tavren& t) {
    t.PlayCharacterSound(kPatternVoiceFan);
    const float spread = 45.0f - Roll(90);
    t.flightAngle() = spread;
    const int shots = static_cast<int>(t.actionParam());
    for (int i = 0; i < shots; ++i) {
        const float a = spread - static_cast<float>(i) * spread;
        const float speed = 7.5f + Roll(25) * 0.1f;
        const float curveDelay = 20.0f + Roll(20);
        const Point at = Slanted(t, a, 150.0f);
        Spawn(t, kObjectMineOrb, at.x, at.y, kLayerFront, {a, speed, 0.0f, curveDelay});
    }
}

void UpdateFanShot(Tavren& t) {
    if (t.FollowFloor()) return;
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        const PatternFanShot& fan = ByDifficulty(kFanShots);
        t.actionCounter() = fan.aimHold;
        t.actionTimer() = fan.recoveryHold;
        t.actionParam() = fan.shots;
    }
    if (t.part == 1 && t.partTicks >= t.actionCounter()) {
        t.NextPart();
        t.FaceOpponent();
        return;
    }
    if (FrameStarted(t, 2, 2)) FirePatternFan(t);
    if (t.part == 3 && t.partTicks >= t.actionTimer() && t.NextPart()) t.SetAction(kStand);
}

// 711: the leap (sequences 1-2), a hover (3), a pause (4), the double shot and the drop
// back (5), the landing (6).
constexpr std::array<std::int16_t, kDifficultyCount> kHoverFrames = {150, 120, 90, 60};
constexpr std::int16_t kLeapLandingPart = 6;

void UpdateLeap(Tavren& t) {
    if (t.part != 0 && t.part != kLeapLandingPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(kLeapLandingPart);
            PlayCommonSound(kSoundStoryLanding);
            return;
        }
    } else if (t.FollowFloor()) {
        return;
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        t.vx = t.storyJumpVelocityX;
        t.vy = t.storyJumpVelocityY;
        t.gravity = t.storyJumpGravity;
    }
    if (PartStarted(t, 3)) {
        t.gravity = 0.0f;
        t.vx *= 0.1f;
        t.vy *= 0.1f;
        t.actionCounter() = ByDifficulty(kHoverFrames);
    }
    if (t.part == 3 && t.partTicks >= t.actionCounter()) {
        t.NextPart();
        t.vx *= 0.25f;
        t.vy *= 0.25f;
        t.gravity = 0.0f;
    }
    if (PartStarted(t, 5)) {
        t.FaceOpponent();
        t.PlayCharacterSound(kVoiceLeapShot);
        t.vx = -6.0f;
        t.vy = 7.5f;
        t.gravity = 0.2f;
        t.AimAtOpponent(75.0f, 25.0f);
        const float a = t.aimAngle();
        const Point at = Slanted(t, a, 100.0f);
        Spawn(t, kObjectChain, at.x, at.y, kLayerFront, {a, 0.0f, 0.0f});
        Spawn(t, kObjectChain, at.x, at.y, kLayerFront, {a, 0.0f, 1.0f});
    }
}

// 720: rises into a slow drift (sequence 1) ringed by satellites that fire volleys, a
// spray of charge particles around it; the satellites launch when sequence 2 begins; the
// fighter falls back (3-4) and lands (5).
struct Barrage {
    std::int16_t length;
    int satellites;
};
constexpr std::array<Barrage, kDifficultyCount> kBarrages = {
    {{480, 6}, {480, 8}, {420, 10}, {420, 12}}};
constexpr std::int16_t kBarrageSlowdown = 120;
constexpr std::int16_t kBarrageLandingPart = 5;
constexpr std::int32_t kPatternSprayStopsBeforeEnd = 60;

void EnterBarrage(Tavren& t) {
    t.StopMotion();
}

void RingOfSatellites(Tavren& t, int n) {
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i * 360 / n);
        const float variantPart = static_cast<float>(i % 3 + 3);
        const float countdown = static_cast<float>(i % (n / 2) * 480 / n);
        const Point at = Slanted(t, a, 100.0f);
        Spawn(t, kObjectSatellite, at.x, at.y, kLayerFront, {a, 0.0f, variantPart, countdown});
    }
}

void UpdateBarrage(Tavren& t) {
    if (t.part == kBarrageLandingPart && t.FollowFloor()) return;
    if (t.part == 1) DriftToStageCentre(t);
    if (t.part == 2) {
        t.vx *= 0.98f;
        t.vy *= 0.98f;
    }
    if (t.part == 3 || t.part == 4) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(kBarrageLandingPart);
            return;
        }
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        const Barrage& barrage = ByDifficulty(kBarrages);
        t.actionCounter() = barrage.length;
        t.PlayCharacterSound(kVoiceBarrage);
        RingOfSatellites(t, barrage.satellites);
        t.vx = Roll(7) - 3.0f;
        t.vy = Roll(4);
    }
    if (t.part == 1) {
        SprayChargeParticles(t, t.actionCounter() - kPatternSprayStopsBeforeEnd);
        if (t.partTicks >= t.actionCounter()) {
            t.NextPart();
            t.PlayCharacterSound(kVoiceBarrage);
            return;
        }
    }
    if (t.part == 2 && t.partTicks >= kBarrageSlowdown) {
        t.NextPart();
        t.gravity = 0.25f;
    }
}

// 770: the pattern is declared at frame 7: full health, a fresh phase, the gauge and the
// marker, the story AI ready for its first move.
constexpr std::int16_t kDeclareFrame = 7;

void DeclarePattern(Tavren& t) {
    StartStoryPhase(t, kStoryPatternBackdrop);
}

void UpdateDeclaration(Tavren& t) {
    if (t.StepAnimation()) {
        t.SetAction(kStoryStand);
        return;
    }
    if (FrameStarted(t, 0, kDeclareFrame)) DeclarePattern(t);
}

constexpr Tavren::Entry kStoryPatternsEntries[] = {
    {kStoryFanShot, kStoryFanShot, EnterFanShot, UpdateFanShot},
    {kStoryLeap, kStoryLeap, EnterFanShot, UpdateLeap},
    {kStoryBarrage, kStoryBarrage, EnterBarrage, UpdateBarrage},
    {kStoryWrapDash, kStoryWrapDash, EnterWrapDash, UpdateWrapDash},
    {kStoryOrbitVolleys, kStoryOrbitVolleys, EnterOrbitVolleys, UpdateOrbitVolleys},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> StoryPatternActions() {
    return kStoryPatternsEntries;
}

}  // namespace tavren
