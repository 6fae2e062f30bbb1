// The story barrages: the ground and air spike barrages 710 and 711 (an orb above the
// fighter, then a rain of spikes or converging sparkles and an aimed volley) and the spike
// storm 712 (a long charge, then spikes both ways). The CPU difficulty sets their lengths
// and rates.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_story.h"

namespace {
namespace story_barrages {

using namespace ostlin;
using namespace fighter_kit;

constexpr float kOrbHeight = 220.0f;
constexpr float kDamping = 0.98f;

// The work counters: the barrage's variant (rain or sparkles) and the rain or charge length.
std::int16_t& Variant(Ostlin& t) {
    // 0 is the rain, 1 the sparkles; drawn when part 1 starts.
    return t.actionCounters[0];
}
std::int16_t& Length(Ostlin& t) {
    // Used by both programs: the rain's last firing tick in a barrage, and in the storm first the
    // charge and then the firing time.
    return t.actionCounters[1];
}

// Takes 2% off the speed per update in parts 0 and 1, which halves it in about 35 updates; later
// parts keep what is left.
void Damp(Ostlin& t) {
    if (t.part > 1) return;
    t.vx *= kDamping;
    t.vy *= kDamping;
}

void EnterGroundBarrage(Ostlin& t) {
    t.StopMotion();
    t.FaceOpponent();
}

void EnterAirBarrage(Ostlin& t) {
    // Keeps a quarter of the incoming speed, so the fighter drifts on into the barrage instead of
    // stopping dead as on the ground.
    t.vx *= 0.25f;
    t.vy *= 0.25f;
    t.FaceOpponent();
}

// A point of the sparkles' ring: `radius` out along `angle` around (x, orb y).
void SpawnSparkle(Ostlin& t, float orbY, float kindLow) {
    const float angle = Roll(360);
    const float radius = Roll(400) + 200.0f;
    // Even odds between two neighbouring kinds: a kindLow of 10 gives 10 or 11.
    const float kind = RandomInt(100) >= 50 ? kindLow + 1.0f : kindLow;
    const float x = t.x + t.facing * CosDeg(-angle) * radius;
    const float y = t.y + orbY + SinDeg(-angle) * radius;
    Spawn(t, kObjectStorm, x, y, kLayerFront, {angle, radius, kind});
}

struct Barrage {
    bool air;
    std::int16_t rainEnd;        // the rain's last tick, then sequence 5
    std::int16_t rainFirstTick;  // no rain before this tick
    std::uint32_t rainSpeedRolls;
    float rainSpeedBase;
};
constexpr Barrage kGround{false, 60, 0, 25, 17.5f};
constexpr Barrage kAir{true, 90, 30, 20, 10.0f};

struct BarrageLevel {
    std::int16_t rainLength;
    std::int16_t rainInterval;
    std::int16_t volleyLength;
    std::int16_t volleyInterval;
    std::uint32_t airVolleySpeedRolls;
};
// One row per difficulty. On the ground the first row rains on ticks 0 to 30 in steps of 5, seven
// spikes, and the last on even ticks to 60, thirty-one. In the air, where nothing falls before
// tick 30, the first row leaves a single spike.
constexpr std::array<BarrageLevel, kDifficultyCount> kLevels = {
    {{30, 5, 15, 3, 20}, {40, 4, 25, 3, 27}, {50, 3, 40, 3, 27}, {60, 2, 60, 2, 30}}};
constexpr std::uint32_t kGroundVolleySpeedRolls = 30;

void Rain(Ostlin& t, const Barrage& b) {
    const BarrageLevel& level = ByDifficulty(kLevels);
    const std::int32_t tick = t.partTicks;
    if (tick <= Length(t) && tick % level.rainInterval == 0 && tick >= b.rainFirstTick) {
        t.PlayCharacterSound(kSoundVolley);
        // Spreads the headings from -60 towards -120, around -90.
        const float heading = -60.0f - Roll(60);
        // Tenths of a roll keep the speeds close together: from 17.5 up towards 20 on the ground,
        // from 10 up towards 12 in the air.
        const float speed = Roll(b.rainSpeedRolls) * 0.1f + b.rainSpeedBase;
        const float y = t.y + 170.0f + Roll(100);
        const float x = t.x + 50.0f - Roll(100);
        SpawnPair(t, kObjectStorm, heading, speed, 5.0f, x, y, t.x, t.y + kOrbHeight);
    }
    // Jumps over parts 2 to 4, so a rain is not followed by the aimed volley; the sparkles lead
    // there through NextPart.
    if (tick >= b.rainEnd) t.GotoPart(5);
}

void Sparkles(Ostlin& t) {
    const std::int32_t tick = t.partTicks;
    // Sixteen sparkles, on ticks 0 to 60, then a pause until tick 120.
    if (tick <= 60 && tick % 4 == 0) SpawnSparkle(t, kOrbHeight, 10.0f);
    if (tick >= 120) {
        // The aim is taken once, here. The whole volley in part 3 fires around this stored angle,
        // even if the opponent moves meanwhile.
        t.AimAtOpponent(45.0f, -45.0f);
        t.FaceOpponent();
        t.NextPart();
    }
}

void AimedVolley(Ostlin& t, const Barrage& b) {
    const BarrageLevel& level = ByDifficulty(kLevels);
    const std::int32_t tick = t.partTicks;
    if (tick <= level.volleyLength && tick % level.volleyInterval == 0) {
        t.PlayCharacterSound(kSoundVolley);
        // Scatters the shot up to 20 degrees to either side of the stored aim.
        const float heading = t.aimAngle() - 20.0f + Roll(40);
        const std::uint32_t rolls = b.air ? level.airVolleySpeedRolls : kGroundVolleySpeedRolls;
        const float speed = Roll(rolls) + 5.0f;
        const float x = t.x + 65.0f * t.facing;
        const float y = t.y + 117.0f;
        SpawnPair(t, kObjectStorm, heading, speed, 6.0f, x, y, x, y);
    }
    // Part 3 ends at tick 90 on every difficulty, so a shorter volley leaves a longer gap: the
    // first row stops firing at tick 15, the last at 60.
    if (tick >= 90) t.NextPart();
}

// Glides on while the opponent stands, else falls.
void GlideOrFall(Ostlin& t) {
    t.SetAction(OpponentStanding(t) ? kGlide : kFall);
}

void UpdateBarrage(Ostlin& t, const Barrage& b) {
    if (!b.air && t.FollowFloor()) return;
    Damp(t);
    if (t.StepAnimation()) {
        if (b.air) {
            GlideOrFall(t);
        } else {
            t.SetAction(kStoryStand);
        }
        return;
    }
    if (PartStarted(t, 5)) {
        GlideOrFall(t);
        return;
    }
    // Must come before the part 1 branch below, which reads the variant and the length in this
    // same update.
    if (PartStarted(t, 1)) {
        Spawn(t, kObjectStorm, t.x, t.y + kOrbHeight, kLayerFront, {0.0f, 0.0f, 0.0f});
        Variant(t) = RandomInt(100) >= 50 ? 1 : 0;
        Length(t) = ByDifficulty(kLevels).rainLength;
    }
    if (t.part == 1) {
        if (Variant(t) == 0) {
            Rain(t, b);
        } else {
            Sparkles(t);
        }
    } else if (t.part == 3) {
        AimedVolley(t, b);
    }
}

void UpdateGroundBarrage(Ostlin& t) {
    UpdateBarrage(t, kGround);
}
void UpdateAirBarrage(Ostlin& t) {
    UpdateBarrage(t, kAir);
}

// 712 ---------------------------------------------------------------------------------
struct StormLevel {
    std::int16_t charge;
    std::int16_t interval;
    std::uint32_t headingRange;
};
// Going down the rows the charge gets shorter, the spikes come more often and their headings
// spread wider.
constexpr std::array<StormLevel, kDifficultyCount> kStormLevels = {
    {{240, 5, 20}, {210, 4, 30}, {180, 3, 50}, {120, 2, 60}}};
constexpr float kStormOrbHeight = 100.0f;
constexpr std::int16_t kStormLength = 120;

void FallingSpike(Ostlin& t, float heading, float speed, std::int8_t facing) {
    const float y = t.y + 170.0f + Roll(100);
    const float x = t.x + 50.0f - Roll(100);
    const float params[3] = {heading, speed, 7.0f};
    t.CreateObject(kObjectStorm, x, y, facing, kLayerFront, params, 3);
}

void Storm(Ostlin& t) {
    const StormLevel& level = ByDifficulty(kStormLevels);
    const std::int32_t tick = t.partTicks;
    // Firing stops before tick 120 and part 3 lasts to 150. The first row fires 24 times, at ticks
    // 0 to 115, the last 60 times.
    if (tick < Length(t) && tick % level.interval == 0) {
        t.PlayCharacterSound(kSoundVolley);
        // The first row keeps the headings between -120 and -100; the last spreads them from -120
        // to -60.
        const float heading = Roll(level.headingRange) - 120.0f;
        const float speed = Roll(75) * 0.1f + 12.5f;
        // The two spikes share heading and speed with opposite facings, but each rolls its own
        // starting point.
        FallingSpike(t, heading, speed, t.facing);
        FallingSpike(t, heading, speed, static_cast<std::int8_t>(-t.facing));
        Spawn(t, kObjectStorm, t.x, t.y + kOrbHeight, kLayerFront, {heading, speed, 4.0f});
    }
    if (tick >= 150) t.NextPart();
}

void UpdateSpikeStorm(Ostlin& t) {
    Damp(t);
    if (t.StepAnimation()) {
        // The storm runs no falling step of its own, so gravity is given back just before the fall
        // action takes over.
        t.gravity = 0.5f;
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) {
        Spawn(t, kObjectStorm, t.x, t.y + kStormOrbHeight, kLayerFront, {0.0f, 0.0f, 14.0f});
        Length(t) = ByDifficulty(kStormLevels).charge;
    }
    // From here the length means the firing time, the same on all difficulties; part 1 has
    // finished with the charge value.
    if (PartStarted(t, 3)) Length(t) = kStormLength;
    const std::int32_t tick = t.partTicks;
    switch (t.part) {
        case 1:
            // Sparkles stop 60 ticks before the charge ends: with a charge of 240 the last comes
            // at tick 180.
            if (tick <= Length(t) - 60 && tick % 2 == 0) SpawnSparkle(t, kStormOrbHeight, 12.0f);
            if (tick >= Length(t)) t.NextPart();
            break;
        case 3:
            Storm(t);
            break;
        case 4:
            if (tick >= 120) t.NextPart();
            break;
        default:
            break;
    }
}

constexpr Ostlin::Entry kEntries[] = {
    {kSpikeBarrage, kSpikeBarrage, EnterGroundBarrage, UpdateGroundBarrage},
    {kAirSpikeBarrage, kAirSpikeBarrage, EnterAirBarrage, UpdateAirBarrage},
    {kSpikeStorm, kSpikeStorm, EnterGroundBarrage, UpdateSpikeStorm},
};

}  // namespace story_barrages
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> StoryBarrageActions() {
    return story_barrages::kEntries;
}

}  // namespace ostlin
