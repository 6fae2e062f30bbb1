// 730, the wrapping dash of patterns 8-11: the fighter dashes backwards across the screen
// and off it, wrapping around the stage ends, and at the end of each pass throws a ring of
// beam orbs 920 and a scatter of shots 922; it repeats pass after pass until hit.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_story.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr int kVoiceThrow = 23;
constexpr float kTopSpeed = 60.0f;
constexpr float kSpeedUp = 2.0f;
constexpr float kSlowDown = 0.9f;
constexpr float kLowDash = 240.0f;
constexpr float kLeftEdge = -100.0f;
constexpr float kRightEdge = 1380.0f;
constexpr float kWrapToLeft = 100.0f;
constexpr float kThrowAhead = 18.0f;
constexpr float kThrowHeight = 120.0f;
constexpr int kRingSize = 4;
constexpr std::int16_t kSecondRingTick = 20;
constexpr std::int16_t kThirdRingTick = 40;

struct Pass {
    std::int16_t throwHold;
    float ringSpeed;
    std::int16_t beamTime;
    float firstScatter, laterScatter;
};
constexpr std::array<Pass, kDifficultyCount> kPasses = {{{120, 10.0f, 180, 25.0f, 0.0f},
                                                         {90, 15.0f, 240, 50.0f, 20.0f},
                                                         {60, 20.0f, 300, 50.0f, 40.0f},
                                                         {40, 30.0f, 360, 60.0f, 60.0f}}};

// `actionFlag` counts the passes begun, so the first pass is told from the later ones.
void SetUpPass(Tavren& t) {
    const bool first = t.actionFlag() == 0;
    ++t.actionFlag();
    t.actionCounter() = static_cast<std::int16_t>(RandomInt(20) + 40);
    const Pass& pass = ByDifficulty(kPasses);
    t.actionTimer() = pass.throwHold;
    t.actionParam2() = pass.ringSpeed;
    t.actionStep() = pass.beamTime;
    t.actionParam3() = first ? pass.firstScatter : pass.laterScatter;
    // Backwards, slightly up when low and slightly down when high.
    const float slant = first ? 172.0f + Roll(6) : 174.0f + Roll(5);
    t.actionParam() = t.y <= kLowDash ? -slant : slant;
}

void Wrap(Tavren& t) {
    if (t.x < kLeftEdge && t.facing > 0) t.x = kRightEdge;
    if (t.x > kRightEdge && t.facing < 0) t.x = kWrapToLeft;
}

// Far enough across the stage for the dash to end.
bool DashDone(const Tavren& t) {
    if (t.facing > 0) return t.x < 0.0f || t.x > 640.0f;
    return t.x > 1280.0f || t.x < 640.0f;
}

Point ThrowPoint(const Tavren& t) {
    return {t.x + kThrowAhead * t.facing, t.y + kThrowHeight};
}

void WrapRing(Tavren& t, float base) {
    const Point at = ThrowPoint(t);
    for (int i = 0; i < kRingSize; ++i) {
        Spawn(t, kObjectBeamOrb, at.x, at.y, kLayerFront,
              {90.0f * static_cast<float>(i) + base, t.actionParam2(), 0.0f,
               static_cast<float>(t.actionStep())});
    }
}

void Scatter(Tavren& t) {
    const Point at = ThrowPoint(t);
    const int count = static_cast<int>(t.actionParam3());
    for (int i = 0; i < count; ++i) {
        const float heading = Roll(360);
        const float speed = Roll(26) + 4.0f;
        const float variant = Roll(4);
        Spawn(t, kObjectScatterShot, at.x, at.y, kLayerFront, {heading, speed, variant});
    }
}

// The throw that ends a pass: rings and scatter in turns.
void Throw(Tavren& t) {
    t.PlayCharacterSound(kVoiceThrow);
    const float base = Roll(360);
    if (AiValue(t) != 0) {
        Scatter(t);
        if (StoryCpuDifficulty() != 0) {
            t.PlayCharacterSound(kVoiceThrow);
            WrapRing(t, Roll(360));
        }
        AiValue(t) = 0;
    } else {
        WrapRing(t, base);
        Scatter(t);
        AiValue(t) = 1;
    }
}

void ExtraRing(Tavren& t) {
    t.PlayCharacterSound(kVoiceThrow);
    WrapRing(t, Roll(360));
}

}  // namespace

namespace tavren {

void EnterWrapDash(Tavren& t) {
    t.StopMotion();
    t.actionCounter() = 0;
    t.actionFlag() = 0;
}

void UpdateWrapDash(Tavren& t) {
    if (t.part == 1 || t.part == 2) {
        t.flightAngle() = std::min(t.flightAngle() + kSpeedUp, kTopSpeed);
        t.SetVelocityPolar(t.actionParam(), t.flightAngle());
    }
    if (t.part == 3 || t.part == 4) {
        t.flightAngle() *= kSlowDown;
        t.SetVelocityPolar(t.actionParam(), t.flightAngle());
    }
    if (t.part == 2) {
        t.stageBound = 0;
        if (t.partTicks % 2 == 0) Spawn(t, kObjectDashTrail, t.x, t.y, kLayerFront, {0, 0, 0});
    }
    if (t.part >= 2 && t.part <= 4) Wrap(t);
    if (t.StepAnimation()) {
        SetUpPass(t);
        t.GotoPart(1);
        return;
    }
    if (PartStarted(t, 1)) SetUpPass(t);
    if (t.part == 2 && t.partTicks >= t.actionCounter() && DashDone(t)) t.NextPart();
    if (PartStarted(t, 4)) Throw(t);
    if (t.part == 4 && t.partTicks == kSecondRingTick && StoryCpuDifficulty() >= 2) ExtraRing(t);
    if (t.part == 4 && t.partTicks == kThirdRingTick && StoryCpuDifficulty() == 3) ExtraRing(t);
    if (t.part == 4 && t.partTicks >= t.actionTimer()) t.NextPart();
    if (FrameStarted(t, 5, 2)) t.FaceOpponent();
}

}  // namespace tavren
