// The story opponent's barrage 740: Gorra closes on the point (640, 250) while rings of shots
// 903 come in from far out at shortening intervals; then it drifts toward the opponent under
// a steady barrage from the same far ring (and, at difficulties 2 and 3, bursts of scattering
// shots from close by), and comes down.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_story_barrage_local {

using namespace fighter_kit;
using namespace gorra;

constexpr int kOwnSoundRingShot = 22;
constexpr int kOwnSoundDrift = 10;
constexpr int kOwnSoundScatter = 0;
constexpr int kOwnSoundStart = 21;
constexpr float kFarRing = 1680.0f;
constexpr float kNearRing = 600.0f;
constexpr float kShotHeight = 100.0f;
constexpr float kCloseOnX = 640.0f;
constexpr float kCloseOnY = 250.0f;
constexpr std::int16_t kFirstInterval = 60;
constexpr std::int16_t kLastInterval = 10;
// The drift toward the opponent by difficulty, and the period of the scattering bursts
// (none at 0 and 1).
constexpr std::array<float, kStoryDifficultyCount> kDriftSpeed = {0.75f, 0.75f, 1.0f, 1.5f};
constexpr std::array<std::int16_t, kStoryDifficultyCount> kScatterPeriod = {0, 0, 360, 180};

// The scratch words: the ticks of the barrage, the countdown to the next volley, the volleys
// of part 1, the interval between them; the scratch float is the heading toward the opponent
// and the flight angle turns the rings.
std::int16_t& Ticks(Gorra& t) {
    return t.actionCounters[1];
}
std::int16_t& Countdown(Gorra& t) {
    return t.actionCounters[2];
}
std::int16_t& Volleys(Gorra& t) {
    return t.actionCounters[3];
}
std::int16_t& Interval(Gorra& t) {
    return t.actionCounters[4];
}

void EnterBarrage(Gorra& t) {
    std::fill(std::begin(t.actionValues), std::begin(t.actionValues) + 5, 0.0f);
    std::fill(std::begin(t.actionCounters), std::end(t.actionCounters), 0);
    t.StopMotion();
}

// A heading about the flight angle, -2 to +2 (turned half round when `flip`).
float RingHeading(Gorra& t, bool flip) {
    const float a = Roll(40) / 10.0f + t.flightAngle() - 2.0f;
    return flip ? a + 180.0f : a;
}

// A shot 903 coming in from `radius` out along `heading` (seen from 180 - heading), a
// jitter of up to `jitter` either way (the height's draw first).
void RingShot(Gorra& t, float radius, std::int32_t jitter, float heading, float speed, float part) {
    const float dy = static_cast<float>(RollSigned(2 * jitter) - jitter);
    const float dx = static_cast<float>(RollSigned(2 * jitter) - jitter);
    const float x = t.x + t.facing * radius * CosDeg(180.0f - heading) + dx;
    const float y = t.y + kShotHeight + radius * SinDeg(180.0f - heading) + dy;
    Spawn(t, kObjectBarrageShot, x, y, kLayerFront, {heading, speed, part});
}

// Part 1's volleys: one shot from either side by turns, every third volley one more from a
// random side; each interval 5 shorter, down to 10. True once the last volley came (into
// part 2; nothing else this tick).
bool ClosingVolleys(Gorra& t) {
    ++Ticks(t);
    if (--Countdown(t) <= 0) {
        Interval(t) = static_cast<std::int16_t>(std::max(10, Interval(t) - 5));
        Countdown(t) = Interval(t);
        const float speed = std::min(90.0f, 60.0f + Roll(30));
        t.PlayCharacterSound(kOwnSoundRingShot);
        ++Volleys(t);
        RingShot(t, kFarRing, 50, RingHeading(t, Volleys(t) % 2 != 0), speed, 1.0f);
        if (Volleys(t) % 3 == 0) {
            const bool flip = Roll(100) >= 50.0f;
            RingShot(t, kFarRing, 150, RingHeading(t, flip), 100.0f, 2.0f);
        }
    }
    t.vx = t.facing * (kCloseOnX - t.x) * 0.2f;
    t.vy = (kCloseOnY - t.y) * 0.2f;
    if (Interval(t) != kLastInterval) return false;
    t.NextPart();
    Volleys(t) = 0;
    Interval(t) = kFirstInterval;
    return true;
}

// Near shots, half round from each other, every half period of the scattering bursts.
void ScatterBurst(Gorra& t) {
    const std::int16_t period = ByDifficulty(kScatterPeriod);
    if (period == 0) return;
    const std::int16_t phase = static_cast<std::int16_t>(Ticks(t) % period);
    if (phase != 0 && phase != period / 2) return;
    t.PlayCharacterSound(kOwnSoundScatter);
    const float a = Roll(30) + t.flightAngle() - 15.0f;
    RingShot(t, kNearRing, 50, phase == 0 ? a : a + 180.0f, 30.0f, 9.0f);
}

// Part 2: drifting toward the opponent, the far ring firing every 20 ticks and a faster shot
// every 10.
void DriftingBarrage(Gorra& t) {
    if (Ticks(t) % 60 == 0) t.PlayCharacterSound(kOwnSoundDrift);
    ++Ticks(t);
    --Countdown(t);
    --Volleys(t);
    if (t.target) {
        t.actionParam() = -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    }
    t.flightAngle() += 1.0f;
    t.SetVelocityPolar(t.actionParam(), ByDifficulty(kDriftSpeed));
    if (Ticks(t) % 20 == 0) {
        const float a = RingHeading(t, false);
        const float speed = 60.0f + Roll(30);
        RingShot(t, kFarRing, 50, a, speed, 6.0f);
    }
    ScatterBurst(t);
    if (Countdown(t) < 1) {
        Countdown(t) = 10;
        t.PlayCharacterSound(kOwnSoundRingShot);
        const float speed = 120.0f + Roll(30);
        const bool flip = Roll(100) >= 50.0f;
        RingShot(t, kFarRing, 150, RingHeading(t, flip), speed, 3.0f);
    }
}

void UpdateBarrage(Gorra& t) {
    if ((t.part == 0 || t.part == 5) && t.FollowFloor()) return;
    if (t.part == 1 && ClosingVolleys(t)) return;
    if (t.part == 2) DriftingBarrage(t);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        Countdown(t) = kFirstInterval;
        Volleys(t) = kFirstInterval;
        Interval(t) = kFirstInterval;
        t.flightAngle() = 0.0f;
        SpawnAt(t, kObjectBarrageShot, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        SpawnAt(t, kObjectBarrageShot, 0.0f, kShotHeight, {0.0f, 0.0f, 4.0f});
        SpawnAt(t, kObjectBarrageShot, 0.0f, kShotHeight, {0.0f, 0.0f, 5.0f});
        t.facing = -1;
        t.PlayCharacterSound(kOwnSoundStart);
    }
}

constexpr Gorra::Entry kStoryBarrageEntries[] = {
    {kStoryBarrage, kStoryBarrage, EnterBarrage, UpdateBarrage},
};

}  // namespace gorra_story_barrage_local
using namespace gorra_story_barrage_local;
}  // namespace

namespace gorra {

std::span<const Gorra::Entry> StoryBarrageActions() {
    return kStoryBarrageEntries;
}

}  // namespace gorra
