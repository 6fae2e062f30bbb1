// The story spells of groups A and B: the ring 710, whose stars 900 orbit the hand while it
// charges and fly off along their orbits as part 3 begins; the fan 720 of bouncing stars
// 910 thrown at the opponent; and 721, the fan thrown from a jump.
#include <array>

#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {
namespace story_stars_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int32_t kWindUpEvery = 10;
constexpr std::int32_t kSparksStopBeforeEnd = 30;
constexpr float kStarOrbitStep = 23.0f;
constexpr float kFanDistance = 50.0f;
constexpr std::int32_t kAirFanFrames = 60;

std::int16_t& Duration(Qolbey& t) {
    return t.actionCounters[0];
}

// Charge sparks of the wind-up, every tenth tick of the part.
void WindUpSparks(Qolbey& t) {
    if (t.partTicks % kWindUpEvery == 0) SpawnChargeParticle(t, kWindUpSpark);
}

// The point at `angle` and `distance` about the effect point (x along the facing).
WorldPoint AroundHand(const Qolbey& t, float angle, float distance) {
    const WorldPoint hand = EffectPoint(t);
    return {hand.x + t.facing * CosDeg(-angle) * distance, hand.y + SinDeg(-angle) * distance};
}

// 710: `actionCounters` 0 the duration, 1 the last spawn tick, 2 the speed spread;
// `actionValues` 2 the base speed, 3 the angle of the next star.
struct RingStrength {
    std::int16_t lastSpawn;
    std::uint32_t speedSpread;
    float baseSpeed;
};
constexpr std::int16_t kRingCharge = 300;
constexpr std::array<RingStrength, kStoryDifficultyCount> kRingStrength = {{
    {120, 10, 1.5f},
    {240, 20, 1.0f},
    {270, 30, 0.5f},
    {290, 45, 0.25f},
}};

void EnterStarRing(Qolbey& t) {
    t.StopMotion();
    t.FaceOpponent();
}

void SpawnRingStar(Qolbey& t) {
    float& angle = t.actionValues[3];
    // One statement per draw: the order is part of the simulation.
    const float distance = Roll(25) + 100.0f;
    const float look = Roll(4);
    const float speed =
        Roll(static_cast<std::uint32_t>(t.actionCounters[2])) * 0.1f + t.actionValues[2];
    SpawnStory(t, kObjectStoryStar, AroundHand(t, angle, distance), {angle, distance, look, speed});
    angle -= kStarOrbitStep;
}

void UpdateStarRing(Qolbey& t) {
    if (t.FollowFloor()) return;
    if (t.part == 0) WindUpSparks(t);
    if (t.part == 1) {
        if (t.partTicks % kWindUpEvery == 0 && t.partTicks <= Duration(t) - kSparksStopBeforeEnd) {
            SpawnChargeParticle(t, kChargeSpark);
        }
        if (t.partTicks % 3 == 0 && t.partTicks <= t.actionCounters[1]) SpawnRingStar(t);
        if (t.partTicks >= Duration(t)) {
            t.NextPart();
            t.FaceOpponent();
            return;
        }
    }
    if (t.part == 3 && t.partTicks > Duration(t)) {
        t.NextPart();
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        const RingStrength& ring = ByDifficulty(kRingStrength);
        Duration(t) = kRingCharge;
        t.actionCounters[1] = ring.lastSpawn;
        t.actionCounters[2] = static_cast<std::int16_t>(ring.speedSpread);
        t.actionValues[2] = ring.baseSpeed;
        t.actionValues[3] = 0.0f;
    }
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(kVoiceStoryRelease);
        Duration(t) = LingerFrames();
    }
}

// 720 and 721: `actionCounters` 0 the duration; `actionValues` 0 the shots, 1 the fan's
// step in degrees.
struct FanStrength {
    std::int16_t charge;
    float shots;
    float step;
};
constexpr std::array<FanStrength, kStoryDifficultyCount> kFanStrength = {{
    {180, 3.0f, 45.0f},
    {150, 3.0f, 45.0f},
    {120, 4.0f, 40.0f},
    {120, 5.0f, 40.0f},
}};

void EnterStarFan(Qolbey& t) {
    t.StopMotion();
}

void ChargeFan(Qolbey& t) {
    const FanStrength& fan = ByDifficulty(kFanStrength);
    Duration(t) = fan.charge;
    t.actionValues[0] = fan.shots;
    t.actionValues[1] = fan.step;
}

// The fan about the aim: each star 50 out from the hand, at a speed of 8 to 9.9.
void ThrowFan(Qolbey& t) {
    const float shots = t.actionValues[0];
    const float step = t.actionValues[1];
    for (int i = 0; static_cast<float>(i) < shots; ++i) {
        const float heading =
            static_cast<float>(i) * step - step * (shots - 1.0f) * 0.5f + t.aimAngle();
        const float speed = Roll(20) * 0.1f + 8.0f;
        SpawnStory(t, kObjectBouncingStar, AroundHand(t, heading, kFanDistance),
                   {heading, speed, 0.0f});
    }
    Duration(t) = LingerFrames();
}

// Charge sparks while the fan charges; true when the charge ended this frame (turned to the
// opponent, on to the next part).
bool ChargeEnds(Qolbey& t) {
    SprayChargeParticles(t, Duration(t) - kSparksStopBeforeEnd, kChargeSpark);
    if (t.partTicks < Duration(t)) return false;
    t.NextPart();
    t.FaceOpponent();
    return true;
}

void UpdateStarFan(Qolbey& t) {
    if (t.FollowFloor()) return;
    if (t.part == 0) WindUpSparks(t);
    if (t.part == 1 && ChargeEnds(t)) return;
    if (t.part == 3 && t.partTicks > Duration(t)) t.NextPart();
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) ChargeFan(t);
    if (FrameStarted(t, 2, 2)) {
        t.PlayCharacterSound(kVoiceStoryFan);
        t.AimAtOpponent(45.0f, -45.0f);
        ThrowFan(t);
    }
}

// 721: parts 0 and 8 on the floor, the others in the air until a landing sends it to 8.
constexpr std::int16_t kAirFanLanding = 8;

void UpdateAirStarFan(Qolbey& t) {
    if (t.part == 0 || t.part == kAirFanLanding) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.GotoPart(kAirFanLanding);
            t.StopMotion();
            return;
        }
    }
    if (t.part == 3) {
        t.vx *= 0.98f;
        t.vy *= 0.98f;
        if (ChargeEnds(t)) return;
    }
    if (t.part == 5 && t.partTicks > kAirFanFrames) {
        t.NextPart();
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = -3.0f;
        t.vy = 15.0f;
        t.gravity = 0.4f;
    }
    if (PartStarted(t, 3)) {
        t.gravity = 0.0f;
        ChargeFan(t);
    }
    if (PartStarted(t, 5)) {
        t.PlayCharacterSound(kVoiceStoryFan);
        t.AimAtOpponent(90.0f, 45.0f);
        t.vx = -6.0f;
        t.vy = 10.0f;
        t.gravity = 0.35f;
        ThrowFan(t);
    }
}

constexpr Qolbey::Entry kStoryStarEntries[] = {
    {kStoryStarRing, kStoryStarRing, EnterStarRing, UpdateStarRing},
    {kStoryStarFan, kStoryStarFan, EnterStarFan, UpdateStarFan},
    {kStoryAirStarFan, kStoryAirStarFan, EnterStarFan, UpdateAirStarFan},
};

}  // namespace story_stars_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> StoryStarActions() {
    return story_stars_local::kStoryStarEntries;
}

}  // namespace qolbey
