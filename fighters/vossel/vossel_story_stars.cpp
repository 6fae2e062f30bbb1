// Vossel's story star rings 730 with the jump 731 and the glide 732 that lead into them:
// light gathers while a flat ring of satellites swings out about the hand, then they drop as
// a wave (and, on the higher CPU difficulties, some are thrown at the opponent); it glides
// back toward the middle and casts again.
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_stars_local {

using namespace vossel;
using namespace fighter_kit;

constexpr int kCharge = 0;      // action counters
constexpr int kHold = 1;        // action counters
constexpr int kGlideSpeed = 0;  // action values (732)
constexpr int kGlideAngle = 1;  // action values (732)
constexpr int kSoundCast = 117;
constexpr float kSatellitePart = 6.0f;
constexpr float kThrownPart = 8.0f;
constexpr float kStageMiddle = 640.0f;
constexpr float kGlideHeight = 240.0f;
constexpr std::int16_t kGlideTicks = 60;

struct StarStrength {
    std::int16_t charge, hold;
    int satellites;
    int thrown;  // 0, 1 (straight at the opponent) or 3 (and 15 degrees either side)
};
constexpr std::array<StarStrength, kStoryDifficultyCount> kStrengths = {{
    {150, 120, 6, 0},
    {120, 90, 8, 0},
    {90, 90, 10, 1},
    {90, 60, 12, 3},
}};

void Slow(Vossel& t) {
    t.vx *= 0.98f;
    t.vy *= 0.98f;
}

void StartCharge(Vossel& t) {
    t.PlayCharacterSound(kSoundCast);
    const StarStrength& s = ByDifficulty(kStrengths);
    t.actionCounters[kCharge] = s.charge;
    t.actionCounters[kHold] = s.hold;
    t.actionValues[0] = static_cast<float>(s.satellites);
    // The ring's turn is drawn but not used: the draw keeps the generator's order.
    t.actionValues[1] = Roll(360);
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    for (int i = 0; i < s.satellites; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(s.satellites);
        SpawnAt(t, kObjectStarSatellite, hand, {angle, 20.0f, kSatellitePart});
    }
}

// The satellites thrown at the opponent as the ring drops.
void Throw(Vossel& t) {
    t.AimAtOpponent(180.0f, -180.0f);
    const int thrown = ByDifficulty(kStrengths).thrown;
    if (thrown == 0) return;
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    const float aim = t.aimAngle();
    SpawnAt(t, kObjectStarSatellite, hand, {aim, 3.0f, kThrownPart});
    if (thrown < 3) return;
    SpawnAt(t, kObjectStarSatellite, hand, {aim + 15.0f, 2.0f, kThrownPart});
    SpawnAt(t, kObjectStarSatellite, hand, {aim - 15.0f, 2.0f, kThrownPart});
}

void UpdateStarRings(Vossel& t) {
    if (t.part <= 1) Slow(t);
    if (t.part == 1) {
        GatherLight(t, t.actionCounters[kCharge] - 30);
        if (t.partTicks == t.actionCounters[kCharge]) t.NextPart();
    } else if (t.part == 3 && t.partTicks == t.actionCounters[kHold]) {
        t.NextPart();
    }
    if (StepEndsIn(t, kStoryStarGlide)) return;
    if (PartStarted(t, 1)) StartCharge(t);
    if (PartStarted(t, 3)) Throw(t);
}

void EnterStarJump(Vossel& t) {
    t.StopMotion();
}

// 731: a hop of 13 up, drifting -2 to 1.9, into the star rings.
void UpdateStarJump(Vossel& t) {
    if (t.part == 1) t.vy -= t.gravity;
    if (StepEndsIn(t, kStoryStarRings)) return;
    if (!PartStarted(t, 1)) return;
    t.vx = 0.1f * Roll(40) - 2.0f;
    t.vy = 13.0f;
    t.gravity = 0.35f;
}

// 732: a backward glide toward the middle, down from high up, up from low down; after 60
// ticks the star rings again.
void UpdateStarGlide(Vossel& t) {
    if (t.part == 1) {
        t.SetVelocityPolar(t.actionValues[kGlideAngle], t.actionValues[kGlideSpeed]);
        t.actionValues[kGlideSpeed] = std::min(-1.0f, t.actionValues[kGlideSpeed] * 0.98f);
        if (t.partTicks == kGlideTicks) {
            t.SetAction(kStoryStarRings);
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (!PartStarted(t, 1)) return;
    t.actionValues[kGlideAngle] =
        t.y > kGlideHeight ? -static_cast<float>(RollSigned(20)) - 10.0f : Roll(20) + 10.0f;
    t.facing = t.x > kStageMiddle ? 1 : -1;
    t.actionValues[kGlideSpeed] = -static_cast<float>(RollSigned(7)) - 10.0f;
}

constexpr Vossel::Entry kVosselStoryStarEntries[] = {
    {kStoryStarRings, kStoryStarRings, nullptr, UpdateStarRings},
    {kStoryStarJump, kStoryStarJump, EnterStarJump, UpdateStarJump},
    {kStoryStarGlide, kStoryStarGlide, nullptr, UpdateStarGlide},
};

}  // namespace vossel_story_stars_local
using namespace vossel_story_stars_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> StoryStarActions() {
    return kVosselStoryStarEntries;
}

}  // namespace vossel
